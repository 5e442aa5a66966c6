// Whole files: the tree, the sections, line ends, encodings, what is skipped and counted,
// and bad input of every kind (truncated, binary, UTF-16, huge).
#include "core/iso8601.h"
#include "sdfread_test_util.h"
#include "support/tree_dump.h"

#include <QDateTime>
#include <QStringDecoder>
#include <QTest>
#include <QTimeZone>

// Feeds SDF bytes to ReadSdf and compares the status, the count of skipped lines and the tree it
// built with expected text. Apart from the zone and message tests, the cases go through read(),
// which starts from an empty tree at each call, so they share nothing but the two constant files.
// Qt Test runs the slots, and a slot with a _data partner runs once for each row that the partner
// adds. RunSdfReaderTests is the entry, with the arguments handed in by its caller.
class TestSdfReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void routeTree();
    void trackTree();
    void trackTimesInTheLocalZone();
    void documentName_data();
    void documentName();
    void structure_data();
    void structure();
    void lineEnds_data();
    void lineEnds();
    void encodings_data();
    void encodings();
    void truncatedAtEveryLength();
    void binaryNoise();
    void hugeLines();
    void messages();
};

namespace {

// The AP line has one field more than the WP line, 100; routeTree() expects it after the altitude
// as "1|100", where the WP point shows "0|" and nothing.
const QByteArray kWorkedRoute =
    RouteFile({"\"WP\",\"Start\",46.5,7.25,1200", "\"AP\",\"Hut\",46.51,7.27,1316,100"});

// Dates are day.month.year with two digits and times are hours:minutes.seconds. The header agrees
// with the points: from 10:15:38 to 10:26:09 is 10 minutes 31 seconds, DURATION=631.
const QByteArray kWorkedTrack = CrLf(
    {"[HEADER]", "FILEVERSION=1", "TYPE=28", "SOURCE=File", "NAME=alps", "DATUM=WGS84",
     "MINALT=1200", "MAXALT=1316", "DISTANCE=1894.052734375", "TOTASC=115", "TOTDSC=0",
     "MAXSPEED=3.00", "DURATION=631", "[POINTS]", "\"TP\",14.12.26,10:15.38,46.5,7.25,1200,3.0,0",
     "\"TP\",14.12.26,10:26.09,46.51,7.27,1316,3.0,54"});

// The tree and its points are kept as text, so a result stays usable after the tree it came from
// is gone.
struct TRead {
    TSdfReadResult result;
    QStringList tree;
    QStringList points;
};

// The default name "file" is what the document is called when the header gives no name;
// documentName() relies on it.
TRead read(const QByteArray& bytes, const QString& defaultName = QStringLiteral("file")) {
    TKmlTree tree;
    TRead r;
    r.result = ReadSdf(bytes, tree, defaultName);
    r.tree = DumpTree(tree);
    r.points = PathPoints(tree);
    return r;
}

// The input must be valid UTF-8, as it is decoded before it is encoded again. Without WriteBom the
// encoder writes no mark, even when the byte order is named.
QByteArray utf16(const QByteArray& utf8, bool bigEndian, bool mark) {
    QStringEncoder encode(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE,
                          mark ? QStringConverter::Flag::WriteBom
                               : QStringConverter::Flag::Default);
    return encode(QString::fromUtf8(utf8));
}

} // namespace

// Lets TParseStatus be a column type of the table in structure_data(). The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(TParseStatus)

void TestSdfReader::routeTree() {
    const TRead r = read(kWorkedRoute);
    QCOMPARE(r.result.status, TParseStatus::Ok);
    QCOMPARE(r.result.skippedLines, 0);
    // Only the first three lines are compared as text; the size below covers the detail lines, 2 +
    // 2 * 4 = 10 in all.
    QCOMPARE(r.tree.mid(0, 3),
             (QStringList{"1|0|KndDocument|alps", "1.1|6|KndRoutePoints|Route (2 points)",
                          "1.1.1|5|KndRtePoint|Start"}));
    QCOMPARE(r.tree.size(), 2 + 2 * 4); // each point with its three detail lines
    QCOMPARE(r.points, (QStringList{"Start|46.5|7.25|1200|0||-", "Hut|46.51|7.27|1316|1|100|-"}));
}

