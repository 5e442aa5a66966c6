/*
 * Checks how points get from a KML tree into a waypoint list: by folder, path, track, single
 * point, drop, whole tree and everything below a node. The tests build a tree with the fixture
 * helpers, call one of the add functions and compare the returned counts and message with the
 * list's names, coordinates and flags. Names matter in nearly all of them, because a clash is
 * resolved by a suffix that depends on what the list already holds and on the order of adding.
 * Tests with a _data partner run once for each of its rows. The add functions with the widest
 * reach are compared with a plain walk that adds the same points one at a time.
 */
#include "tst_waypoints.h"

#include "kml_fixture.h"
#include "list_test_util.h"
#include "waypoints/waypoint_add.h"

#include <QLocale>
#include <QTest>

#include <map>

using namespace fixture;

namespace {

// Reads the names row by row, so comparisons check the order as well as the names.
QStringList names(const TWaypointList& list) {
    QStringList out;
    for (qsizetype r = 0; r < list.count(); ++r)
        out << list.name(r);
    return out;
}

// Wraps a stored node. Path points and detail lines have no TKmlNode in these tests and are
// reached through tree.child instead.
TKmlNodeRef ref(const TKmlNode* node) {
    return TKmlNodeRef{node};
}

} // namespace

// The folder holds three point placemarks, a subfolder with a point and a path of three. Only the
// placemarks directly in it may be added, so "Hidden" and the path's points must be missing from
// the list.
void TestWaypoints::folderAddsDirectPointChildrenOnly() {
    TKmlTree tree;
    TKmlNode* doc =
        tree.addNode(nullptr, "doc.kml", TNodeImage::Document, item(TKind::KndDocument, "doc"));
    TKmlNode* f = folder(tree, doc, "Alps");
    point(tree, f, "Start", "46.5", "7.25", "1200.4");
    TKmlNode* sub = folder(tree, f, "Deeper");
    point(tree, sub, "Hidden", "1", "2", "3");
    path(tree, f, 3);
    // A point item without a name is added under its tree text.
    TKmlNode* unnamed = point(tree, f, "", "46.51", "7.27", "1315.6", "Point");
    // With the item's name gone, the tree text "Point" is the only name left to take.
    unnamed->item->Name.clear();
    // The same name as the first placemark: the list has to store it as "Start (1)", while the
    // first keeps its name.
    point(tree, f, "Start", "46.6", "7.3", "0");

    TWaypointList list;
    const TAddResult r = AddFolderPoints(list, tree, ref(f));
    QCOMPARE(r.added, 3);
    QVERIFY(!r.message);
    QVERIFY(!r.waitNotice);
    QCOMPARE(names(list), (QStringList{"Start", "Point", "Start (1)"}));
    // Coordinates and elevation are compared as text: "1315.6" arrives unrounded. A placemark
    // comes in with type 0, an empty radius and no distance.
    const TWpt w = list.at(1);
    QCOMPARE(w.Lat, QStringLiteral("46.51"));
    QCOMPARE(w.Lon, QStringLiteral("7.27"));
    QCOMPARE(w.Ele, QStringLiteral("1315.6"));
    QCOMPARE(w.PointType, qint16(0));
    QVERIFY(w.Radius.isEmpty());
    QCOMPARE(w.Dist, 0.0f);

    // A path's points are its children: "Add all Waypoints on this Segment".
    TKmlNode* p = path(tree, doc, 2);
    // Three rows are there already, so the path's points become rows 3 and 4. The fixture gives
    // point 2 the latitude 46.2 and the elevation 2, which the checks on row 4 rely on.
    QCOMPARE(AddFolderPoints(list, tree, ref(p)).added, 2);
    QCOMPARE(list.name(3), QStringLiteral("Point 1"));
    QCOMPARE(list.at(4).Lat, QStringLiteral("46.2"));
    QCOMPARE(list.at(4).Ele, QStringLiteral("2"));
}

// A point one level deeper doesn't count for the folder, so the add reports that there are none.
// The list starts with one waypoint to show that a failed add leaves it alone.
void TestWaypoints::folderWithoutPointsGivesMessage() {
    TKmlTree tree;
    TKmlNode* f = folder(tree, nullptr, "Only sub");
    TKmlNode* sub = folder(tree, f, "Sub");
    point(tree, sub, "P", "1", "2", "3");
    TWaypointList list;
    list.append(TWpt{});
    const TAddResult r = AddFolderPoints(list, tree, ref(f));
    QCOMPARE(r.added, 0);
    QVERIFY(r.message);
    QCOMPARE(*r.message,
             (TMessage{.text = "The folder \"Only sub\" does not have waypoints, cannot continue.",
                       .extra = {},
                       .severity = TMessageSeverity::Information,
                       .buttons = TMessageButtons::Ok,
                       .caption = "Trailbeam"}));
    QCOMPARE(list.count(), 1);
}

// Both sides of the limit: 300 points pass without a notice, 301 bring one.
void TestWaypoints::waitNoticeAbove300_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("notice");
    QTest::newRow("300") << 300 << false;
    QTest::newRow("301") << 301 << true;
}

