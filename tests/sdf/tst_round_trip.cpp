// Round trips through this program's own readers: an SDF file written, opened, every point
// added and saved again under the same name; GPX and KML files written and read back; and a
// route of the shared corpus through both.
#include "tst_sdf.h"
#include "waypoints/alarm_radius.h"

#include "core/iso8601.h"
#include "gpx/gpx_reader.h"
#include "kml/kml_parser.h"
#include "open/file_writers.h"
#include "open/open_file.h"
#include "sdf/gpx_writer.h"
#include "sdf/kml_writer.h"
#include "sdf/sdf_writer.h"
#include "sdf_read_back.h"
#include "sdfread/sdf_reader.h"
#include "waypoints/alarm_radius.h"
#include "waypoints/waypoint_add.h"
#include "writer_test_util.h"

#include <QBuffer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList rows(const TWaypointList& list) {
    QStringList out;
    for (qsizetype i = 0; i < list.count(); ++i) {
        const TWpt w = list.at(i);
        // An alarm point comes back with the radius a watch reads (FileAlarmRadius).
        const QString radius = w.PointType == 1 ? FileAlarmRadius(w.Radius) : w.Radius;
        out << QStringList{w.Name, w.Lat, w.Lon, w.Ele, QString::number(w.PointType), radius}.join(
            u'|');
    }
    return out;
}

QList<QByteArray> pointLines(const QByteArray& file) {
    return file.mid(file.indexOf("[POINTS]\r\n") + 10).split('\n');
}

// A route of unique names whose elevations are whole metres, and the same with fractions.
TWptList wholeMetreRoute() {
    return {MakeWpt("Start", "46.5", "7.25", "1200"),
            MakeWpt("A \"quoted\", name", "46.5012345", "7.2512", "1250", 1, "250"),
            MakeWpt(QString::fromUtf8("Zürich €"), "+46.51", "7.26", "1190", 1),
            MakeWpt("Hut", "46.52", "7.27", "-3")};
}

TWptList withFractions() {
    TWptList points = wholeMetreRoute();
    points[0].Ele = "1200.4";
    points[1].Ele = "1250.5";
    points[3].Ele = "-2.5";
    return points;
}

QByteArray writeSdfFile(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
                        const QString& path) {
    return WriteSdf(list, mode, start, path).ok() ? ReadFileBytes(path) : QByteArray("<failed>");
}

// The UTC times of a GPX or KML track as the SDF file's clock shows them, an hour east of UTC.
QStringList asSdfTimes(const TPointList& points) {
    QStringList out;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const TDateTimeZ t = points.time(i);
        out << (t.Exists && t.TimeZone == 0
                    ? DaysToDateTime(t.DateTime).addSecs(3600).toString(u"dd.MM.yy,HH:mm.ss")
                    : QStringLiteral("none"));
    }
    return out;
}

QByteArray sdfBytes(const TWaypointList& list, TSdfMode mode) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    WriteSdf(list, mode, WriterTestStart(), QStringLiteral("alps"), buffer);
    return buffer.data();
}

const TPointList& pathPoints(const TKmlNode* node) {
    return node->item->DataSet->Points;
}

} // namespace

void TestSdf::sdfRoundTrip_data() {
    QTest::addColumn<TWptList>("points");
    QTest::addColumn<TSdfMode>("mode");
    QTest::addColumn<bool>("wholeFile"); // else the point lines alone
    QTest::newRow("route, whole metres") << wholeMetreRoute() << TSdfMode::Route << true;
    QTest::newRow("track, whole metres") << wholeMetreRoute() << TSdfMode::Track << true;
    QTest::newRow("route, fractions") << withFractions() << TSdfMode::Route << false;
    QTest::newRow("track, fractions") << withFractions() << TSdfMode::Track << false;
}

