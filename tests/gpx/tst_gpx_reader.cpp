// The GPX reader: what each element becomes in the tree, the results and their messages, the
// coordinates it takes, and the encodings of the text.
#include "gpx_test_util.h"

#include "core/iso8601.h"

#include <QTest>

namespace {

// For the documents written out by hand here, where the prefix or the encoding of the text is the
// point.
const QByteArray kGpx11Ns = "http://www.topografix.com/GPX/1/1";

// A point's three detail lines under path.
QStringList Details(const QString& path, const QString& lat, const QString& lon,
                    const QString& alt) {
    // Details("1.1", "46.5", "7.25", "1200") gives "1.1.1|8|-|Lat: 46.5", "1.1.2|8|-|Lon: 7.25"
    // and "1.1.3|9|-|Alt: 1200". The values are texts because the tree shows them as the file
    // wrote them.
    return {path + QStringLiteral(".1|8|-|Lat: ") + lat,
            path + QStringLiteral(".2|8|-|Lon: ") + lon,
            path + QStringLiteral(".3|9|-|Alt: ") + alt};
}

// Puts a node's line before the lines below it. The inner parentheses in the tables are needed: +
// works from the left, and two string literals side by side cannot be added, so each literal must
// first meet a list.
QStringList operator+(const QString& line, const QStringList& lines) {
    return QStringList{line} + lines;
}

} // namespace

// The class keeps no fields; each test builds its own trees, so the tests can run alone and in any
// order. As a Q_OBJECT class defined in a source file, it needs the moc include at the end of the
// file.
class TestGpxReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name ending in _data and runs the test once
    // for each row. Renaming one of a pair without the other breaks the link.
    void mapping_data();
    void mapping();
    void waypointFields();
    void documentFields_data();
    void documentFields();
    void routeAndTrackPoints();
    void alarmPoints();
    void results_data();
    void results();
    void coordinates_data();
    void coordinates();
    void encodings_data();
    void encodings();
};

