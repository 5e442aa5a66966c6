// trailbeam-convert's route options and what the route operations change in its files:
// thinning (--max-points, --tolerance), elevations from height tiles (--dem), the names the
// watch file carries, and the points off the globe that never reach a file.
#include "cli_tests.h"

#include "open/open_file.h"
#include "route/thin_list.h"
#include "waypoints/waypoint_add.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <functional>

namespace {

QByteArray Run(const QStringList& args, int* exitCode, QByteArray* err = nullptr) {
    QProcess p;
    p.start(QStringLiteral(TRAILBEAM_CONVERT), args);
    p.waitForFinished(120000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (err)
        *err = p.readAllStandardError();
    return p.readAllStandardOutput();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The point lines of an SDF file, CR LF gone.
QList<QByteArray> PointLines(const QByteArray& file) {
    const qsizetype at = file.indexOf("[POINTS]\r\n");
    if (at < 0)
        return {};
    QList<QByteArray> lines = file.mid(at + 10).split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    return lines;
}

QByteArray NameOf(const QByteArray& line) {
    return line.mid(6, line.indexOf('"', 6) - 6);
}

// A path placemark of "lon,lat,ele" tuples.
QByteArray PathKml(const QList<QByteArray>& tuples, const QByteArray& extra = {}) {
    return "<kml><Document>" + extra + "<Placemark><LineString><coordinates>" + tuples.join(' ') +
           "</coordinates></LineString></Placemark></Document></kml>";
}

// An SRTM tile of 1201 x 1201 samples, big-endian, height(row, col) each.
QByteArray Tile(const std::function<qint16(int, int)>& height) {
    constexpr int n = 1201;
    QByteArray bytes(n * n * 2, Qt::Uninitialized);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            qToBigEndian<qint16>(height(r, c), bytes.data() + 2 * (r * n + c));
    return bytes;
}

QString Corpus(const char* name) {
    return QDir(QStringLiteral(TRAILBEAM_CORPUS)).filePath(QLatin1StringView(name));
}

} // namespace

class TestCliRoute : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void usageErrors_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QByteArray>("error");
        QTest::newRow("max points not a number")
            << QStringList{"--max-points", "abc", "a.kml"}
            << QByteArray("--max-points wants a whole number of waypoints, 0 or more: abc");
        QTest::newRow("max points negative")
            << QStringList{"--max-points", "-1", "a.kml"}
            << QByteArray("--max-points wants a whole number of waypoints, 0 or more: -1");
        QTest::newRow("max points a fraction")
            << QStringList{"--max-points", "2.5", "a.kml"}
            << QByteArray("--max-points wants a whole number of waypoints, 0 or more: 2.5");
        QTest::newRow("max points missing")
            << QStringList{"a.kml", "--max-points"}
            << QByteArray("--max-points needs a number of waypoints");
        QTest::newRow("tolerance negative")
            << QStringList{"--tolerance", "-1", "a.kml"}
            << QByteArray("--tolerance wants a distance in metres, 0 or more: -1");
        QTest::newRow("tolerance not a number")
            << QStringList{"--tolerance", "ten", "a.kml"}
            << QByteArray("--tolerance wants a distance in metres, 0 or more: ten");
        QTest::newRow("tolerance with a decimal comma")
            << QStringList{"--tolerance", "2,5", "a.kml"}
            << QByteArray("--tolerance wants a distance in metres, 0 or more: 2,5");
        QTest::newRow("tolerance infinite")
            << QStringList{"--tolerance", "1e99999", "a.kml"}
            << QByteArray("--tolerance wants a distance in metres, 0 or more: 1e99999");
        QTest::newRow("both limits")
            << QStringList{"--max-points", "5", "--tolerance", "3", "a.kml"}
            << QByteArray("only one of --max-points and --tolerance");
        QTest::newRow("dem missing folder") << QStringList{"--dem", "no-such-folder", "a.kml"}
                                            << QByteArray("--dem: no such folder: no-such-folder");
        QTest::newRow("dem a file") << QStringList{"--dem", TRAILBEAM_CONVERT, "a.kml"}
                                    << QByteArray("--dem: no such folder: " TRAILBEAM_CONVERT);
        QTest::newRow("dem without a folder")
            << QStringList{"a.kml", "--dem"} << QByteArray("--dem needs a folder of height tiles");
        QTest::newRow("thinning a tree listing")
            << QStringList{"--tree", "--max-points", "5", "a.kml"}
            << QByteArray("--tree and --json take no conversion options");
    }
    // Bad values are usage errors: exit status 2, the reason, the usage text; no file.
    void usageErrors() {
        QFETCH(QStringList, args);
        QFETCH(QByteArray, error);
        int code = 0;
        QByteArray err;
        Run(args, &code, &err);
        QCOMPARE(code, 2);
        QCOMPARE(err.left(err.indexOf('\n')), "trailbeam-convert: " + error);
        QVERIFY(err.contains("Usage:"));
        QVERIFY(err.contains("--max-points N"));
    }

