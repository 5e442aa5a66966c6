// Hostile files through the open module: each is opened the way the window opens a file,
// and must end with exactly the messages listed, leave no work file in the temporary
// folder, and write nothing anywhere else (not beside the archive, not by an entry's name).
//
// The temporary folder (TMPDIR) and the folder the files are opened from are nested a few
// levels inside one private folder, so that a "../../x" ever taken as a path would land
// inside it and show in its listing.
#include "kmz/zip_extract.h"
#include "open/open_file.h"
#include "zip_builder.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

#include <cstdio>
#include <ctime>
#include <functional>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#ifndef TRAILBEAM_HOSTILE_COORD_MB
#define TRAILBEAM_HOSTILE_COORD_MB 200
#endif

namespace {

const QString kNotXml = QStringLiteral("Selected file is not a valid XML file.");
const QString kNoKml = QStringLiteral("KML file not found.");

QList<TMessage> Errors(const QStringList& texts) {
    QList<TMessage> out;
    for (const QString& t : texts)
        out.append(ErrorMessage(t));
    return out;
}

// CPU time of the process: the machines that run the tests are shared, so wall time says
// little about the work done.
qint64 CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Messages as one "text (severity) [extra] | ..." line, so that a failed comparison shows
// them. Anything else about a message that differs from an error with the message caption
// and OK alone shows too.
QString Shown(const QList<TMessage>& messages) {
    QStringList out;
    for (const TMessage& m : messages) {
        TMessage usual = ErrorMessage(m.text);
        usual.severity = m.severity;
        usual.extra = m.extra;
        out << QStringLiteral("%1 (%2)%3%4")
                   .arg(m.text,
                        m.severity == TMessageSeverity::Error ? QStringLiteral("error")
                        : m.severity == TMessageSeverity::Information
                            ? QStringLiteral("information")
                            : QStringLiteral("other"),
                        m.extra.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(m.extra),
                        m == usual ? QString() : QStringLiteral(" unusual"));
    }
    return out.join(QLatin1StringView(" | "));
}

// The message of a build that failed, with its reason (DetailText) under it.
QList<TMessage> NotXml(const QString& reason) {
    QList<TMessage> out = Errors({kNotXml});
    out.first().extra = reason;
    return out;
}

QString HostileDir() {
    return QStringLiteral(TRAILBEAM_TESTDATA "/hostile");
}

QString FuzzDir() {
    return QStringLiteral(TRAILBEAM_TESTDATA "/fuzz");
}

// Inputs on which a fuzz target once failed (tests/data/fuzz/<target>/), opened like any
// file, with the one message each must give (none: it loads).
struct FuzzFinding {
    const char* file;
    const char* message;
    const char* extra; // the message's reason
};
const FuzzFinding kFuzzFindings[] = {
    // fuzz_kml: the search for U+0000 handed memchr a null pointer for an empty file.
    {"kml/empty.kml", "Selected file is not a valid XML file.",
     "line 1, column 1: Document is empty"},
    // fuzz_kml: an entity that refers back to itself through two others, used in an
    // attribute, was expanded again at every level down to libxml2's limit of 1,024 (1 s;
    // 15 s in the fuzzing build) before the expansion budget counted the levels.
    {"kml/entity_loop_in_attribute.kml", "Selected file is not a valid XML file.",
     "line 14, column 63: Entity 'ldescriol1' not defined"},
    // fuzz_gpx: a point whose elevation is not Latin-1 (a Windows-1252 byte), appended after
    // another, copied its texts from a view without data.
    {"gpx/wide_elevation_after_a_point.gpx", nullptr, nullptr},
};

QStringList ListTree(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The stored nodes, one line each, indented by level; derived points and detail lines are
// only counted, in the last line.
QStringList Outline(const TKmlTree& tree) {
    QStringList out;
    std::function<void(const TKmlNode*, int)> walk = [&](const TKmlNode* n, int level) {
        out << QString(level * 2, u' ') + n->text;
        for (const auto& c : n->children())
            walk(c.get(), level + 1);
    };
    for (const auto& n : tree.topLevel())
        walk(n.get(), 0);
    out << QStringLiteral("nodes=%1").arg(tree.nodeCount());
    return out;
}

bool AnyTextContains(const TKmlTree& tree, const QString& needle, const TKmlNodeRef& ref = {}) {
    for (int row = 0; row < tree.childCount(ref); ++row) {
        const TKmlNodeRef c = tree.child(ref, row);
        const TKmlItem item = tree.item(c);
        for (const QString* s : {&item.Name, &item.Description, &item.Snippet, &item.StyleUrl}) {
            if (s->contains(needle))
                return true;
        }
        if (tree.text(c).contains(needle) || (c.isStored() && AnyTextContains(tree, needle, c)))
            return true;
    }
    return false;
}

// A TCP listener on the loopback interface that must never be called.
class Listener {
public:
    Listener() {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(m_fd, 8) != 0 ||
            ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
    }
    ~Listener() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    quint16 port() const { return m_port; }
    // True when a connection is waiting to be accepted.
    bool called(int waitMs) const {
        pollfd p{m_fd, POLLIN, 0};
        return ::poll(&p, 1, waitMs) > 0;
    }

private:
    int m_fd = -1;
    quint16 m_port = 0;
};

} // namespace

class TestHostile : public QObject {
    Q_OBJECT

    QTemporaryDir m_root;
    QString m_temp;  // TMPDIR: root/tmp/a/b
    QString m_files; // where opened files lie: root/files/a/b
    QByteArray m_oldTmpDir;