void TestGpxReader::mapping_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("tree");

    // The rows that put this waypoint first below the document share the lines in hut, whose paths
    // are fixed to 1.1.
    const QByteArray wpt = "<wpt lat=\"46.5\" lon=\"7.25\"><ele>1200</ele><name>Hut</name></wpt>";
    const QStringList hut = "1.1|2|KndPoint|Hut" + Details("1.1", "46.5", "7.25", "1200");

    QTest::newRow("waypoint under the document, named after the file")
        << Gpx11(wpt) << "1|0|KndDocument|file" + hut;
    // A missing name becomes "Point" and a missing elevation "0", while "+2" keeps its sign
    // because coordinates are not rewritten as numbers.
    QTest::newRow("waypoint defaults")
        << Gpx11("<wpt lat=\"-1.5\" lon=\"+2\"/>")
        << "1|0|KndDocument|file" + ("1.1|2|KndPoint|Point" + Details("1.1", "-1.5", "+2", "0"));
    QTest::newRow("metadata name")
        << Gpx11("<metadata><name>Trip</name></metadata>" + wpt) << "1|0|KndDocument|Trip" + hut;
    // In GPX 1.0 the name stands directly under the root, not inside a metadata element.
    QTest::newRow("GPX 1.0 name") << Gpx10("<name>Old</name><time>2004-01-01T00:00:00Z</time>" +
                                           wpt)
                                  << "1|0|KndDocument|Old" + hut;
    // The name is trimmed before it is judged, so a blank one gives way to the file's name.
    QTest::newRow("blank name is no name")
        << Gpx11("<metadata><name> </name></metadata>" + wpt) << "1|0|KndDocument|file" + hut;

    // The number is the point's place in the route, not a count of the nameless ones: the second
    // point is "Point 2" although the first is called A.
    QTest::newRow("route: rtepts by their own names, else numbered")
        << Gpx11("<rte><name>R</name><rtept lat=\"1\" lon=\"2\"><name>A</name><ele>3</ele>"
                 "</rtept><rtept lat=\"4\" lon=\"5\"/></rte>")
        << "1|0|KndDocument|file" +
               ("1.1|6|KndRoutePoints|R" +
                ("1.1.1|5|KndRtePoint|A" + Details("1.1.1", "1", "2", "3")) +
                ("1.1.2|5|KndRtePoint|Point 2" + Details("1.1.2", "4", "5", "0")));
    // The made-up name carries the number of points; a route with a name of its own, as in the row
    // above, gets no count.
    QTest::newRow("route without a name")
        << Gpx10("<rte><rtept lat=\"1\" lon=\"2\"/><rtept lat=\"4\" lon=\"5\"/><rtept lat=\"7\" "
                 "lon=\"8\"/></rte>")
        << QStringList{"1|0|KndDocument|file", "1.1|6|KndRoutePoints|Route (3 points)"} +
               ("1.1.1|5|KndRtePoint|Point 1" + Details("1.1.1", "1", "2", "0")) +
               ("1.1.2|5|KndRtePoint|Point 2" + Details("1.1.2", "4", "5", "0")) +
               ("1.1.3|5|KndRtePoint|Point 3" + Details("1.1.3", "7", "8", "0"));

    // Names inside track points are not used, and the numbering starts again at 1 in each segment.
    // A segment is called by its number and its count of points.
    QTest::newRow("track: a path per segment, trkpts numbered")
        << Gpx11("<trk><name>T</name><trkseg><trkpt lat=\"1\" lon=\"2\"><ele>5</ele>"
                 "<name>ignored</name></trkpt></trkseg><trkseg><trkpt lat=\"3\" lon=\"4\"/>"
                 "<trkpt lat=\"5\" lon=\"6\"><ele>7.5</ele></trkpt></trkseg></trk>")
        << QStringList{"1|0|KndDocument|file", "1.1|4|KndRouteSegments|T",
                       "1.1.1|6|KndRoutePoints|Segment 1 (1 points)"} +
               ("1.1.1.1|5|KndRtePoint|Point 1" + Details("1.1.1.1", "1", "2", "5")) +
               ("1.1.2|6|KndRoutePoints|Segment 2 (2 points)" +
                ("1.1.2.1|5|KndRtePoint|Point 1" + Details("1.1.2.1", "3", "4", "0"))) +
               ("1.1.2.2|5|KndRtePoint|Point 2" + Details("1.1.2.2", "5", "6", "7.5"));
    // So that "Add all Waypoints on this Track" works for every track.
    QTest::newRow("one segment keeps its segments node")
        << Gpx11("<trk><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk>")
        << QStringList{"1|0|KndDocument|file", "1.1|4|KndRouteSegments|Track",
                       "1.1.1|6|KndRoutePoints|Segment 1 (1 points)"} +
               ("1.1.1.1|5|KndRtePoint|Point 1" + Details("1.1.1.1", "1", "2", "0"));
    // The last route has one point, but its lat does not read, so the route counts as empty too.
    // In track T the first segment has no points, so the one that has is still Segment 1, and T
    // itself is 1.1.
    QTest::newRow("empty rte, trk and trkseg add nothing, and take no number")
        << Gpx11("<rte><name>E</name></rte><trk><name>NoSeg</name></trk><trk><trkseg/></trk>"
                 "<trk><name>T</name><trkseg/><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg>"
                 "<trkseg></trkseg></trk><rte><rtept lat=\"x\" lon=\"2\"/></rte>")
        << QStringList{"1|0|KndDocument|file", "1.1|4|KndRouteSegments|T",
                       "1.1.1|6|KndRoutePoints|Segment 1 (1 points)"} +
               ("1.1.1.1|5|KndRtePoint|Point 1" + Details("1.1.1.1", "1", "2", "0"));
    // Not valid GPX, but written by route services: waypoints inside a route or track are the
    // file's waypoints, after that route or track, in file order.
    const auto town = [](const char* name, const char* lat) {
        // The QByteArray at the front makes the + signs join texts; between bare char pointers
        // they would not compile.
        return QByteArray("<wpt lat=\"") + lat + "\" lon=\"7\"><name>" + name + "</name></wpt>";
    };
    // Matches town: the longitude is 7 throughout, and the elevation is 0 as town writes none.
    const auto townLines = [](const QString& path, const char* name, const char* lat) {
        return path + "|2|KndPoint|" + name + Details(path, lat, "7", "0");
    };
    // B, C and D stand before, inside and after the segment, yet all three follow the finished
    // track in the order they were met. They have to be held back until the track ends, and they
    // come before E, which follows the track in the file.
    QTest::newRow("waypoints inside a track")
        << Gpx11(town("A", "1") + "<trk><name>T</name>" + town("B", "2") +
                 "<trkseg><trkpt lat=\"9\" lon=\"9\"/>" + town("C", "3") + "</trkseg>" +
                 town("D", "4") + "</trk>" + town("E", "5"))
        << QStringList{"1|0|KndDocument|file"} + townLines("1.1", "A", "1") +
               QStringList{"1.2|4|KndRouteSegments|T",
                           "1.2.1|6|KndRoutePoints|Segment 1 (1 points)"} +
               ("1.2.1.1|5|KndRtePoint|Point 1" + Details("1.2.1.1", "9", "9", "0")) +
               townLines("1.3", "B", "2") + townLines("1.4", "C", "3") +
               townLines("1.5", "D", "4") + townLines("1.6", "E", "5");
    // The waypoint between the two route points does not disturb their numbering: the second is
    // still Point 2.
    QTest::newRow("waypoints inside a route")
        << Gpx10("<rte><name>R</name><rtept lat=\"9\" lon=\"9\"/>" + town("A", "1") +
                 "<rtept lat=\"8\" lon=\"8\"/>" + town("B", "2") + "</rte>")
        << QStringList{"1|0|KndDocument|file", "1.1|6|KndRoutePoints|R"} +
               ("1.1.1|5|KndRtePoint|Point 1" + Details("1.1.1", "9", "9", "0")) +
               ("1.1.2|5|KndRtePoint|Point 2" + Details("1.1.2", "8", "8", "0")) +
               townLines("1.2", "A", "1") + townLines("1.3", "B", "2");
    // The track and the route leave no node, but their waypoints must not be lost with them. They
    // move up to 1.1 and 1.2.
    QTest::newRow("waypoints of a track without points")
        << Gpx11("<trk><name>T</name>" + town("A", "1") + "<trkseg/></trk><rte>" + town("B", "2") +
                 "</rte>")
        << "1|0|KndDocument|file" + (townLines("1.1", "A", "1") + townLines("1.2", "B", "2"));
    // Holding back waypoints goes no deeper than the segment: inside a point, a wpt is just an
    // unread child. The second wpt has a bad lat and is left out.
    QTest::newRow("waypoints inside a track point are not read")
        << Gpx11("<trk><trkseg><trkpt lat=\"9\" lon=\"9\">" + town("A", "1") +
                 "</trkpt></trkseg></trk><wpt lat=\"x\" lon=\"1\"/>")
        << QStringList{"1|0|KndDocument|file", "1.1|4|KndRouteSegments|Track",
                       "1.1.1|6|KndRoutePoints|Segment 1 (1 points)"} +
               ("1.1.1.1|5|KndRtePoint|Point 1" + Details("1.1.1.1", "9", "9", "0"));
    // The nodes follow the file rather than being grouped by kind, so the track stays before the
    // waypoint and the route.
    QTest::newRow("file order")
        << Gpx11("<trk><name>T</name><trkseg><trkpt lat=\"1\" lon=\"2\"/></trkseg></trk>" + wpt +
                 "<rte><name>R</name><rtept lat=\"1\" lon=\"2\"/></rte>")
        << QStringList{"1|0|KndDocument|file", "1.1|4|KndRouteSegments|T",
                       "1.1.1|6|KndRoutePoints|Segment 1 (1 points)"} +
               ("1.1.1.1|5|KndRtePoint|Point 1" + Details("1.1.1.1", "1", "2", "0")) +
               ("1.2|2|KndPoint|Hut" + Details("1.2", "46.5", "7.25", "1200")) +
               ("1.3|6|KndRoutePoints|R" +
                ("1.3.1|5|KndRtePoint|Point 1" + Details("1.3.1", "1", "2", "0")));

    // The one waypoint that the next five rows must leave. The elements to be skipped carry 9 as
    // coordinates or X as name, so one that slips through shows in the dump.
    const QStringList w =
        "1|0|KndDocument|file" + ("1.1|2|KndPoint|W" + Details("1.1", "1", "2", "0"));
    // An unknown element is skipped with all it holds: the track inside foo is well-formed GPX and
    // still not read. The name X comes before W, so taking the first name at any depth would fail
    // here.
    QTest::newRow("extensions and unknown elements skipped")
        << Gpx11("<extensions><wpt lat=\"9\" lon=\"9\"/></extensions>"
                 "<wpt lat=\"1\" lon=\"2\"><extensions><name>X</name><ele>9</ele></extensions>"
                 "<link href=\"x\"><text>L</text></link><name>W</name></wpt>"
                 "<foo><trk><trkseg><trkpt lat=\"9\" lon=\"9\"/></trkseg></trk></foo>"
                 "<x:wpt xmlns:x=\"urn:x\" lat=\"9\" lon=\"9\"/>")
        << w;
    // Children count only in the namespace of the root. An empty xmlns takes the first wpt out of
    // it, just as a foreign one does with the name X.
    QTest::newRow("children in another namespace are not the document's")
        << Gpx11("<wpt xmlns=\"\" lat=\"9\" lon=\"9\"/><wpt lat=\"1\" lon=\"2\">"
                 "<name xmlns=\"urn:x\">X</name><name>W</name></wpt>")
        << w;
    // The namespace decides, not the prefix: the ns2 elements are read, while the plain wpt
    // belongs to no namespace and is skipped.
    QTest::newRow("prefixed document")
        << QByteArray("<ns2:gpx xmlns:ns2=\"" + kGpx11Ns +
                      "\"><ns2:wpt lat=\"1\" lon=\"2\"><ns2:name>W</ns2:name></ns2:wpt>"
                      "<wpt lat=\"9\" lon=\"9\"/></ns2:gpx>")
        << w;
    // A root without a namespace is accepted, and then its children without one are its own.
    QTest::newRow("no namespace")
        << QByteArray("<gpx version=\"1.1\"><wpt lat=\"1\" lon=\"2\"><name>W</name></wpt></gpx>")
        << w;
    QTest::newRow("names are case-sensitive")
        << Gpx11("<WPT lat=\"9\" lon=\"9\"/><wpt lat=\"1\" lon=\"2\"><Name>X</Name><name>W</name>"
                 "</wpt>")
        << w;
}