void TestSdfReader::trackTree() {
    const TRead r = read(kWorkedTrack);
    QCOMPARE(r.result.status, TParseStatus::Ok);
    QCOMPARE(r.tree.mid(0, 3),
             (QStringList{"1|0|KndDocument|alps", "1.1|6|KndRoutePoints|Track (2 points)",
                          "1.1.1|5|KndRtePoint|Point 1"}));
    // TP lines hold no name, so the points are named by their position in the path. The speed and
    // distance fields at the end of each line do not show up here.
    QCOMPARE(r.points, (QStringList{"Point 1|46.5|7.25|1200|0||2026-12-14 10:15:38",
                                    "Point 2|46.51|7.27|1316|0||2026-12-14 10:26:09"}));
    // Route and track points in one file: one path, a track by its track points.
    const TRead mixed = read(RouteFile({"\"WP\",\"A\",1,2,3", "\"TP\",01.01.26,00:00.00,4,5,6"}));
    // One TP line is enough to make the path a track, even after a WP line, and the count of 2
    // covers both kinds.
    QCOMPARE(mixed.tree[1], QStringLiteral("1.1|6|KndRoutePoints|Track (2 points)"));
    // The number in "Point 2" is the place among all the points, not among the TP lines. The WP
    // point has no time and shows "-".
    QCOMPARE(mixed.points, (QStringList{"A|1|2|3|0||-", "Point 2|4|5|6|0||2026-01-01 00:00:00"}));
}

// A track's times are clock times of the computer's zone, which the information strip states
// beside them: the offset of that clock time, summer or winter.
void TestSdfReader::trackTimesInTheLocalZone() {
    // The tree is held here rather than by read(), because the test needs the stored times and
    // offsets and not their text.
    TKmlTree tree;
    // Noon in January and in July: where the zone has summer time the two offsets differ, so one
    // fixed offset for both points would fail.
    const QByteArray file =
        RouteFile({"\"TP\",15.01.26,12:00.00,1,2,3", "\"TP\",15.07.26,12:00.00,1,2,3"});
    QCOMPARE(ReadSdf(file, tree, "t").status, TParseStatus::Ok);
    // The first top-level node is the document and its first child the path. The reference points
    // into the tree, which must outlive it.
    const TPointList& points = tree.topLevel()[0]->children()[0]->item->DataSet->Points;
    for (qsizetype i = 0; i < 2; ++i) {
        const TDateTimeZ t = points.time(i);
        QVERIFY(t.Exists);
        const QDateTime clock = DaysToDateTime(t.DateTime);
        // The stored value carries only clock digits, so they are set again as local time to have
        // Qt look up the offset for that date. Qt gives seconds and the point holds minutes: two
        // hours ahead of UTC is 7200 / 60 = 120.
        const QDateTime local(clock.date(), clock.time(), Qt::LocalTime);
        QCOMPARE(int(t.TimeZone), local.offsetFromUtc() / 60);
    }
    // Noon in the file stays noon in the stored value, with no shift by the offset. UTC here is
    // only the label that DaysToDateTime gives its result.
    QCOMPARE(DaysToDateTime(points.time(1).DateTime),
             QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC));
}

void TestSdfReader::documentName_data() {
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("name");
    QTest::newRow("NAME=") << QByteArray("NAME=Alps tour") << "Alps tour";
    // The key is matched in lower case too, and blanks are dropped on both sides of the equals
    // sign.
    QTest::newRow("blanks around") << QByteArray(" name = Alps ") << "Alps";
    QTest::newRow("first of two") << QByteArray("NAME=One\r\nNAME=Two") << "One";
    // An empty name counts as none, so the default that read() passes takes its place.
    QTest::newRow("empty NAME=") << QByteArray("NAME=") << "file";
    QTest::newRow("none") << QByteArray("TYPE=5") << "file";
    QTest::newRow("code page") << QByteArray("NAME=Z\xFCrich") << QString::fromUtf8("Zürich");
}

