// The GPX writer: whole files byte for byte in both modes, escaping and number forms, the
// lists it refuses, and its save as a file through the one atomic replace.
#include "tst_sdf.h"

#include "core/version.h"
#include "sdf/gpx_writer.h"
#include "sdf/sdf_writer.h"
#include "writer_test_util.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

const TGpxWriter kGpx;

// The name goes in as it stands, so a caller passes it already escaped: title "R&D" needs
// "R&amp;D" here. The version macro keeps the expected creator in step with the build.
QByteArray gpxHead(const QByteArray& name) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"Trailbeam " TRAILBEAM_VERSION "\"\n"
           "     xmlns=\"http://www.topografix.com/GPX/1/1\"\n"
           "     xmlns:trailbeam=\"https://trailbeam.github.io/xmlns/gpx/1\"\n"
           "     xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
           "     xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
           "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
           "  <metadata>\n"
           "    <name>" +
           name +
           "</name>\n"
           "  </metadata>\n";
}

} // namespace

// Each row's title is expected twice, in the metadata and in the route or track. In the last row
// "1.5e3" becomes 1500 and " 46.5 " loses its blanks, while "+46.500" keeps sign and zeros. The
// control byte and the lone surrogate each become U+FFFD (EF BF BD). A carriage return, and a tab
// in an attribute, must be character references, because an XML parser would otherwise normalise
// them to a line feed and a space. Quotes are escaped only inside the attribute.
void TestSdf::gpxBytes_data() {
    QTest::addColumn<TWptList>("points");
    QTest::addColumn<TSdfMode>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("expected");

    // The second point is an alarm point without a radius: the extension is still written, with an
    // empty attribute, so its type is not lost. The track row drops names and alarms from the same
    // points.
    QTest::newRow("worked example, route")
        << AlpsPoints() << TSdfMode::Route << "alps"
        << gpxHead("alps") + "  <rte>\n"
                             "    <name>alps</name>\n"
                             "    <rtept lat=\"46.5\" lon=\"7.25\">\n"
                             "      <ele>1200.4</ele>\n"
                             "      <name>Start</name>\n"
                             "    </rtept>\n"
                             "    <rtept lat=\"46.51\" lon=\"7.27\">\n"
                             "      <ele>1315.6</ele>\n"
                             "      <name>Hut</name>\n"
                             "      <extensions>\n"
                             "        <trailbeam:alarm radius=\"\"/>\n"
                             "      </extensions>\n"
                             "    </rtept>\n"
                             "  </rte>\n"
                             "</gpx>\n";
    // The times of the SDF track (10:15.38 and 10:26.09 local time, an hour east of UTC).
    QTest::newRow("worked example, track")
        << AlpsPoints() << TSdfMode::Track << "alps"
        << gpxHead("alps") + "  <trk>\n"
                             "    <name>alps</name>\n"
                             "    <trkseg>\n"
                             "      <trkpt lat=\"46.5\" lon=\"7.25\">\n"
                             "        <ele>1200.4</ele>\n"
                             "        <time>2026-12-14T09:15:38Z</time>\n"
                             "      </trkpt>\n"
                             "      <trkpt lat=\"46.51\" lon=\"7.27\">\n"
                             "        <ele>1315.6</ele>\n"
                             "        <time>2026-12-14T09:26:09Z</time>\n"
                             "      </trkpt>\n"
                             "    </trkseg>\n"
                             "  </trk>\n"
                             "</gpx>\n";
    // An empty list is not refused: it gives a well-formed file whose route holds a name and no
    // points.
    QTest::newRow("empty list") << TWptList{} << TSdfMode::Route << "none"
                                << gpxHead("none") +
                                       "  <rte>\n    <name>none</name>\n  </rte>\n</gpx>\n";
    // Markup characters, a line break, characters XML cannot hold, text beyond Latin-1 and a
    // surrogate pair; numbers as held, an exponent written out.
    QTest::newRow("texts and numbers")
        << TWptList{MakeWpt(QString::fromUtf8("<A & \"B\">\r\n\x01 Zürich 東 🏔"), "+46.500",
                            "-7.25", "1.5e3", 1, QStringLiteral("2\"5\t0")),
                    MakeWpt(QString(QChar(0xD800)) + "x", " 46.5 ", "4.65E-1", "-12")}
        << TSdfMode::Route << "R&D"
        << gpxHead("R&amp;D") +
               "  <rte>\n"
               "    <name>R&amp;D</name>\n"
               "    <rtept lat=\"+46.500\" lon=\"-7.25\">\n"
               "      <ele>1500</ele>\n"
               "      <name>&lt;A &amp; \"B\"&gt;&#13;\n\xEF\xBF\xBD Z\xC3\xBCrich "
               "\xE6\x9D\xB1 \xF0\x9F\x8F\x94</name>\n"
               "      <extensions>\n"
               "        <trailbeam:alarm radius=\"2&quot;5&#9;0\"/>\n"
               "      </extensions>\n"
               "    </rtept>\n"
               "    <rtept lat=\"46.5\" lon=\"0.465\">\n"
               "      <ele>-12</ele>\n"
               "      <name>\xEF\xBF\xBDx</name>\n"
               "    </rtept>\n"
               "  </rte>\n"
               "</gpx>\n";
}