void TestGpxReader::mapping() {
    QFETCH(QByteArray, document);
    QFETCH(QStringList, tree);
    TKmlTree built;
    // Compares the whole result, so success must also come without a detail or a place.
    QCOMPARE(ParseGpxBytes(document, built), (TParseResult{TParseStatus::Ok, {}}));
    // The dump covers the complete tree, so a node too many fails as surely as one that is
    // missing.
    QCOMPARE(DumpTree(built), tree);
}

void TestGpxReader::waypointFields() {
    TKmlTree tree;
    // The first waypoint tries blanks around values, an offset in the time and HTML in CDATA.
    // There the tags go, &eacute; becomes a letter and the line break a single blank. The second
    // has only a cmt, escaped twice, and a time that is no time.
    QCOMPARE(ParseGpxBytes(Gpx11("<wpt lat=\" 46.5 \" lon=\"7.25\">"
                                 "<ele>1200.5</ele><time>2024-07-14T10:15:30.5+02:00</time>"
                                 "<name> Hut </name><cmt>Comment</cmt>"
                                 "<desc><![CDATA[<b>Caf&eacute;</b>\r\nopen]]></desc>"
                                 "<sym>Flag, Blue</sym><type>x</type></wpt>"
                                 "<wpt lat=\"1\" lon=\"2\"><cmt>Only &amp;lt;i&amp;gt;cmt"
                                 "</cmt><time>yesterday</time></wpt>"),
                           tree)
                 .status,
             TParseStatus::Ok);
    const TKmlItem hut = ItemAt(tree, {0, 0});
    QCOMPARE(hut.Kind, TKind::KndPoint);
    QCOMPARE(hut.Name, QStringLiteral("Hut"));
    // The blanks around 46.5 are gone, but the digits are compared as text and not as numbers.
    QCOMPARE(hut.Point, (TCoord{"46.5", "7.25", "1200.5"}));
    // desc before cmt, through the HTML conversion.
    QCOMPARE(hut.Description, QStringLiteral("Café open"));
    // The sym element ends up here; type is not taken.
    QCOMPARE(hut.Snippet, QStringLiteral("Flag, Blue"));
    // The clock time stays as written and is not moved to UTC: +02:00 is kept beside it as 120
    // minutes, and the half second reads as .500.
    QCOMPARE(Clock(hut.Time.TimeWhen), QStringLiteral("2024-07-14T10:15:30.500 120"));
    // A waypoint's time is a single moment, so the begin and end of a span stay unset.
    QVERIFY(!hut.Time.TimeBegin.Exists && !hut.Time.TimeEnd.Exists);
    QVERIFY(hut.StyleUrl.isEmpty() && hut.Open.isEmpty() && hut.Visibility.isEmpty());
    QVERIFY(!hut.DataSet);

    const TKmlItem second = ItemAt(tree, {0, 1});
    // XML turns &amp;lt; into &lt;, and the HTML conversion turns that into a plain "<". The i is
    // therefore text and not a tag, unlike the b in the first waypoint.
    QCOMPARE(second.Description, QStringLiteral("Only <i>cmt"));
    QVERIFY(second.Snippet.isEmpty());
    // A time that does not read leaves the point without one.
    QCOMPARE(Clock(second.Time.TimeWhen), QStringLiteral("none"));
}

