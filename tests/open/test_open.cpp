/*
 * Checks what opening and saving a file by its type yields: the messages shown, the parse status,
 * and the tree left behind. Most fixtures are built in memory, written to one private folder, and
 * opened through OpenInputFile into a TKmlTree, whose nodes are then compared with the expected
 * ones. A second private folder takes the place of the system's temporary folder. cleanup() looks
 * into it after each test function and each data row, so a work file left behind fails the test
 * that left it. Tests on real files skip themselves when the corpus is absent.
 */
#include "open/file_readers.h"
#include "open/file_writers.h"
#include "open/open_file.h"
#include "open_tests.h"
#include "sdf/gpx_writer.h"
#include "sdf/kml_writer.h"
#include "sdf/sdf_writer.h"
#include "sdfread/sdf_reader.h"
#include "support/special_files.h"
#include "support/tree_dump.h"
#include "zip_builder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// KML writes longitude before latitude, so this is latitude 46, longitude 7, the same position
// that the GPX and SDF fixtures below write as 46 and 7. The document is named A in all three,
// which lets opens() check one top text for every format.
const QByteArray kPoint =
    "<kml><Document><name>A</name><Placemark><name>P</name><Point>"
    "<coordinates>7,46,500</coordinates></Point></Placemark></Document></kml>";

QByteArray gpx(const QByteArray& body) {
    return "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" "
           "xmlns=\"http://www.topografix.com/GPX/1/1\">" +
           body + "</gpx>\n";
}

const QByteArray kWaypoint =
    gpx("<metadata><name>A</name></metadata><wpt lat=\"46\" lon=\"7\"><name>P</name></wpt>");

// The text ends with a line break, so rows can append further lines and have them read as separate
// records.
const QByteArray kSdfRoute = "[HEADER]\r\nFILEVERSION=1\r\nTYPE=5\r\nNAME=A\r\n[POINTS]\r\n"
                             "\"WP\",\"P\",46,7,500\r\n";

// Builds the expected list in the order the messages must appear, since lists are compared element
// by element. The extra text is left as ErrorMessage makes it; use withReason or notXml where a
// reason is expected.
QList<TMessage> errors(std::initializer_list<const char*> texts) {
    QList<TMessage> out;
    for (const char* t : texts)
        out.append(ErrorMessage(QString::fromUtf8(t)));
    return out;
}

// The message of a build that failed, with its reason under it.
QList<TMessage> notXml(const char* extra) {
    // The main text is the same for KML and GPX; only the parser's position and reason in extra
    // differ from row to row.
    TMessage m = ErrorMessage(QStringLiteral("Selected file is not a valid XML file."));
    m.extra = QString::fromUtf8(extra);
    return {m};
}

// A message with its reason under it.
TMessage withReason(const char* text, const char* extra) {
    TMessage m = ErrorMessage(QString::fromUtf8(text));
    m.extra = QString::fromUtf8(extra);
    return m;
}

// While alive, the process may map only `room` bytes more than it has now, so that a large
// allocation fails as on a machine with too little memory.
class TAddressSpaceLimit {
public:
    // The limit must count what is already mapped, as RLIMIT_AS covers the whole address space and
    // not just new allocations. With 100 MB mapped and a room of 512 MB, the limit becomes 612 MB.
    explicit TAddressSpaceLimit(rlim_t room) {
        long pages = 0;
        // The first field of statm is the total mapped size in pages. If it cannot be read, pages
        // is 0, no limit is set and ok() returns false.
        std::ifstream("/proc/self/statm") >> pages;
        getrlimit(RLIMIT_AS, &m_old);
        // Only the soft limit is changed. The hard limit stays as it was, so an unprivileged
        // process can still raise the soft one again in the destructor.
        rlimit l = m_old;
        l.rlim_cur = rlim_t(pages) * rlim_t(::sysconf(_SC_PAGESIZE)) + room;
        m_ok = pages > 0 && setrlimit(RLIMIT_AS, &l) == 0;
    }
    ~TAddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_old); }
    // Check this before relying on the limit: without it, an allocation expected to fail could
    // succeed and the test would prove nothing.
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    bool m_ok = false;
};

} // namespace

// Shown when a comparison fails. Of this file alone, but outside the unnamed namespace:
// QTest finds it through the namespace of its argument's type.
static char* toString(const TMessage& m) {
    // Prints text and reason as one string, such as Cannot open file|Is a folder, not a regular
    // file. The severity is not part of it. QTest::toString allocates the result, and QTest
    // deletes it after reporting.
    return QTest::toString(m.text + u'|' + m.extra);
}

