/*
 * Builds small trees that mix points on and off the globe, runs the add functions over them and
 * checks what reaches the waypoint list and what is reported instead. TGlobeTree supplies the
 * shared tree; its creation order fixes the order of names in the expected lists and messages. The
 * data-driven tests choose the add function by an operation string, and the last branch of each
 * chain takes what the others don't name. Results are judged by the counts and messages in
 * TAddResult, by the names in the list and, in two tests, by a Shadow that follows the list's
 * announcements.
 */
#include "tst_waypoints.h"

#include "kml_fixture.h"
#include "list_test_util.h"
#include "waypoints/waypoint_add.h"

#include <QTest>

using namespace fixture;

namespace {

// A path whose points 2 and 4 (of 5) lie off the globe: latitude 100 (a pause marker) and a
// longitude that is not a number.
TKmlNode* pathWithGaps(TKmlTree& tree, TKmlNode* parent, bool ownName = false) {
    // The item's name is fixed text, so it stays "Path (5 points)" in the tree although only three
    // of the five can be added.
    auto it = item(TKind::KndRoutePoints, QStringLiteral("Path (5 points)"));
    it->DataSet = std::make_shared<TDataSet>();
    TPointList& points = it->DataSet->Points;
    const char* lats[] = {"46.1", "100", "46.3", "46.4", "46.5"};
    const char* lons[] = {"7.1", "7.2", "7.3", "1.2.3", "7.5"};
    for (int i = 0; i < 5; ++i)
        points.append(QLatin1StringView(lats[i]), QLatin1StringView(lons[i]),
                      QLatin1StringView("0"));
    // Index 4 is the fifth point, which lies on the globe, so "Summit" has to turn up in the list
    // and not in the message.
    if (ownName)
        points.setName(4, QStringLiteral("Summit"));
    // Copied before the call because the same call moves the item away, and the order in which
    // arguments are evaluated is not fixed.
    const QString text = it->Name;
    return tree.addNode(parent, text, TNodeImage::Path, std::move(it));
}

// The tree's pre-order is Hut, Pause, Nowhere, the folder's path, then the track's path. Left out
// of it are Pause, Nowhere and two points of each path, six in all. A node added or moved here
// changes the counts and texts in both data tables.
struct TGlobeTree {
    TKmlTree tree;
    TKmlNode* doc = nullptr;
    TKmlNode* folderNode = nullptr;
    TKmlNode* offPoint = nullptr;
    TKmlNode* pathNode = nullptr;
    TKmlNode* trackNode = nullptr;
    TGlobeTree() {
        doc = tree.addNode(nullptr, "doc", TNodeImage::Document, item(TKind::KndDocument, "doc"));
        folderNode = folder(tree, doc, "F");
        point(tree, folderNode, "Hut", "46.5", "7.25", "1200");
        offPoint = point(tree, folderNode, "Pause", "100", "13.5", "0");
        // Empty coordinates count as off the globe too; the message shows them as "(?, ?)".
        point(tree, folderNode, "Nowhere", "", "", "0");
        pathNode = pathWithGaps(tree, folderNode);
        trackNode = track(tree, doc, "T");
        // The track gets a path with the same point names as the folder's, so an add of the whole
        // tree has to make the second set unique.
        TKmlNode* member1 = pathWithGaps(tree, trackNode);
        member(trackNode, member1);
    }
};

QStringList namesOf(const TWaypointList& list) {
    return listtest::names(list);
}

} // namespace