void TestSdfReader::documentName() {
    QFETCH(QByteArray, header);
    QFETCH(QString, name);
    // The header text may itself hold a line break, as the row with two names does. The point is
    // there because a file without one would not give Ok.
    const TRead r = read("[HEADER]\r\n" + header + "\r\n[POINTS]\r\n\"WP\",\"A\",1,2,3\r\n");
    QCOMPARE(r.result.status, TParseStatus::Ok);
    QCOMPARE(r.tree.first(), QStringLiteral("1|0|KndDocument|") + name);
}

void TestSdfReader::structure_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<TParseStatus>("status");
    QTest::addColumn<qint64>("skipped");
    QTest::addColumn<QStringList>("names");

    const QByteArray a = "\"WP\",\"A\",1,2,3\r\n";
    const QByteArray b = "\"WP\",\"B\",4,5,6\r\n";
    QTest::newRow("empty file") << QByteArray() << TParseStatus::WrongType << qint64(0)
                                << QStringList{};
    QTest::newRow("not a Suunto file") << QByteArray("hello\r\nworld\r\n")
                                       << TParseStatus::WrongType << qint64(0) << QStringList{};
    QTest::newRow("header only") << QByteArray("[HEADER]\r\nNAME=x\r\n") << TParseStatus::WrongType
                                 << qint64(0) << QStringList{};
    QTest::newRow("points without a header")
        << QByteArray("[POINTS]\r\n" + a) << TParseStatus::WrongType << qint64(0) << QStringList{};
    // Both sections being present is not enough: [HEADER] has to come before [POINTS].
    QTest::newRow("points before the header")
        << QByteArray("[POINTS]\r\n" + a + "[HEADER]\r\n") << TParseStatus::WrongType << qint64(0)
        << QStringList{};
    QTest::newRow("no points") << QByteArray("[HEADER]\r\n[POINTS]\r\n") << TParseStatus::NoItems
                               << qint64(0) << QStringList{};
    // Two lines are counted: "x" is no point at all, and a latitude of 91 lies outside the range
    // up to 90.
    QTest::newRow("no point readable")
        << QByteArray("[HEADER]\r\n[POINTS]\r\nx\r\n\"WP\",\"A\",91,2,3\r\n")
        << TParseStatus::NoItems << qint64(2) << QStringList{};
    QTest::newRow("section names in any case and blanks")
        << QByteArray(" [header] \r\n[ Points ]\r\n" + a) << TParseStatus::Ok << qint64(0)
        << QStringList{"A"};
    // C is a well-formed point in a foreign section, so it is neither read nor counted. A second
    // [POINTS] goes on with the same path, which gives A and B.
    QTest::newRow("unknown sections are skipped, uncounted")
        << QByteArray("[HEADER]\r\nNAME=x\r\n[CUSTOM1]\r\nwhatever,1,2\r\n[POINTS]\r\n" + a +
                      "[CUSTOM2]\r\n\"WP\",\"C\",1,2,3\r\n[POINTS]\r\n" + b)
        << TParseStatus::Ok << qint64(0) << QStringList{"A", "B"};
    QTest::newRow("blank lines are nothing")
        << QByteArray("\r\n[HEADER]\r\n\r\n   \r\n[POINTS]\r\n\r\n" + a + "\t\r\n")
        << TParseStatus::Ok << qint64(0) << QStringList{"A"};
    // The five are the line before the header, the header line without "=", the WP line with too
    // few fields, the unknown ZZ and the garbage. Reading goes on after each, so B is still found.
    QTest::newRow("what is counted")
        << QByteArray("junk before\r\n[HEADER]\r\nno equals sign\r\n[POINTS]\r\n" + a +
                      "\"WP\",\"X\",1\r\n\"ZZ\",1,2,3\r\n" + b + "garbage\r\n")
        << TParseStatus::Ok << qint64(5) << QStringList{"A", "B"};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[HEADER]\r\n[POINTS]\r\n" + a)
                                     << TParseStatus::Ok << qint64(0) << QStringList{"A"};
}