void TestGpxReader::documentFields_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("time");
    const QByteArray wpt = "<wpt lat=\"1\" lon=\"2\"/>";
    // The author's name lies one level deeper and must not replace the document's. The description
    // is escaped once, so after the XML is read it holds a real b tag, which the HTML conversion
    // removes.
    QTest::newRow("1.1 metadata") << Gpx11("<metadata><name>N</name><desc>a &lt;b&gt;b&lt;/b&gt;"
                                           "</desc><time>2024-01-01T06:00:00+03:00</time>"
                                           "<author><name>Not this</name></author></metadata>" +
                                           wpt)
                                  << "N"
                                  << "a b"
                                  << "2024-01-01T06:00:00.000 180";
    // The author and bounds elements of GPX 1.0 stand among the fields that are read and must not
    // disturb them.
    QTest::newRow("1.0 gpx element")
        << Gpx10("<name>N</name><desc>D</desc><author>A</author><time>2002-02-27T17:18:33Z</time>"
                 "<bounds minlat=\"1\"/>" +
                 wpt)
        << "N"
        << "D"
        << "2002-02-27T17:18:33.000 0";
    // Without these elements the name falls back to the file's, while the description and the time
    // stay empty.
    QTest::newRow("nothing") << Gpx11(wpt) << "file"
                             << ""
                             << "none";
}

void TestGpxReader::documentFields() {
    QFETCH(QByteArray, document);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(QString, time);
    TKmlTree tree;
    QCOMPARE(ParseGpxBytes(document, tree).status, TParseStatus::Ok);
    // A single 0 is the first top-level node, the document itself; its children start at {0, 0}.
    const TKmlItem doc = ItemAt(tree, {0});
    QCOMPARE(doc.Kind, TKind::KndDocument);
    QCOMPARE(doc.Name, name);
    QCOMPARE(doc.Description, description);
    QCOMPARE(Clock(doc.Time.TimeWhen), time);
}