    QString put(const QString& name, const QByteArray& bytes) {
        const QString path = m_files + u'/' + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    QString copyFixture(const QString& name) {
        QFile f(HostileDir() + u'/' + name);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("missing fixture %s", qPrintable(name));
        return put(name, f.readAll());
    }

    // Opens path and checks that the private folder holds afterwards exactly what it held
    // before (the opened file included): no work file, nothing written by any name.
    TOpenOutcome openClean(const QString& path, TKmlTree& tree) {
        const QStringList before = ListTree(m_root.path());
        TOpenOutcome outcome = OpenInputFile(path, tree);
        const QStringList after = ListTree(m_root.path());
        // The lambda only gives QCOMPARE a void function to return from; a difference still
        // fails the test.
        [&] { QCOMPARE(after, before); }();
        return outcome;
    }

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void fixtures_data();
    void fixtures();
    void everyFixtureIsListed();
    void networkEntitiesNeverFetched_data();
    void networkEntitiesNeverFetched();
    void entityBombsBuiltHere_data();
    void entityBombsBuiltHere();
    void hugeInternalSubset_data();
    void hugeInternalSubset();
    void deepNesting_data();
    void deepNesting();
    void hugeCoordinates();
    void deflateBombCapped();
    void truncatedArchives();
    void hugeTrack();
    void hugeGpxTokens_data();
    void hugeGpxTokens();
    void truncatedGpx();
    void hugeSdfTrack();
    void hostileSdf_data();
    void hostileSdf();
    void fuzzFindings_data();
    void fuzzFindings();
    void archiveLinksStayInside();
};

void TestHostile::initTestCase() {
    QVERIFY(m_root.isValid());
    const QString root = QDir(m_root.path()).canonicalPath();
    m_temp = root + QStringLiteral("/tmp/a/b");
    m_files = root + QStringLiteral("/files/a/b");
    QVERIFY(QDir().mkpath(m_temp) && QDir().mkpath(m_files));
    m_oldTmpDir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temp));
    QCOMPARE(QDir::tempPath(), m_temp);
}

void TestHostile::cleanupTestCase() {
    if (m_oldTmpDir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_oldTmpDir);
}

void TestHostile::cleanup() {
    // Each test removes what it put; the temporary folder never holds anything.
    QCOMPARE(ListTree(m_temp), QStringList());
    for (const QString& f : QDir(m_files).entryList(QDir::Files | QDir::Hidden))
        QFile::remove(m_files + u'/' + f);
}

void TestHostile::fixtures_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<TMessage>>("messages");
    QTest::addColumn<QStringList>("outline");

    const QStringList doc = {"Doc", "  P", "nodes=5"};
    const QStringList folderF = {"F", "nodes=1"};
    const QStringList none = {"nodes=0"};

    // External entities and DTDs: never read. Where the document uses one in a text the
    // loader reads, the load fails as for any markup there; elsewhere it loads without it.
    const QString notPlainName = QStringLiteral("Element \"name\" does not hold plain text.");
    QTest::newRow("file entity in a name")
        << "xxe_file_in_name.kml" << NotXml(notPlainName) << none;
    QTest::newRow("file entity outside the read elements")
        << "xxe_file_unread.kml" << QList<TMessage>() << QStringList{"F", "  P", "nodes=5"};
    QTest::newRow("file entity in an attribute")
        << "xxe_file_in_attribute.kml"
        << NotXml("line 5, column 65: Attribute references external entity 'secret'") << none;
    QTest::newRow("file parameter entity")
        << "xxe_parameter_entity.kml" << QList<TMessage>() << folderF;
    QTest::newRow("file external DTD") << "xxe_external_dtd.kml" << QList<TMessage>() << folderF;

    // Entity expansion: refused past the budget wherever it would be expanded.
    QTest::newRow("billion laughs in a name")
        << "billion_laughs.kml" << NotXml(notPlainName) << none;
    QTest::newRow("billion laughs in an attribute")
        << "billion_laughs_attribute.kml"
        << NotXml("line 14, column 63: Entities expand to more than 4194304 bytes") << none;
    QTest::newRow("billion laughs outside the read elements")
        << "billion_laughs_unread.kml" << QList<TMessage>() << folderF;

    // The same in GPX files.
    const QStringList docW = {"Doc", "  W", "nodes=5"};
    QTest::newRow("gpx: file entity in a name")
        << "xxe_file_in_name.gpx" << NotXml(notPlainName) << none;
    QTest::newRow("gpx: file entity outside the read elements")
        << "xxe_file_unread.gpx" << QList<TMessage>() << docW;
    QTest::newRow("gpx: file entity in an attribute")
        << "xxe_file_in_attribute.gpx"
        << NotXml("line 5, column 135: Attribute references external entity 'secret'") << none;
    QTest::newRow("gpx: file parameter entity")
        << "xxe_parameter_entity.gpx" << QList<TMessage>() << docW;
    QTest::newRow("gpx: file external DTD") << "xxe_external_dtd.gpx" << QList<TMessage>() << docW;
    QTest::newRow("gpx: billion laughs in a name")
        << "billion_laughs.gpx" << NotXml(notPlainName) << none;
    QTest::newRow("gpx: billion laughs in an attribute")
        << "billion_laughs_attribute.gpx"
        << NotXml("line 14, column 133: Entities expand to more than 4194304 bytes") << none;
    QTest::newRow("gpx: billion laughs outside the read elements")
        << "billion_laughs_unread.gpx" << QList<TMessage>() << docW;

    // Archives. The extractor writes only to a fresh work file of its own naming; entry
    // names only decide which entry is the document (the first ".kml" at the root).
    QTest::newRow("valid archive") << "ok.kmz" << QList<TMessage>() << doc;
    QTest::newRow("deflate bomb within the cap")
        << "deflate_bomb.kmz" << QList<TMessage>() << QStringList{"Bomb", "nodes=1"};
    QTest::newRow("entry ../../x.kml") << "name_dotdot.kmz" << Errors({kNoKml}) << none;
    QTest::newRow("entry ..\\..\\x.kml") << "name_dotdot_backslash.kmz" << Errors({kNoKml}) << none;
    QTest::newRow("entry /tmp/x.kml") << "name_absolute.kmz" << Errors({kNoKml}) << none;
    QTest::newRow("entry /x.kml is at the root")
        << "name_absolute_root.kmz" << QList<TMessage>() << doc;
    QTest::newRow("entries C:\\x.kml and C:x.kml") << "name_drive.kmz" << Errors({kNoKml}) << none;
    QTest::newRow("device names") << "name_device.kmz" << QList<TMessage>() << doc;
    QTest::newRow("entry ../../x.kml before doc.kml")
        << "name_dotdot_then_doc.kmz" << QList<TMessage>() << doc;
}

