// The XML wrapper: the nodes a walk sees, line ends, child texts, and the namespaces whose
// prefixes a reader's names do without.
#include "core/convert_error.h"
#include "xml/child_text.h"
#include "xml/xml_document.h"
#include "xml_test_util.h"

#include <QTest>

namespace {

QByteArray doc(const QString& xml) {
    return xml.toUtf8();
}

} // namespace

class TestXmlDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void childText_data();
    void childText();
    void whiteSpaceNodesDoNotCount();
    void lineEndsReadAsLf_data();
    void lineEndsReadAsLf();
    void ownNamespaces_data();
    void ownNamespaces();
};

void TestXmlDocument::childText_data() {
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // "!" when reading fails

    QTest::newRow("trimmed") << "<e><name> \r\n a b \t</name></e>"
                             << "name"
                             << "a b";
    QTest::newRow("missing") << "<e><other>x</other></e>"
                             << "name"
                             << "";
    QTest::newRow("no children") << "<e/>"
                                 << "name"
                                 << "";
    QTest::newRow("empty element") << "<e><name/></e>"
                                   << "name"
                                   << "";
    QTest::newRow("white space only") << "<e><name>  \n </name></e>"
                                      << "name"
                                      << "";
    QTest::newRow("cdata") << "<e><name><![CDATA[ x<y ]]></name></e>"
                           << "name"
                           << "x<y";
    QTest::newRow("cdata amid white space") << "<e><name>\n <![CDATA[x]]>\n</name></e>"
                                            << "name"
                                            << "x";
    QTest::newRow("first of two") << "<e><name>1</name><name>2</name></e>"
                                  << "name"
                                  << "1";
    QTest::newRow("letter case counts") << "<e><Name>x</Name></e>"
                                        << "name"
                                        << "";
    QTest::newRow("references merge into one text") << "<e><name>a&amp;b&#x41;&#9;</name></e>"
                                                    << "name"
                                                    << "a&bA";
    QTest::newRow("prefix dropped, same namespace")
        << "<e xmlns='u' xmlns:k='u'><k:name>x</k:name></e>"
        << "name"
        << "x";
    QTest::newRow("name as written with prefix")
        << "<e xmlns='u' xmlns:k='u'><k:name>x</k:name></e>"
        << "k:name"
        << "x";
    QTest::newRow("other namespace skipped")
        << "<e xmlns='u'><name xmlns='v'>x</name><name>y</name></e>"
        << "name"
        << "y";
    QTest::newRow("namespace letter case ignored")
        << "<e xmlns='http://A/kml'><name xmlns='http://a/KML'>x</name></e>"
        << "name"
        << "x";
    QTest::newRow("parent without namespace takes any") << "<e xmlns:g='g'><g:name>x</g:name></e>"
                                                        << "name"
                                                        << "x";
    QTest::newRow("child without namespace under one") << "<e xmlns='u'><name xmlns=''>x</name></e>"
                                                       << "name"
                                                       << "";
    // Whatever a well-formed element holds, its text reads: the text and CDATA pieces of it
    // and its descendants in document order, without comments and processing instructions.
    QTest::newRow("markup") << "<e><name>a<b/>c</name></e>"
                            << "name"
                            << "ac";
    QTest::newRow("markup with text") << "<e><name> a <b>b<i>c</i></b> <![CDATA[d]]> </name></e>"
                                      << "name"
                                      << "a bc d";
    QTest::newRow("comment after text") << "<e><name>a<!--c--></name></e>"
                                        << "name"
                                        << "a";
    QTest::newRow("comment between pieces") << "<e><name>a<!--c-->b</name></e>"
                                            << "name"
                                            << "ab";
    QTest::newRow("comment alone") << "<e><name><!--c--></name></e>"
                                   << "name"
                                   << "";
    QTest::newRow("text and cdata") << "<e><name>a<![CDATA[b]]></name></e>"
                                    << "name"
                                    << "ab";
    QTest::newRow("processing instruction") << "<e><name><?p x?></name></e>"
                                            << "name"
                                            << "";
    // An entity's expansion is never looked into.
    QTest::newRow("entity reference") << "<!DOCTYPE e [<!ENTITY x 'ex'>]><e><name>&x;</name></e>"
                                      << "name"
                                      << "!";
    QTest::newRow("entity reference below an element")
        << "<!DOCTYPE e [<!ENTITY x 'ex'>]><e><name>a<b>&x;</b></name></e>"
        << "name"
        << "!";
    QTest::newRow("failing child is never reached")
        << "<!DOCTYPE e [<!ENTITY x 'ex'>]><e><name>a</name><name>&x;</name></e>"
        << "name"
        << "a";
}

