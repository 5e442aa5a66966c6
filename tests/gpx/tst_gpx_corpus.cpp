// The GPX files of the shared corpus (../shared/corpus), when they are there: each opens with
// the tree its content calls for.
#include "gpx_test_util.h"

#include "core/iso8601.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <vector>

namespace {

QDir Corpus() {
    // The macro must expand to a string literal, because QStringLiteral accepts nothing else.
    return QDir(QStringLiteral(TRAILBEAM_CORPUS));
}

// Loads a corpus file as the open module does; the tree is named after the file.
TParseResult Load(const QString& name, TKmlTree& tree) {
    TKmlLines lines;
    // A file that cannot be read comes back as a failed parse with its own detail, so
    // fieldsAsWritten() simply passes over files that are not there.
    if (LoadKmlLines(Corpus().filePath(name), lines) != TLoadStatus::Ok)
        return TParseResult{TParseStatus::NotXml, QStringLiteral("cannot read")};
    // Only the last suffix goes: gpxpy_gpx1.1_with_all_fields.gpx becomes
    // gpxpy_gpx1.1_with_all_fields, with its inner dot kept.
    return ParseGpx(lines, tree, QFileInfo(name).completeBaseName());
}

} // namespace

// Checks the corpus from both sides: everyFile() compares each file that is present with its row
// in CorpusFiles(), and everyFileIsListed() demands a row for each file present. fieldsAsWritten()
// then looks at single values that the counts and titles of the table cannot show.
class TestGpxCorpus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row, so without a corpus they are skipped and
    // do not fail.
    void init() {
        if (Corpus().entryList({QStringLiteral("*.gpx")}, QDir::Files).isEmpty())
            QSKIP("no corpus of real files beside the checkout");
    }
    void everyFile_data();
    void everyFile();
    void everyFileIsListed();
    void fieldsAsWritten();
};

namespace {

// What one file should give. For a status other than Ok the remaining fields are left empty, since
// everyFile() stops after checking that the tree is empty.
struct TCorpusFile {
    const char* file;
    TParseStatus status;
    // The title of the top node: the name the file gives itself, or else the file's name without
    // its suffix.
    const char* document;
    // Counts only the points directly under the document; those of routes and tracks belong to
    // pathPoints.
    int waypoints;
    // The image is 4 for a track and 6 for a route or a segment. Segments have two more blanks
    // before their text, which sets them apart from routes.
    QStringList paths; // routes, tracks and segments in tree order: "IMAGE TEXT"
    // The total over routes and segments, written as a sum where that shows its parts: 46 + 64 is
    // the route BELLEVUE and the one segment, and 2 * 23 is two tracks of 6 + 2 + 5 + 5 + 5
    // points.
    int pathPoints;
};

const std::vector<TCorpusFile>& CorpusFiles() {
    const TParseStatus ok = TParseStatus::Ok;
    // Built on the first call and kept, as both the data function and everyFileIsListed() go
    // through it.
    static const std::vector<TCorpusFile> files = {
        // Malformed on purpose: cut off inside its third waypoint. The two before it stay out.
        {"androidgpx_garminBaseCampExport-truncated.gpx", TParseStatus::NotXml, "", 0, {}, 0},
        {"androidgpx_metadata-full.gpx", TParseStatus::NoItems, "", 0, {}, 0},
        // Every element prefixed ns2:, no default namespace.
        {"androidgpx_test.gpx",
         ok,
         "androidgpx_test",
         0,
         {"4 Track", "6   Segment 1 (702 points)"},
         702},
        // The metadata name is a CDATA section.
        {"dougfales_routes_without_names.gpx",
         ok,
         "routes.gpx",
         0,
         {"6 Route (3 points)", "6 Route (1 points)"},
         4},
        {"dougfales_with_empty_tracks.gpx",
         ok,
         "dougfales_with_empty_tracks",
         1,
         {"4 Track", "6   Segment 1 (14 points)"},
         14},
        {"gpsbabel_basecamp.gpx",
         ok,
         "gpsbabel_basecamp",
         2,
         {"6 Hwy 119 to Hwy 72", "4 Hwy 119 to Hwy 72", "6   Segment 1 (2 points)"},
         4},
        {"gpsbabel_expertgps.gpx",
         ok,
         "gpsbabel_expertgps",
         86,
         {"6 BELLEVUE", "4 Track", "6   Segment 1 (64 points)"},
         46 + 64},
        {"gpsbabel_garminconnect.gpx",
         ok,
         "gpsbabel_garminconnect",
         0,
         {"4 Boulder Cycling", "6   Segment 1 (68 points)"},
         68},
        {"gpsbabel_segmented_tracks.gpx",
         ok,
         "gpsbabel_segmented_tracks",
         0,
         {"4 No Times", "6   Segment 1 (6 points)", "6   Segment 2 (2 points)",
          "6   Segment 3 (5 points)", "6   Segment 4 (5 points)", "6   Segment 5 (5 points)",
          "4 With Times", "6   Segment 1 (6 points)", "6   Segment 2 (2 points)",
          "6   Segment 3 (5 points)", "6   Segment 4 (5 points)", "6   Segment 5 (5 points)"},
         2 * 23},
        {"gpsbabel_spb_metro_norm_ru-gpi.gpx", ok, "gpsbabel_spb_metro_norm_ru-gpi", 83, {}, 0},
        {"gpxpy_Mojstrovka.gpx",
         ok,
         "gpxpy_Mojstrovka",
         0,
         {"4 Track", "6   Segment 1 (184 points)"},
         184},
        // The second trkseg of the first track is empty, the second track has none.
        {"gpxpy_gpx1.1_with_all_fields.gpx",
         ok,
         "example name",
         2,
         {"6 example name", "6 second route", "4 example name t", "6   Segment 1 (1 points)"},
         3 + 2 + 1},
        {"gpxpy_route.gpx", ok, "gpxpy_route", 0, {"6 Route (55 points)"}, 55},
        {"gpxpy_track-with-less-sec-time.gpx",
         ok,
         "gpxpy_track-with-less-sec-time",
         0,
         {"4 Track", "6   Segment 1 (2 points)"},
         2},
        {"gpxpy_unicode_with_bom_noencoding.gpx",
         ok,
         "gpxpy_unicode_with_bom_noencoding",
         1,
         {},
         0},
        {"opentracks_gpx_timezone.gpx",
         ok,
         "opentracks_gpx_timezone",
         1,
         {"4 2021-01-07 22:51", "6   Segment 1 (1 points)"},
         1},
        // Every point's lat or lon is "undefined", "x" or "y": all are left out.
        {"togeojson_bad.gpx", TParseStatus::NoItems, "", 0, {}, 0},
        // The empty route, the track without trkseg and the one with an empty trkseg add
        // nothing; a trkpt's name is not its point's.
        {"togeojson_garmin_extensions.gpx",
         ok,
         "togeojson_garmin_extensions",
         2,
         {"6 route name", "4 track name", "6   Segment 1 (2 points)", "6   Segment 2 (2 points)"},
         3 + 4},
    };
    return files;
}

} // namespace