void TestHostile::fixtures() {
    QFETCH(QString, file);
    QFETCH(QList<TMessage>, messages);
    QFETCH(QStringList, outline);

    const QString path = copyFixture(file);
    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    QCOMPARE(Shown(outcome.messages), Shown(messages));
    QCOMPARE(Outline(tree), outline);
    QVERIFY(!AnyTextContains(tree, QStringLiteral("root:")));
    // Nothing of the entry names exists anywhere it could have been written.
    for (const char* p : {"/x.kml", "/dev/x.kml"})
        QVERIFY2(!QFile::exists(QString::fromLatin1(p)), p);
}

void TestHostile::everyFixtureIsListed() {
    // The rows name their files; a fixture added without a row would go untested.
    const QStringList known = {
        "billion_laughs.gpx",
        "billion_laughs.kml",
        "billion_laughs_attribute.gpx",
        "billion_laughs_attribute.kml",
        "billion_laughs_unread.gpx",
        "billion_laughs_unread.kml",
        "deflate_bomb.kmz",
        "make_archives.py",
        "name_absolute.kmz",
        "name_absolute_root.kmz",
        "name_device.kmz",
        "name_dotdot.kmz",
        "name_dotdot_backslash.kmz",
        "name_dotdot_then_doc.kmz",
        "name_drive.kmz",
        "ok.kmz",
        "xxe_external_dtd.gpx",
        "xxe_external_dtd.kml",
        "xxe_file_in_attribute.gpx",
        "xxe_file_in_attribute.kml",
        "xxe_file_in_name.gpx",
        "xxe_file_in_name.kml",
        "xxe_file_unread.gpx",
        "xxe_file_unread.kml",
        "xxe_network.gpx.in",
        "xxe_network.kml.in",
        "xxe_parameter_entity.gpx",
        "xxe_parameter_entity.kml",
    };
    QStringList present = QDir(HostileDir()).entryList(QDir::Files);
    present.sort();
    QCOMPARE(present, known);

    QStringList findings;
    for (const FuzzFinding& f : kFuzzFindings)
        findings << QString::fromLatin1(f.file);
    findings.sort();
    QStringList found;
    QDirIterator it(FuzzDir(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(FuzzDir()).relativeFilePath(it.next());
    found.sort();
    QCOMPARE(found, findings);
}

void TestHostile::networkEntitiesNeverFetched_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("outline");
    QTest::newRow("kml") << "network.kml" << QStringList{"F", "nodes=1"};
    QTest::newRow("gpx") << "network.gpx" << QStringList{"Doc", "  W", "nodes=5"};
}

void TestHostile::networkEntitiesNeverFetched() {
    QFETCH(QString, file);
    QFETCH(QStringList, outline);
    Listener listener;
    QVERIFY(listener.port() != 0);
    QFile in(HostileDir() + QStringLiteral("/xxe_") + file + QStringLiteral(".in"));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    text.replace("@PORT@", QByteArray::number(listener.port()));
    const QString path = put(file, text);

    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    QCOMPARE(Shown(outcome.messages), Shown(QList<TMessage>()));
    QCOMPARE(Outline(tree), outline);
    QVERIFY(!listener.called(200));
}

void TestHostile::entityBombsBuiltHere_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<TMessage>>("messages");

    // Refused where the budget ran out (or, for references in content, which are never
    // expanded, when the walk reads the text).
    const QString budget =
        QStringLiteral("line 1, column %1: Entities expand to more than 4194304 bytes");
    // One entity of 64 KB used 10,000 times: 640 MB if expanded.
    const QByteArray big = QByteArray(64 * 1024, 'x');
    const QByteArray quadratic = "<!DOCTYPE kml [<!ENTITY big \"" + big + "\">]>";
    QTest::newRow("quadratic blowup in a name")
        << "bomb.kml"
        << quadratic + "<kml><Folder><name>" + QByteArray("&big;").repeated(10000) +
               "</name></Folder></kml>"
        << NotXml(budget.arg(65904));
    QTest::newRow("quadratic blowup in an attribute")
        << "bomb.kml"
        << quadratic + "<kml><Folder id='" + QByteArray("&big;").repeated(10000) +
               "'><name>F</name></Folder></kml>"
        << NotXml(budget.arg(65902));
    // Entities nested a hundred deep, each used twice: 2^100 if expanded.
    QByteArray chain = "<!DOCTYPE kml [<!ENTITY e0 \"x\">";
    for (int i = 1; i <= 100; ++i)
        chain += "<!ENTITY e" + QByteArray::number(i) + " \"&e" + QByteArray::number(i - 1) +
                 ";&e" + QByteArray::number(i - 1) + ";\">";
    QTest::newRow("doubling chain")
        << "bomb.kml" << chain + "]><kml><Folder><name>&e100;</name></Folder></kml>"
        << NotXml(QStringLiteral("Element \"name\" does not hold plain text."));
    // A single chain 1,000 deep with a 2,000-character end, used 600 times in an attribute:
    // each level copies the end again, so the levels count against the budget.
    QByteArray deep = "<!DOCTYPE kml [<!ENTITY d0 '" + QByteArray(2000, 'x') + "'>";
    for (int i = 1; i <= 1000; ++i)
        deep += "<!ENTITY d" + QByteArray::number(i) + " '&d" + QByteArray::number(i - 1) + ";'>";
    QTest::newRow("chain 1,000 deep in an attribute")
        << "bomb.kml"
        << deep + "]><kml><Folder id='" + QByteArray("&d1000;").repeated(600) +
               "'><name>F</name></Folder></kml>"
        << NotXml(budget.arg(24840));

    // The same in GPX files, in the texts and attributes the GPX reader reads.
    const QByteArray gpx = "<gpx xmlns='http://www.topografix.com/GPX/1/1'>";
    QTest::newRow("gpx: quadratic blowup in a name")
        << "bomb.gpx"
        << quadratic + gpx + "<wpt lat='1' lon='2'><name>" + QByteArray("&big;").repeated(10000) +
               "</name></wpt></gpx>"
        << NotXml(budget.arg(65959));
    QTest::newRow("gpx: quadratic blowup in a latitude")
        << "bomb.gpx"
        << quadratic + gpx + "<wpt lat='" + QByteArray("&big;").repeated(10000) +
               "' lon='2'/></gpx>"
        << NotXml(budget.arg(65942));
    QTest::newRow("gpx: doubling chain")
        << "bomb.gpx" << chain + "]>" + gpx + "<wpt lat='1' lon='2'><desc>&e100;</desc></wpt></gpx>"
        << NotXml(QStringLiteral("Element \"desc\" does not hold plain text."));
    QTest::newRow("gpx: chain 1,000 deep in an attribute")
        << "bomb.gpx"
        << deep + "]>" + gpx + "<trk><trkseg><trkpt lon='2' lat='" +
               QByteArray("&d1000;").repeated(600) + "'/></trkseg></trk></gpx>"
        << NotXml(budget.arg(24903));
}