void TestWaypoints::waitNoticeAbove300() {
    QFETCH(int, points);
    QFETCH(bool, notice);
    TKmlTree tree;
    TKmlNode* f = folder(tree, nullptr, "F");
    // Equal names on purpose: each point after the first needs a suffix, which makes the last name
    // a check on the numbering of a long add.
    for (int i = 0; i < points; ++i)
        point(tree, f, "P", "1", "2", "3");
    TWaypointList list;
    // -1 stands for "never called", a value count() can't give. A callback that came after the
    // adding would record the number of points instead of 0.
    qsizetype countWhenNoticed = -1;
    const TAddResult r =
        AddFolderPoints(list, tree, ref(f), [&] { countWhenNoticed = list.count(); });
    QCOMPARE(r.waitNotice, notice);
    QCOMPARE(countWhenNoticed, notice ? 0 : -1); // told before anything is added
    QCOMPARE(list.count(), points);
    // The first point stays "P" and the second becomes "P (1)", so the last of 300 is "P (299)".
    QCOMPARE(list.name(points - 1), QStringLiteral("P (%1)").arg(points - 1));
}

// The track's members are a path, a point and another path. The three points of each path are
// added in member order, and the point "Summit" between them is passed over.
void TestWaypoints::trackAddsPathMembers() {
    TKmlTree tree;
    TKmlNode* t = track(tree, nullptr, "Tour");
    TKmlNode* p1 = path(tree, t, 3);
    TKmlNode* pt = point(tree, t, "Summit", "1", "2", "3");
    TKmlNode* p2 = path(tree, t, 3);
    member(t, p1);
    member(t, pt);
    member(t, p2);
    TWaypointList list;
    const TAddResult r = AddTrackPoints(list, tree, ref(t));
    QCOMPARE(r.added, 6);
    QVERIFY(!r.message);
    QCOMPARE(names(list), (QStringList{"Point 1", "Point 2", "Point 3", "Point 1 (1)",
                                       "Point 2 (1)", "Point 3 (1)"}));
    // Row 5 is the third point of the second path: the suffix in its name must not come with
    // coordinates of another point.
    QCOMPARE(list.at(5).Lon, QStringLiteral("7.3"));
}

// Goes through lookup, rename, removal, a second add and clear, since each of them depends on the
// names of the first add being known to the list.
void TestWaypoints::namesOfAPathIntoAnEmptyListStayUnique() {
    // A path added to an empty list is stored without looking its names up; every later
    // operation must still see them.
    TKmlTree tree;
    TKmlNode* p = path(tree, nullptr, 4);
    TWaypointList list;
    QCOMPARE(AddFolderPoints(list, tree, ref(p)).added, 4);
    // Names are compared without regard to case, so "POINT 3" finds "Point 3".
    QVERIFY(list.containsName(QStringLiteral("POINT 3")));
    // Row 0 was "Point 1". Its new name differs from "Point 2" in row 1 by case only, so it gets a
    // suffix, and "Point 1" becomes free.
    QCOMPARE(list.rename(0, QStringLiteral("point 2")), QStringLiteral("point 2 (1)"));
    // Once row 1 is gone, "Point 2" has to be free again although "point 2 (1)" stays; "Point 4"
    // is still taken.
    list.removeAt(1); // "Point 2"
    QCOMPARE(list.MakeUniqueName(QStringLiteral("Point 2")), QStringLiteral("Point 2"));
    QCOMPARE(list.MakeUniqueName(QStringLiteral("Point 4")), QStringLiteral("Point 4 (1)"));
    // Of the four names added again, "Point 1" and "Point 2" are free and go in as they are, while
    // "Point 3" and "Point 4" get a suffix.
    QCOMPARE(AddFolderPoints(list, tree, ref(p)).added, 4);
    QCOMPARE(names(list), (QStringList{"point 2 (1)", "Point 3", "Point 4", "Point 1", "Point 2",
                                       "Point 3 (1)", "Point 4 (1)"}));
    // Clearing has to forget the names too, or the path's points would come back with suffixes.
    // After the add they must be known again, as the last check shows.
    list.clear();
    QCOMPARE(AddFolderPoints(list, tree, ref(p)).added, 4);
    QCOMPARE(list.MakeUniqueName(QStringLiteral("point 1")), QStringLiteral("point 1 (1)"));
}