void TestGpxCorpus::everyFile_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<TParseStatus>("status");
    QTest::addColumn<QString>("document");
    QTest::addColumn<int>("waypoints");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("pathPoints");
    for (const TCorpusFile& f : CorpusFiles()) {
        // The file name is also the name of the row, so a single file can be run by passing
        // everyFile:name on the command line.
        QTest::newRow(f.file) << QString::fromLatin1(f.file) << f.status
                              << QString::fromUtf8(f.document) << f.waypoints << f.paths
                              << f.pathPoints;
    }
}

void TestGpxCorpus::everyFile() {
    QFETCH(QString, file);
    QFETCH(TParseStatus, status);
    QFETCH(QString, document);
    QFETCH(int, waypoints);
    QFETCH(QStringList, paths);
    QFETCH(int, pathPoints);
    // A corpus may hold just some of the listed files; the opposite case, a file without a row, is
    // a failure in everyFileIsListed().
    if (!QFile::exists(Corpus().filePath(file)))
        QSKIP("not in this corpus");

    TKmlTree tree;
    // Only the status is compared here; the detail texts are covered by the reader's own tests.
    QCOMPARE(Load(file, tree).status, status);
    if (status != TParseStatus::Ok) {
        // A parse that fails must leave nothing behind, not even the waypoints it had already
        // read.
        QVERIFY(tree.isEmpty());
        return;
    }
    // The file becomes one document node, and everything else hangs below it.
    QCOMPARE(tree.childCount({}), 1);
    const TKmlNodeRef top = tree.child({}, 0);
    QCOMPARE(tree.text(top), document);
    int points = 0;
    int counted = 0;
    QStringList shown;
    for (int i = 0; i < tree.childCount(top); ++i) {
        const TKmlNodeRef node = tree.child(top, i);
        // Waypoints are only counted; any other child of the document is taken as a route or a
        // track.
        if (tree.kind(node) == TKind::KndPoint) {
            ++points;
            continue;
        }
        shown << QStringLiteral("%1 %2").arg(int(tree.image(node))).arg(tree.text(node));
        const TKmlNode* stored = node.node;
        // A route counts its own points here, while a track must count as none, because its
        // segments are added below. Otherwise the 702 points of androidgpx_test.gpx would come out
        // as 1404.
        counted += int(PathPointCount(stored));
        // Stored children are a track's segments. A route's points are rows of the tree but not
        // stored nodes, or they would show up in the list of paths.
        for (const auto& segment : stored->children()) {
            shown << QStringLiteral("%1   %2").arg(int(segment->image)).arg(segment->text);
            counted += int(PathPointCount(segment.get()));
        }
    }
    QCOMPARE(points, waypoints);
    QCOMPARE(shown, paths);
    QCOMPARE(counted, pathPoints);
}

void TestGpxCorpus::everyFileIsListed() {
    QStringList known;
    for (const TCorpusFile& f : CorpusFiles())
        known << QString::fromLatin1(f.file);
    // A file added to the corpus without a row above would go unchecked.
    for (const QString& f : Corpus().entryList({QStringLiteral("*.gpx")}, QDir::Files))
        QVERIFY2(known.contains(f), qPrintable(f));
}