// The operations run once into an empty list and once after a waypoint, since an add may treat an
// empty list differently. Points added plus points left out give the points the operation looks
// at: for the folder 1 + 2, for a path 3 + 2, for the whole tree 7 + 6.
void TestWaypoints::offGlobePointsAreLeftOut_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("listEmpty");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<int>("leftOut");
    const QStringList path{"Point 1", "Point 3", "Point 5"};
    // A folder adds its direct children: the placemarks, not the path in it.
    const QStringList folderPoints{"Hut"};
    // The second path meets the names of the first, hence "Point 1 (1)". The numbers 1, 3 and 5
    // are places in the path; points left out don't close the gap.
    const QStringList all{"Hut",         "Point 1",     "Point 3",    "Point 5",
                          "Point 1 (1)", "Point 3 (1)", "Point 5 (1)"};
    for (const bool empty : {true, false}) {
        const char* suffix = empty ? " into an empty list" : " after a waypoint";
        QTest::addRow("point off the globe%s", suffix) << "point" << empty << QStringList{} << 1;
        QTest::addRow("folder%s", suffix) << "folder" << empty << folderPoints << 2;
        QTest::addRow("segment%s", suffix) << "segment" << empty << path << 2;
        QTest::addRow("track%s", suffix) << "track" << empty << path << 2;
        QTest::addRow("path point off the globe%s", suffix)
            << "path point" << empty << QStringList{} << 1;
        // The drop rows repeat the folder and track rows through AddDroppedItem, which has to give
        // the same names and counts.
        QTest::addRow("drop of a folder%s", suffix) << "drop folder" << empty << folderPoints << 2;
        QTest::addRow("drop of a track%s", suffix) << "drop track" << empty << path << 2;
        QTest::addRow("whole tree%s", suffix) << "all" << empty << all << 6;
    }
}

// Every add leaves out the points without a place on the globe, names them in one message,
// and announces to the list's observers exactly the waypoints it adds.
void TestWaypoints::offGlobePointsAreLeftOut() {
    QFETCH(QString, operation);
    QFETCH(bool, listEmpty);
    QFETCH(QStringList, added);
    QFETCH(int, leftOut);
    TGlobeTree g;
    TWaypointList list;
    if (!listEmpty)
        list.append(listtest::wpt(QStringLiteral("First")));
    // Created after "First" is in the list, so what it follows from here on is the add alone.
    listtest::Shadow shadow(list);
    // Child 1 is the second point, latitude 100. The text is compared first so that a change in
    // the numbering of children shows up here and not as a puzzling failure below.
    const TKmlNodeRef pathPoint2 = g.tree.child(TKmlNodeRef{g.pathNode}, 1);
    QCOMPARE(g.tree.text(pathPoint2), QStringLiteral("Point 2"));
    TAddResult r;
    if (operation == u"point")
        r = AddPointNode(list, g.tree, TKmlNodeRef{g.offPoint});
    else if (operation == u"folder")
        r = AddFolderPoints(list, g.tree, TKmlNodeRef{g.folderNode});
    else if (operation == u"segment")
        r = AddFolderPoints(list, g.tree, TKmlNodeRef{g.pathNode});
    else if (operation == u"track")
        r = AddTrackPoints(list, g.tree, TKmlNodeRef{g.trackNode});
    else if (operation == u"path point")
        r = AddDroppedItem(list, g.tree, pathPoint2);
    else if (operation == u"drop folder")
        r = AddDroppedItem(list, g.tree, TKmlNodeRef{g.folderNode});
    else if (operation == u"drop track")
        r = AddDroppedItem(list, g.tree, TKmlNodeRef{g.trackNode});
    else
        r = AddAllTreePoints(list, g.tree);
    QCOMPARE(r.added, qsizetype(added.size()));
    QCOMPARE(r.offGlobe, qsizetype(leftOut));
    // The ordinary message stays unset even where nothing was added, as in the "point" rows: the
    // off-globe message already gives the reason.
    QVERIFY(!r.message);
    QVERIFY(r.offGlobeMessage);
    // Only the start is compared, with its singular and plural forms; the names that follow are
    // the subject of offGlobeMessages.
    QVERIFY(r.offGlobeMessage->text.startsWith(
        leftOut == 1
            ? QStringLiteral("1 point lies off the globe and was left out: ")
            : QStringLiteral("%1 points lie off the globe and were left out: ").arg(leftOut)));
    QCOMPARE(namesOf(list), (listEmpty ? QStringList{} : QStringList{"First"}) + added);
    QVERIFY(shadow.matches());
    // The tree keeps the points as the file has them.
    QCOMPARE(g.tree.item(pathPoint2).Point.Lat, QStringLiteral("100"));
}