    // A corpus route of thousands of points to 500: the first and the last waypoint and every
    // placemark's stay, and the file holds the waypoints the library's thinning keeps.
    void thinsACorpusRouteTo500_data() {
        QTest::addColumn<QString>("file");
        // A glider's flight: paths of 4,286 points.
        QTest::newRow("flight") << Corpus("gpsbabel_27GLQKF3.igc.kml");
        // Ski runs and lifts, 20,628 path points and 69 named placemarks.
        QTest::newRow("ski map") << Corpus("openlayers_2012-02-10_skimap.kml");
    }
    void thinsACorpusRouteTo500() {
        QFETCH(QString, file);
        if (!QFile::exists(file))
            QSKIP("the shared corpus is not there");
        TKmlTree tree;
        QVERIFY(!OpenInputFile(file, tree).hasError());
        TWaypointList list;
        AddAllTreePoints(list, tree);
        QVERIFY(list.count() > 4000);
        const TThinResult expected = ThinToMaxPoints(ListThinInput(list), 500);
        QCOMPARE(expected.answer.remaining, 500);

        QTemporaryDir dir;
        const QString out = dir.filePath("thin.sdf");
        int code = -1;
        QByteArray err;
        Run({"--max-points", "500", file, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QVERIFY2(err.contains(QStringLiteral("500 waypoints remain, largest distance from the "
                                             "original line: %1 m.\n")
                                  .arg(expected.answer.maxDeviation, 0, 'f', 1)
                                  .toUtf8()),
                 qPrintable(QString::fromUtf8(err) +
                            QString::number(expected.answer.maxDeviation, 'f', 3)));
        const QList<QByteArray> lines = PointLines(Read(out));
        QCOMPARE(lines.size(), 500);
        QByteArrayList names;
        for (const QByteArray& line : lines)
            names << NameOf(line);
        QCOMPARE(QString::fromLatin1(names.first()), list.name(0));
        QCOMPARE(QString::fromLatin1(names.last()), list.name(list.count() - 1));
        qsizetype placemarks = 0;
        qsizetype next = 0;
        for (qsizetype row = 0; row < list.count(); ++row) {
            const bool removed = next < qsizetype(expected.removeRows.size()) &&
                                 expected.removeRows[size_t(next)] == row;
            if (removed)
                ++next;
            if (list.view(row).Flags & WptFromPlacemark) {
                QVERIFY(!removed);
                ++placemarks;
                // Found by its place (its name may be the watch's form of it).
                const TWptView w = list.view(row);
                const QByteArray place =
                    "\"," + w.Lat.toString().toLatin1() + ',' + w.Lon.toString().toLatin1() + ',';
                QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                     [&](const QByteArray& l) { return l.contains(place); }),
                         qPrintable(list.name(row)));
            }
        }
        if (file.contains(u"skimap"))
            QCOMPARE(placemarks, 69);
    }