void TestSdfReader::structure() {
    QFETCH(QByteArray, file);
    QFETCH(TParseStatus, status);
    QFETCH(qint64, skipped);
    QFETCH(QStringList, names);
    const TRead r = read(file);
    QCOMPARE(r.result.status, status);
    // For the other statuses the count is not compared, so the 0 in the WrongType rows says
    // nothing about the reader.
    if (status == TParseStatus::Ok || status == TParseStatus::NoItems)
        QCOMPARE(r.result.skippedLines, skipped);
    QStringList got;
    // The name is what stands before the first "|", so names in the table must not contain that
    // character.
    for (const QString& p : r.points)
        got << p.section(u'|', 0, 0);
    QCOMPARE(got, names);
    // NoItems leaves the tree empty as well, without even a document node.
    if (status != TParseStatus::Ok)
        QVERIFY(r.tree.isEmpty());
}

void TestSdfReader::lineEnds_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("CR LF") << kWorkedRoute;
    // replace() changes the array in place, so each row works on a copy of the constant.
    QTest::newRow("LF") << QByteArray(kWorkedRoute).replace("\r\n", "\n");
    QTest::newRow("CR") << QByteArray(kWorkedRoute).replace("\r\n", "\r");
    QTest::newRow("no end on the last line") << kWorkedRoute.chopped(2);
    // Leaves a lone LF, a lone CR and CR LF in one file. The texts must match what RouteFile
    // writes: replace() changes nothing when it finds no match, and the row would then test plain
    // CR LF.
    QTest::newRow("mixed") << QByteArray(kWorkedRoute)
                                  .replace("TYPE=5\r\n", "TYPE=5\n")
                                  .replace("WGS84\r\n", "WGS84\r");
}

void TestSdfReader::lineEnds() {
    QFETCH(QByteArray, file);
    // The expected points come from the same reader; routeTree() is what fixes their values.
    QCOMPARE(read(file).points, read(kWorkedRoute).points);
}

void TestSdfReader::encodings_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    // The same bytes go into the point's name and the document's name, and encodings() checks
    // both.
    const auto file = [](const QByteArray& nameBytes) {
        return RouteFile({"\"WP\",\"" + nameBytes + "\",46.5,7.25,1200"}, nameBytes);
    };
    const QString zurich = QString::fromUtf8("Zürich €");
    // In Windows-1252 byte FC is "ü" and 80 is the euro sign. Latin-1 has a control character at
    // 80, so the euro tells the two apart.
    QTest::newRow("Windows-1252") << file("Z\xFCrich \x80") << zurich;
    QTest::newRow("UTF-8") << file("Z\xC3\xBCrich \xE2\x82\xAC") << zurich;
    QTest::newRow("UTF-8 with a mark")
        << "\xEF\xBB\xBF" + file("Z\xC3\xBCrich \xE2\x82\xAC") << zurich;
    // One byte that is not UTF-8 makes the whole file the code page.
    QTest::newRow("mostly UTF-8") << file("Z\xC3\xBCrich \x80") << QString::fromUtf8("ZÃ¼rich €");
    QTest::newRow("ASCII") << file("Zurich") << "Zurich";
    const QByteArray utf8 = file("Z\xC3\xBCrich \xE2\x82\xAC");
    QTest::newRow("UTF-16LE with a mark") << utf16(utf8, false, true) << zurich;
    QTest::newRow("UTF-16BE with a mark") << utf16(utf8, true, true) << zurich;
    // With no mark, the reader has only the bytes themselves to tell the byte order by.
    QTest::newRow("UTF-16LE") << utf16(utf8, false, false) << zurich;
    QTest::newRow("UTF-16BE") << utf16(utf8, true, false) << zurich;
}

void TestSdfReader::encodings() {
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    const TRead r = read(file);
    QCOMPARE(r.result.status, TParseStatus::Ok);
    QCOMPARE(r.result.skippedLines, 0);
    QCOMPARE(r.tree.first(), QStringLiteral("1|0|KndDocument|") + name);
    QCOMPARE(r.points, QStringList{name + QStringLiteral("|46.5|7.25|1200|0||-")});
}