// Written, opened, every point added to an empty list and saved again under the same name:
// the same bytes (a track given the same start, or the start its first point reads back with).
void TestSdf::sdfRoundTrip() {
    QFETCH(TWptList, points);
    QFETCH(TSdfMode, mode);
    QFETCH(bool, wholeFile);
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.sdf");
    TWaypointList list;
    FillList(list, points);
    const QDateTime start(QDate(2026, 6, 1), QTime(8, 0, 0, 250));
    const QByteArray first = writeSdfFile(list, mode, start, path);

    TWaypointList again;
    QCOMPARE(ReadSdfIntoList(first, again), QString());
    QCOMPARE(again.count(), list.count());
    if (mode == TSdfMode::Route) {
        QCOMPARE(again.at(1).Name, points[1].Name);
        QCOMPARE(again.at(1).PointType, qint16(1));
        QCOMPARE(again.at(1).Radius, QStringLiteral("250"));
        QCOMPARE(again.at(2).Radius, QStringLiteral("100")); // the radius the file states
    }
    const QByteArray second = writeSdfFile(again, mode, start, path);
    QCOMPARE(pointLines(second), pointLines(first));
    if (wholeFile)
        QCOMPARE(second, first);
    else
        QVERIFY(second != first); // the totals were summed from unrounded elevations

    if (mode == TSdfMode::Track) {
        // The start as the first point reads back: the same second, so the same file.
        TKmlTree tree;
        QCOMPARE(ReadSdf(first, tree, "x").status, TParseStatus::Ok);
        const TDateTimeZ t = pathPoints(tree.topLevel()[0]->children()[0].get()).time(0);
        const QDateTime clock = DaysToDateTime(t.DateTime);
        QCOMPARE(clock.time(), QTime(8, 0, 0));
        const QByteArray third =
            writeSdfFile(again, mode, QDateTime(clock.date(), clock.time()), path);
        QCOMPARE(pointLines(third), pointLines(first));
        if (wholeFile)
            QCOMPARE(third, first);
    }
}

void TestSdf::gpxReadsBack_data() {
    QTest::addColumn<TWptList>("points");
    QTest::addColumn<TSdfMode>("mode");
    QTest::newRow("route") << withFractions() << TSdfMode::Route;
    QTest::newRow("track") << withFractions() << TSdfMode::Track;
    QTest::newRow("markup in names") << TWptList{MakeWpt("<a> & \"b\"", "1", "2", "3", 1, "<5>"),
                                                 MakeWpt("c\td", "-1", "-2", "0")}
                                     << TSdfMode::Route;
}

// Opened by the GPX reader and added: the list it was written from (a track's points named
// "Point N" with the SDF track's times, as its SDF file has them).
void TestSdf::gpxReadsBack() {
    QFETCH(TWptList, points);
    QFETCH(TSdfMode, mode);
    TWaypointList list;
    FillList(list, points);
    const QByteArray file = WriteToMemory(TGpxWriter(), list, mode);
    TKmlLines lines;
    QCOMPARE(DecodeKmlBytes(file, lines), TLoadStatus::Ok);
    TKmlTree tree;
    QCOMPARE(ParseGpx(lines, tree, "x").status, TParseStatus::Ok);
    QCOMPARE(tree.topLevel()[0]->text, QStringLiteral("alps"));
    TWaypointList back;
    AddAllTreePoints(back, tree);
    if (mode == TSdfMode::Route) {
        QCOMPARE(rows(back), rows(list));
        return;
    }
    QCOMPARE(back.count(), list.count());
    for (qsizetype i = 0; i < list.count(); ++i) {
        QCOMPARE(back.at(i).Name, RtePointName(i + 1));
        QCOMPARE((QStringList{back.at(i).Lat, back.at(i).Lon, back.at(i).Ele}),
                 (QStringList{list.at(i).Lat, list.at(i).Lon, list.at(i).Ele}));
    }
    const TKmlNode* segment = tree.topLevel()[0]->children()[0]->children()[0].get();
    QCOMPARE(asSdfTimes(pathPoints(segment)), SdfTrackTimes(sdfBytes(list, mode)));
}