// Route points carry their names and times, track points their times; both have their
// elevations as written.
void TestGpxReader::routeAndTrackPoints() {
    TKmlTree tree;
    // The route tries a comment, a desc on a point and an elevation that is no number. The track
    // has one time without a zone and one that does not read.
    QCOMPARE(ParseGpxBytes(Gpx11("<rte><cmt>Route comment</cmt><rtept lat=\"1\" lon=\"2\">"
                                 "<time>2024-07-14T10:00:00Z</time><name>Start</name>"
                                 "<desc>not kept</desc></rtept><rtept lat=\"3\" lon=\"4\">"
                                 "<ele>h\xc3\xb6he</ele></rtept></rte>"
                                 "<trk><trkseg><trkpt lat=\"5\" lon=\"6\"><ele> 7 </ele>"
                                 "<time>2024-07-14T10:00:01.25</time></trkpt>"
                                 "<trkpt lat=\"7\" lon=\"8\"><time>bad</time></trkpt>"
                                 "</trkseg></trk>"),
                           tree)
                 .status,
             TParseStatus::Ok);
    const TKmlItem route = ItemAt(tree, {0, 0});
    QCOMPARE(route.Kind, TKind::KndRoutePoints);
    QCOMPARE(route.Description, QStringLiteral("Route comment"));
    // The points are held in the route's data set, and ItemAt below asks for them as child rows of
    // the route.
    QCOMPARE(route.DataSet->Points.size(), 2);
    const TKmlItem start = ItemAt(tree, {0, 0, 0});
    QCOMPARE(start.Kind, TKind::KndRtePoint);
    QCOMPARE(start.Name, QStringLiteral("Start"));
    // The desc of a route point is dropped, whereas the comment of the route itself is kept.
    QVERIFY(start.Description.isEmpty());
    QCOMPARE(Clock(start.Time.TimeWhen), QStringLiteral("2024-07-14T10:00:00.000 0"));
    const TKmlItem second = ItemAt(tree, {0, 0, 1});
    QCOMPARE(second.Name, QStringLiteral("Point 2"));
    // The elevation is not checked as a number: unlike a bad lat or lon, it does not cost the
    // point its place, and the text is kept.
    QCOMPARE(second.Point, (TCoord{"3", "4", QStringLiteral("höhe")}));
    QCOMPARE(Clock(second.Time.TimeWhen), QStringLiteral("none"));

    const TKmlItem track = ItemAt(tree, {0, 1});
    QCOMPARE(track.Kind, TKind::KndRouteSegments);
    const TKmlItem segment = ItemAt(tree, {0, 1, 0});
    QCOMPARE(segment.Kind, TKind::KndRoutePoints);
    // The track lists its segments' items, as a multi-geometry lists its members.
    QCOMPARE(track.DataSet->Members.size(), size_t(1));
    // Reading from the inside out, child goes from the root to the document, its second child the
    // track, and that track's first segment. ItemAt returns a copy by value, so the stored item is
    // fetched here to compare it with the member.
    QCOMPARE(tree.storedItem(tree.child(tree.child(tree.child({}, 0), 1), 0)),
             track.DataSet->Members.front());
    const TKmlItem p1 = ItemAt(tree, {0, 1, 0, 0});
    // An elevation is trimmed like a coordinate: " 7 " is kept as "7".
    QCOMPARE(p1.Point, (TCoord{"5", "6", "7"}));
    // A time without a zone is read with offset 0, and .25 is a quarter of a second, not 25
    // milliseconds.
    QCOMPARE(Clock(p1.Time.TimeWhen), QStringLiteral("2024-07-14T10:00:01.250 0"));
    // A bad time does not remove the point from the track.
    QCOMPARE(Clock(ItemAt(tree, {0, 1, 0, 1}).Time.TimeWhen), QStringLiteral("none"));
}