void TestHostile::entityBombsBuiltHere() {
    QFETCH(QString, file);
    QFETCH(QByteArray, text);
    QFETCH(QList<TMessage>, messages);
    const QString path = put(file, text);
    const qint64 cpu = CpuMs();
    TKmlTree tree;
    QCOMPARE(Shown(openClean(path, tree).messages), Shown(messages));
    qInfo("%s: %lld ms CPU", QTest::currentDataTag(), CpuMs() - cpu);
}

void TestHostile::hugeInternalSubset_data() {
    QTest::addColumn<QByteArray>("declaration"); // "%1" stands for a running number
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("gpx");
    // Where a refused subset stops: the 10,001st declaration, on line 10,003.
    QTest::addColumn<int>("column");

    // Declarations cost libxml2 time that grows with the square of their number (these
    // took 13 to 30 s each before the count was limited); a DTD with more than the limit is
    // refused early, whatever it declares.
    const QByteArray entities = "<!ENTITY e%1 ''>";
    const QByteArray fourKinds = "<!ENTITY e%1 ''><!NOTATION n%1 SYSTEM 'n'><!ELEMENT el%1 ANY>"
                                 "<!ATTLIST el%1 a CDATA #IMPLIED>";
    QTest::newRow("500,000 empty entities") << entities << 500000 << false << false << 19;
    QTest::newRow("400,000 attribute lists")
        << QByteArray("<!ATTLIST el%1 a%1 (x|y%1) #IMPLIED>") << 400000 << false << false << 45;
    QTest::newRow("400,000 element declarations")
        << QByteArray("<!ELEMENT el%1 (#PCDATA)>") << 400000 << false << false << 29;
    QTest::newRow("200,000 notations")
        << QByteArray("<!NOTATION n%1 SYSTEM 'n'>") << 200000 << false << false << 30;
    QTest::newRow("10,000 declarations of four kinds, in all")
        << fourKinds << 2500 << true << false << 0;
    // One comment of 64 MB: a single token, read in linear time.
    QTest::newRow("64 MB comment") << QByteArray("<!-- 64 MB -->") << 1 << true << false << 0;
    // The GPX reader parses the same way, streamed.
    QTest::newRow("gpx: 500,000 empty entities") << entities << 500000 << false << true << 19;
    QTest::newRow("gpx: 10,000 declarations of four kinds, in all")
        << fourKinds << 2500 << true << true << 0;
    QTest::newRow("gpx: 64 MB comment") << QByteArray("<!-- 64 MB -->") << 1 << true << true << 0;
}

// A DOCTYPE whose internal subset is tens of megabytes, none of it used.
void TestHostile::hugeInternalSubset() {
    QFETCH(QByteArray, declaration);
    QFETCH(int, count);
    QFETCH(bool, loads);
    QFETCH(bool, gpx);
    QFETCH(int, column);
    QByteArray text = gpx ? "<?xml version='1.0'?>\n<!DOCTYPE gpx [\n"
                          : "<?xml version='1.0'?>\n<!DOCTYPE kml [\n";
    if (declaration.contains("64 MB")) {
        text += "<!-- " + QByteArray(64 << 20, 'x') + " -->\n";
    } else {
        for (int i = 0; i < count; ++i) {
            const QByteArray n = QByteArray::number(i);
            text += QByteArray(declaration).replace("%1", n) + '\n';
        }
    }
    text += gpx ? "]>\n<gpx><metadata><name>Doc</name></metadata><wpt lat='1' lon='2'><name>W"
                  "</name></wpt></gpx>\n"
                : "]>\n<kml><Folder><name>F</name></Folder></kml>\n";
    const QString path =
        put(gpx ? QStringLiteral("subset.gpx") : QStringLiteral("subset.kml"), text);
    const qint64 cpu = CpuMs();
    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    qInfo("%lld MB internal subset: %lld ms CPU", qint64(text.size() >> 20), CpuMs() - cpu);
    const QString refused =
        QStringLiteral("line 10003, column %1: More than 10000 declarations in the DTD")
            .arg(column);
    QCOMPARE(Shown(outcome.messages), Shown(loads ? QList<TMessage>() : NotXml(refused)));
    const QStringList loaded =
        gpx ? QStringList{"Doc", "  W", "nodes=5"} : QStringList{"F", "nodes=1"};
    QCOMPARE(Outline(tree), (loads ? loaded : QStringList{"nodes=0"}));
}