void TestSdf::kmlReadsBack() {
    TWaypointList list;
    FillList(list, withFractions());
    const TKmlWriter kml;
    {
        // The route: its line has every position, the folder every waypoint by name.
        const QByteArray file = WriteToMemory(kml, list, TSdfMode::Route);
        TKmlLines lines;
        QCOMPARE(DecodeKmlBytes(file, lines), TLoadStatus::Ok);
        TKmlTree tree;
        QCOMPARE(ParseKml(lines, tree).status, TParseStatus::Ok);
        const TKmlNode* document = tree.topLevel()[0].get();
        QCOMPARE(document->text, QStringLiteral("alps"));
        QCOMPARE(document->children().size(), size_t(2));
        const TKmlNode* line = document->children()[0].get();
        const TKmlNode* folder = document->children()[1].get();
        QCOMPARE(line->item->Kind, TKind::KndRoutePoints);
        QCOMPARE(folder->text, QStringLiteral("Waypoints"));
        TWaypointList fromLine, fromFolder;
        AddFolderPoints(fromLine, tree, TKmlNodeRef{line});
        AddFolderPoints(fromFolder, tree, TKmlNodeRef{folder});
        QStringList expected = rows(list);
        for (QString& r : expected)
            r = r.section(u'|', 0, 3) + QStringLiteral("|0|"); // KML keeps no types
        QCOMPARE(rows(fromFolder), expected);
        QCOMPARE(fromFolder.count(), fromLine.count());
        for (qsizetype i = 0; i < list.count(); ++i)
            QCOMPARE(rows(fromLine)[i].section(u'|', 1), expected[i].section(u'|', 1));
        QCOMPARE(folder->children()[2]->item->Description,
                 QStringLiteral("Alarm point, radius 100 m"));
    }
    {
        // The track: a gx:Track of every position with the SDF track's times.
        const QByteArray file = WriteToMemory(kml, list, TSdfMode::Track);
        TKmlLines lines;
        QCOMPARE(DecodeKmlBytes(file, lines), TLoadStatus::Ok);
        TKmlTree tree;
        QCOMPARE(ParseKml(lines, tree).status, TParseStatus::Ok);
        const TKmlNode* track = tree.topLevel()[0]->children()[0].get();
        QCOMPARE(track->item->Kind, TKind::KndRoutePoints);
        TWaypointList back;
        AddFolderPoints(back, tree, TKmlNodeRef{track});
        for (qsizetype i = 0; i < list.count(); ++i)
            QCOMPARE(rows(back)[i].section(u'|', 1, 3), rows(list)[i].section(u'|', 1, 3));
        QCOMPARE(asSdfTimes(pathPoints(track)), SdfTrackTimes(sdfBytes(list, TSdfMode::Track)));
    }
}

// A real route (gpx.py's test route of 55 named points) as GPX and as KML, read back.
void TestSdf::corpusRouteReadsBack() {
    const QString source = QStringLiteral(TRAILBEAM_CORPUS "/gpxpy_route.gpx");
    if (!QFileInfo::exists(source))
        QSKIP("the shared corpus is not there");
    TKmlTree tree;
    QVERIFY(OpenInputFile(source, tree).built());
    TWaypointList list;
    AddAllTreePoints(list, tree);
    QCOMPARE(list.count(), 55);
    QTemporaryDir dir;
    for (const QString& name : {QStringLiteral("route.gpx"), QStringLiteral("route.kml")}) {
        const QString path = dir.filePath(name);
        const bool gpx = name.endsWith(u".gpx");
        // The writer the save side picks for the name.
        QCOMPARE(SaveToFile(*WriterFor(SaveTypeOf(path)), list, TSdfMode::Route, path),
                 TSaveResult());
        TKmlTree back;
        QVERIFY(OpenInputFile(path, back).built());
        TWaypointList again;
        if (gpx)
            AddAllTreePoints(again, back);
        else // the folder of waypoints
            AddFolderPoints(again, back, TKmlNodeRef{back.topLevel()[0]->children()[1].get()});
        QCOMPARE(rows(again), rows(list));
    }
}
