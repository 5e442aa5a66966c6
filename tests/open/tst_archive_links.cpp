// The NetworkLinks of a KMZ archive's document, followed into the archive's own entries: what
// the tree shows, what the message names as not followed, and that every work file goes.
#include "open/archive_links.h"
#include "open/open_file.h"
#include "open_tests.h"
#include "support/tree_dump.h"
#include "zip_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The name goes in unescaped, so it must hold no markup characters. The length of this text
// matters too: the column expected for broken.kml in links_data is counted from it.
QByteArray pm(const QByteArray& name) {
    return "<Placemark><name>" + name +
           "</name><Point><coordinates>1,2</coordinates></Point>"
           "</Placemark>";
}
// The href is inserted as written, with no escaping. The link has no name of its own, so its tree
// node is expected to show the href text instead.
QByteArray nl(const QByteArray& href) {
    return "<NetworkLink><Link><href>" + href + "</href></Link></NetworkLink>";
}
QByteArray kml(const QByteArray& body) {
    return "<kml xmlns='http://www.opengis.net/kml/2.2'>" + body + "</kml>";
}

// The tree without its detail lines.
QStringList Outline(const TKmlTree& tree) {
    QStringList out;
    for (const QString& line : DumpTree(tree)) {
        // The match is made anywhere in the line, so a fixture name holding one of these two
        // patterns would vanish from the outline as well.
        if (!line.contains(QLatin1StringView("|8|-|")) &&
            !line.contains(QLatin1StringView("|9|-|")))
            out << line;
    }
    return out;
}

// The message for links not followed, as "href: reason" lines.
QList<TMessage> unfollowed(const QStringList& lines, qsizetype count = -1) {
    // Without a count, the lines are the whole list. A caller passes the count when the message
    // shortens the list, as when 11 lines stand for 9999 links. Cases where nothing was refused
    // expect an empty list instead of calling this.
    if (count < 0)
        count = lines.size();
    TMessage m = InformationMessage(
        count == 1
            ? QStringLiteral("A network link of the archive was not followed.")
            : QStringLiteral("%1 network links of the archive were not followed.").arg(count));
    m.extra = lines.join(u'\n');
    return {m};
}

} // namespace

// The test data table keeps its columns as meta-type values, so the archive type is declared as
// one. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ZipBuilder)