void TestWaypoints::pathPointsWithOwnNamesAndTexts() {
    // Points of a GPS route carry names of their own; a recorded track may carry any text.
    TKmlTree tree;
    TKmlNode* p = path(tree, nullptr, 3);
    // A reference to the points the tree's item holds, so the changes below are what the add
    // reads.
    TPointList& points = p->item->DataSet->Points;
    // Two points named "Hut" with an unnamed one between them: the second becomes "Hut (1)" in the
    // list, and the unnamed ones keep the number of their place, "Point 2" and "Point 4".
    points.setName(0, QStringLiteral("Hut"));
    points.setName(2, QStringLiteral("Hut"));
    // The elevation is an Arabic-Indic digit, outside Latin-1: texts that aren't plain numbers
    // have to reach the list unchanged.
    points.append(TCoord{"46.4", "7.4", QStringLiteral("\u0661")});
    TWaypointList list;
    QCOMPARE(AddFolderPoints(list, tree, ref(p)).added, 4);
    QCOMPARE(names(list), (QStringList{"Hut", "Point 2", "Hut (1)", "Point 4"}));
    QCOMPARE(tree.text(tree.child(ref(p), 0)), QStringLiteral("Hut"));
    QCOMPARE(list.at(3).Ele, QStringLiteral("\u0661"));
    QCOMPARE(list.at(1).Lat, QStringLiteral("46.2"));

    // The whole-tree add has to give the same names as the add of the path itself.
    TWaypointList all;
    AddAllTreePoints(all, tree);
    QCOMPARE(names(all), names(list));
}

// A route file's alarm points come into the list as alarm points with their radius, by
// every add command; the other points stay plain waypoints.
void TestWaypoints::alarmPointsKeepTypeAndRadius() {
    // Of the three points the first is an alarm point with a radius, the second is plain and the
    // third is an alarm point without a radius. That way a type or radius carried over to the next
    // point would be noticed.
    TKmlTree tree;
    TKmlNode* t = track(tree, nullptr, "Route");
    TKmlNode* p = path(tree, t, 3);
    member(t, p);
    TPointList& points = p->item->DataSet->Points;
    points.setName(0, QStringLiteral("Hut"));
    points.setPointType(0, 1, QStringLiteral("250"));
    points.setPointType(2, 1);
    // Checks three rows in a block, starting at first. It expects the name "Hut" without a suffix,
    // so it suits only the first add into a list.
    const auto check = [](const TWaypointList& list, qsizetype first) {
        QCOMPARE(list.at(first).Name, QStringLiteral("Hut"));
        QCOMPARE(list.at(first).PointType, qint16(1));
        QCOMPARE(list.at(first).Radius, QStringLiteral("250"));
        QCOMPARE(list.at(first).Lat, QStringLiteral("46.1"));
        QCOMPARE(list.at(first + 1).PointType, qint16(0));
        QCOMPARE(list.at(first + 1).Name, QStringLiteral("Point 2"));
        QCOMPARE(list.at(first + 2).PointType, qint16(1));
        QVERIFY(list.at(first + 2).Radius.isEmpty());
    };
    TWaypointList list;
    QCOMPARE(AddFolderPoints(list, tree, ref(p)).added, 3);
    check(list, 0);
    // The same points again, now through the track: they start at row 3, and "Hut" has become "Hut
    // (1)". That is why name and type are compared here without the helper.
    QCOMPARE(AddTrackPoints(list, tree, ref(t)).added, 3);
    QCOMPARE(list.at(3).Name, QStringLiteral("Hut (1)"));
    QCOMPARE(list.at(3).PointType, qint16(1));
    TWaypointList all;
    AddAllTreePoints(all, tree);
    check(all, 0);
    TWaypointList single;
    // Children 0 to 2 of the path are its points, added here one command at a time.
    for (int i = 0; i < 3; ++i)
        AddPointNode(single, tree, tree.child(ref(p), i));
    check(single, 0);
}

// A track whose members are all points has nothing for AddTrackPoints, which reports that and
// leaves the list empty. The same points can still be added as children of the track node.
void TestWaypoints::trackOfPointMembersGivesMessage() {
    TKmlTree tree;
    TKmlNode* t = track(tree, nullptr, "Peaks");
    member(t, point(tree, t, "A", "1", "2", "3"));
    member(t, point(tree, t, "B", "4", "5", "6"));
    TWaypointList list;
    const TAddResult r = AddTrackPoints(list, tree, ref(t));
    QCOMPARE(r.added, 0);
    QVERIFY(r.message);
    QCOMPARE(r.message->caption, QStringLiteral("Trailbeam"));
    QCOMPARE(r.message->text,
             QStringLiteral("The track \"Peaks\" does not have waypoints, cannot continue."));
    QVERIFY(list.isEmpty());
    // "Add all Waypoints" on one of them: the point children of the track node.
    const TKmlNodeRef a = tree.child(ref(t), 0);
    // The parent of "A" is the track node. AddFolderPoints takes direct point children, whatever
    // kind of node holds them.
    QCOMPARE(AddFolderPoints(list, tree, tree.parent(a)).added, 2);
    QCOMPARE(names(list), (QStringList{"A", "B"}));
}

