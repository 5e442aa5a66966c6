// The XML wrapper: the nodes a walk sees, line ends, child texts, the namespaces whose
// prefixes a reader's names do without, and why a text does not parse and where: libxml2's
// reason (or the limit the text went past) with the line and column over the whole text,
// whatever the pieces it was parsed in.
#include "core/convert_error.h"
#include "xml/child_text.h"
#include "xml/xml_document.h"
#include "xml_test_util.h"

#include <QTest>

// Shown when a comparison fails. Of this file alone, but outside the unnamed namespace:
// QTest finds it through the namespace of its argument's type.
static char* toString(const TXmlError& e) {
    return QTest::toString(
        QStringLiteral("line %1, column %2: %3").arg(e.line).arg(e.column).arg(e.message));
}

namespace {

QByteArray doc(const QString& xml) {
    return xml.toUtf8();
}

// Lines of a small element each, more than one piece of the parse (the first is 1 MiB).
QByteArray manyLines(int lines, const char* lineEnd) {
    QByteArray text("<kml>");
    text += lineEnd;
    const QByteArray line = QByteArray("<a>0123456789</a>") + lineEnd;
    return text + line.repeated(lines);
}

// A DTD of entities that double at each level: lol9 is 3 GB of text.
QByteArray lolDtd() {
    QByteArray dtd("<!DOCTYPE kml [\n<!ENTITY lol0 \"lollollollollollollollollollol\">\n");
    for (int i = 1; i <= 9; ++i) {
        dtd += "<!ENTITY lol" + QByteArray::number(i) + " \"" +
               ("&lol" + QByteArray::number(i - 1) + ";").repeated(10) + "\">\n";
    }
    return dtd + "]>\n";
}

} // namespace

class TestXmlDocument : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void childText_data();
    void childText();
    void undeclaredPrefixes_data();
    void undeclaredPrefixes();
    void whiteSpaceNodesDoNotCount();
    void streamedSteps();
    void lineEndsReadAsLf_data();
    void lineEndsReadAsLf();
    void ownNamespaces_data();
    void ownNamespaces();
    void reasonAndPlace_data();
    void reasonAndPlace();
    void successLeavesNoError();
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

// A prefix that no declaration binds (let pass for KML): the child is found as written or
// without its prefix, in whatever namespace its parent is; reader's compared names keep it.
void TestXmlDocument::undeclaredPrefixes_data() {
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("under a default namespace") << "<e xmlns='u'><x:name>a</x:name></e>"
                                               << "name"
                                               << "a";
    QTest::newRow("under a prefixed namespace")
        << "<k:e xmlns:k='http://own/1'><K:name>a</K:name></k:e>"
        << "name"
        << "a";
    QTest::newRow("as written") << "<e xmlns='u'><x:name>a</x:name></e>"
                                << "x:name"
                                << "a";
    QTest::newRow("under no namespace") << "<e><x:name>a</x:name></e>"
                                        << "name"
                                        << "a";
    QTest::newRow("another local name") << "<e><x:names>a</x:names><x:nam>b</x:nam></e>"
                                        << "name"
                                        << "";
    QTest::newRow("letter case counts") << "<e><x:Name>a</x:Name></e>"
                                        << "name"
                                        << "";
    QTest::newRow("another written prefix") << "<e><x:name>a</x:name></e>"
                                            << "y:name"
                                            << "";
    QTest::newRow("declared other namespace still skipped")
        << "<e xmlns='u' xmlns:o='v'><o:name>a</o:name><x:name>b</x:name></e>"
        << "name"
        << "b";
}

void TestXmlDocument::undeclaredPrefixes() {
    QFETCH(QString, xml);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    TXmlDocument d;
    QVERIFY(!d.parse(doc(xml)));
    QVERIFY(d.parse(doc(xml), true));
    const QByteArray n = name.toUtf8();
    QCOMPARE(ChildText(n.constData(), d.documentElement()), expected);
    // The compared names of a reader's walk keep such a prefix.
    static constexpr const char* kOwn[] = {"http://own/1", "u"};
    const TXmlNode child = d.documentElement().firstChild();
    QCOMPARE(child.comparedNameIndex({"name", "names", "nam"}, TXmlNamespaces(kOwn)), -1);
}