void TestHostile::deepNesting_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("close");
    // Where it is refused: at the end of the first start tag with 2,048 open ancestors
    // (the root, then 2,047 levels; where a level holds a name, that name's).
    QTest::addColumn<int>("column");
    QTest::newRow("folders") << "deep.kml" << QByteArray("<Folder>") << QByteArray("</Folder>")
                             << 5 + 2048 * 8;
    QTest::newRow("unrecognised elements")
        << "deep.kml" << QByteArray("<x>") << QByteArray("</x>") << 5 + 2048 * 3;
    QTest::newRow("unclosed") << "deep.kml" << QByteArray("<Folder><name>n</name>") << QByteArray()
                              << 5 + 2046 * 22 + 8 + 6;
    QTest::newRow("gpx: extensions")
        << "deep.gpx" << QByteArray("<extensions>") << QByteArray("</extensions>") << 5 + 2048 * 12;
    QTest::newRow("gpx: waypoints") << "deep.gpx" << QByteArray("<wpt lat='1' lon='2'>")
                                    << QByteArray("</wpt>") << 5 + 2048 * 21;
    QTest::newRow("gpx: unclosed")
        << "deep.gpx" << QByteArray("<trk><name>n</name>") << QByteArray() << 5 + 2046 * 19 + 5 + 6;
}

// 100,000 levels: refused before the tree walk could exhaust the stack.
void TestHostile::deepNesting() {
    QFETCH(QString, file);
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, close);
    QFETCH(int, column);
    constexpr int Levels = 100000;
    const QByteArray root = file.endsWith(u".gpx") ? "gpx" : "kml";
    const QString path = put(file, "<" + root + ">" + open.repeated(Levels) +
                                       close.repeated(Levels) + "</" + root + ">");
    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    QCOMPARE(Shown(outcome.messages),
             Shown(NotXml(QStringLiteral("line 1, column %1: Elements nested deeper than 2048 "
                                         "levels")
                              .arg(column))));
    QCOMPARE(Outline(tree), QStringList{"nodes=0"});
}

// A coordinates text of TRAILBEAM_HOSTILE_COORD_MB megabytes, made in the temporary folder
// and removed afterwards: it loads, every tuple becomes a point, and it takes time linear in
// its size. (Under the sanitizers the size may be set smaller to keep the run short.)
void TestHostile::hugeCoordinates() {
    const qint64 target = qint64(TRAILBEAM_HOSTILE_COORD_MB) << 20;
    const QString path = m_files + QStringLiteral("/big.kml");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(f.write("<kml><Placemark><name>Big</name><LineString><coordinates>\n") > 0);
    // Tuples like "7.1234567,46.1234567,1234" with the digits running, separated by a
    // space, a line break or a tab in turn.
    QByteArray chunk;
    qint64 written = 0;
    qint64 tuples = 0;
    char tuple[64];
    const char separators[] = {' ', '\n', '\t'};
    while (written < target) {
        chunk.clear();
        for (int i = 0; i < 40000; ++i, ++tuples) {
            const int n = std::snprintf(tuple, sizeof tuple, "%d.%07d,%d.%07d,%d%c",
                                        int(tuples % 360) - 180, int(tuples % 10000000),
                                        int(tuples % 180) - 90, int((tuples * 7) % 10000000),
                                        int(tuples % 9000), separators[tuples % 3]);
            chunk.append(tuple, n);
        }
        QCOMPARE(f.write(chunk), chunk.size());
        written += chunk.size();
    }
    QVERIFY(f.write("</coordinates></LineString></Placemark></kml>\n") > 0);
    f.close();

    const qint64 cpu = CpuMs();
    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    qInfo("%lld MB of coordinates, %lld tuples: %lld ms CPU", written >> 20, tuples, CpuMs() - cpu);
    QFile::remove(path);
    QVERIFY(!QFile::exists(path));

    QCOMPARE(Shown(outcome.messages), Shown(QList<TMessage>()));
    QCOMPARE(tree.topLevel().size(), size_t(1));
    const TKmlNode* big = tree.topLevel().front().get();
    QCOMPARE(big->text, QStringLiteral("Big"));
    QCOMPARE(PathPointCount(big), tuples);
    QCOMPARE(tree.nodeCount(), 1 + 4 * tuples);
    const TKmlNodeRef path0{big, 0};
    const TCoord first = tree.pointCoord(path0);
    QCOMPARE(first.Lon, QStringLiteral("-180.0000000"));
    QCOMPARE(first.Lat, QStringLiteral("-90.0000000"));
    QCOMPARE(first.Alt, QStringLiteral("0"));
    const qint64 l = tuples - 1;
    const TCoord last = tree.pointCoord(TKmlNodeRef{big, l});
    QCOMPARE(
        last.Lon,
        QStringLiteral("%1.%2").arg(int(l % 360) - 180).arg(l % 10000000, 7, 10, QLatin1Char('0')));
    QCOMPARE(last.Alt, QString::number(l % 9000));
}