void TestWaypoints::singlePoints() {
    TKmlTree tree;
    TKmlNode* p = path(tree, nullptr, 3);
    TKmlNode* pt = point(tree, nullptr, "Hut", "46.5", "7.25", "1200");
    TWaypointList list;
    // The same placemark may be added again and again; each copy gets the next free suffix.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(AddPointNode(list, tree, ref(pt)).added, 1);
    // Derived nodes are made from the path's data and have no stored node of their own, yet they
    // are added like a placemark.
    const TKmlNodeRef second = tree.child(ref(p), 1); // a path point: derived node
    QCOMPARE(AddPointNode(list, tree, second).added, 1);
    QCOMPARE(names(list), (QStringList{"Hut", "Hut (1)", "Hut (2)", "Point 2"}));
    QCOMPARE(list.at(3).Lat, QStringLiteral("46.2"));
    // A detail line carries no item.
    QCOMPARE(AddPointNode(list, tree, tree.child(second, 0)).added, 0);
    // An empty reference is allowed and adds nothing.
    QCOMPARE(AddPointNode(list, tree, TKmlNodeRef{}).added, 0);
    QCOMPARE(list.count(), 4);
}

// Being accepted and adding something are separate: the four rows with empty containers are
// accepted, add nothing and explain why. Nodes that aren't accepted add nothing and give no
// message.
void TestWaypoints::drops_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("added");
    QTest::addColumn<QString>("text"); // of the message, empty for none

    QTest::newRow("document") << "document" << false << 0 << "";
    QTest::newRow("overlay") << "overlay" << false << 0 << "";
    QTest::newRow("detail line") << "detail" << false << 0 << "";
    QTest::newRow("point") << "point" << true << 1 << "";
    QTest::newRow("path point") << "pathpoint" << true << 1 << "";
    QTest::newRow("folder") << "folder" << true << 1 << "";
    QTest::newRow("path") << "path" << true << 2 << "";
    QTest::newRow("track") << "track" << true << 2 << "";
    // Two wordings for a folder without points: one with no children gets the short text, one that
    // holds only another folder gets the text of the folder command.
    QTest::newRow("empty folder") << "emptyfolder" << true << 0
                                  << "Folder \"Empty\" does not have waypoints.";
    QTest::newRow("folder of folders")
        << "folderoffolders" << true << 0
        << "The folder \"Outer\" does not have waypoints, cannot continue.";
    // An empty path is called "Track" in the message and named by its tree text, count included.
    QTest::newRow("empty path") << "emptypath" << true << 0
                                << "Track \"Path (0 points)\" does not have waypoints.";
    QTest::newRow("empty track") << "emptytrack" << true << 0
                                 << "Track \"Lonely\" does not have waypoints.";
}

void TestWaypoints::drops() {
    QFETCH(QString, which);
    QFETCH(bool, accepted);
    QFETCH(int, added);
    QFETCH(QString, text);

    TKmlTree tree;
    // Nodes are kept by the key used in the data table. at() throws for a key that isn't here, so
    // a new row needs an entry of its own.
    std::map<QString, TKmlNodeRef> nodes;
    TKmlNode* doc =
        tree.addNode(nullptr, "doc", TNodeImage::Document, item(TKind::KndDocument, "doc"));
    nodes["document"] = ref(doc);
    nodes["overlay"] = ref(tree.addNode(doc, "noname (GroundOverlay)", TNodeImage::Overlay,
                                        item(TKind::KndNotsupported, "noname (GroundOverlay)")));
    TKmlNode* f = folder(tree, doc, "F");
    TKmlNode* pt = point(tree, f, "P", "1", "2", "3");
    nodes["folder"] = ref(f);
    nodes["point"] = ref(pt);
    // The first child of a placemark is one of its detail lines, a node without an item.
    nodes["detail"] = tree.child(ref(pt), 0);
    TKmlNode* p = path(tree, doc, 2);
    nodes["path"] = ref(p);
    nodes["pathpoint"] = tree.child(ref(p), 0);
    TKmlNode* t = track(tree, doc, "T");
    // One path of two points as the only member, which gives the two waypoints the "track" row
    // expects.
    member(t, path(tree, t, 2));
    nodes["track"] = ref(t);
    nodes["emptyfolder"] = ref(folder(tree, doc, "Empty"));
    TKmlNode* outer = folder(tree, doc, "Outer");
    folder(tree, outer, "Inner");
    nodes["folderoffolders"] = ref(outer);
    nodes["emptypath"] = ref(path(tree, doc, 0));
    nodes["emptytrack"] = ref(track(tree, doc, "Lonely"));

    const TKmlNodeRef node = nodes.at(which);
    // What the drop check says and what the drop does are tested on the same node. The drop is
    // carried out even where the check refuses it, and must then add nothing.
    QCOMPARE(CanDropKmlItem(tree, node), accepted);
    TWaypointList list;
    const TAddResult r = AddDroppedItem(list, tree, node);
    QCOMPARE(r.added, added);
    QCOMPARE(list.count(), added);
    QCOMPARE(r.message ? r.message->text : QString(), text);
    // The start of the text tells the two kinds of message apart. Those beginning with "The "
    // carry a caption and no extra line; the others have an empty caption and a second line of
    // advice.
    if (r.message && text.startsWith(QLatin1String("The "))) {
        QCOMPARE(r.message->caption, QStringLiteral("Trailbeam"));
        QVERIFY(r.message->extra.isEmpty());
    } else if (r.message) {
        QVERIFY(r.message->caption.isEmpty());
        QCOMPARE(r.message->extra, QStringLiteral("Please verify and try it again..."));
        QCOMPARE(r.message->severity, TMessageSeverity::Information);
        QCOMPARE(r.message->buttons, TMessageButtons::Ok);
    }
}

