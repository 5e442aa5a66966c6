// The KML writer: whole documents byte for byte in both modes, escaping and number forms, the
// lists it refuses, and its save as a file through the one atomic replace.
#include "tst_sdf.h"

#include "sdf/kml_writer.h"
#include "writer_test_util.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Shared by both tests; one const object is enough, as writing a list does not change the writer.
const TKmlWriter kKml;

// The name goes in as given, so a row whose title holds markup must pass it already escaped:
// "a&lt;b" for the title a<b. The route style belongs here because the placemarks of both modes
// refer to it.
QByteArray kmlHead(const QByteArray& name) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
           "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\n"
           "<Document>\n"
           "  <name>" +
           name +
           "</name>\n"
           "  <Style id=\"route\">\n"
           "    <LineStyle><color>ff00aaff</color><width>3</width></LineStyle>\n"
           "  </Style>\n";
}

// Expected in route mode alone: only the waypoint folder refers to #alarm, and a track has no such
// folder. KML orders a colour as alpha, blue, green, red, so ff0000ff is opaque red.
const QByteArray kPointStyles = "  <Style id=\"alarm\">\n"
                                "    <IconStyle><color>ff0000ff</color><scale>1.3</scale>"
                                "</IconStyle>\n"
                                "    <LabelStyle><color>ff0000ff</color></LabelStyle>\n"
                                "  </Style>\n";

const QByteArray kTail = "</Document>\n</kml>\n";

} // namespace

void TestSdf::kmlBytes_data() {
    QTest::addColumn<TWptList>("points");
    QTest::addColumn<TSdfMode>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QByteArray>("expected");

    // Each point is expected twice, in the line and in the folder. KML puts longitude first, so
    // latitude 46.5 and longitude 7.25 give 7.25,46.5. Elevations keep their fraction, 1200.4,
    // where the SDF file rounds to 1200. Only the alarm point has a description and a style.
    QTest::newRow("worked example, route")
        << AlpsPoints() << TSdfMode::Route << "alps"
        << kmlHead("alps") + kPointStyles +
               "  <Placemark>\n"
               "    <name>alps</name>\n"
               "    <styleUrl>#route</styleUrl>\n"
               "    <LineString>\n"
               "      <tessellate>1</tessellate>\n"
               "      <coordinates>\n"
               "        7.25,46.5,1200.4\n"
               "        7.27,46.51,1315.6\n"
               "      </coordinates>\n"
               "    </LineString>\n"
               "  </Placemark>\n"
               "  <Folder>\n"
               "    <name>Waypoints</name>\n"
               "    <Placemark>\n"
               "      <name>Start</name>\n"
               "      <Point><coordinates>7.25,46.5,1200.4</coordinates></Point>\n"
               "    </Placemark>\n"
               "    <Placemark>\n"
               "      <name>Hut</name>\n"
               "      <description>Alarm point, radius 100 m</description>\n"
               "      <styleUrl>#alarm</styleUrl>\n"
               "      <Point><coordinates>7.27,46.51,1315.6</coordinates></Point>\n"
               "    </Placemark>\n"
               "  </Folder>\n" +
               kTail;
    // All times come before all positions and pair with them by order, so both runs need the same
    // length. The second time follows from the distance: 1894.05 m at 3 m/s is 631 s, and 09:15:38
    // plus 10 min 31 s is 09:26:09. Here gx:coord separates its numbers by spaces, not commas.
    QTest::newRow("worked example, track") << AlpsPoints() << TSdfMode::Track << "alps"
                                           << kmlHead("alps") +
                                                  "  <Placemark>\n"
                                                  "    <name>alps</name>\n"
                                                  "    <styleUrl>#route</styleUrl>\n"
                                                  "    <gx:Track>\n"
                                                  "      <when>2026-12-14T09:15:38Z</when>\n"
                                                  "      <when>2026-12-14T09:26:09Z</when>\n"
                                                  "      <gx:coord>7.25 46.5 1200.4</gx:coord>\n"
                                                  "      <gx:coord>7.27 46.51 1315.6</gx:coord>\n"
                                                  "    </gx:Track>\n"
                                                  "  </Placemark>\n" +
                                                  kTail;
    // Number texts lose outer spaces and an exponent but keep sign and zeros: " +46.500 " gives
    // +46.500, and -7.25e0 gives -7.25. Quotes stay as they are in element text, and letters
    // beyond ASCII are UTF-8 bytes. A radius that is no number does not refuse the list; it is
    // escaped like any text.
    QTest::newRow("texts and numbers")
        << TWptList{MakeWpt(QString::fromUtf8("<Zürich> & \"東\""), " +46.500 ", "-7.25e0", "12.5",
                            1, QStringLiteral("<250>"))}
        << TSdfMode::Route << "a<b"
        << kmlHead("a&lt;b") + kPointStyles +
               "  <Placemark>\n"
               "    <name>a&lt;b</name>\n"
               "    <styleUrl>#route</styleUrl>\n"
               "    <LineString>\n"
               "      <tessellate>1</tessellate>\n"
               "      <coordinates>\n"
               "        -7.25,+46.500,12.5\n"
               "      </coordinates>\n"
               "    </LineString>\n"
               "  </Placemark>\n"
               "  <Folder>\n"
               "    <name>Waypoints</name>\n"
               "    <Placemark>\n"
               "      <name>&lt;Z\xC3\xBCrich&gt; &amp; \"\xE6\x9D\xB1\"</name>\n"
               "      <description>Alarm point, radius &lt;250&gt; m</description>\n"
               "      <styleUrl>#alarm</styleUrl>\n"
               "      <Point><coordinates>-7.25,+46.500,12.5</coordinates></Point>\n"
               "    </Placemark>\n"
               "  </Folder>\n" +
               kTail;
}

void TestSdf::kmlBytes() {
    QFETCH(TWptList, points);
    QFETCH(TSdfMode, mode);
    QFETCH(QString, title);
    QFETCH(QByteArray, expected);
    TWaypointList list;
    FillList(list, points);
    QCOMPARE(WriteToMemory(kKml, list, mode, title), expected);
}

// The good save comes first, so that the refused ones have a file to leave alone.
void TestSdf::kmlFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.kml");
    TWaypointList list;
    FillList(list, AlpsPoints());
    QCOMPARE(SaveToFile(kKml, list, TSdfMode::Track, path), TSaveResult());
    const QByteArray written = ReadFileBytes(path);
    // The title "alps" is the file name without its extension, which the save takes from the path.
    QCOMPARE(written, WriteToMemory(kKml, list, TSdfMode::Track, "alps"));
    // Only the elevation is wrong, and two good points precede it, so one bad field at the end
    // must refuse the whole list.
    list.append(MakeWpt("Bad", "46", "7", "high"));
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        QCOMPARE(WriteToMemory(kKml, list, mode), QByteArray("<failed>"));
        QCOMPARE(SaveToFile(kKml, list, mode, path).status, TSaveStatus::BadNumbers);
        // The file still holds the track of the first save, so even a complete route written over
        // it would show.
        QCOMPARE(ReadFileBytes(path), written);
    }
    // Hidden files are listed too, so a temporary file left by a refused save would fail this.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alps.kml"});
}