class TestArchiveLinks : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    QTemporaryDir m_temp; // stands in for the shared temporary folder: work files land here

    // Writing a name again replaces the earlier file. The QFile closes when the function returns,
    // so the bytes are on disk before a caller opens the path. A failure ends the run through
    // qFatal, since QVERIFY returns without a value and cannot stand in a function that returns a
    // string.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }
    // Hidden and system files are listed too, so a work file with a leading dot still counts as
    // left behind.
    QStringList workFiles() const {
        return QDir(m_temp.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_files.isValid() && m_temp.isValid());
        // Qt takes its temporary folder from TMPDIR on Unix, so this must be set before the first
        // archive is opened. Both member folders exist already and are not moved by it.
        qputenv("TMPDIR", m_temp.path().toLocal8Bit());
    }
    // Qt Test calls this after each test function and after each data row, so a work file left
    // behind is reported against the row that made it.
    void cleanup() { QVERIFY2(workFiles().isEmpty(), qPrintable(workFiles().join(u' '))); }

    // Each row gives an archive, the outline expected after opening it and the messages expected
    // with it. An outline line starts with the node's position: 2.1 is the first child of the
    // second top-level node. The column types must match those fetched in links().
    void links_data() {
        QTest::addColumn<ZipBuilder>("archive");
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QList<TMessage>>("messages");

        ZipBuilder sibling;
        sibling.add("doc.kml", kml(pm("top") + nl("a.kml"))).add("a.kml", kml(pm("A")));
        QTest::newRow("to a sibling")
            << sibling
            << QStringList{"1|2|KndPoint|top", "2|13|KndFolder|a.kml", "2.1|2|KndPoint|A"}
            << QList<TMessage>();

        // Links resolve against the folder of the entry that holds them, not that of the main
        // document. From sub/b.kml, ../c.kml is the root's c.kml and ./d.kml is sub/d.kml. The
        // nodes keep the href as written.
        ZipBuilder folder;
        folder.add("doc.kml", kml("<Document><name>D</name>" + nl("sub/b.kml") + "</Document>"))
            .add("sub/b.kml", kml(pm("B") + nl("../c.kml") + nl("./d.kml")))
            .add("c.kml", kml(pm("C")))
            .add("sub/d.kml", kml(pm("D")));
        QTest::newRow("into a folder, and relative to it")
            << folder << QStringList{"1|0|KndDocument|D",    "1.1|13|KndFolder|sub/b.kml",
                                     "1.1.1|2|KndPoint|B",   "1.1.2|13|KndFolder|../c.kml",
                                     "1.1.2.1|2|KndPoint|C", "1.1.3|13|KndFolder|./d.kml",
                                     "1.1.3.1|2|KndPoint|D"}
            << QList<TMessage>();

        // From files/, ../x.kml names x.kml at the root, which is still inside the archive, so the
        // reason is a missing entry and not an outside one. x.kml.txt is there to show that a
        // longer name does not match. A link to a missing entry leaves no node.
        ZipBuilder documentInFolder;
        documentInFolder.add("files/doc.kml", kml(nl("x.kml") + nl("../x.kml")))
            .add("files/x.kml", kml(pm("in files")))
            .add("x.kml.txt", "not a document");
        QTest::newRow("document in a folder")
            << documentInFolder << QStringList{"1|13|KndFolder|x.kml", "1.1|2|KndPoint|in files"}
            << unfollowed({"../x.kml: no such entry in the archive"});

        // The main document counts as read before its links are followed, and DOC.KML is taken for
        // the same entry despite its case.
        ZipBuilder itself;
        itself.add("doc.kml", kml(pm("top") + nl("doc.kml") + nl("DOC.KML")));
        QTest::newRow("to itself")
            << itself << QStringList{"1|2|KndPoint|top"}
            << unfollowed({"doc.kml: read already", "DOC.KML: read already"});

        ZipBuilder eachOther;
        eachOther.add("doc.kml", kml(nl("a.kml")))
            .add("a.kml", kml(pm("A") + nl("b.kml")))
            .add("b.kml", kml(pm("B") + nl("a.kml")));
        QTest::newRow("to each other")
            << eachOther
            << QStringList{"1|13|KndFolder|a.kml", "1.1|2|KndPoint|A", "1.2|13|KndFolder|b.kml",
                           "1.2.1|2|KndPoint|B"}
            << unfollowed({"a.kml: read already"});

        // Each entry once, at the first link that names it, level by level.
        ZipBuilder twice;
        // The order of the message lines shows the walk goes by level: the second a.kml is refused
        // on the first level, then b.kml's link to c.kml on the next. Going depth first would
        // refuse c.kml before the second a.kml. Node 2 stays, empty, because b.kml itself was
        // read.
        twice.add("doc.kml", kml(nl("a.kml") + nl("b.kml") + nl("a.kml")))
            .add("a.kml", kml(nl("c.kml")))
            .add("b.kml", kml(nl("c.kml")))
            .add("c.kml", kml(pm("C")));
        QTest::newRow("one entry, several links")
            << twice
            << QStringList{"1|13|KndFolder|a.kml", "1.1|13|KndFolder|c.kml", "1.1.1|2|KndPoint|C",
                           "2|13|KndFolder|b.kml"}
            << unfollowed({"a.kml: read already", "c.kml: read already"});

        // x.kml does exist at the root, so a lookup that dropped the leading ../ or kept just the
        // file name would find it. The refusals must therefore come from the href itself. The last
        // two hrefs stay inside the archive but name nothing in it.
        ZipBuilder outside;
        outside
            .add("doc.kml", kml(pm("top") + nl("../x.kml") + nl("/etc/x.kml") +
                                nl("http://example.com/x.kml") + nl("file:///etc/x.kml") +
                                nl("none.kml") + nl("010.kmz")))
            .add("x.kml", kml(pm("X")));
        QTest::newRow("outside the archive, or missing")
            << outside << QStringList{"1|2|KndPoint|top"}
            << unfollowed({"../x.kml: outside the archive", "/etc/x.kml: outside the archive",
                           "http://example.com/x.kml: outside the archive",
                           "file:///etc/x.kml: outside the archive",
                           "none.kml: no such entry in the archive",
                           "010.kmz: no such entry in the archive"});

        // The escaped href finds the entry with a real space in its name, while its node still
        // shows %20 as written.
        ZipBuilder encoded;
        encoded.add("doc.kml", kml(nl("my%20office.kml") + nl("other office.kml")))
            .add("my office.kml", kml(pm("M")))
            .add("other office.kml", kml(pm("O")), 0);
        QTest::newRow("spaces escaped or as written, stored and deflated")
            << encoded
            << QStringList{"1|13|KndFolder|my%20office.kml", "1.1|2|KndPoint|M",
                           "2|13|KndFolder|other office.kml", "2.1|2|KndPoint|O"}
            << QList<TMessage>();

        // The link sits in a Url element instead of Link, and the link's own name replaces the
        // href as the node's text. The placemark inside the link comes before what the linked
        // entry adds.
        ZipBuilder named;
        named
            .add("doc.kml", kml("<NetworkLink><name>Linked</name><description>d</description><Url>"
                                "<href>old.kml</href></Url>" +
                                pm("in the link") + "</NetworkLink>"))
            .add("old.kml", kml(pm("O")));
        QTest::newRow("a named link of KML 2.0, its own content first")
            << named
            << QStringList{"1|13|KndFolder|Linked", "1.1|2|KndPoint|in the link",
                           "1.2|2|KndPoint|O"}
            << QList<TMessage>();

        ZipBuilder encodings;
        QByteArray utf16("\xFF\xFE", 2);
        const QString text = QString::fromUtf8(kml(pm("\xC3\xA9t\xC3\xA9")));
        // The size is doubled because QString counts 16-bit units, not bytes. The units are in the
        // machine's own order, which agrees with the FF FE mark on a little-endian machine.
        utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        encodings.add("doc.kml", kml(nl("u16.kml") + nl("data.xml")))
            .add("u16.kml", utf16)
            .add("data.xml", kml(pm("X")));
        QTest::newRow("each entry in its own encoding, any extension")
            << encodings
            << QStringList{"1|13|KndFolder|u16.kml",
                           QString::fromUtf8("1.1|2|KndPoint|\xC3\xA9t\xC3\xA9"),
                           "2|13|KndFolder|data.xml", "2.1|2|KndPoint|X"}
            << QList<TMessage>();

        // An entry that cannot be read leaves its link's node empty and is named in the
        // message, with the reason.
        ZipBuilder bad;
        bad.add("doc.kml", kml(nl("broken.kml") + nl("crc.kml") + nl("image.png") + pm("after")))
            .add("broken.kml", "<kml>" + pm("before") + "<Folder>")
            .add("crc.kml", kml(pm("C")))
            .add("image.png", QByteArray("\x89PNG\r\n\x1a\n", 8));
        // Entries are indexed in the order they were added, so 2 is crc.kml. Its XML is sound;
        // only the recorded checksum is wrong, which makes the checksum the sole reason for
        // refusal.
        bad.entries[2].crc = 0x12345678;
        // The column follows from the fixture: 5 characters for the root tag, 87 for the placemark
        // and 8 for the open Folder make 100, so the text ends at column 101. The point "before"
        // is not kept, and the node "after" shows that the failures do not stop the rest.
        QTest::newRow("entries that cannot be read")
            << bad
            << QStringList{"1|13|KndFolder|broken.kml", "2|13|KndFolder|crc.kml",
                           "3|13|KndFolder|image.png", "4|2|KndPoint|after"}
            << unfollowed(
                   {"broken.kml: not a valid XML file (line 1, column 101: Premature end "
                    "of data in tag Folder)",
                    "crc.kml: CRC error",
                    "image.png: not a valid XML file (line 1, column 1: Document is empty)"});

        // A chain deeper than the limit: the links of the last document read stay unfollowed.
        ZipBuilder chain;
        chain.add("doc.kml", kml(nl("c1.kml")));
        QStringList chainTree;
        QString path;
        // The chain runs two entries past the limit, so the first document refused really exists
        // and is refused for its depth, not for being missing.
        for (int i = 1; i <= TArchiveLinks::MaxDepth + 2; ++i) {
            const QByteArray n = QByteArray::number(i);
            chain.add("c" + n + ".kml", kml(nl("c" + QByteArray::number(i + 1) + ".kml")));
            if (i <= TArchiveLinks::MaxDepth) {
                // Each document holds nothing but its link, so every level is the first child of
                // the one above: the third line is 1.1.1 with c3.kml.
                path += path.isEmpty() ? QStringLiteral("1") : QStringLiteral(".1");
                chainTree << path + QStringLiteral("|13|KndFolder|c%1.kml").arg(i);
            }
        }
        QTest::newRow("deeper than the limit")
            << chain << chainTree
            << unfollowed({QStringLiteral("c%1.kml: more than %2 links deep")
                               .arg(TArchiveLinks::MaxDepth + 1)
                               .arg(TArchiveLinks::MaxDepth)});
    }

    void links() {
        QFETCH(ZipBuilder, archive);
        QFETCH(QStringList, tree);
        QFETCH(QList<TMessage>, messages);
        TKmlTree t;
        const TOpenOutcome outcome = OpenInputFile(write("links.kmz", archive.build().bytes), t);
        QVERIFY(outcome.built());
        QCOMPARE(outcome.messages, messages);
        // Links not followed are information only and must not turn the opening into an error.
        QVERIFY(!outcome.hasError());
        QCOMPARE(Outline(t), tree);
    }

    // A document whose walk fails after a link keeps what it read, the link's content too;
    // one that does not parse shows nothing, and follows nothing.
    void documentFailsAfterALink() {
        // This text is well-formed, so it parses; the failure comes later, when the walk meets the
        // entity inside a name, after the link has already been seen.
        ZipBuilder walk;
        walk.add("doc.kml", "<!DOCTYPE kml [<!ENTITY e 'x'>]><kml>" + nl("a.kml") +
                                "<Folder><name>&e;</name></Folder></kml>")
            .add("a.kml", kml(pm("A")));
        TKmlTree t;
        TOpenOutcome outcome = OpenInputFile(write("fails.kmz", walk.build().bytes), t);
        QCOMPARE(outcome.parseResult->status, TParseStatus::NotXml);
        TMessage failed = ErrorMessage(QStringLiteral("Selected file is not a valid XML file."));
        failed.extra = QStringLiteral("Element \"name\" does not hold plain text.");
        QCOMPARE(outcome.messages, QList<TMessage>{failed});
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(Outline(t), (QStringList{"1|13|KndFolder|a.kml", "1.1|2|KndPoint|A"}));

        ZipBuilder parse;
        parse.add("doc.kml", "<kml>" + nl("a.kml") + "<Folder>").add("a.kml", kml(pm("A")));
        // The tree still holds the nodes of the first archive here, so finding it empty below also
        // shows that opening a file discards the earlier content.
        outcome = OpenInputFile(write("fails.kmz", parse.build().bytes), t);
        QCOMPARE(outcome.parseResult->status, TParseStatus::NotXml);
        QCOMPARE(outcome.messages.size(), 1);
        QVERIFY(t.isEmpty());
    }

    // A plain .kml file's links are never followed, even to a file beside it.
    void plainFileLinksNotFollowed() {
        // The file lies in the same folder as plain.kml, so the link would resolve if it were
        // tried. No message is expected either, unlike for an archive's refused links.
        write("beside.kml", kml(pm("beside")));
        TKmlTree t;
        const TOpenOutcome outcome =
            OpenInputFile(write("plain.kml", kml(pm("top") + nl("beside.kml"))), t);
        QVERIFY(outcome.built());
        QVERIFY(outcome.messages.isEmpty());
        QCOMPARE(Outline(t), QStringList{"1|2|KndPoint|top"});
    }

    // Ten thousand links, each to an entry of its own: all read, each through a work file
    // that goes at once; the next entry is one past the limit.
    void tenThousandEntries() {
        ZipBuilder b;
        QByteArray links;
        // With a limit of 10000 this makes entries 0 to 10000: e/10000.kml is refused, and the
        // last one read is number 9999, which is n - 2.
        const int n = int(TArchiveLinks::MaxEntries) + 1;
        for (int i = 0; i < n; ++i) {
            const QByteArray name = "e/" + QByteArray::number(i) + ".kml";
            links += nl(name);
            b.add(name, kml(pm("P" + QByteArray::number(i))));
        }
        b.add("doc.kml", kml(links)); // the only entry at the root: the document
        TKmlTree t;
        const TOpenOutcome outcome = OpenInputFile(write("many.kmz", b.build().bytes), t);
        QVERIFY(outcome.built());
        QCOMPARE(outcome.messages,
                 unfollowed({QStringLiteral("e/%1.kml: more than %2 linked entries")
                                 .arg(n - 1)
                                 .arg(TArchiveLinks::MaxEntries)}));
        // The refused link adds no node, so the top level has one node fewer than there are links.
        QCOMPARE(int(t.topLevel().size()), n - 1);
        const TKmlNode* last = t.topLevel().back().get();
        QCOMPARE(last->image, TNodeImage::Link);
        QCOMPARE(last->children().at(0)->text, QStringLiteral("P%1").arg(n - 2));
    }

    // Ten thousand links to one entry: read once; the message names ten and counts the rest.
    void tenThousandLinksToOneEntry() {
        ZipBuilder b;
        b.add("doc.kml", kml(nl("a.kml").repeated(10000))).add("a.kml", kml(pm("A")));
        TKmlTree t;
        const TOpenOutcome outcome = OpenInputFile(write("same.kmz", b.build().bytes), t);
        QVERIFY(outcome.built());
        QStringList lines;
        for (int i = 0; i < 10; ++i)
            lines << QStringLiteral("a.kml: read already");
        // Of 10000 links one is read and 9999 are refused; ten are named, which leaves 9989.
        lines << QStringLiteral("and 9989 more");
        QCOMPARE(outcome.messages, unfollowed(lines, 9999));
        QCOMPARE(Outline(t), (QStringList{"1|13|KndFolder|a.kml", "1.1|2|KndPoint|A"}));
    }

    // Entries whose sizes together pass what one document may be are not read: an entry that
    // claims 4 GiB is refused before any of it is extracted.
    void linkedBytesBudget() {
        ZipBuilder b;
        b.add("doc.kml", kml(nl("big.kml") + nl("a.kml")))
            .add("big.kml", kml(pm("B")))
            .add("a.kml", kml(pm("A")));
        ZipBuilt built = b.build();
        // Index 1 is big.kml, the second entry added, and 24 is where a central directory record
        // keeps the uncompressed size. The value stays below 0xFFFFFFFF, which ZIP reserves to
        // point to a Zip64 field. The entry's data is untouched, so only the claimed size can
        // cause the refusal.
        PutLe32(built.bytes, built.centralOffsets[1] + 24, 0xFFFFFF00u);
        TKmlTree t;
        const TOpenOutcome outcome = OpenInputFile(write("big.kmz", built.bytes), t);
        QCOMPARE(outcome.messages,
                 unfollowed({QStringLiteral("big.kml: linked entries past %1 bytes")
                                 .arg(TArchiveLinks::MaxBytes)}));
        // The refused entry leaves no node, and its claimed size does not use up the budget:
        // a.kml, linked after it, is still read.
        QCOMPARE(Outline(t), (QStringList{"1|13|KndFolder|a.kml", "1.1|2|KndPoint|A"}));
    }
};

// The result is that of qExec, zero when every test passed. The temporary folders belong to the
// test object and are removed when it goes out of scope.
int RunArchiveLinkTests(int argc, char** argv) {
    TestArchiveLinks t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_archive_links.moc"