// The list holds its own copies: another file can replace the tree.
void TestWaypoints::listOutlivesTree() {
    // Lives outside the block below, so it is still in use after the first tree has been cleared
    // and destroyed.
    TWaypointList list;
    {
        TKmlTree tree;
        TKmlNode* f = folder(tree, nullptr, "F");
        point(tree, f, "Hut", "46.5", "7.25", "1200");
        // The path's two points go in first, then the folder adds its only direct placemark,
        // "Hut". This gives the order of the names compared at the end.
        AddDroppedItem(list, tree, ref(path(tree, f, 2)));
        AddFolderPoints(list, tree, ref(f));
        tree.clear();
    }
    TKmlTree other;
    // Added from a second tree, "HUT" must still clash with the "Hut" whose tree is gone.
    TKmlNode* pt = point(other, nullptr, "HUT", "1", "2", "3");
    AddPointNode(list, other, ref(pt));
    QCOMPARE(names(list), (QStringList{"Point 1", "Point 2", "Hut", "HUT (1)"}));
    QCOMPARE(list.at(1).Lon, QStringLiteral("7.2"));
}

// What trailbeam-convert adds from a whole file: every point node in pre-order, as the
// node-by-node walk over the tree's public navigation would add them.
void TestWaypoints::allTreePointsInPreOrder() {
    // Mixes the cases where the order is easy to get wrong: paths in a folder, in a track and at
    // the top level, and a path that has children of its own besides its points.
    TKmlTree tree;
    TKmlNode* doc =
        tree.addNode(nullptr, "doc", TNodeImage::Document, item(TKind::KndDocument, "doc"));
    TKmlNode* f = folder(tree, doc, "F");
    point(tree, f, "A", "1", "1", "1");
    path(tree, f, 2);
    TKmlNode* t = track(tree, f, "T");
    member(t, point(tree, t, "A", "2", "2", "2"));
    TKmlNode* odd = path(tree, t, 3);
    member(t, odd);
    point(tree, odd, "Inside a path", "3", "3", "3"); // stored children come first
    point(tree, folder(tree, odd, "Deeper"), "B", "4", "4", "4");
    point(tree, doc, "", "5", "5", "5", "Unnamed");
    path(tree, nullptr, 2);

    TWaypointList expected;
    // An empty reference stands for the level above the top nodes, so the walk covers the document
    // and the path beside it.
    std::vector<TKmlNodeRef> stack{TKmlNodeRef{}};
    while (!stack.empty()) {
        const TKmlNodeRef node = stack.back();
        stack.pop_back();
        if (tree.hasItem(node) &&
            (tree.kind(node) == TKind::KndPoint || tree.kind(node) == TKind::KndRtePoint))
            AddPointNode(expected, tree, node);
        // Children are pushed from last to first, so the first one is popped next and the walk
        // stays in pre-order.
        for (int row = tree.childCount(node) - 1; row >= 0; --row)
            stack.push_back(tree.child(node, row));
    }
    // Counted by hand as a check on the walk itself: 1 in the folder, 2 in its path, 1 in the
    // track, 5 in and below the odd path, 1 unnamed and 2 in the last path.
    QCOMPARE(expected.count(), 12);

    TWaypointList list;
    // The waypoint already there has an empty name, so it shifts the rows by one without affecting
    // the names of the points added.
    list.append(TWpt{}); // gathering from a second file
    const TAddResult r = AddAllTreePoints(list, tree);
    QCOMPARE(r.added, expected.count());
    QVERIFY(!r.message);
    QCOMPARE(list.count(), expected.count() + 1);
    for (qsizetype row = 0; row < expected.count(); ++row) {
        const TWpt a = list.at(row + 1), b = expected.at(row);
        QCOMPARE(a.Name, b.Name);
        QCOMPARE(a.Lat, b.Lat);
        QCOMPARE(a.Lon, b.Lon);
        QCOMPARE(a.Ele, b.Ele);
    }
    TWaypointList none;
    TKmlTree empty;
    QCOMPARE(AddAllTreePoints(none, empty).added, 0);
}

namespace {

// The point nodes below node (node included) in pre-order, each added by AddPointNode: what
// adding everything below it one command at a time gives.
void AddPointsOneByOne(TWaypointList& expected, const TKmlTree& tree, const TKmlNodeRef& below) {
    // An explicit stack in place of recursion. Children go on it in reverse, so they come off in
    // tree order, each node before what lies below it.
    std::vector<TKmlNodeRef> stack{below};
    while (!stack.empty()) {
        const TKmlNodeRef node = stack.back();
        stack.pop_back();
        if (tree.hasItem(node) && IsPointKind(tree.kind(node)))
            AddPointNode(expected, tree, node);
        for (int row = tree.childCount(node) - 1; row >= 0; --row)
            stack.push_back(tree.child(node, row));
    }
}

} // namespace