// Each left-out point is named with its latitude and longitude as the file has them. Three are
// named at most in these rows: the whole tree leaves out six, and the text ends in "..." after the
// third.
void TestWaypoints::offGlobeMessages_data() {
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    QTest::newRow("one placemark")
        << "point"
        << "1 point lies off the globe and was left out: Pause (100, 13.5)";
    QTest::newRow("a folder's")
        << "folder"
        << "2 points lie off the globe and were left out: Pause (100, 13.5); Nowhere (?, ?)";
    QTest::newRow("a whole tree's, the first three named")
        << "all"
        << "6 points lie off the globe and were left out: Pause (100, 13.5); Nowhere (?, ?); "
           "Point 2 (100, 7.2); ...";
    // Point 4 has a usable latitude, 46.4, and is left out for its longitude alone: one bad
    // coordinate is enough.
    QTest::newRow("a path's, with its own name")
        << "own names"
        << "2 points lie off the globe and were left out: Point 2 (100, 7.2); Point 4 (46.4, "
           "1.2.3)";
}

void TestWaypoints::offGlobeMessages() {
    QFETCH(QString, operation);
    QFETCH(QString, text);
    TGlobeTree g;
    TWaypointList list;
    TAddResult r;
    if (operation == u"point") {
        r = AddPointNode(list, g.tree, TKmlNodeRef{g.offPoint});
    } else if (operation == u"folder") {
        r = AddFolderPoints(list, g.tree, TKmlNodeRef{g.folderNode});
    } else if (operation == u"all") {
        r = AddAllTreePoints(list, g.tree);
    } else {
        // Hung under the document, beside the shared folder and track, so the points already in
        // the tree play no part in this add.
        TKmlNode* named = pathWithGaps(g.tree, g.doc, true);
        r = AddFolderPoints(list, g.tree, TKmlNodeRef{named});
        // The inner parentheses keep the commas of the braced list from splitting the macro's
        // arguments.
        QCOMPARE(namesOf(list), (QStringList{"Point 1", "Point 3", "Summit"}));
    }
    QVERIFY(r.offGlobeMessage);
    QCOMPARE(r.offGlobeMessage->text, text);
    QCOMPARE(r.offGlobeMessage->severity, TMessageSeverity::Information);
    QCOMPARE(r.offGlobeMessage->buttons, TMessageButtons::Ok);
}

// A folder whose every point is off the globe adds nothing and says why, not that it has no
// waypoints; a folder of points on the globe says nothing of the globe.
void TestWaypoints::offGlobeOnlyAndNone() {
    TKmlTree tree;
    TKmlNode* f = folder(tree, nullptr, "F");
    // Both points lie five degrees beyond a pole, one on each side, so the lower and the upper
    // limit of the latitude are tested.
    point(tree, f, "A", "95", "0", "0");
    point(tree, f, "B", "-95", "0", "0");
    TWaypointList list;
    listtest::Shadow shadow(list);
    TAddResult r = AddFolderPoints(list, tree, TKmlNodeRef{f});
    QCOMPARE(r.added, 0);
    QCOMPARE(r.offGlobe, 2);
    QVERIFY(!r.message);
    QVERIFY(r.offGlobeMessage);
    QVERIFY(list.isEmpty());
    // An add that yields nothing must not announce anything that would make an observer's copy
    // differ from the empty list.
    QVERIFY(shadow.matches());
    TKmlNode* g = folder(tree, nullptr, "G");
    // The limits themselves belong to the globe: latitude 90 and longitude -180 are added.
    point(tree, g, "C", "90", "-180", "0");
    r = AddFolderPoints(list, tree, TKmlNodeRef{g});
    QCOMPARE(r.added, 1);
    QCOMPARE(r.offGlobe, 0);
    QVERIFY(!r.offGlobeMessage);
}