// What a streamed parse's handler asks for each element that ends: "x" elements go, "u"
// elements stay empty, the rest stay as they are.
void TestXmlDocument::streamedSteps() {
    struct THandler final : TXmlElementHandler {
        QStringList started;
        void elementStarted(const TXmlNode& e) override { started << e.name(); }
        TXmlStep elementEnded(const TXmlNode& e) override {
            if (e.nameMatches("x"))
                return TXmlStep::Free;
            return e.nameMatches("u") ? TXmlStep::FreeContent : TXmlStep::Keep;
        }
    } handler;
    TXmlDocument d;
    QVERIFY(d.parse(doc("<r><a>1</a><x>2<b/></x>t<u><c>3</c><x/><u><d/></u></u><e/></r>"), false,
                    &handler));
    QCOMPARE(handler.started, (QStringList{"r", "a", "x", "b", "u", "c", "x", "u", "d", "e"}));
    QStringList left;
    for (TXmlNode n = d.documentElement().firstChild(); !n.isNull(); n = n.nextSibling())
        left << n.name() + (n.hasChildNodes() ? QStringLiteral("+") : QString());
    QCOMPARE(left, (QStringList{"a+", "#text", "u", "e"}));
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

void TestXmlDocument::reasonAndPlace_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("undeclaredPrefixes");
    QTest::addColumn<TXmlError>("error");

    QTest::newRow("tag mismatch")
        << QByteArray("<kml>\n<Placemark>\n  <name>x</Placemark>\n</kml>\n") << true
        << TXmlError{"Opening and ending tag mismatch: name line 3 and Placemark", 3, 22};
    QTest::newRow("cut short") << QByteArray("<kml><Document>") << true
                               << TXmlError{"Premature end of data in tag Document", 1, 16};
    QTest::newRow("empty") << QByteArray() << true << TXmlError{"Document is empty", 1, 1};
    QTest::newRow("white space only")
        << QByteArray("   \n") << true << TXmlError{"Start tag expected, '<' not found", 2, 1};
    QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>") << true
                                      << TXmlError{"Start tag expected, '<' not found", 1, 22};
    QTest::newRow("lone lt") << QByteArray("<") << true
                             << TXmlError{"StartTag: invalid element name", 1, 1};
    QTest::newRow("junk after the root")
        << QByteArray("<kml/>x") << true
        << TXmlError{"Extra content at the end of the document", 1, 7};
    QTest::newRow("two roots") << QByteArray("<kml/><kml/>") << true
                               << TXmlError{"Extra content at the end of the document", 1, 7};
    QTest::newRow("lone amp") << QByteArray("<kml>&</kml>") << true
                              << TXmlError{"xmlParseEntityRef: no name", 1, 7};
    QTest::newRow("undeclared entity")
        << QByteArray("<kml><Folder><name>&nbsp;</name></Folder></kml>") << true
        << TXmlError{"Entity 'nbsp' not defined", 1, 26};
    QTest::newRow("duplicate attribute")
        << QByteArray("<kml a='1' a='2'/>") << true << TXmlError{"Attribute a redefined", 1, 17};
    QTest::newRow("undeclared prefix")
        << QByteArray("<gpx>\n<x:wpt lat=\"1\" lon=\"2\"/></gpx>") << false
        << TXmlError{"Namespace prefix x on wpt is not defined", 2, 23};
    // Let pass, an undeclared prefix is no reason: the fault after it is.
    QTest::newRow("undeclared prefix let pass")
        << QByteArray("<kml><x:a/>\n<b></kml>") << true
        << TXmlError{"Opening and ending tag mismatch: b line 2 and kml", 2, 10};
    QTest::newRow("columns count characters") << QByteArray("<k>\xc3\xa9\xe2\x82\xac<</k>") << true
                                              << TXmlError{"StartTag: invalid element name", 1, 7};
    QTest::newRow("CR LF and CR line ends")
        << QByteArray("<kml>\r\n<a>\r</a>\r\n<b>\r\n</c></kml>") << true
        << TXmlError{"Opening and ending tag mismatch: b line 4 and c", 5, 5};
    QTest::newRow("many pieces") << manyLines(100000, "\n") + "  <b></c></kml>" << true
                                 << TXmlError{
                                        "Opening and ending tag mismatch: b line 100002 and c",
                                        100002, 10};
    QTest::newRow("many pieces, CR LF")
        << manyLines(100000, "\r\n") + "  <b></c></kml>" << true
        << TXmlError{"Opening and ending tag mismatch: b line 100002 and c", 100002, 10};
    QTest::newRow("cut short after many pieces")
        << manyLines(100000, "\n") + "<Folder><name>x" << true
        << TXmlError{"Premature end of data in tag name", 100002, 15};

    // The limits: where the parser stood when the text went past one.
    // At the end of the 2049th start tag.
    QTest::newRow("nested too deep")
        << QByteArray("<a>").repeated(3000) << true
        << TXmlError{"Elements nested deeper than 2048 levels", 1, 6147};
    QTest::newRow("entities expand too far")
        << lolDtd() + "<kml>\n<Folder a='&lol9;'/></kml>" << true
        << TXmlError{"Entities expand to more than 4194304 bytes", 14, 18};
    QByteArray declarations("<!DOCTYPE kml [\n");
    for (quint64 i = 0; i <= TXmlDocument::MaxDeclarations; ++i)
        declarations += "<!ENTITY e" + QByteArray::number(i) + " 'x'>\n";
    QTest::newRow("too many declarations") << declarations + "]><kml/>" << true
                                           << TXmlError{"More than 10000 declarations in the DTD",
                                                        int(TXmlDocument::MaxDeclarations) + 2, 20};
}

void TestXmlDocument::reasonAndPlace() {
    QFETCH(QByteArray, text);
    QFETCH(bool, undeclaredPrefixes);
    QFETCH(TXmlError, error);
    const TXmlError expected = error;
    TXmlDocument doc;
    QVERIFY(!doc.parse(text, undeclaredPrefixes));
    QCOMPARE(doc.error(), expected);
    QVERIFY(doc.documentElement().isNull());
    // Given up piece by piece, the text gives the same reason at the same place.
    TXmlDocument consumed;
    QVERIFY(!consumed.parseConsuming(QByteArray(text), undeclaredPrefixes, nullptr));
    QCOMPARE(consumed.error(), expected);
}

// A parse that succeeds clears the reason of one before.
void TestXmlDocument::successLeavesNoError() {
    TXmlDocument doc;
    QVERIFY(!doc.parse("<kml>"));
    QVERIFY(!doc.error().message.isEmpty());
    QVERIFY(doc.parse("<kml/>"));
    QCOMPARE(doc.error(), TXmlError());
}

int RunXmlDocumentTests(int argc, char** argv) {
    TestXmlDocument t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_xml_document.moc"