// An entry that inflates far beyond its size stops at the cap with "Cannot decompress file"
// instead of filling the disk. The cap is 2 GiB (less when the disk has less room); here a
// smaller one shows the same stop without writing gigabytes.
void TestHostile::deflateBombCapped() {
    // 64 MiB of blanks in about 64 KB.
    z_stream z{};
    QVERIFY(deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) == Z_OK);
    const QByteArray blanks(1 << 20, ' ');
    QByteArray packed(1 << 20, Qt::Uninitialized);
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = uInt(packed.size());
    for (int i = 0; i < 64; ++i) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(blanks.constData()));
        z.avail_in = uInt(blanks.size());
        QCOMPARE(deflate(&z, i == 63 ? Z_FINISH : Z_NO_FLUSH), i == 63 ? Z_STREAM_END : Z_OK);
    }
    packed.truncate(qsizetype(z.total_out));
    deflateEnd(&z);
    QVERIFY(packed.size() < 128 * 1024);

    for (const qint64 cap : {qint64(1) << 20, (qint64(64) << 20) - 1}) {
        QBuffer out;
        QVERIFY(out.open(QIODevice::ReadWrite));
        QVERIFY(!InflateToFile(packed, out, cap));
        QVERIFY(out.size() <= cap);
    }
    QBuffer out;
    QVERIFY(out.open(QIODevice::ReadWrite));
    QVERIFY(InflateToFile(packed, out, qint64(64) << 20));
    QCOMPARE(out.size(), qint64(64) << 20);
    QCOMPARE(out.pos(), 0);
}