// "Add all Waypoints below this node": the points of every depth below a document or a
// folder, those of paths and multi-geometries too, and nothing outside it.
void TestWaypoints::pointsBelowANodeInPreOrder() {
    // Points lie at several depths: directly in the folder, two folders further down, in a path
    // there, in a track and beside the folder. "Not below" sits in a second top-level folder and
    // must not appear for any of the three start nodes.
    TKmlTree tree;
    TKmlNode* doc =
        tree.addNode(nullptr, "doc", TNodeImage::Document, item(TKind::KndDocument, "doc"));
    TKmlNode* f = folder(tree, doc, "F");
    point(tree, f, "A", "1", "1", "1");
    TKmlNode* deep = folder(tree, folder(tree, f, "G"), "H");
    point(tree, deep, "Deep", "6", "6", "6");
    path(tree, deep, 3);
    TKmlNode* t = track(tree, f, "T");
    member(t, point(tree, t, "B", "2", "2", "2"));
    member(t, path(tree, t, 2));
    point(tree, doc, "", "5", "5", "5", "Unnamed");
    TKmlNode* outside = folder(tree, nullptr, "Outside");
    point(tree, outside, "Not below", "7", "7", "7");

    // Each start node gets fresh lists, so suffixes come only from clashes among the points below
    // it.
    for (const TKmlNode* below : {doc, f, deep}) {
        TWaypointList expected;
        AddPointsOneByOne(expected, tree, ref(below));
        TWaypointList list;
        const TAddResult r = AddPointsBelow(list, tree, ref(below));
        QCOMPARE(r.added, expected.count());
        QCOMPARE(names(list), names(expected));
        for (qsizetype row = 0; row < expected.count(); ++row) {
            const TWpt a = list.at(row), b = expected.at(row);
            QCOMPARE(a.Lat, b.Lat);
            QCOMPARE(a.Lon, b.Lon);
            QCOMPARE(a.Ele, b.Ele);
        }
    }
    TWaypointList all;
    AddPointsBelow(all, tree, ref(doc));
    // Written out for the document as a check that doesn't depend on the walk. The track's path
    // comes after the deep one, so its points get the suffixes.
    QCOMPARE(names(all), (QStringList{"A", "Deep", "Point 1", "Point 2", "Point 3", "B",
                                      "Point 1 (1)", "Point 2 (1)", "Unnamed"}));
}

// Covers the singular and the plural text, the grouping of digits, and the two texts for nodes
// with nothing below them.
void TestWaypoints::pointsBelowSayHowMany() {
    TKmlTree tree;
    TKmlNode* doc =
        tree.addNode(nullptr, "Trip", TNodeImage::Document, item(TKind::KndDocument, "Trip"));
    TKmlNode* one = folder(tree, doc, "One");
    point(tree, one, "A", "1", "1", "1");
    TKmlNode* many = folder(tree, doc, "Many");
    // 1233 points here and one in "One" make 1234 below the document, enough for a grouping
    // separator and for the wait notice.
    path(tree, folder(tree, many, "Inner"), 1233);
    TKmlNode* empty = folder(tree, doc, "Empty");
    folder(tree, empty, "Emptier");
    TKmlTree bare;
    TKmlNode* nothing =
        bare.addNode(nullptr, "Bare", TNodeImage::Document, item(TKind::KndDocument, "Bare"));
    folder(bare, nothing, "Nothing");

    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The default locale belongs to the whole process. A failed check returns from the test at
    // once, so the old locale is put back by a destructor and not by a line at the end.
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};

    // Joins caption and text so one comparison covers both, and yields "none" where there is no
    // message.
    const auto messageOf = [](const TAddResult& r) {
        return r.message ? r.message->caption + u'|' + r.message->text : QStringLiteral("none");
    };
    TWaypointList list;
    bool noticed = false;
    TAddResult r = AddPointsBelow(list, tree, ref(one), [&] { noticed = true; });
    QCOMPARE(messageOf(r), QStringLiteral("Trailbeam|1 waypoint added from \"One\"."));
    QVERIFY(!noticed);
    // "A" is added a second time here. The count is of points added, so the clash of names doesn't
    // lower it.
    r = AddPointsBelow(list, tree, ref(doc), [&] { noticed = true; });
    QCOMPARE(r.added, 1234);
    // The count in the locale's digit grouping; the wait notice as for other long adds.
    QCOMPARE(messageOf(r), QStringLiteral("Trailbeam|1.234 waypoints added from \"Trip\"."));
    QVERIFY(noticed && r.waitNotice);
    QCOMPARE(r.message->severity, TMessageSeverity::Information);

    r = AddPointsBelow(list, tree, ref(empty));
    QCOMPARE(r.added, 0);
    QCOMPARE(messageOf(r), QStringLiteral("Trailbeam|The folder \"Empty\" does not have "
                                          "waypoints, cannot continue."));
    // The message names the kind of node it was started from, here a document and before it a
    // folder.
    r = AddPointsBelow(list, bare, ref(nothing));
    QCOMPARE(messageOf(r), QStringLiteral("Trailbeam|The document \"Bare\" does not have "
                                          "waypoints, cannot continue."));
    // 1 + 1234 from the first two adds; the two that found nothing left the list as it was.
    QCOMPARE(list.count(), 1235);
}