// This program's mark of an alarm point, in its own namespace inside a rtept's extensions;
// the same element in another namespace, or anywhere else, marks nothing.
void TestGpxReader::alarmPoints() {
    TKmlTree tree;
    // The tb prefix is not declared here, so the element around the mark has to declare it. The
    // rte does so in its tag, and the wpt gets its declaration from the replace below. Without one
    // the parser would refuse the whole document.
    const QByteArray mark = "<extensions><tb:alarm radius=\"250\"/></extensions>";
    QCOMPARE(
        ParseGpxBytes(
            Gpx11("<wpt lat=\"1\" lon=\"2\"><name>W</name>" + mark +
                  "</wpt>"
                  "<rte xmlns:tb=\"https://trailbeam.github.io/xmlns/gpx/1\">"
                  "<rtept lat=\"1\" lon=\"2\"><name>A</name>" +
                  mark +
                  "</rtept>"
                  "<rtept lat=\"1\" lon=\"2\"><name>B</name><extensions><other/>"
                  "<tb:alarm radius=\"\"/></extensions></rtept>"
                  "<rtept lat=\"1\" lon=\"2\"><name>C</name><extensions>"
                  "<x:alarm xmlns:x=\"urn:other\" radius=\"9\"/></extensions></rtept>"
                  "<rtept lat=\"1\" lon=\"2\"><name>D</name>"
                  "<tb:alarm radius=\"5\"/></rtept>"
                  "<rtept lat=\"1\" lon=\"2\"><name>E</name><extensions>"
                  "<tb:alarm radius=\"1 &amp; 2\"/></extensions></rtept>"
                  "</rte>")
                .replace("<wpt ", "<wpt xmlns:tb=\"https://trailbeam.github.io/xmlns/gpx/1\" "),
            tree)
            .status,
        TParseStatus::Ok);
    QCOMPARE(ItemAt(tree, {0, 0}).PointType, qint16(0)); // a wpt is a place, not a route's
    // Shows a point as name, type and radius with bars between them; row counts the route's points
    // from 0.
    const auto alarm = [&](int row) {
        const TKmlItem item = ItemAt(tree, {0, 1, row});
        return item.Name + u'|' + QString::number(item.PointType) + u'|' + item.Radius;
    };
    QCOMPARE(alarm(0), QStringLiteral("A|1|250"));
    // An empty radius still marks the point: the element itself is the mark, and the radius is
    // only its value.
    QCOMPARE(alarm(1), QStringLiteral("B|1|"));
    // The element is called alarm here too, but the other namespace keeps it from counting.
    QCOMPARE(alarm(2), QStringLiteral("C|0|"));
    // The namespace is right, but the element stands directly in the rtept rather than inside its
    // extensions.
    QCOMPARE(alarm(3), QStringLiteral("D|0|"));
    // The radius is carried as text with the XML escape resolved; it need not be a number.
    QCOMPARE(alarm(4), QStringLiteral("E|1|1 & 2"));
}

// The details are compared word for word, so a change in the wording of the XML parser shows here
// as a failure.
void TestGpxReader::results_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<TParseStatus>("status");
    QTest::addColumn<QString>("detail");
    // Where the parser stopped; 0 for the other reasons.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");

    // It is 41 characters long. Two of them fill columns 1 to 82 of the body's line, so the file
    // cut short after them ends at column 83.
    const QByteArray wpt = "<wpt lat=\"1\" lon=\"2\"><name>W</name></wpt>";
    QTest::newRow("not well-formed")
        << QByteArray("<gpx><wpt lat=\"1\" lon=\"2\"></gpx>") << TParseStatus::NotXml
        << "Opening and ending tag mismatch: wpt line 1 and gpx" << 1 << 33;
    // The waypoint read before the file ends does not make it into the tree.
    QTest::newRow("cut short after a whole waypoint")
        << Gpx11(wpt + wpt).chopped(8) << TParseStatus::NotXml << "Premature end of data in tag gpx"
        << 3 << 83;
    QTest::newRow("empty") << QByteArray() << TParseStatus::NotXml << "Document is empty" << 1 << 1;
    // The declaration is 21 characters long, so the missing root is noticed at column 22.
    QTest::newRow("declaration only")
        << QByteArray("<?xml version=\"1.0\"?>") << TParseStatus::NotXml
        << "Start tag expected, '<' not found" << 1 << 22;
    // The tags match, yet an undeclared prefix is treated as a broken file and not as an unknown
    // element. The place is after the attributes, before the closing "/>".
    QTest::newRow("undeclared prefix")
        << QByteArray("<gpx><x:wpt lat=\"1\" lon=\"2\"/></gpx>") << TParseStatus::NotXml
        << "Namespace prefix x on wpt is not defined" << 1 << 28;
    QTest::newRow("kml") << QByteArray("<kml><Placemark><Point><coordinates>1,2</coordinates>"
                                       "</Point></Placemark></kml>")
                         << TParseStatus::WrongType << "" << 0 << 0;
    // The root alone decides the type; a valid waypoint under another root does not help.
    QTest::newRow("gpx elements under another root")
        << QByteArray("<track>" + wpt + "</track>") << TParseStatus::WrongType << "" << 0 << 0;
    QTest::newRow("GPX in capitals")
        << QByteArray("<GPX>" + wpt + "</GPX>") << TParseStatus::WrongType << "" << 0 << 0;
    // The right root without content is a different outcome from a wrong root, and the message
    // shown differs as well.
    QTest::newRow("empty gpx") << QByteArray("<gpx/>") << TParseStatus::NoItems << "" << 0 << 0;
    // A name for the document is no item, so this counts as empty too.
    QTest::newRow("metadata only")
        << Gpx11("<metadata><name>M</name></metadata>") << TParseStatus::NoItems << "" << 0 << 0;
    // Two ways to lose a point: a lat that is no number, and a lat that is not there at all.
    QTest::newRow("every point left out")
        << Gpx11("<wpt lat=\"undefined\" lon=\"2\"/><rte><rtept lon=\"1\"/></rte>")
        << TParseStatus::NoItems << "" << 0 << 0;
    // Texts the loader cannot convert end the load as they do for KML, with the reason.
    QTest::newRow("markup in a name")
        << Gpx11("<wpt lat=\"1\" lon=\"2\"><name>a<b/>c</name></wpt>") << TParseStatus::NotXml
        << "Element \"name\" does not hold plain text." << 0 << 0;
    // Even a comment makes the content more than plain text, and one such track point fails the
    // whole document.
    QTest::newRow("comment in a track point's time")
        << Gpx11("<trk><trkseg><trkpt lat=\"1\" lon=\"2\"><time>2024-01-01T00:00:00Z<!--x-->"
                 "</time></trkpt></trkseg></trk>")
        << TParseStatus::NotXml << "Element \"time\" does not hold plain text." << 0 << 0;
    // To the XML parser this is the harmless text "&#0;". It is the HTML conversion of the
    // description that refuses it, so there is no line or column to report.
    QTest::newRow("bad character reference in a description")
        << Gpx11("<wpt lat=\"1\" lon=\"2\"><desc>&amp;#0;</desc></wpt>") << TParseStatus::NotXml
        << "&#0; is not a valid XmlCharRef value." << 0 << 0;
    // The points are read and freed as the text is parsed; the lines still count from the top.
    QTest::newRow("after many track points")
        << Gpx11("<trk><trkseg>\n" +
                 QByteArray("<trkpt lat=\"46\" lon=\"7\"><ele>1</ele></trkpt>\n").repeated(60000) +
                 "</trk>")
        << TParseStatus::NotXml << "Opening and ending tag mismatch: trkseg line 3 and trk" << 60004
        << 7;
    // The same markup as in the name above, but type is not read, so its content is not checked.
    QTest::newRow("markup in an unread element is fine")
        << Gpx11("<wpt lat=\"1\" lon=\"2\"><type>a<b/>c</type></wpt>") << TParseStatus::Ok << ""
        << 0 << 0;
}