void TestSdf::gpxBytes() {
    QFETCH(TWptList, points);
    QFETCH(TSdfMode, mode);
    QFETCH(QString, title);
    QFETCH(QByteArray, expected);
    TWaypointList list;
    FillList(list, points);
    // The title is passed unescaped, so the comparison covers the writer's own escaping too.
    QCOMPARE(WriteToMemory(kGpx, list, mode, title), expected);
}

// What the SDF writer refuses, the GPX writer refuses, before a byte is written.
void TestSdf::gpxRefusesWhatSdfRefuses() {
    // One bad field each: a latitude that is no number, a longitude with a decimal comma, an empty
    // elevation, and 1e30, which is well formed but refused all the same.
    for (const TWpt& bad : {MakeWpt("Bad", "abc", "7", "0"), MakeWpt("Bad", "46", "7,25", "0"),
                            MakeWpt("Bad", "46", "7", ""), MakeWpt("Bad", "46", "7", "1e30")}) {
        TWaypointList list;
        FillList(list, AlpsPoints());
        // The bad point comes after good ones, so checking just the first point would not be
        // enough to refuse the list.
        list.append(bad);
        for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
            QCOMPARE(WriteToMemory(kGpx, list, mode), QByteArray("<failed>"));
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            // The whole result is compared, so the refusal must also leave the second member
            // empty.
            QCOMPARE(kGpx.writeTo(list, {mode, WriterTestStart(), "t"}, buffer),
                     (TSaveResult{TSaveStatus::BadNumbers, {}}));
        }
    }
}

// Saved as a file (SaveListFile): written whole or not at all, the old file kept on failure.
void TestSdf::gpxFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.tour.gpx");
    // With a file already at the path, the first save has to replace it rather than create it.
    QVERIFY(PutFileBytes(path, "old"));
    TWaypointList list;
    FillList(list, AlpsPoints());
    QCOMPARE(SaveToFile(kGpx, list, TSdfMode::Route, path), TSaveResult());
    // The title comes from the file name with just the last suffix dropped: "alps.tour.gpx" gives
    // "alps.tour".
    QCOMPARE(ReadFileBytes(path), WriteToMemory(kGpx, list, TSdfMode::Route, "alps.tour"));
    const QByteArray written = ReadFileBytes(path);
    // From here on the list cannot be saved. The next save also switches to track mode, so its
    // output would differ from the route on disk if any of it got there.
    list.append(MakeWpt("Bad", "x", "7", "0"));
    QCOMPARE(SaveToFile(kGpx, list, TSdfMode::Track, path).status, TSaveStatus::BadNumbers);
    QCOMPARE(ReadFileBytes(path), written);
    // Hidden files are listed too, so a temporary file left behind by either save would show up,
    // even under a dot name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alps.tour.gpx"});
    // The folder "none" does not exist. The list still holds the bad point, yet the expected
    // status is CannotCreate, so failing to create the file takes precedence over bad numbers.
    QCOMPARE(SaveToFile(kGpx, list, TSdfMode::Route, dir.filePath("none/x.gpx")).status,
             TSaveStatus::CannotCreate);
}