void TestWaypoints::countSiblings() {
    TKmlTree tree;
    TKmlNode* f = folder(tree, nullptr, "F");
    folder(tree, nullptr, "G");
    TKmlNode* pt = point(tree, f, "P", "1", "2", "3");
    path(tree, f, 4);
    // The nodes on a node's level: what the window counts (stored and derived nodes alike).
    const auto siblings = [&](const TKmlNodeRef& node) {
        // The parent's children include the node itself. For a top node the parent is an empty
        // reference, whose children are the top nodes.
        return tree.childCount(tree.parent(node));
    };
    QCOMPARE(tree.childCount(TKmlNodeRef{}), 2);
    QCOMPARE(siblings(ref(pt)), 2);
    QCOMPARE(siblings(tree.child(ref(pt), 1)), 3);               // detail lines
    // Child 1 of the folder is the path and child 2 of that its third point; all four points are
    // on its level.
    QCOMPARE(siblings(tree.child(tree.child(ref(f), 1), 2)), 4); // path points
    TWaypointList list;
    QCOMPARE(list.count(), 0);
    AddFolderPoints(list, tree, ref(f));
    QCOMPARE(list.count(), 1);
    // nodeCount isn't the number of waypoints: one waypoint already gives five.
    QCOMPARE(list.nodeCount(), 5);
}

// A drop between two waypoints puts its points there in their order, under the same unique
// names as an append; before the first row, at the end and beyond it alike.
void TestWaypoints::dropsInsertAtTheirRow_data() {
    // Row 3 equals the length of the list, so the loop covers each gap between waypoints as well
    // as both ends. The other two rows ask for the end by kAtEnd and by a row far past it, and
    // both must be announced as an insert at 3.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("path"); // the folder's two points, or a path of two
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("log");
    // The folder's "A" clashes with the "A" already in the list and gets its suffix wherever it is
    // dropped, even in front of that "A".
    const QStringList folderPoints{"P", "A (1)"};
    const QStringList pathPoints{"Point 1", "Point 2"};
    for (const bool path : {false, true}) {
        const QStringList added = path ? pathPoints : folderPoints;
        const char* what = path ? "path" : "folder";
        for (int row = 0; row <= 3; ++row) {
            QStringList expected{"A", "B", "C"};
            // The second name goes in one row after the first, which keeps their order: the folder
            // at row 1 gives A, P, A (1), B, C.
            for (int i = 0; i < 2; ++i)
                expected.insert(row + i, added[i]);
            QTest::addRow("%s at %d", what, row)
                << row << path << expected << QStringList{QStringLiteral("insert %1 2").arg(row)};
        }
        QTest::addRow("%s at the end", what)
            << int(kAtEnd) << path << (QStringList{"A", "B", "C"} + added)
            << QStringList{"insert 3 2"};
        QTest::addRow("%s beyond the end", what)
            << 99 << path << (QStringList{"A", "B", "C"} + added) << QStringList{"insert 3 2"};
    }
}

void TestWaypoints::dropsInsertAtTheirRow() {
    QFETCH(int, row);
    QFETCH(bool, path);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, log);
    TKmlTree tree;
    TKmlNode* f = folder(tree, nullptr, "F");
    point(tree, f, "P", "1", "2", "3");
    point(tree, f, "A", "4", "5", "6");
    // Qualified because the bool fetched above is called path as well and hides the helper.
    TKmlNode* p = fixture::path(tree, nullptr, 2);
    TWaypointList list;
    for (const char* n : {"A", "B", "C"})
        list.append(listtest::wpt(n));
    // Set up after A, B and C are in, so its log holds only what the drop announces: one insert of
    // two rows.
    listtest::Shadow shadow(list);
    const TAddResult r = AddDroppedItem(list, tree, ref(path ? p : f), {}, row);
    QCOMPARE(r.added, 2);
    // Any row outside 0 to 3 is brought to the end, and firstRow reports where the points really
    // went.
    QCOMPARE(r.firstRow, qsizetype(row < 0 || row > 3 ? 3 : row));
    QCOMPARE(names(list), expected);
    QCOMPARE(shadow.log, log);
    QVERIFY(shadow.matches());
    // The second point added must sit one row below the first with its own data: the path's Point
    // 2 at 46.2, or the folder's "A" at 4.
    QCOMPARE(list.at(r.firstRow + 1).Lat, path ? QStringLiteral("46.2") : QStringLiteral("4"));
    QCOMPARE(list.view(r.firstRow).Flags, path ? 0 : WptFromPlacemark);
    // After an insert in the middle, the list's answer for each name has to equal the one worked
    // out from the expected names alone.
    for (const QString& n : expected)
        QCOMPARE(list.MakeUniqueName(n), listtest::walkingUniqueName(expected, n));
}