void TestGpxReader::results() {
    QFETCH(QByteArray, document);
    QFETCH(TParseStatus, status);
    QFETCH(QString, detail);
    QFETCH(int, line);
    QFETCH(int, column);
    TKmlTree tree;
    QCOMPARE(ParseGpxBytes(document, tree), (TParseResult{status, detail, line, column}));
    // Nothing of a document that failed reaches the tree.
    QCOMPARE(tree.isEmpty(), status != TParseStatus::Ok);
    // Ties the status to what the user sees: a message must exist for each failure and none for
    // success.
    QCOMPARE(StatusText(status, TFileType::Gpx).isEmpty(), status == TParseStatus::Ok);
}

void TestGpxReader::coordinates_data() {
    QTest::addColumn<QByteArray>("text");
    // Besides being the largest amount allowed, the limit tells the test which attribute to fill:
    // 90 means lat and 180 means lon.
    QTest::addColumn<double>("limit");
    QTest::addColumn<bool>("taken");
    QTest::newRow("whole") << QByteArray("46") << 90.0 << true;
    QTest::newRow("signs") << QByteArray("-7.25") << 180.0 << true;
    QTest::newRow("plus") << QByteArray("+7.25") << 180.0 << true;
    QTest::newRow("leading dot") << QByteArray(".5") << 90.0 << true;
    QTest::newRow("trailing dot") << QByteArray("5.") << 90.0 << true;
    QTest::newRow("blanks") << QByteArray("\t 5 \n") << 90.0 << true;
    // More digits than a double can hold are no reason to refuse the text.
    QTest::newRow("thirty digits")
        << QByteArray("46.500123456789012345678901234567") << 90.0 << true;
    // The limits themselves are allowed, and zeros after them do not push the value over; the row
    // with 90.0000001 is just outside.
    QTest::newRow("pole") << QByteArray("-90.000") << 90.0 << true;
    QTest::newRow("date line") << QByteArray("180") << 180.0 << true;
    QTest::newRow("beyond the pole") << QByteArray("90.0000001") << 90.0 << false;
    QTest::newRow("beyond the date line") << QByteArray("-180.5") << 180.0 << false;
    // As a number this would be 46 and within range, but the form is not allowed.
    QTest::newRow("exponent") << QByteArray("4.6e1") << 90.0 << false;
    QTest::newRow("comma") << QByteArray("46,5") << 90.0 << false;
    QTest::newRow("two dots") << QByteArray("4.6.1") << 90.0 << false;
    // A sign or a dot needs at least one digit beside it, though the digits may stand on either
    // side of the dot.
    QTest::newRow("sign alone") << QByteArray("-") << 90.0 << false;
    QTest::newRow("dot alone") << QByteArray(".") << 90.0 << false;
    QTest::newRow("empty") << QByteArray() << 90.0 << false;
    QTest::newRow("word") << QByteArray("undefined") << 90.0 << false;
    // A common number parser accepts this word, and comparisons with NaN are false, so a check of
    // the range alone could let it through.
    QTest::newRow("nan") << QByteArray("nan") << 90.0 << false;
    // Blanks are dropped only at the ends, not between digits.
    QTest::newRow("inner blank") << QByteArray("4 6") << 90.0 << false;
    QTest::newRow("two signs") << QByteArray("--4") << 90.0 << false;
}