    // A tolerance keeps the fewest waypoints whose line no removed one lies further from: a
    // straight walk east with one waypoint 111 m north of it.
    void thinsToATolerance() {
        QTemporaryDir dir;
        QList<QByteArray> tuples;
        for (int i = 0; i <= 10; ++i)
            tuples << "7.00" + QByteArray::number(i) + (i == 5 ? ",46.001,0" : ",46,0");
        tuples[10] = "7.010,46,0";
        const QString kml = dir.filePath("walk.kml");
        Write(kml, PathKml(tuples));
        int code = -1;
        QByteArray err;
        const QString out = dir.filePath("walk.sdf");
        Run({"--tolerance", "150", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(PointLines(Read(out)), (QList<QByteArray>{"\"WP\",\"Point 1\",46,7.000,0",
                                                           "\"WP\",\"Point 11\",46,7.010,0"}));
        QVERIFY(err.startsWith("2 waypoints remain, largest distance from the original line: 11"));
        Run({"--tolerance", "50", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        const QList<QByteArray> kept = PointLines(Read(out));
        QVERIFY(kept.contains("\"WP\",\"Point 6\",46.001,7.005,0"));
        // --max-points 0 keeps the first and the last and says so.
        Run({"--max-points", "0", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(PointLines(Read(out)).size(), 2);
        QVERIFY2(err.contains("The 2 waypoints that must stay"), err.constData());
    }

    // --plot draws the thinned list: the same picture as a file of just the waypoints that
    // stay.
    void plotsTheThinnedList() {
        QTemporaryDir dir;
        const QList<QByteArray> all{"7.000,46,100",     "7.001,46,110", "7.002,46,120",
                                    "7.003,46.002,130", "7.004,46,140", "7.005,46,150"};
        const QString kml = dir.filePath("all.kml");
        Write(kml, PathKml(all));
        const QString kept = dir.filePath("kept.kml");
        Write(kept, PathKml({all[0], all[3], all[5]}));
        int code = -1;
        Run({"--plot", dir.filePath("a.png"), "--max-points", "3", kml}, &code);
        QCOMPARE(code, 0);
        Run({"--plot", dir.filePath("b.png"), kept}, &code);
        QCOMPARE(code, 0);
        const QImage a(dir.filePath("a.png")), b(dir.filePath("b.png"));
        QVERIFY(!a.isNull());
        QCOMPARE(a, b);
    }

    // --dem over tiles made here: each waypoint's elevation is the bilinear value of the four
    // samples around it, worked out by hand below; a point outside every tile and one in a
    // damaged tile keep theirs, and the message names the tile and its reason.
    void fillsElevationsFromTiles() {
        QTemporaryDir dir;
        const QString tiles = dir.filePath("tiles");
        QVERIFY(QDir().mkpath(tiles));
        // N46E007: 1234 everywhere but the samples named; rows from 47 N southwards, 1200
        // per degree.
        Write(tiles + "/N46E007.hgt", Tile([](int r, int c) -> qint16 {
                  if (r == 601 && c == 301)
                      return 100;
                  if (r == 602 && c == 301)
                      return 300;
                  if (r == 601 && c == 302)
                      return 200;
                  if (r == 602 && c == 302)
                      return 401;
                  if (r == 900 && c == 900)
                      return -32768;
                  return 1234;
              }));
        Write(tiles + "/N45E007.hgt", QByteArray(1000, '\0'));
        Write(tiles + "/readme.txt", "not a tile");
        const QList<QByteArray> tuples{
            // On the sample (600, 300): 1234.
            "7.25,46.5,5",
            // Row 601.5, column 301.5, amid 100, 200, 300, 401: 250.25, so 250.
            "7.25125,46.49875,5",
            // Row 600.75, column 300.75: 1234 weighs 7/16, 100 (601, 301) 9/16: 596.125.
            "7.250625,46.499375,5",
            // On the void at (900, 900): keeps 5.
            "7.75,46.25,5",
            // In the damaged tile: keeps 5.
            "7.25,45.5,5",
            // In no tile: keeps 5.
            "9.5,46.5,5",
        };
        const QString kml = dir.filePath("route.kml");
        Write(kml, PathKml(tuples));
        const QString out = dir.filePath("route.sdf");
        int code = -1;
        QByteArray err;
        Run({"--dem", tiles, kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(PointLines(Read(out)), (QList<QByteArray>{
                                            "\"WP\",\"Point 1\",46.5,7.25,1234",
                                            "\"WP\",\"Point 2\",46.49875,7.25125,250",
                                            "\"WP\",\"Point 3\",46.499375,7.250625,596",
                                            "\"WP\",\"Point 4\",46.25,7.75,5",
                                            "\"WP\",\"Point 5\",45.5,7.25,5",
                                            "\"WP\",\"Point 6\",46.5,9.5,5",
                                        }));
        QCOMPARE(QString::fromUtf8(err),
                 tiles +
                     ": 3 waypoints got an elevation from the terrain model; 2 lay outside the "
                     "tiles. On a void of their tile, keeping their elevation: 1.\n" +
                     tiles + "/N45E007.hgt: wrong size (1000 bytes)\n");
        // Thinning goes first: the terrain reads only the waypoints that stay.
        Run({"--dem", tiles, "--max-points", "2", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QVERIFY2(err.contains(": 1 waypoint got an elevation from the terrain model; 1 lay "
                              "outside the tiles."),
                 err.constData());
    }

    // Names the watch file cannot carry as typed: the file gets the converted ones, stderr
    // names every change, and the conversion succeeds.
    void printsTheNamesChanged() {
        QTemporaryDir dir;
        const QString kml = dir.filePath("names.kml");
        Write(kml, QStringLiteral("<kml><Document>"
                                  "<Placemark><name>Café, Bar</name><Point><coordinates>7.25,"
                                  "46.5,1</coordinates></Point></Placemark>"
                                  "<Placemark><name>Hut</name><Point><coordinates>7.26,46.51,1"
                                  "</coordinates></Point></Placemark>"
                                  "<Placemark><name>北京 \"Süd\"</name><Point><coordinates>7.27,"
                                  "46.52,1</coordinates></Point></Placemark>"
                                  "</Document></kml>")
                       .toUtf8());
        const QString out = dir.filePath("names.sdf");
        int code = -1;
        QByteArray err;
        Run({kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(PointLines(Read(out)), (QList<QByteArray>{"\"WP\",\"Caf\xe9; Bar\",46.5,7.25,1",
                                                           "\"WP\",\"Hut\",46.51,7.26,1",
                                                           "\"WP\",\"bei jing 'S\xfc"
                                                           "d'\",46.52,7.27,1"}));
        QCOMPARE(QString::fromUtf8(err),
                 out + QStringLiteral(": 2 names were changed for the watch:\n"
                                      "  1: \"Café, Bar\" -> \"Café; Bar\"\n"
                                      "  3: \"北京 \\\"Süd\\\"\" -> \"bei jing 'Süd'\"\n"));
        // A track writes no names: nothing to say.
        Run({"--track", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(err, QByteArray());
        // Nor does a GPX or KML route, which holds every name as typed.
        for (const char* type : {"out.gpx", "out.kml"}) {
            const QString other = dir.filePath(QLatin1StringView(type));
            Run({kml, "-o", other}, &code, &err);
            QCOMPARE(code, 0);
            QCOMPARE(err, QByteArray());
            const QByteArray bytes = Read(other);
            QVERIFY2(bytes.contains("<name>Café, Bar</name>"), type);
            QVERIFY2(bytes.contains("<name>北京 \"Süd\"</name>"), type);
        }
    }

    // A point off the globe never reaches the file: a placemark at latitude 100 and a path's
    // point at longitude 200, each named in the file's message.
    void leavesOutPointsOffTheGlobe() {
        QTemporaryDir dir;
        const QString kml = dir.filePath("pause.kml");
        Write(kml, PathKml({"7.25,46.5,1", "7.26,46.51,2", "200,46.52,3", "7.28,46.53,4"},
                           "<Placemark><name>Pause</name><Point><coordinates>13.5,100,0"
                           "</coordinates></Point></Placemark>"));
        const QString out = dir.filePath("pause.sdf");
        int code = -1;
        QByteArray err;
        Run({kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(QString::fromUtf8(err),
                 kml + QStringLiteral(": 2 points lie off the globe and were left out: Pause "
                                      "(100, 13.5); Point 3 (46.52, 200)\n"));
        const QByteArray file = Read(out);
        QCOMPARE(PointLines(file), (QList<QByteArray>{"\"WP\",\"Point 1\",46.5,7.25,1",
                                                      "\"WP\",\"Point 2\",46.51,7.26,2",
                                                      "\"WP\",\"Point 4\",46.53,7.28,4"}));
        // The walk's four kilometres, not 7,500.
        const qsizetype at = file.indexOf("DISTANCE=") + 9;
        const double distance = file.mid(at, file.indexOf('\r', at) - at).toDouble();
        QVERIFY2(distance > 3000 && distance < 5000, qPrintable(QString::number(distance)));
        // --add of the placemark alone: nothing to save.
        Run({"--add", "1.1", kml, "-o", dir.filePath("none.sdf")}, &code, &err);
        QCOMPARE(code, 1);
        QVERIFY(err.endsWith("No waypoints to save.\n"));
        QVERIFY(!QFile::exists(dir.filePath("none.sdf")));
    }
};

int RunCliRouteTests(int argc, char** argv) {
    TestCliRoute t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_route_options.moc"