// "Add all Waypoints below this node" dropped between two waypoints: everything below the
// node in one batch at that row, in tree order, named as an add at the end would name them
// in the list they join; point placemarks marked as such, path points not.
void TestWaypoints::pointsBelowInsertAtTheirRow_data() {
    // The row asked for and the row expected differ only for the last two entries, where both end
    // up behind the three waypoints.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("firstRow");
    for (int row = 0; row <= 3; ++row)
        QTest::addRow("at %d", row) << row << row;
    QTest::newRow("at the end") << int(kAtEnd) << 3;
    QTest::newRow("beyond the end") << 99 << 3;
}

void TestWaypoints::pointsBelowInsertAtTheirRow() {
    QFETCH(int, row);
    QFETCH(int, firstRow);
    TKmlTree tree;
    TKmlNode* doc =
        tree.addNode(nullptr, "doc", TNodeImage::Document, item(TKind::KndDocument, "doc"));
    TKmlNode* f = folder(tree, doc, "F");
    point(tree, f, "A", "1", "2", "3");
    // The path lies a level deeper than "A" and is added before "P", which follows folder F in the
    // tree.
    const TKmlNode* pathBelow = fixture::path(tree, folder(tree, f, "G"), 2);
    point(tree, doc, "P", "4", "5", "6");
    TWaypointList list;
    for (const char* n : {"A", "B", "C"})
        list.append(listtest::wpt(n));
    listtest::Shadow shadow(list);
    const TAddResult r = AddPointsBelow(list, tree, ref(doc), {}, row);
    QCOMPARE(r.added, 4);
    QCOMPARE(r.firstRow, qsizetype(firstRow));
    QStringList expected{"A", "B", "C"};
    const QStringList added{"A (1)", "Point 1", "Point 2", "P"};
    // Each name goes one row further than the one before. For row 1 this gives A, A (1), Point 1,
    // Point 2, P, B, C.
    for (int i = 0; i < added.size(); ++i)
        expected.insert(firstRow + i, added[i]);
    QCOMPARE(names(list), expected);
    // The four points come from three different nodes, yet observers must hear of one insert and
    // not of one per node.
    QCOMPARE(shadow.log, QStringList{QStringLiteral("insert %1 4").arg(firstRow)});
    QVERIFY(shadow.matches());
    // In tree order: "A" and "P" are placemarks, the two between them come from the path.
    const std::array<quint8, 4> flags{WptFromPlacemark, 0, 0, WptFromPlacemark};
    for (qsizetype i = 0; i < 4; ++i)
        QCOMPARE(list.view(firstRow + i).Flags, flags[size_t(i)]);
    QCOMPARE(list.at(firstRow + 2).Lat, QStringLiteral("46.2"));
    QCOMPARE(r.message->text, QStringLiteral("4 waypoints added from \"doc\"."));

    // A path point, below which there is nothing but itself, goes to the row too; a node
    // without an item adds nothing.
    const TKmlNodeRef pathNode = ref(pathBelow);
    TKmlNodeRef pathPoint;
    // Searches the children for the first path point instead of taking child 0, so it doesn't
    // depend on other children coming before the points.
    for (int i = 0; i < tree.childCount(pathNode) && !pathPoint.isValid(); ++i) {
        const TKmlNodeRef c = tree.child(pathNode, i);
        if (tree.hasItem(c) && tree.kind(c) == TKind::KndRtePoint)
            pathPoint = c;
    }
    QVERIFY(pathPoint.isValid() && !pathPoint.isStored());
    TWaypointList three;
    for (const char* n : {"A", "B", "C"})
        three.append(listtest::wpt(n));
    // Inserted into a list of its own, where "Point 1" is free and needs no suffix.
    const TAddResult one = AddPointsBelow(three, tree, pathPoint, {}, row);
    QCOMPARE(one.added, 1);
    QCOMPARE(one.firstRow, qsizetype(firstRow));
    QCOMPARE(three.name(firstRow), QStringLiteral("Point 1"));
    QCOMPARE(three.view(firstRow).Flags, quint8(0));
    const TAddResult none = AddPointsBelow(three, tree, TKmlNodeRef(), {}, row);
    QCOMPARE(none.added, 0);
    // The list has four rows by now, so the end is 4 and not 3. Rows 0 to 3 come back as asked;
    // kAtEnd and 99 both give 4, though nothing was inserted.
    QCOMPARE(none.firstRow, qsizetype(row >= 0 && row <= 4 ? row : 4));
    QCOMPARE(three.count(), 4);
}

// Supplies main for the whole TestWaypoints class, so its tests run without a GUI application
// object.
QTEST_GUILESS_MAIN(TestWaypoints)