void TestGpxReader::coordinates() {
    QFETCH(QByteArray, text);
    QFETCH(double, limit);
    QFETCH(bool, taken);
    QCOMPARE(IsGpxCoordinate(text, limit), taken);

    // In a document: a point is taken when both its lat and lon are.
    const QByteArray other = limit == 90.0 ? "lon=\"7\"" : "lat=\"46\"";
    // The text goes into the attribute without escaping, which works because no row holds a quote,
    // "<" or "&".
    const QByteArray attribute = (limit == 90.0 ? "lat=\"" : "lon=\"") + text + "\"";
    TKmlTree tree;
    const TParseResult r =
        ParseGpxBytes(Gpx11("<wpt " + attribute + " " + other + "><name>W</name></wpt>"), tree);
    // The waypoint is the only item of the document, so leaving it out must end in NoItems.
    QCOMPARE(r.status, taken ? TParseStatus::Ok : TParseStatus::NoItems);
}

void TestGpxReader::encodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The declaration names ISO-8859-1 in all the rows, although none is written in it and ő does
    // not even exist there. A reader that believed it would get the name wrong.
    const QString text =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><gpx xmlns=\"") +
        QString::fromLatin1(kGpx11Ns) +
        QStringLiteral("\"><wpt lat=\"1\" lon=\"2\"><name>Zürich ő</name></wpt></gpx>");
    // Writes each UTF-16 unit as two bytes, the high one first when big is set: ő, U+0151, becomes
    // 01 51, or 51 01 otherwise.
    const auto utf16 = [&](bool big) {
        QByteArray b;
        for (QChar c : text) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            // The length of 1 is given because the byte is often zero, as the high byte of "<" is,
            // and would otherwise be taken for the end of a text.
            b += big ? QByteArray{&hi, 1} + QByteArray{&lo, 1}
                     : QByteArray{&lo, 1} + QByteArray{&hi, 1};
        }
        return b;
    };
    const auto utf32le = [&] {
        QByteArray b;
        for (char32_t c : text.toUcs4()) {
            // Code points end at U+10FFFF, so three bytes hold them and the fourth is 0.
            const char bytes[4] = {char(c & 0xFF), char((c >> 8) & 0xFF), char((c >> 16) & 0xFF),
                                   0};
            b += QByteArray(bytes, 4);
        }
        return b;
    };
    // The declaration's encoding is never followed: the bytes decide.
    QTest::newRow("utf-8") << text.toUtf8();
    QTest::newRow("utf-8 with mark") << "\xEF\xBB\xBF" + text.toUtf8();
    // Without a mark only the pattern of zero bytes gives the encoding away: "<" is 3C 00 here, 00
    // 3C in big-endian order and 3C 00 00 00 in UTF-32.
    QTest::newRow("utf-16 le") << utf16(false);
    QTest::newRow("utf-16 le with mark") << "\xFF\xFE" + utf16(false);
    QTest::newRow("utf-16 be") << utf16(true);
    QTest::newRow("utf-16 be with mark") << "\xFE\xFF" + utf16(true);
    QTest::newRow("utf-32 le") << utf32le();
    // The length is needed because the literal holds zero bytes. This mark also begins with FF FE,
    // the UTF-16 one, so the longer mark has to be recognised first.
    QTest::newRow("utf-32 le with mark") << QByteArray("\xFF\xFE\0\0", 4) + utf32le();
}

void TestGpxReader::encodings() {
    QFETCH(QByteArray, bytes);
    TKmlTree tree;
    QCOMPARE(ParseGpxBytes(bytes, tree).status, TParseStatus::Ok);
    QCOMPARE(ItemAt(tree, {0, 0}).Name, QStringLiteral("Zürich ő"));

    // Windows-1252 where the bytes are not UTF-8: "ő" has no byte there, "é" has.
    TKmlTree cp1252;
    // E9 followed by a blank is not valid UTF-8, which leads to the fallback. The byte 80 tells
    // Windows-1252, where it is the euro sign, from Latin-1, where it is a control character.
    QCOMPARE(
        ParseGpxBytes(Gpx11("<wpt lat=\"1\" lon=\"2\"><name>Caf\xE9 \x80</name></wpt>"), cp1252)
            .status,
        TParseStatus::Ok);
    QCOMPARE(ItemAt(cp1252, {0, 0}).Name, QStringLiteral("Café €"));
}

// Returns the number of failed tests, as qExec does, so 0 means that all passed.
int RunGpxReaderTests(int argc, char** argv) {
    TestGpxReader t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_gpx_reader.moc"