// ok.kmz cut at every length: the messages follow from where the cut falls.
void TestHostile::truncatedArchives() {
    QFile f(HostileDir() + QStringLiteral("/ok.kmz"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray whole = f.readAll();
    const auto le16 = [&](int at) { return int(uchar(whole[at]) | (uchar(whole[at + 1]) << 8)); };
    const auto le32 = [&](int at) { return qint64(le16(at)) | (qint64(le16(at + 2)) << 16); };
    QCOMPARE(le32(0), qint64(0x04034B50));
    const int nameEnd = 30 + le16(26);
    const int dataEnd = nameEnd + le16(28) + int(le32(18));
    QVERIFY(dataEnd < whole.size() - 22 - 46);

    for (int n = 0; n <= whole.size(); ++n) {
        QList<TMessage> want;
        if (n < 30)
            want = Errors({QStringLiteral("KMZ structure error"), kNoKml});
        else if (n < nameEnd)
            want = Errors({kNoKml}); // the name is cut short of ".kml"
        else if (n < dataEnd)
            want = Errors({QStringLiteral("Cannot decompress file")});
        const QString path = put(QStringLiteral("cut.kmz"), whole.left(n));
        TKmlTree tree;
        const TOpenOutcome outcome = openClean(path, tree);
        if (outcome.messages != want)
            qWarning("cut at %d of %lld", n, qint64(whole.size()));
        QCOMPARE(Shown(outcome.messages), Shown(want));
        QCOMPARE(tree.isEmpty(), !want.isEmpty());
        QFile::remove(path);
    }
}

// A GPX track of TRAILBEAM_HOSTILE_COORD_MB megabytes of track points, made and removed like
// the coordinates text above: it loads, every point is there with its elevation and time,
// and it takes time linear in its size.
void TestHostile::hugeTrack() {
    const qint64 target = qint64(TRAILBEAM_HOSTILE_COORD_MB) << 20;
    const QString path = m_files + QStringLiteral("/big.gpx");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QVERIFY(
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" "
                "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><name>Big</name><trkseg>\n") >
        0);
    QByteArray chunk;
    qint64 written = 0;
    qint64 points = 0;
    char point[160];
    while (written < target) {
        chunk.clear();
        for (int i = 0; i < 20000; ++i, ++points) {
            const int n = std::snprintf(
                point, sizeof point,
                "  <trkpt lat=\"%d.%07d\" lon=\"%d.%07d\">\n    <ele>%d</ele>\n"
                "    <time>2024-07-%02dT%02d:%02d:%02dZ</time>\n  </trkpt>\n",
                int(points % 179) - 89, int((points * 7) % 10000000), int(points % 359) - 179,
                int(points % 10000000), int(points % 9000), int(1 + points / 86400 % 28),
                int(points / 3600 % 24), int(points / 60 % 60), int(points % 60));
            chunk.append(point, n);
        }
        QCOMPARE(f.write(chunk), chunk.size());
        written += chunk.size();
    }
    QVERIFY(f.write("</trkseg></trk>\n</gpx>\n") > 0);
    f.close();

    const qint64 cpu = CpuMs();
    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    qInfo("%lld MB of track points, %lld points: %lld ms CPU", written >> 20, points,
          CpuMs() - cpu);
    QFile::remove(path);
    QVERIFY(!QFile::exists(path));

    QCOMPARE(Shown(outcome.messages), Shown(QList<TMessage>()));
    QCOMPARE(Outline(tree),
             (QStringList{"big", "  Big", QStringLiteral("    Segment 1 (%1 points)").arg(points),
                          QStringLiteral("nodes=%1").arg(3 + 4 * points)}));
    const TKmlNode* segment = tree.topLevel().front()->children().front()->children().front().get();
    QCOMPARE(PathPointCount(segment), points);
    const TKmlItem first = tree.item(TKmlNodeRef{segment, 0});
    QCOMPARE(first.Point, (TCoord{"-89.0000000", "-179.0000000", "0"}));
    QCOMPARE(first.Time.TimeWhen.TimeZone, 0);
    const qint64 l = points - 1;
    const TKmlItem last = tree.item(TKmlNodeRef{segment, l});
    QCOMPARE(last.Name, QStringLiteral("Point %1").arg(points));
    QCOMPARE(last.Point.Alt, QString::number(l % 9000));
    QCOMPARE(
        last.Point.Lon,
        QStringLiteral("%1.%2").arg(int(l % 359) - 179).arg(l % 10000000, 7, 10, QLatin1Char('0')));
    QVERIFY(last.Time.TimeWhen.Exists);
}

void TestHostile::hugeGpxTokens_data() {
    QTest::addColumn<QByteArray>("open");
    QTest::addColumn<QByteArray>("close");
    QTest::addColumn<char>("fill");
    QTest::addColumn<int>("description"); // the waypoint's description's length in MB
    // The parser is fed the text piece by piece; a token of many pieces must not be searched
    // from its start again at every piece.
    QTest::newRow("description") << QByteArray("<desc>") << QByteArray("</desc>") << 'x' << 64;
    QTest::newRow("CDATA description")
        << QByteArray("<desc><![CDATA[") << QByteArray("]]></desc>") << '>' << 64;
    QTest::newRow("comment") << QByteArray("<!--") << QByteArray("-->") << '>' << 0;
    QTest::newRow("attribute") << QByteArray("<extensions><x a=\"")
                               << QByteArray("\"/></extensions>") << '>' << 0;
    QTest::newRow("processing instruction") << QByteArray("<?x ") << QByteArray("?>") << 'x' << 0;
}

// A waypoint holding one token of 64 MB: it loads, in time linear in its size.
void TestHostile::hugeGpxTokens() {
    QFETCH(QByteArray, open);
    QFETCH(QByteArray, close);
    QFETCH(char, fill);
    QFETCH(int, description);
    constexpr qsizetype Size = qsizetype(64) << 20;
    const QString path = put(QStringLiteral("token.gpx"),
                             "<gpx><metadata><name>Doc</name></metadata><wpt lat='1' lon='2'>"
                             "<name>W</name>" +
                                 open + QByteArray(Size, fill) + close + "</wpt></gpx>");
    const qint64 cpu = CpuMs();
    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    qInfo("%s: %lld ms CPU", QTest::currentDataTag(), CpuMs() - cpu);
    QCOMPARE(Shown(outcome.messages), Shown(QList<TMessage>()));
    QCOMPARE(Outline(tree), (QStringList{"Doc", "  W", "nodes=5"}));
    QCOMPARE(tree.item(tree.child(tree.child({}, 0), 0)).Description.size(), qsizetype(description)
                                                                                 << 20);
}

// A GPX file cut at every length is refused as a whole, however much of it was read: a
// track that silently lacks its end would be worse than a message.
void TestHostile::truncatedGpx() {
    const QByteArray whole =
        "<?xml version=\"1.0\"?>\n<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
        "<metadata><name>Doc</name></metadata>"
        "<wpt lat=\"46.5\" lon=\"7.25\"><name>W</name></wpt>"
        "<rte><rtept lat=\"1\" lon=\"2\"/></rte>"
        "<trk><trkseg><trkpt lat=\"3\" lon=\"4\"><ele>5</ele></trkpt></trkseg></trk>"
        "</gpx>\n";
    for (qsizetype n = 0; n <= whole.size(); ++n) {
        // Only the final line break may go.
        const bool complete = n >= whole.size() - 1;
        const QString path = put(QStringLiteral("cut.gpx"), whole.left(n));
        TKmlTree tree;
        const TOpenOutcome outcome = openClean(path, tree);
        if (outcome.hasError() == complete)
            qWarning("cut at %lld of %lld", qint64(n), qint64(whole.size()));
        // Cut anywhere, it says where the parser stopped and why.
        QList<TMessage> shown = outcome.messages;
        if (!complete) {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(QRegularExpression(QStringLiteral("^line [12], column [0-9]+: .+$"))
                         .match(shown[0].extra)
                         .hasMatch(),
                     qPrintable(shown[0].extra));
            shown[0].extra.clear();
        }
        QCOMPARE(Shown(shown), Shown(complete ? QList<TMessage>() : Errors({kNotXml})));
        QCOMPARE(Outline(tree).size(), complete ? 6 : 1);
        QFile::remove(path);
    }
}

// A Suunto track of a million points: every point, with its time, in time linear in the file.
void TestHostile::hugeSdfTrack() {
    constexpr qint64 points = 1000000;
    QByteArray file = "[HEADER]\r\nFILEVERSION=1\r\nTYPE=28\r\nNAME=Big\r\n[POINTS]\r\n";
    file.reserve(points * 60);
    char line[128];
    for (qint64 i = 0; i < points; ++i) {
        const int n = std::snprintf(
            line, sizeof line, "\"TP\",%02d.07.24,%02d:%02d.%02d,%d.%07d,%d.%07d,%d,3.0,%d\r\n",
            int(1 + i / 86400 % 28), int(i / 3600 % 24), int(i / 60 % 60), int(i % 60),
            int(i % 179) - 89, int((i * 7) % 10000000), int(i % 359) - 179, int(i % 10000000),
            int(i % 9000), int(i % 360));
        file.append(line, n);
    }
    const QString path = put(QStringLiteral("big.sdf"), file);
    file = QByteArray();
    const qint64 cpu = CpuMs();
    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    qInfo("a million track points: %lld ms CPU", CpuMs() - cpu);
    QFile::remove(path);
    QCOMPARE(Shown(outcome.messages), Shown(QList<TMessage>()));
    QCOMPARE(Outline(tree), (QStringList{"Big", QStringLiteral("  Track (%1 points)").arg(points),
                                         QStringLiteral("nodes=%1").arg(2 + 4 * points)}));
    const TKmlNode* path0 = tree.topLevel().front()->children().front().get();
    const TKmlItem last = tree.item(TKmlNodeRef{path0, points - 1});
    QCOMPARE(last.Name, QStringLiteral("Point %1").arg(points));
    QCOMPARE(last.Point.Alt, QString::number((points - 1) % 9000));
    QVERIFY(last.Time.TimeWhen.Exists);
}

void TestHostile::hostileSdf_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<TMessage>>("messages");
    QTest::addColumn<QStringList>("outline");
    const QByteArray head = "[HEADER]\r\nNAME=H\r\n[POINTS]\r\n";
    const QByteArray point = "\"WP\",\"P\",1,2,3\r\n";
    const QList<TMessage> notSdf =
        Errors({QStringLiteral("Selected file is not a valid SUUNTO file.")});
    const QStringList one{"H", "  Route (1 points)", "nodes=6"};
    const auto skipped = [](int n) {
        return QList<TMessage>{InformationMessage(
            n == 1 ? QStringLiteral("1 line of the file could not be read and was skipped.")
                   : QStringLiteral("%1 lines of the file could not be read and were skipped.")
                         .arg(n))};
    };
    QTest::newRow("only a header")
        << QByteArray("[HEADER]\r\nNAME=H\r\n") << notSdf << QStringList{"nodes=0"};
    QTest::newRow("10 MB name") << head + "\"WP\",\"" + QByteArray(10 << 20, 'n') + "\",1,2,3\r\n"
                                << QList<TMessage>()
                                << QStringList{"H", "  Route (1 points)", "nodes=6"};
    QTest::newRow("10 MB of one field")
        << head + QByteArray(10 << 20, '7') + "\r\n" + point << skipped(1) << one;
    QTest::newRow("10 MB of commas")
        << head + "\"TP\"" + QByteArray(10 << 20, ',') + "\r\n" + point << skipped(1) << one;
    QTest::newRow("quote never closes")
        << head + "\"WP\",\"" + QByteArray(10 << 20, ',') + "\r\n" + point << skipped(1) << one;
    QTest::newRow("UTF-32") << QByteArray("\xff\xfe\0\0[\0\0\0H\0\0\0", 12) << notSdf
                            << QStringList{"nodes=0"};
    QByteArray binary(1 << 20, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = char((i * 2654435761u) >> 24);
    QTest::newRow("binary") << binary << notSdf << QStringList{"nodes=0"};
    QTest::newRow("binary points") << head + binary + "\r\n" + point << QList<TMessage>{} << one;
}

// Hostile Suunto files through the open module: a clear message or the readable points.
void TestHostile::hostileSdf() {
    QFETCH(QByteArray, bytes);
    QFETCH(QList<TMessage>, messages);
    QFETCH(QStringList, outline);
    const QString path = put(QStringLiteral("hostile.sdf"), bytes);
    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    QFile::remove(path);
    if (QByteArray(QTest::currentDataTag()) == "binary points") {
        // Whatever lines the noise makes are skipped and counted; the good point is read.
        QCOMPARE(outcome.messages.size(), 1);
        QVERIFY(outcome.messages[0].text.endsWith(u"could not be read and were skipped."));
    } else {
        QCOMPARE(Shown(outcome.messages), Shown(messages));
    }
    QCOMPARE(Outline(tree), outline);
}

void TestHostile::fuzzFindings_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<TMessage>>("messages");
    for (const FuzzFinding& f : kFuzzFindings) {
        QList<TMessage> messages;
        if (f.message)
            messages = Errors({QString::fromLatin1(f.message)});
        if (f.extra)
            messages.first().extra = QString::fromLatin1(f.extra);
        QTest::newRow(f.file) << QString::fromLatin1(f.file) << messages;
    }
}