// Texts stay as written, times read as GPX writes them.
void TestGpxCorpus::fieldsAsWritten() {
    // One tree serves all blocks and is cleared after each, so that row 0 is the document of the
    // file just loaded. A block whose file is missing is passed over.
    TKmlTree tree;
    if (Load(QStringLiteral("gpsbabel_garminconnect.gpx"), tree).status == TParseStatus::Ok) {
        // Document, first track, first segment, first point.
        const TKmlItem p = ItemAt(tree, {0, 0, 0, 0});
        // Compared as texts, digit for digit; a value sent through a double and printed again
        // would normally lose some of them.
        QCOMPARE(p.Point, (TCoord{"40.18894976936280727386474609375",
                                  "-105.178360976278781890869140625", "1531.4000244140625"}));
        QCOMPARE(Clock(p.Time.TimeWhen), QStringLiteral("2023-01-16T18:02:26.000 0"));
        tree.clear();
    }
    if (Load(QStringLiteral("gpxpy_Mojstrovka.gpx"), tree).status == TParseStatus::Ok) {
        // Seven fraction digits, cut to the millisecond.
        QCOMPARE(Clock(ItemAt(tree, {0, 0, 0, 0}).Time.TimeWhen),
                 QStringLiteral("1901-12-13T20:45:52.207 0"));
        tree.clear();
    }
    if (Load(QStringLiteral("opentracks_gpx_timezone.gpx"), tree).status == TParseStatus::Ok) {
        const TKmlItem marker = ItemAt(tree, {0, 0});
        // The zone is +01:15, which is 75 minutes. The clock time stays as written and is not
        // moved to UTC.
        QCOMPARE(Clock(marker.Time.TimeWhen), QStringLiteral("2021-01-07T21:51:59.179 75"));
        QCOMPARE(Clock(ItemAt(tree, {0, 1, 0, 0}).Time.TimeWhen),
                 QStringLiteral("2021-01-07T21:51:59.179 75"));
        tree.clear();
    }
    // Compares the whole result, so the detail text must be empty too.
    if (Load(QStringLiteral("gpxpy_gpx1.1_with_all_fields.gpx"), tree) ==
        TParseResult{TParseStatus::Ok, {}}) {
        const TKmlItem doc = ItemAt(tree, {0});
        QCOMPARE(doc.Description, QStringLiteral("example description"));
        // Written without a zone: UTC.
        QCOMPARE(Clock(doc.Time.TimeWhen), QStringLiteral("2013-01-01T12:00:00.000 0"));
        const TKmlItem wpt = ItemAt(tree, {0, 0});
        // The waypoint's sym element ends up as the snippet.
        QCOMPARE(wpt.Snippet, QStringLiteral("example sym"));
        QCOMPARE(wpt.Point, (TCoord{"12.3", "45.6", "75.1"}));
        // The two waypoints take rows 0 and 1, so row 2 is the first route.
        QCOMPARE(ItemAt(tree, {0, 2, 0}).Name, QStringLiteral("example name r"));
        // A route point without a name gets its position in the route.
        QCOMPARE(ItemAt(tree, {0, 2, 1}).Name, QStringLiteral("Point 2"));
        tree.clear();
    }
    if (Load(QStringLiteral("gpsbabel_spb_metro_norm_ru-gpi.gpx"), tree).status ==
        TParseStatus::Ok) {
        const TKmlItem station = ItemAt(tree, {0, 1});
        QCOMPARE(station.Name, QStringLiteral("РЫБАЦКОЕ"));
        QVERIFY(!station.Description.isEmpty());
        tree.clear();
    }
    if (Load(QStringLiteral("gpxpy_unicode_with_bom_noencoding.gpx"), tree).status ==
        TParseStatus::Ok) {
        // There is no byte for "ő" in Windows-1252, so the name would come out garbled if the
        // loader fell back to that encoding.
        QCOMPARE(ItemAt(tree, {0, 0}).Name, QStringLiteral("bom noencoding ő"));
        tree.clear();
    }
    if (Load(QStringLiteral("togeojson_garmin_extensions.gpx"), tree).status == TParseStatus::Ok) {
        QCOMPARE(ItemAt(tree, {0, 0}).Description, QStringLiteral("waypoint description"));
        QCOMPARE(Clock(ItemAt(tree, {0, 0}).Time.TimeWhen),
                 QStringLiteral("2007-11-25T17:58:00.000 60"));
        // Two waypoints and the route come first, which puts the track at row 3; then follow its
        // first segment and first point. The point's own name in the file is not used.
        QCOMPARE(ItemAt(tree, {0, 3, 0, 0}).Name, QStringLiteral("Point 1"));
        QCOMPARE(ItemAt(tree, {0, 3, 0, 0}).Point, (TCoord{"14", "15", "16"}));
        tree.clear();
    }
}

int RunGpxCorpusTests(int argc, char** argv) {
    TestGpxCorpus t;
    // qExec() returns the number of failed tests, which main() adds to those of the other classes.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_gpx_corpus.moc"