// Every prefix of a file: a clear status, and the points read are those of the whole file up
// to the last, which may have lost digits.
void TestSdfReader::truncatedAtEveryLength() {
    for (const QByteArray& whole : {kWorkedRoute, kWorkedTrack}) {
        const QStringList all = read(whole).points;
        // 8 is the length of "[POINTS]", so this is the shortest prefix that holds the whole
        // section line.
        const qsizetype pointsAt = whole.indexOf("[POINTS]") + 8;
        for (qsizetype n = 0; n <= whole.size(); ++n) {
            const TRead r = read(whole.left(n));
            if (n < pointsAt) {
                QCOMPARE(r.result.status, TParseStatus::WrongType);
                continue;
            }
            QVERIFY(r.result.status != TParseStatus::WrongType);
            QVERIFY(r.points.size() <= all.size());
            // The last point is left out because a cut number can still be a number: "1316" cut to
            // "13" is a valid altitude. The max matters when no point was read, since mid(0, -1)
            // would take the whole list.
            QCOMPARE(r.points.mid(0, std::max<qsizetype>(0, r.points.size() - 1)),
                     all.mid(0, std::max<qsizetype>(0, r.points.size() - 1)));
            // Only the line at the cut can be damaged, so at most one is skipped.
            QVERIFY(r.result.skippedLines <= 1);
        }
    }
}

// Bytes of every value, also NUL, after a good header: no crash, each line read or counted.
void TestSdfReader::binaryNoise() {
    QByteArray noise(256 * 64, '\0');
    // 7919 is odd, so each block of 256 bytes holds every value once, and i / 256 shifts the next
    // block by one. The largest product is about 130 million, which fits an int.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + i / 256) & 0xFF);
    const TRead alone = read(noise);
    QCOMPARE(alone.result.status, TParseStatus::WrongType);
    // The line break after the noise ends its last line, so the good point stands on a line of its
    // own.
    const TRead r = read("[HEADER]\r\n[POINTS]\r\n" + noise + "\r\n\"WP\",\"A\",1,2,3\r\n");
    QCOMPARE(r.result.status, TParseStatus::Ok);
    QVERIFY(r.result.skippedLines > 0);
    // Being last shows that the reader went on past the noise, NUL bytes included.
    QCOMPARE(r.points.last(), QStringLiteral("A|1|2|3|0||-"));
}

// A 10 MB name, a 10 MB line of one field and one of commas: read or skipped, in one pass.
void TestSdfReader::hugeLines() {
    const QByteArray longName(10 << 20, 'n');
    // Of the four lines the first and last are points; the fields of "x" and of commas are the two
    // skipped.
    const TRead r = read(RouteFile({"\"WP\",\"" + longName + "\",1,2,3", QByteArray(10 << 20, 'x'),
                                    QByteArray(10 << 20, ','), "\"WP\",\"B\",4,5,6"}));
    QCOMPARE(r.result.status, TParseStatus::Ok);
    QCOMPARE(r.result.skippedLines, 2);
    QCOMPARE(r.points.size(), 2);
    QCOMPARE(r.points[0], QString::fromLatin1(longName) + QStringLiteral("|1|2|3|0||-"));
    QCOMPARE(r.points[1], QStringLiteral("B|4|5|6|0||-"));
}

// The information after a read that left lines out (the statuses' messages are the document
// layer's, test_doc).
void TestSdfReader::messages() {
    QCOMPARE(SdfSkippedLinesText(0), QString());
    // Noun and verb both change with the number, so one and many are checked apart.
    QCOMPARE(SdfSkippedLinesText(1),
             QStringLiteral("1 line of the file could not be read and was skipped."));
    QCOMPARE(SdfSkippedLinesText(12),
             QStringLiteral("12 lines of the file could not be read and were skipped."));
}

// The result is 0 when all tests pass.
int RunSdfReaderTests(int argc, char** argv) {
    TestSdfReader test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sdf_reader.moc"