void TestHostile::fuzzFindings() {
    QFETCH(QString, file);
    QFETCH(QList<TMessage>, messages);
    QFile f(FuzzDir() + u'/' + file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString path = put(QFileInfo(file).fileName(), f.readAll());
    TKmlTree tree;
    QCOMPARE(Shown(openClean(path, tree).messages), Shown(messages));
}

// An archive's links lead into the archive alone: real KML files beside it, above it, at an
// absolute path, behind a file: URL or on a loopback web server are never read, and nothing
// is fetched; every link to them is named in the message.
void TestHostile::archiveLinksStayInside() {
    Listener listener;
    QVERIFY(listener.port() != 0);
    const QString root = QDir(m_root.path()).canonicalPath();
    const QByteArray outside = "<kml><Placemark><name>OUTSIDE</name><Point><coordinates>1,2"
                               "</coordinates></Point></Placemark></kml>";
    const QStringList planted = {m_files + "/../x.kml", root + "/x.kml", root + "/abs.kml",
                                 m_files + "/beside.kml"};
    for (const QString& path : planted) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(outside) == outside.size());
    }
    const QByteArray abs = QFile::encodeName(root + "/abs.kml");
    const QList<QByteArray> hrefs = {
        "../x.kml",
        "../../../x.kml",
        "../../../../../../../../../../.." + abs,
        abs,
        "file://" + abs,
        "http://127.0.0.1:" + QByteArray::number(listener.port()) + "/x.kml",
        "beside.kml"};
    QByteArray links;
    for (const QByteArray& href : hrefs)
        links += "<NetworkLink><Link><href>" + href + "</href></Link></NetworkLink>";
    ZipBuilder b;
    b.add("doc.kml", "<kml><Folder><name>IN</name>" + links + "</Folder></kml>");
    const QString path = put("links.kmz", b.build().bytes);

    TKmlTree tree;
    const TOpenOutcome outcome = openClean(path, tree);
    QCOMPARE(Outline(tree), (QStringList{"IN", "nodes=1"}));
    QVERIFY(!AnyTextContains(tree, QStringLiteral("OUTSIDE")));
    QVERIFY(!listener.called(200));
    QStringList reasons;
    for (qsizetype i = 0; i + 1 < hrefs.size(); ++i)
        reasons << QString::fromUtf8(hrefs[i]) + QStringLiteral(": outside the archive");
    reasons << QStringLiteral("beside.kml: no such entry in the archive");
    TMessage expected =
        InformationMessage(QStringLiteral("7 network links of the archive were not followed."));
    expected.extra = reasons.join(u'\n');
    QCOMPARE(Shown(outcome.messages), Shown({expected}));
    for (const QString& p : planted)
        QVERIFY(QFile::remove(p));
}

QTEST_GUILESS_MAIN(TestHostile)
#include "test_hostile.moc"