void TestXmlDocument::childText() {
    QFETCH(QString, xml);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TXmlDocument d;
    QVERIFY(d.parse(doc(xml)));
    const QByteArray n = name.toUtf8();
    if (expected == u'!') {
        QVERIFY_THROWS_EXCEPTION(EConvertError, ChildText(n.constData(), d.documentElement()));
    } else {
        QCOMPARE(ChildText(n.constData(), d.documentElement()), expected);
    }
}

// CR LF and a lone CR read as LF everywhere, in CDATA sections too, also where a CR LF pair
// straddles two of the pieces the text is parsed in (the first is 1 MiB).
void TestXmlDocument::lineEndsReadAsLf_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("text") << QByteArray("<e>a\r\nb\rc\r\r\nd</e>") << QByteArray("a\nb\nc\n\nd");
    QTest::newRow("cdata") << QByteArray("<e><![CDATA[a\r\nb\rc\r\r\nd]]></e>")
                           << QByteArray("a\nb\nc\n\nd");
    QTest::newRow("two sections") << QByteArray("<e><![CDATA[a\r]]><![CDATA[\nb]]></e>")
                                  << QByteArray("a\n\nb");
    const QByteArray head("<e><![CDATA[");
    const QByteArray fill((1 << 20) - head.size() - 1, 'x');
    QTest::newRow("pair across pieces") << head + fill + "\r\ny]]></e>" << fill + "\ny";
    QTest::newRow("lone CR ending a piece") << head + fill + "\rz]]></e>" << fill + "\nz";
}

void TestXmlDocument::lineEndsReadAsLf() {
    QFETCH(QByteArray, xml);
    QFETCH(QByteArray, expected);
    TXmlDocument d;
    QVERIFY(d.parse(xml));
    QByteArray storage;
    QCOMPARE(d.documentElement().contentUtf8(storage).toByteArray(), expected);
}

void TestXmlDocument::whiteSpaceNodesDoNotCount() {
    TXmlDocument d;
    QVERIFY(d.parse(doc("<e>\n  <a/>\n  text <b/> \t\r\n<!--c--> </e>")));
    const TXmlNode e = d.documentElement();
    QCOMPARE(e.name(), QStringLiteral("e"));
    QStringList names;
    for (TXmlNode n = e.firstChild(); !n.isNull(); n = n.nextSibling())
        names << n.name();
    QCOMPARE(names, (QStringList{"a", "#text", "b", "#comment"}));
    QVERIFY(!e.firstChild().hasChildNodes());

    QVERIFY(d.parse(doc("<e>  \n </e>")));
    QVERIFY(!d.documentElement().hasChildNodes());
    QVERIFY(d.parse(doc("<k:e xmlns:k='u'><![CDATA[ ]]></k:e>")));
    QVERIFY(d.documentElement().hasChildNodes()); // white-space CDATA stays
    QCOMPARE(d.documentElement().name(), QStringLiteral("k:e"));
    QCOMPARE(d.documentElement().namespaceUri(), QByteArrayView("u"));
    QVERIFY(!d.documentElement().comparedNameIs("e", TXmlNamespaces()));
}

// A prefix bound to one of the reader's own namespaces is no part of the compared name, in
// any letter case of the namespace name; every other prefix is.
void TestXmlDocument::ownNamespaces_data() {
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("index"); // of the compared name among "a", "b"
    QTest::newRow("no prefix") << "<B/>" << 1;
    QTest::newRow("own prefix") << "<k:b xmlns:k='http://own/1'/>" << 1;
    QTest::newRow("own prefix, second namespace") << "<k:A xmlns:k='http://own/2'/>" << 0;
    QTest::newRow("own namespace in other letter case") << "<k:a xmlns:k='HTTP://OWN/1'/>" << 0;
    QTest::newRow("other namespace") << "<k:a xmlns:k='http://other'/>" << -1;
    QTest::newRow("a default namespace is no prefix") << "<a xmlns='http://other'/>" << 0;
    QTest::newRow("other name") << "<k:c xmlns:k='http://own/1'/>" << -1;
}

void TestXmlDocument::ownNamespaces() {
    QFETCH(QString, xml);
    QFETCH(int, index);
    static constexpr const char* kOwn[] = {"http://own/1", "http://own/2"};
    const TXmlNamespaces own(kOwn);
    TXmlDocument d;
    QVERIFY(d.parse(doc(xml)));
    const TXmlNode e = d.documentElement();
    QCOMPARE(e.comparedNameIndex({"a", "b"}, own), index);
    QCOMPARE(e.comparedNameIs("a", own), index == 0);
    // With no namespaces of its own, a reader compares only names without a prefix.
    const bool prefixed = e.name().contains(u':');
    QCOMPARE(e.comparedNameIndex({"a", "b"}, TXmlNamespaces()), prefixed ? -1 : index);
}

int RunXmlDocumentTests(int argc, char** argv) {
    TestXmlDocument t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_xml_document.moc"