// QTest runs the private slots in the order they are declared; a slot with a partner ending in
// _data runs once for each row the partner adds. The object lives for the whole run, so the files
// in its folders are shared by all tests, and fixture names should not collide by accident.
class TestOpen : public QObject {
    Q_OBJECT

    QTemporaryDir m_files;
    QTemporaryDir m_temp; // stands in for the shared temporary folder: work files land here

    // Returns the full path of the written file. The file is closed, and so flushed, on return,
    // before anything opens it. An existing file of that name is overwritten. A failure ends the
    // program, because QVERIFY cannot be used in a function that returns a value.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = m_files.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write fixture");
        return path;
    }

    // Lists plain files only. A QTemporaryDir that a test creates inside this folder is a
    // directory and is not counted.
    QStringList workFiles() const { return QDir(m_temp.path()).entryList(QDir::Files); }

private Q_SLOTS:
    // Runs once before the other tests. TMPDIR has to be set before the first open, because
    // QDir::tempPath() takes the folder from it. The comparison proves that the change took
    // effect; otherwise cleanup() would be watching a folder nobody writes to.
    void initTestCase() {
        QVERIFY(m_files.isValid() && m_temp.isValid());
        // Both member folders were created before this point, under the original temporary folder,
        // so m_files does not lie inside m_temp.
        qputenv("TMPDIR", m_temp.path().toLocal8Bit());
        QCOMPARE(QDir::tempPath(), QDir(m_temp.path()).canonicalPath());
    }

    // Runs after each test function and each data row, failed ones included. The names of the
    // files found become the failure message.
    void cleanup() { QVERIFY2(workFiles().isEmpty(), qPrintable(workFiles().join(u' '))); }

    // Each row gives a file name, whose extension selects the reader, the bytes, and the complete
    // expected outcome. In the rows that succeed, the document named A is the one that must be
    // found.
    void opens_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<TMessage>>("messages");
        // The numbers are those of the parse status: in these rows 0 goes with a built tree, 1
        // with text that is not XML, 2 with content of the wrong format and 3 with no items.
        // Reordering that enum breaks the table.
        QTest::addColumn<int>("parseResult"); // -1: none
        QTest::addColumn<int>("topNodes");

        QTest::newRow("kml") << "a.kml" << kPoint << QList<TMessage>() << 0 << 1;
        QTest::newRow("mixed-case extension") << "b.KmL" << kPoint << QList<TMessage>() << 0 << 1;
        // The 15 characters given are all read before the end is noticed, hence column 16.
        QTest::newRow("not xml") << "c.kml" << QByteArray("<kml><Document>")
                                 << notXml(
                                        "line 1, column 16: Premature end of data in tag Document")
                                 << 1 << 0;
        QTest::newRow("no items") << "d.kml" << QByteArray("<kml/>")
                                  << QList<TMessage>{InformationMessage("No items found.")} << 3
                                  << 0;
        // The length is passed explicitly, since the bytes contain zeros and a plain string
        // constructor would stop at the first. The encoding is refused before any parsing, so
        // there is no parse result.
        QTest::newRow("utf-32 be") << "e.kml" << QByteArray("\0\0\0<\0\0\0k", 8)
                                   << errors({"Text encoding not supported"}) << -1 << 0;

        ZipBuilder good;
        // Only doc.KML holds the point; the other two are empty documents. Taking images/x.kml,
        // which comes first but lies in a folder, or second.kml would give No items found instead
        // of the node A.
        good.add("images/x.kml", "<kml/>").add("doc.KML", kPoint).add("second.kml", "<kml/>");
        QTest::newRow("kmz first root kml")
            << "f.KMZ" << good.build().bytes << QList<TMessage>() << 0 << 1;

        // Without a .kml at the root, the first one in any folder, in directory order.
        ZipBuilder inFolder;
        inFolder.add("files/doc.kml", kPoint);
        QTest::newRow("kml only in folder")
            << "g.kmz" << inFolder.build().bytes << QList<TMessage>() << 0 << 1;
        ZipBuilder deepFolders;
        // The entry b/b.kml would win if names were sorted or the shallower folder preferred. Only
        // directory order leads to z/y/doc.kml, after z/a.txt is passed over for its extension.
        deepFolders.add("z/a.txt", "x").add("z/y/doc.kml", kPoint).add("b/b.kml", "<kml/>");
        QTest::newRow("first kml in folders, in directory order")
            << "ga.kmz" << deepFolders.build().bytes << QList<TMessage>() << 0 << 1;
        ZipBuilder rootWins;
        // The root entry stands between two entries in folders, so neither the first nor the last
        // KML of the directory is the right answer.
        rootWins.add("a/a.kml", "<kml/>").add("doc.kml", kPoint).add("b/b.kml", "<kml/>");
        QTest::newRow("root kml wins over folders")
            << "gb.kmz" << rootWins.build().bytes << QList<TMessage>() << 0 << 1;
        // Names outside the archive's folders are never its document.
        ZipBuilder outside;
        // One name climbs out of the archive, one is absolute and one starts with a drive letter.
        // The archive itself is well formed, so no structure error is expected beside the missing
        // document.
        outside.add("../up.kml", kPoint).add("/abs/x.kml", kPoint).add("C:x/y.kml", kPoint);
        QTest::newRow("no folder of the archive")
            << "gc.kmz" << outside.build().bytes << errors({"KML file not found."}) << -1 << 0;
        ZipBuilder storedInFolder;
        // The last argument is the compression method, 0 for stored. The entry ending in a slash
        // is the folder itself and must not be taken for a document.
        storedInFolder.add("files/", "", 0).add("files/doc.kml", kPoint, 0);
        QTest::newRow("stored kml in a folder")
            << "gd.kmz" << storedInFolder.build().bytes << QList<TMessage>() << 0 << 1;

        // The extension decides that this is read as an archive, although the content is valid
        // KML. The structure error comes first, followed by the consequence that no document was
        // found.
        QTest::newRow("not an archive")
            << "h.kmz" << kPoint << errors({"KMZ structure error", "KML file not found."}) << -1
            << 0;

        ZipBuilder stored;
        stored.add("doc.kml", kPoint, 0);
        QTest::newRow("stored entry")
            << "i.kmz" << stored.build().bytes << QList<TMessage>() << 0 << 1;
        ZipBuilder storedSizes;
        storedSizes.add("doc.kml", kPoint, 0);
        // Stored data must be exactly as long as the content. Here it is four bytes longer than
        // the size recorded for the content.
        storedSizes.entries[0].stored = kPoint + "more";
        QTest::newRow("stored entry, sizes differ")
            << "ia.kmz" << storedSizes.build().bytes << errors({"Cannot decompress file"}) << -1
            << 0;
        ZipBuilder bzip2;
        // Method 12 is bzip2 in the ZIP format. The refusal has its own message, distinct from the
        // one for damaged data.
        bzip2.add("doc.kml", kPoint, 12);
        QTest::newRow("bzip2 entry") << "ib.kmz" << bzip2.build().bytes
                                     << errors({"Compression method not supported"}) << -1 << 0;

        ZipBuilder badCrc;
        badCrc.add("doc.kml", kPoint);
        // The data itself stays intact, so the entry unpacks completely and only the comparison of
        // checksums can reject it.
        badCrc.entries[0].crc = 0x12345678;
        QTest::newRow("crc") << "j.kmz" << badCrc.build().bytes << errors({"CRC error"}) << -1 << 0;

        ZipBuilder damaged;
        damaged.add("doc.kml", kPoint);
        // Read as deflate data, the first three bits already name the reserved block type, so
        // unpacking fails at the very start.
        damaged.entries[0].stored = QByteArray("\xff\xff\xff\xff", 4);
        QTest::newRow("damaged data")
            << "k.kmz" << damaged.build().bytes << errors({"Cannot decompress file"}) << -1 << 0;

        ZipBuilder badXml;
        badXml.add("doc.kml", "<kml><Folder>");
        QTest::newRow("kmz with bad xml")
            << "l.kmz" << badXml.build().bytes
            << notXml("line 1, column 14: Premature end of data in tag Folder") << 1 << 0;

        ZipBuilt shortBuilt = good.build();
        // Entry 1 is doc.KML. Its local header takes 30 bytes and its name 7, so cutting 40 bytes
        // after its start leaves at most 3 bytes of data. The central directory at the end is gone
        // too, yet the expected message is about the data: the entry still has to be found from
        // what remains.
        QTest::newRow("archive cut inside data")
            << "m.kmz" << shortBuilt.bytes.left(shortBuilt.localOffsets[1] + 40)
            << errors({"Cannot decompress file"}) << -1 << 0;

        QTest::newRow("gpx") << "n.gpx" << kWaypoint << QList<TMessage>() << 0 << 1;
        QTest::newRow("gpx in capitals") << "o.GPX" << kWaypoint << QList<TMessage>() << 0 << 1;
        QTest::newRow("gpx not xml") << "p.gpx" << kWaypoint.chopped(8)
                                     << notXml("line 2, column 138: expected '>'") << 1 << 0;
        // The text is well-formed XML, so this is status 2 and not 1: the parser succeeds and the
        // document is refused for being another format.
        QTest::newRow("kml named gpx")
            << "q.gpx" << kPoint << errors({"Selected file is not a valid GPX file."}) << 2 << 0;
        QTest::newRow("gpx no items")
            << "r.gpx" << gpx("<metadata><name>A</name></metadata>")
            << QList<TMessage>{InformationMessage("No items found.")} << 3 << 0;
        QTest::newRow("gpx utf-32 be") << "s.gpx" << QByteArray("\0\0\0<\0\0\0g", 8)
                                       << errors({"Text encoding not supported"}) << -1 << 0;
        QTest::newRow("sdf") << "u.sdf" << kSdfRoute << QList<TMessage>() << 0 << 1;
        QTest::newRow("sdf in capitals") << "v.SDF" << kSdfRoute << QList<TMessage>() << 0 << 1;
        // The first added line has a latitude of 91, beyond the limit of 90, and the second is no
        // record at all. Both are counted, but the good point is still opened, so the notice is
        // information and the status stays 0.
        QTest::newRow("sdf lines skipped")
            << "w.sdf" << kSdfRoute + "\"WP\",\"Q\",91,7,500\r\nnot a point\r\n"
            << QList<TMessage>{InformationMessage(
                   "2 lines of the file could not be read and were skipped.")}
            << 0 << 1;
        // Both messages are expected, the empty result before the count of skipped lines. With a
        // single line the wording changes to the singular.
        QTest::newRow("sdf no points")
            << "x.sdf" << QByteArray("[HEADER]\r\n[POINTS]\r\nnone\r\n")
            << QList<TMessage>{InformationMessage("No items found."),
                               InformationMessage(
                                   "1 line of the file could not be read and was skipped.")}
            << 3 << 0;
        QTest::newRow("kml named sdf")
            << "y.sdf" << kPoint << errors({"Selected file is not a valid SUUNTO file."}) << 2 << 0;
        // The mark FF FE announces little-endian UTF-16, the order utf16() gives on a
        // little-endian host. The text is plain ASCII, so each byte becomes one unit and the
        // length doubles. fromRawData does not copy; the bytes stay valid because the temporary
        // string lives until the end of the whole statement.
        QTest::newRow("sdf in utf-16")
            << "z.sdf"
            << QByteArray("\xff\xfe") +
                   QByteArray::fromRawData(
                       reinterpret_cast<const char*>(QString::fromLatin1(kSdfRoute).utf16()),
                       kSdfRoute.size() * 2)
            << QList<TMessage>() << 0 << 1;
        // The explicit length keeps the zero bytes. The bracket among them must not be enough to
        // pass for the start of a section.
        QTest::newRow("binary named sdf")
            << "za.sdf" << QByteArray("\x00\x01\x02\xff\x00[\x00", 7)
            << errors({"Selected file is not a valid SUUNTO file."}) << 2 << 0;
        QTest::newRow("gpx inside a kmz is not looked for")
            << "t.kmz" << ZipBuilder().add("doc.gpx", kWaypoint).build().bytes
            << errors({"KML file not found."}) << -1 << 0;
    }

    void opens() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<TMessage>, messages);
        QFETCH(int, parseResult);
        QFETCH(int, topNodes);

        TKmlTree tree;
        // The tree starts with a foreign node. Rows expecting 0 nodes thereby prove that a failed
        // open clears the tree, and rows expecting 1 that a successful open replaces the content
        // and does not add to it.
        tree.addNode(nullptr, QStringLiteral("left over"), TNodeImage::Document, nullptr);
        const TOpenOutcome outcome = OpenInputFile(write(name, bytes), tree);
        QVERIFY(outcome.recognised);
        QCOMPARE(outcome.messages, messages);
        // A missing parse result becomes -1, so that one column can tell a file that never reached
        // the parser from one the parser judged.
        QCOMPARE(outcome.parseResult ? int(outcome.parseResult->status) : -1, parseResult);
        QCOMPARE(int(tree.topLevel().size()), topNodes);
        // hasError() must agree with the severity of the first message. A row with only an
        // information message, such as No items found, therefore expects false although nothing
        // was built.
        QCOMPARE(outcome.hasError(),
                 !messages.isEmpty() && messages.first().severity == TMessageSeverity::Error);
        if (topNodes > 0)
            QCOMPARE(tree.text(tree.child({}, 0)), QStringLiteral("A"));
    }

    // Real archives and files that were refused before: stored entries, a document deep in
    // folders, every element with the kml: prefix, an undeclared prefix; and archives that
    // pack their content behind links to their own entries.
    void corpusFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("top"); // texts of the first two levels, in tree order
        QTest::addColumn<QList<TMessage>>("messages");
        QTest::newRow("stored entries, a link to one")
            << "simplekml_E05_NetworkLink_KMZ.kmz" << QStringList{"noname", "Network Link"}
            << QList<TMessage>();
        // Links that cannot be followed do not stop the open: one information message gives their
        // number, and its extra text has one line per link with the reason.
        TMessage unfollowed =
            InformationMessage(QStringLiteral("2 network links of the archive were not followed."));
        unfollowed.extra = QStringLiteral(
            "010.kmz: no such entry in the archive\n012.kmz: no such entry in the archive");
        QTest::newRow("document in a folder of the archive, links to archives beside it")
            << "libkml_rumsey_lc01.kmz" << QStringList{"noname", "noname", "noname"}
            << QList<TMessage>{unfollowed};
        QTest::newRow("links two levels deep")
            << "giscore_multiLevelNetworkLinks2.kmz"
            << QStringList{"NetworkLink KMZ Example", "top-level", "NetworkLinked sub-item"}
            << QList<TMessage>();
        QTest::newRow("a link to a name with a space")
            << "giscore_spaceInLink1.kmz" << QStringList{"Open NetworkLink", "My office"}
            << QList<TMessage>();
        QTest::newRow("kml: prefix") << "dwdparse_MOSMIX_L_LATEST.kmz"
                                     << QStringList{"noname", "P0036"} << QList<TMessage>();
        QTest::newRow("undeclared prefix") << "cesium_undeclaredNamespaces.kml"
                                           << QStringList{"noname", "Point"} << QList<TMessage>();
    }
    // Compares the messages and the first two levels of the tree. QSKIP leaves the test without a
    // failure where the corpus is not available.
    void corpusFiles() {
        QFETCH(QString, file);
        QFETCH(QStringList, top);
        QFETCH(QList<TMessage>, messages);
        const QString path = QDir(QStringLiteral(TRAILBEAM_CORPUS)).filePath(file);
        if (!QFile::exists(path))
            QSKIP("no corpus of real files beside the checkout");
        TKmlTree tree;
        const TOpenOutcome outcome = OpenInputFile(path, tree);
        QCOMPARE(outcome.messages, messages);
        QVERIFY(outcome.built());
        QStringList texts;
        // Each top node is followed directly by its children, so the list of texts also fixes the
        // order of the levels. Anything deeper is covered by corpusLinkedPoints.
        for (int i = 0; i < tree.childCount({}); ++i) {
            const TKmlNodeRef node = tree.child({}, i);
            texts << tree.text(node);
            for (int k = 0; k < tree.childCount(node); ++k)
                texts << tree.text(tree.child(node, k));
        }
        QCOMPARE(texts, top);
    }

    // The archives in the shared corpus that pack their document behind links show the
    // linked points, each under its link's node.
    void corpusLinkedPoints_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("points"); // every point node: its tree path and text
        QTest::newRow("a polygon behind one link")
            << "simplekml_E05_NetworkLink_KMZ.kmz" << QStringList{"1.1.1.1 Protea Hotel"};
        QTest::newRow("a point at each of three levels")
            << "giscore_multiLevelNetworkLinks2.kmz"
            << QStringList{"1.1 top-level", "1.2.1.1 sub-level", "1.2.1.2.1 Sub-Sub-level"};
    }
    void corpusLinkedPoints() {
        QFETCH(QString, file);
        QFETCH(QStringList, points);
        const QString path = QDir(QStringLiteral(TRAILBEAM_CORPUS)).filePath(file);
        if (!QFile::exists(path))
            QSKIP("no corpus of real files beside the checkout");
        TKmlTree tree;
        QVERIFY(OpenInputFile(path, tree).built());
        QStringList found;
        for (const QString& line : DumpTree(tree)) {
            // Of the fields separated by bars, the first is the path in the tree, the third the
            // kind of node and the fourth its text. Only point nodes and route points are kept,
            // which leaves folders and links visible only through the paths.
            const QStringList f = line.split(u'|');
            if (f[2] == u"KndPoint" || f[2] == u"KndRoutePoints")
                found << f[0] + u' ' + f[3];
        }
        QCOMPARE(found, points);
    }

    // A missing archive gives two errors, one for the archive and one for the document it should
    // have supplied; a missing KML file gives just one. Neither carries a reason in its extra
    // text.
    void missingFiles() {
        TKmlTree tree;
        QCOMPARE(OpenInputFile(m_files.filePath("none.kml"), tree).messages,
                 errors({"Cannot open file"}));
        QCOMPARE(OpenInputFile(m_files.filePath("none.kmz"), tree).messages,
                 errors({"KMZ file not found", "KML file not found."}));
    }

    // Only regular files are read, links followed: a named pipe would keep the open waiting
    // for a writer and a device read without end. Each says what it is at once, as a folder
    // and a socket do, and the tree stays empty; an archive at such a path is "not found".
    void refusesWhatIsNoRegularFile_data() {
        QTest::addColumn<QString>("name");
        // Tells the test what to create at the path. It is separate from the name because the same
        // kind of object is tried with several extensions, each leading to another reader.
        QTest::addColumn<QString>("what");
        QTest::addColumn<QList<TMessage>>("messages");
        const auto cannotOpen = [](const char* reason) {
            return QList<TMessage>{withReason("Cannot open file", reason)};
        };
        // For an archive the reason belongs to the first of the two messages; the second has none.
        const auto noArchive = [](const char* reason) {
            return QList<TMessage>{withReason("KMZ file not found", reason),
                                   ErrorMessage(QStringLiteral("KML file not found."))};
        };
        QTest::newRow("folder") << "folder.kml"
                                << "folder" << cannotOpen("Is a folder, not a regular file");
        QTest::newRow("named pipe") << "pipe.kml"
                                    << "pipe" << cannotOpen("Is a named pipe, not a regular file");
        // A device that reads as empty: were it read, the load would go on and say otherwise.
        QTest::newRow("device") << "null.kml"
                                << "device" << cannotOpen("Is a device, not a regular file");
        QTest::newRow("socket") << "socket.kml"
                                << "socket" << cannotOpen("Is a socket, not a regular file");
        QTest::newRow("link to a pipe")
            << "link.kml"
            << "link to pipe" << cannotOpen("Is a named pipe, not a regular file");
        QTest::newRow("gpx named pipe")
            << "pipe.gpx"
            << "pipe" << cannotOpen("Is a named pipe, not a regular file");
        QTest::newRow("sdf named pipe")
            << "pipe.sdf"
            << "pipe" << cannotOpen("Is a named pipe, not a regular file");
        QTest::newRow("sdf device") << "null.sdf"
                                    << "device" << cannotOpen("Is a device, not a regular file");
        QTest::newRow("kmz folder") << "folder.kmz"
                                    << "folder" << noArchive("Is a folder, not a regular file");
        QTest::newRow("kmz named pipe")
            << "pipe.kmz"
            << "pipe" << noArchive("Is a named pipe, not a regular file");
        QTest::newRow("kmz device") << "null.kmz"
                                    << "device" << noArchive("Is a device, not a regular file");
    }
    void refusesWhatIsNoRegularFile() {
        QFETCH(QString, name);
        QFETCH(QString, what);
        QFETCH(QList<TMessage>, messages);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // The pipe to be released is the path itself, except in the link case, where it is the
        // target of the link.
        QString pipe = path;
        if (what == "folder") {
            QVERIFY(QDir(dir.path()).mkdir(name));
        } else if (what == "pipe") {
            QVERIFY(MakeNamedPipe(path));
        } else if (what == "device") {
            QVERIFY(MakeDevice(path, "null"));
        } else if (what == "socket") {
            QVERIFY(MakeSocketFile(path));
        } else {
            // The target has no extension, so the reader is chosen by the name of the link, while
            // the refusal must describe what the link leads to.
            pipe = dir.filePath("pipe");
            QVERIFY(MakeNamedPipe(pipe) && QFile::link(pipe, path));
        }
        TKmlTree tree;
        tree.addNode(nullptr, QStringLiteral("left over"), TNodeImage::Document, nullptr);
        TOpenOutcome outcome;
        {
            // Were the pipe opened, this lets the test go on (and fail) after five seconds.
            const TPipeRelease release(pipe, 5000);
            // The outcome is declared outside the block so that it outlives the release, which has
            // to exist before the open starts and be asked before it ends.
            outcome = OpenInputFile(path, tree);
            QVERIFY2(!release.fired(), "the open waited for a writer");
        }
        QVERIFY(outcome.recognised);
        QCOMPARE(outcome.messages, messages);
        // The refusal comes before any parsing, and the node put in beforehand must be gone as
        // well.
        QVERIFY(!outcome.parseResult);
        QVERIFY(tree.isEmpty());
    }

    // There is no limit on a file's size (tracks of a million points are a hundred megabytes
    // and more); a file larger than the memory is refused with that reason, instead of ending
    // the program.
    void fileLargerThanTheMemoryIsRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("kml") << "huge.kml";
        QTest::newRow("sdf") << "huge.sdf";
    }
    void fileLargerThanTheMemoryIsRefused() {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer maps more than any limit on the address space allows");
#endif
        QFETCH(QString, name);
        const QString path = m_files.filePath(name);
        {
            // The file is 2 GiB while the limit below leaves room for 512 MiB, so its content
            // cannot be held in memory. The cast comes before the shift because 2 shifted by 30
            // does not fit in an int.
            QFile f(path);
            // Sparse: no disk space is taken.
            QVERIFY(f.open(QIODevice::WriteOnly) && f.resize(qint64(2) << 30));
        }
        TKmlTree tree;
        TOpenOutcome outcome;
        {
            // The limit covers only the open. It is lifted at the end of the block, so that the
            // comparison and any failure report have memory again.
            const TAddressSpaceLimit limit(rlim_t(512) << 20);
            QVERIFY(limit.ok());
            outcome = OpenInputFile(path, tree);
        }
        // Removed before the comparison, because a failing QCOMPARE returns from the function at
        // once.
        QFile::remove(path);
        QCOMPARE(outcome.messages,
                 QList<TMessage>{withReason("Cannot open file",
                                            "The file is too large for the memory available")});
    }

    // A GPX document without a name is named after its file, up to the last dot.
    void gpxWithoutNameTakesTheFilesName_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("top");
        QTest::newRow("plain") << "ridge.gpx"
                               << "ridge";
        // Only the last extension is dropped: alps.2024.GPX gives alps.2024. A name that would
        // become empty, as with .gpx, is kept whole.
        QTest::newRow("dotted") << "alps.2024.GPX"
                                << "alps.2024";
        QTest::newRow("nothing before the dot") << ".gpx"
                                                << ".gpx";
    }
    void gpxWithoutNameTakesTheFilesName() {
        QFETCH(QString, file);
        QFETCH(QString, top);
        TKmlTree tree;
        const TOpenOutcome outcome =
            OpenInputFile(write(file, gpx("<wpt lat=\"46\" lon=\"7\"/>")), tree);
        QVERIFY(outcome.built());
        QCOMPARE(tree.text(tree.child({}, 0)), top);
    }

    // An SDF file without NAME= is named after its file too; one that is a folder (saying so),
    // or cannot be read, cannot be opened.
    void sdfWithoutNameTakesTheFilesName() {
        TKmlTree tree;
        // Bare line feeds are used here, where kSdfRoute has carriage returns as well; both must
        // be accepted.
        QVERIFY(
            OpenInputFile(write("alps.2024.sdf", "[HEADER]\n[POINTS]\n\"WP\",\"P\",1,2,3\n"), tree)
                .built());
        QCOMPARE(tree.text(tree.child({}, 0)), QStringLiteral("alps.2024"));
        QVERIFY(QDir(m_files.path()).mkdir("folder.sdf"));
        const TOpenOutcome folder = OpenInputFile(m_files.filePath("folder.sdf"), tree);
        QVERIFY(folder.recognised);
        QCOMPARE(folder.messages, (QList<TMessage>{withReason("Cannot open file",
                                                              "Is a folder, not a regular file")}));
        // The tree still held alps.2024 from the open above, so being empty shows that the refused
        // folder cleared it.
        QVERIFY(tree.isEmpty());
        QCOMPARE(OpenInputFile(m_files.filePath("none.sdf"), tree).messages,
                 errors({"Cannot open file"}));
    }

    void otherExtensionsEmptyTheTreeSilently() {
        TKmlTree tree;
        tree.addNode(nullptr, QStringLiteral("left over"), TNodeImage::Document, nullptr);
        // The content is valid KML, which shows that the name alone decides and the content is not
        // examined.
        const TOpenOutcome outcome = OpenInputFile(write("track.tcx", kPoint), tree);
        QVERIFY(!outcome.recognised);
        QVERIFY(outcome.messages.isEmpty());
        QVERIFY(tree.isEmpty());
        // This file is never created. The answer is still that the type is not recognised, and not
        // that the file is missing.
        QVERIFY(!OpenInputFile(m_files.filePath("noextension"), tree).recognised);
    }

    // One reader per format: an archive's document is read by the KML reader; a type the
    // program does not open has none.
    void readersByType() {
        const TDocumentReader* kml = ReaderFor(TFileType::Kml);
        const TDocumentReader* gpxReader = ReaderFor(TFileType::Gpx);
        // Readers are compared by address, so ReaderFor has to return the same object for Kml and
        // Kmz.
        QVERIFY(kml && gpxReader && kml != gpxReader);
        QCOMPARE(ReaderFor(TFileType::Kmz), kml);
        QCOMPARE(ReaderFor(TFileType::Other), nullptr);

        // Read straight from a text file, the reader names a nameless GPX document after the
        // path it is given, not after the file its text comes from.
        TKmlTree tree;
        // The first path supplies the document's name and the second the text to read. The first
        // does not exist on disk, so the reader must not try to open it. An archive needs this
        // split, as its document is read from elsewhere than the path the user chose.
        const TReadResult read = gpxReader->read(
            {QStringLiteral("/somewhere/trip.gpx"),
             write("text.xml", gpx("<wpt lat=\"46\" lon=\"7\"><name>P</name></wpt>"))},
            tree);
        QCOMPARE(read.load, TLoadStatus::Ok);
        QVERIFY(read.parse && read.parse->status == TParseStatus::Ok);
        QCOMPARE(tree.text(tree.child({}, 0)), QStringLiteral("trip"));
        // The same tree takes the SDF read next, whose document is again expected as the first top
        // node.
        FreeKmlItems(tree);
        // The SDF reader likewise, and what it left out comes as its notice.
        const TReadResult sdf =
            ReaderFor(TFileType::Sdf)
                ->read(
                    {QStringLiteral("/somewhere/walk.sdf"),
                     write("text.txt", "[HEADER]\n[POINTS]\n\"WP\",\"P\",46,7,500\nnot a point\n")},
                    tree);
        QCOMPARE(sdf.load, TLoadStatus::Ok);
        QVERIFY(sdf.parse && sdf.parse->status == TParseStatus::Ok);
        QCOMPARE(tree.text(tree.child({}, 0)), QStringLiteral("walk"));
        QCOMPARE(sdf.notice,
                 QStringLiteral("1 line of the file could not be read and was skipped."));
        FreeKmlItems(tree);
        const TReadResult missing =
            kml->read({m_files.filePath("none.kml"), m_files.filePath("none.kml")}, tree);
        // A load that fails leaves the parse result unset, so callers must check load before they
        // look at parse.
        QCOMPARE(missing.load, TLoadStatus::CannotOpen);
        QVERIFY(!missing.parse);
    }

    // The list is saved as SDF, GPX or KML, each by its own writer; every other name is saved
    // as SDF.
    void writersByType() {
        // The cast gives null both for a missing writer and for one of another class, so each line
        // checks the two together.
        QVERIFY(dynamic_cast<const TSdfWriter*>(WriterFor(TFileType::Sdf)));
        QVERIFY(dynamic_cast<const TGpxWriter*>(WriterFor(TFileType::Gpx)));
        QVERIFY(dynamic_cast<const TKmlWriter*>(WriterFor(TFileType::Kml)));
        for (const TFileType type : {TFileType::Kmz, TFileType::Other})
            QCOMPARE(WriterFor(type), nullptr);
        QVERIFY(dynamic_cast<const TSdfFileReader*>(ReaderFor(TFileType::Sdf)));
        // No name in this table leads to a type without a writer: an archive's name becomes Sdf,
        // although WriterFor(Kmz) is null. The last name has no dot, so gpx there is the file's
        // name and not its extension.
        const QList<std::pair<const char*, TFileType>> names{
            {"a.gpx", TFileType::Gpx}, {"a.GPX", TFileType::Gpx}, {"a.kml", TFileType::Kml},
            {"a.sdf", TFileType::Sdf}, {"a.kmz", TFileType::Sdf}, {"a.tcx", TFileType::Sdf},
            {"a", TFileType::Sdf},     {"gpx", TFileType::Sdf}};
        for (const auto& [name, type] : names)
            QCOMPARE(SaveTypeOf(QString::fromLatin1(name)), type);
    }

    void workFileRemovedAfterArchiveCutShort() {
        // The central directory is intact but the entry's data runs past the end of the file.
        ZipBuilder b;
        b.add("doc.kml", LargeKml());
        ZipBuilt built = b.build();
        QByteArray bytes = built.bytes;
        // Offset 20 of a central directory entry is the compressed size. Set to the length of the
        // whole file, it makes the data, which starts after the local header, end beyond the file.
        // This test checks only the message; that the work file is gone is checked by cleanup().
        PutLe32(bytes, built.centralOffsets[0] + 20, quint32(bytes.size()));
        TKmlTree tree;
        const TOpenOutcome outcome = OpenInputFile(write("cut.kmz", bytes), tree);
        QCOMPARE(outcome.messages, errors({"Cannot decompress file"}));
    }
};

// Creating the object makes both folders, before initTestCase() redirects the temporary folder,
// and leaving the function removes them. The result is 0 only if no test failed.
int RunOpenTests(int argc, char** argv) {
    TestOpen t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_open.moc"
