// Building the KML tree: the nodes, their images, kinds and texts, and the items behind them.
#include "kml_test_util.h"

#include <QTest>

// trees covers the shape of the result through dumps, items and the two slots after it look at
// fields a dump does not show, and the failure slots cover what is left in the tree and reported
// when parsing stops.
class TestKmlParser : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trees_data();
    void trees();
    void items();
    void multiGeometryMembers();
    void undeclaredPrefixTexts();
    void failureKeepsEarlierNodes();
    void failureKeepsItsReason_data();
    void failureKeepsItsReason();
};

// A row is a text, the status expected and the dump expected. A dump line reads path, image
// number, kind and text: "1.1|2|KndPoint|P" is the first child of the first node, a point named P.
// A "-" as kind marks the coordinate lines, which have none.
void TestKmlParser::trees_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<TParseStatus>("result");
    QTest::addColumn<QStringList>("tree");

    // NoItems is for a root with no content; this row and the next two show that an end tag or
    // white space makes no difference.
    QTest::newRow("empty root") << "<kml/>" << TParseStatus::NoItems << QStringList();
    QTest::newRow("empty root, end tag") << "<kml></kml>" << TParseStatus::NoItems << QStringList();
    QTest::newRow("white space only in root")
        << "<kml>\r\n  </kml>" << TParseStatus::NoItems << QStringList();
    // A comment counts as content of the root, so the status is Ok although the tree stays empty.
    QTest::newRow("comment in root")
        << "<kml><!-- x --></kml>" << TParseStatus::Ok << QStringList();
    // KML writes longitude, latitude, altitude, so 7,46,500 is dumped as Lat: 46, Lon: 7, Alt:
    // 500.
    QTest::newRow("worked example")
        << "<kml><Document><name>A</name><Placemark><name>P</name><Point><coordinates>7,46,500"
           "</coordinates></Point></Placemark></Document></kml>"
        << TParseStatus::Ok
        << QStringList{"1|0|KndDocument|A", "1.1|2|KndPoint|P", "1.1.1|8|-|Lat: 46",
                       "1.1.2|8|-|Lon: 7", "1.1.3|9|-|Alt: 500"};
    // Without a name the geometry supplies the text, here "Point". A tuple of two numbers gets an
    // altitude of 0.
    QTest::newRow("unnamed point")
        << Kml("<Placemark><Point><coordinates>7,46</coordinates></Point></Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|2|KndPoint|Point", "1.1|8|-|Lat: 46", "1.2|8|-|Lon: 7", "1.3|9|-|Alt: 0"};
    // Blanks separate the tuples and commas the numbers within one. Three tuples give "Path (3
    // points)" and three numbered point nodes, with three coordinate lines below each.
    QTest::newRow("unnamed path")
        << Kml("<Placemark><LineString><coordinates>1,2,3 4,5,6 7,8,9</coordinates>"
               "</LineString></Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|6|KndRoutePoints|Path (3 points)",
                       "1.1|5|KndRtePoint|Point 1",
                       "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1",
                       "1.1.3|9|-|Alt: 3",
                       "1.2|5|KndRtePoint|Point 2",
                       "1.2.1|8|-|Lat: 5",
                       "1.2.2|8|-|Lon: 4",
                       "1.2.3|9|-|Alt: 6",
                       "1.3|5|KndRtePoint|Point 3",
                       "1.3.1|8|-|Lat: 8",
                       "1.3.2|8|-|Lon: 7",
                       "1.3.3|9|-|Alt: 9"};
    // The placemark's name goes to the node that groups the parts, while the parts have none and
    // show their own kind and count. A single tuple still reads "1 points".
    QTest::newRow("named multi-geometry")
        << Kml("<Placemark><name>Run</name><MultiGeometry><LineString><coordinates>1,2 3,4"
               "</coordinates></LineString><LineString><coordinates>5,6</coordinates>"
               "</LineString></MultiGeometry></Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|4|KndRouteSegments|Run",
                       "1.1|6|KndRoutePoints|Path (2 points)",
                       "1.1.1|5|KndRtePoint|Point 1",
                       "1.1.1.1|8|-|Lat: 2",
                       "1.1.1.2|8|-|Lon: 1",
                       "1.1.1.3|9|-|Alt: 0",
                       "1.1.2|5|KndRtePoint|Point 2",
                       "1.1.2.1|8|-|Lat: 4",
                       "1.1.2.2|8|-|Lon: 3",
                       "1.1.2.3|9|-|Alt: 0",
                       "1.2|6|KndRoutePoints|Path (1 points)",
                       "1.2.1|5|KndRtePoint|Point 1",
                       "1.2.1.1|8|-|Lat: 6",
                       "1.2.1.2|8|-|Lon: 5",
                       "1.2.1.3|9|-|Alt: 0"};
    // The Polygon has a child but no ring to take points from. It still gets a node, with image 7
    // and the kind for unsupported things, so the placemark does not vanish from the tree.
    QTest::newRow("polygon without outer ring, unnamed")
        << Kml("<Placemark><Polygon><extrude>1</extrude></Polygon></Placemark>") << TParseStatus::Ok
        << QStringList{"1|7|KndNotsupported|noname"};
    QTest::newRow("polygon without outer ring, named")
        << Kml("<Placemark><name>Lake</name><Polygon><extrude>1</extrude></Polygon></Placemark>")
        << TParseStatus::Ok << QStringList{"1|7|KndNotsupported|Lake"};
    // The closing tuple that repeats the first one is kept as a point of its own, so this ring
    // counts 3 points. Image 10 tells a polygon from a line, which has 6, though the kind is the
    // same.
    QTest::newRow("polygon")
        << Kml("<Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>0,0 1,0 0,0"
               "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|10|KndRoutePoints|Polygon (3 points)",
                       "1.1|5|KndRtePoint|Point 1",
                       "1.1.1|8|-|Lat: 0",
                       "1.1.2|8|-|Lon: 0",
                       "1.1.3|9|-|Alt: 0",
                       "1.2|5|KndRtePoint|Point 2",
                       "1.2.1|8|-|Lat: 0",
                       "1.2.2|8|-|Lon: 1",
                       "1.2.3|9|-|Alt: 0",
                       "1.3|5|KndRtePoint|Point 3",
                       "1.3.1|8|-|Lat: 0",
                       "1.3.2|8|-|Lon: 0",
                       "1.3.3|9|-|Alt: 0"};
    // Compare with the next row: an empty LineString becomes an unsupported node, while one that
    // has a child but no coordinates stays a path with no points below it.
    QTest::newRow("empty line string")
        << Kml("<Placemark><LineString/></Placemark>") << TParseStatus::Ok
        << QStringList{"1|7|KndNotsupported|noname"};
    QTest::newRow("tessellated line without coordinates")
        << Kml("<Placemark><name>T</name><LineString><tessellate>1</tessellate></LineString>"
               "</Placemark>")
        << TParseStatus::Ok << QStringList{"1|6|KndRoutePoints|T"};
    // Feature and geometry names match in any letter case. The start and end tags are still
    // spelled alike, since XML itself tells the cases apart.
    QTest::newRow("letter case of elements")
        << Kml("<FOLDER><name>F</name><PlaceMark><name>p</name><pOINT><coordinates>1,2"
               "</coordinates></pOINT></PlaceMark></FOLDER>")
        << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|F", "1.1|2|KndPoint|p", "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 0"};
    // Unlike the feature names above, the name child must match in case, so this folder counts as
    // unnamed.
    QTest::newRow("Name is not name") << Kml("<Folder><Name>F</Name></Folder>") << TParseStatus::Ok
                                      << QStringList{"1|1|KndFolder|noname"};
    // A prefix bound to a KML namespace is no part of the compared name.
    QTest::newRow("KML prefix")
        << "<kml:kml xmlns:kml='http://www.opengis.net/kml/2.2'><kml:Document><kml:name>D"
           "</kml:name><Folder><name>in</name></Folder></kml:Document></kml:kml>"
        << TParseStatus::Ok << QStringList{"1|0|KndDocument|D", "1.1|1|KndFolder|in"};
    // Five prefixes bound to five namespaces, all of them taken as KML. a:FOLDER also shows that
    // the prefix is dropped and the letter case ignored in the same comparison.
    QTest::newRow("KML prefixes of every version")
        << "<k:kml xmlns:k='http://www.opengis.net/kml/2.2' xmlns:a='http://earth.google.com/"
           "kml/2.0' xmlns:b='http://earth.google.com/kml/2.1' xmlns:c='http://earth.google.com/"
           "kml/2.2' xmlns:gx='http://www.google.com/kml/ext/2.2'><a:FOLDER><a:name>A</a:name>"
           "</a:FOLDER><b:Folder><b:name>B</b:name></b:Folder><c:Folder><c:name>C</c:name>"
           "</c:Folder><gx:Folder><gx:name>G</gx:name></gx:Folder></k:kml>"
        << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|A", "2|1|KndFolder|B", "3|1|KndFolder|C", "4|1|KndFolder|G"};
    // The prefix has to be dropped at each level here: for the placemark, for its name, for the
    // geometry and for the coordinates.
    QTest::newRow("prefixed placemark and geometry")
        << "<kml:kml xmlns:kml='http://www.opengis.net/kml/2.2'><kml:Placemark><kml:name>P"
           "</kml:name><kml:Point><kml:coordinates>1,2,3</kml:coordinates></kml:Point>"
           "</kml:Placemark></kml:kml>"
        << TParseStatus::Ok
        << QStringList{"1|2|KndPoint|P", "1.1|8|-|Lat: 2", "1.2|8|-|Lon: 1", "1.3|9|-|Alt: 3"};
    // Any other prefix stays: such elements are looked through.
    QTest::newRow("prefix of another namespace is looked through")
        << "<kml:kml xmlns:kml='http://www.opengis.net/kml/2.21'><kml:Document><kml:name>D"
           "</kml:name><Folder><name>in</name></Folder></kml:Document></kml:kml>"
        << TParseStatus::Ok << QStringList{"1|1|KndFolder|in"};
    // atom is declared, but for a namespace that is not KML's. The outer folder gives no node and
    // its atom:name no text; the plain folder inside it rises to path 1.
    QTest::newRow("atom prefix is looked through")
        << Kml("<atom:Folder xmlns:atom='http://www.w3.org/2005/Atom'><atom:name>x</atom:name>"
               "<Folder><name>in</name></Folder></atom:Folder>")
        << TParseStatus::Ok << QStringList{"1|1|KndFolder|in"};
    // Kml() declares the default namespace but no kml prefix, so kml:Folder keeps its prefix in
    // the comparison and does not match Folder.
    QTest::newRow("undeclared prefix is looked through")
        << Kml("<kml:Folder><kml:name>x</kml:name><Folder><name>in</name></Folder></kml:Folder>")
        << TParseStatus::Ok << QStringList{"1|1|KndFolder|in"};
    // A child written with a prefix that no declaration binds is found as written or without
    // its prefix, whatever its parent's namespace; the compared names of the walk keep it.
    const QString declared =
        QStringLiteral("<kml xmlns:kml='http://www.opengis.net/kml/2.2'>%1</kml>");
    // The template binds kml in lower case. Prefixes are case-sensitive, so KML is a different
    // prefix that nothing declares, and mixing the two in one text separates walked names from
    // looked-up children.
    QTest::newRow("undeclared prefix on a name and coordinates")
        << declared.arg("<kml:Placemark><KML:name>Town</KML:name><kml:Point><KML:coordinates>"
                        "7,46,5</KML:coordinates></kml:Point></kml:Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|2|KndPoint|Town", "1.1|8|-|Lat: 46", "1.2|8|-|Lon: 7", "1.3|9|-|Alt: 5"};
    // Three different undeclared prefixes on children of plain elements; the lookup does not
    // depend on which prefix it is.
    QTest::newRow("undeclared prefix under the default namespace")
        << Kml("<Folder><x:name>F</x:name><Placemark><y:name>P</y:name><Point><z:coordinates>"
               "1,2</z:coordinates><z:altitudeMode>clampToGround</z:altitudeMode></Point>"
               "</Placemark></Folder>")
        << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|F", "1.1|2|KndPoint|P", "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 0"};
    // MultiGeometry is looked up as a child of the placemark, so it is found under the undeclared
    // prefix. Its member has the declared kml prefix, which the comparison of member names needs.
    QTest::newRow("undeclared prefix on a multi-geometry")
        << declared.arg("<kml:Placemark><KML:name>M</KML:name><KML:MultiGeometry><kml:Point>"
                        "<KML:coordinates>1,2</KML:coordinates></kml:Point></KML:MultiGeometry>"
                        "</kml:Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|4|KndRouteSegments|M", "1.1|2|KndPoint|Point", "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 0"};
    // The collection's own name goes to the member inside it and not to the placemark, so the
    // outer node reads noname and the path reads G instead of its point count.
    QTest::newRow("undeclared prefix on a geometry collection")
        << declared.arg("<kml:Placemark><KML:GeometryCollection><KML:name>G</KML:name>"
                        "<kml:LineString><KML:coordinates>1,2 3,4</KML:coordinates>"
                        "</kml:LineString></KML:GeometryCollection></kml:Placemark>")
        << TParseStatus::Ok << QStringList{"1|4|KndRouteSegments|noname", "1.1|6|KndRoutePoints|G",
                                           "1.1.1|5|KndRtePoint|Point 1", "1.1.1.1|8|-|Lat: 2",
                                           "1.1.1.2|8|-|Lon: 1",          "1.1.1.3|9|-|Alt: 0",
                                           "1.1.2|5|KndRtePoint|Point 2", "1.1.2.1|8|-|Lat: 4",
                                           "1.1.2.2|8|-|Lon: 3",          "1.1.2.3|9|-|Alt: 0"};
    // The way to the points passes through three lookups, outerBoundaryIs, LinearRing and
    // coordinates, and each of them must accept the undeclared prefix.
    QTest::newRow("undeclared prefix on a polygon's ring")
        << declared.arg("<kml:Placemark><kml:Polygon><KML:outerBoundaryIs><KML:LinearRing>"
                        "<KML:coordinates>1,2,3</KML:coordinates></KML:LinearRing>"
                        "</KML:outerBoundaryIs></kml:Polygon></kml:Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|10|KndRoutePoints|Polygon (1 points)", "1.1|5|KndRtePoint|Point 1",
                       "1.1.1|8|-|Lat: 2", "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 3"};
    // When both forms are present, the first in the document is taken; the plain spelling has no
    // precedence.
    QTest::newRow("undeclared prefix before the plain name")
        << Kml("<Folder><x:name>first</x:name><name>second</name></Folder>") << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|first"};
    // atom:name and atom:coordinates belong to another namespace and are not found. The Point
    // still makes its node with three lines, but their values are empty, unlike the altitude of 0
    // that a tuple of two numbers gets.
    QTest::newRow("declared prefix of another namespace is no name")
        << Kml("<Folder xmlns:atom='http://www.w3.org/2005/Atom'><atom:name>A</atom:name>"
               "<Placemark><atom:name>A</atom:name><Point><atom:coordinates>1,2"
               "</atom:coordinates></Point></Placemark></Folder>")
        << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|noname", "1.1|2|KndPoint|Point",
                       "1.1.1|8|-|Lat: ", "1.1.2|8|-|Lon: ", "1.1.3|9|-|Alt: "};
    // The walk itself compares feature names with the undeclared prefix left on, so this is no
    // placemark. Looking through it finds a Point, which makes no node outside a placemark, and
    // the tree stays empty.
    QTest::newRow("undeclared prefix on a placemark is looked through")
        << declared.arg("<KML:Placemark><kml:name>P</kml:name><kml:Point><kml:coordinates>1,2"
                        "</kml:coordinates></kml:Point></KML:Placemark>")
        << TParseStatus::Ok << QStringList();
    // The geometry's name is compared with its prefix as well. With no geometry recognised the
    // placemark gives no node, even though its name P could be read.
    QTest::newRow("undeclared prefix on a point is no point")
        << declared.arg("<kml:Placemark><kml:name>P</kml:name><KML:Point><kml:coordinates>1,2"
                        "</kml:coordinates></KML:Point></kml:Placemark>")
        << TParseStatus::Ok << QStringList();
    // An Update changes another file's features: its placemarks are none of this file's.
    const QString placemark =
        QStringLiteral("<Placemark><name>%1</name><Point><coordinates>1,2</coordinates></Point>"
                       "</Placemark>");
    // Placemarks stand in the Change, Create and Delete parts, one of them within a folder, and
    // none shows up. The one after the control element does, at 1.1, so skipping ends with the
    // Update.
    QTest::newRow("update is skipped")
        << Kml("<Document><name>D</name><NetworkLinkControl><Update><targetHref>x.kml"
               "</targetHref><Change>" +
               placemark.arg("changed") + "</Change><Create><Folder targetId='f'>" +
               placemark.arg("created") + "</Folder></Create><Delete>" + placemark.arg("deleted") +
               "</Delete></Update></NetworkLinkControl>" + placemark.arg("kept") + "</Document>")
        << TParseStatus::Ok
        << QStringList{"1|0|KndDocument|D", "1.1|2|KndPoint|kept", "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 0"};
    // The elements of the tour are looked through down to the Update, which is recognised in
    // capitals too. If it were not, folder F and its point would appear.
    QTest::newRow("update in a tour is skipped")
        << Kml("<gx:Tour xmlns:gx='http://www.google.com/kml/ext/2.2'><gx:Playlist>"
               "<gx:AnimatedUpdate><UPDATE><Create><Folder><name>F</name>" +
               placemark.arg("p") +
               "</Folder></Create></UPDATE></gx:AnimatedUpdate>"
               "</gx:Playlist></gx:Tour>")
        << TParseStatus::Ok << QStringList();
    // The declared prefix is dropped before the comparison, so kml:Update is skipped like a plain
    // one.
    QTest::newRow("prefixed update is skipped")
        << declared.arg("<kml:Update><kml:Create>" + placemark.arg("p") +
                        "</kml:Create></kml:Update>")
        << TParseStatus::Ok << QStringList();
    // An Update is skipped because of its KML name. Under a foreign namespace it is an unknown
    // wrapper, and the placemark in it belongs to the file.
    QTest::newRow("update of another namespace is looked through")
        << Kml("<a:Update xmlns:a='urn:other'>" + placemark.arg("p") + "</a:Update>")
        << TParseStatus::Ok
        << QStringList{"1|2|KndPoint|p", "1.1|8|-|Lat: 2", "1.2|8|-|Lon: 1", "1.3|9|-|Alt: 0"};
    // A name alone makes the document non-empty, so it gets a node without having any features.
    QTest::newRow("document with only a name")
        << Kml("<Document><name>A</name></Document>") << TParseStatus::Ok
        << QStringList{"1|0|KndDocument|A"};
    // Empty features are left out of the tree. The status is still Ok and not NoItems, because the
    // root does have content.
    QTest::newRow("empty elements add nothing")
        << Kml("<Document/><Folder></Folder><Placemark/><GroundOverlay/>") << TParseStatus::Ok
        << QStringList();
    // ParseText passes no follower, so the NetworkLink is a wrapper like x. The placemark hangs
    // from the nearest ancestor that has a node, the folder F.
    QTest::newRow("placemark inside an unknown wrapper")
        << Kml("<Folder><name>F</name><NetworkLink><x><Placemark><name>N</name><Point>"
               "<coordinates>1,2,3</coordinates></Point></Placemark></x></NetworkLink></Folder>")
        << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|F", "1.1|2|KndPoint|N", "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 3"};
    // Once there is a MultiGeometry, the placemark's direct Point at 9,9 and its Model are
    // ignored; the tree has the one member and nothing else.
    QTest::newRow("multi-geometry hides other geometry")
        << Kml("<Placemark><name>M</name><Point><coordinates>9,9</coordinates></Point>"
               "<MultiGeometry><Point><coordinates>1,2</coordinates></Point></MultiGeometry>"
               "<Model><Link/></Model></Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|4|KndRouteSegments|M", "1.1|2|KndPoint|Point", "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 0"};
    // GeometryCollection wins although it stands second, and the point at 9,9 is dropped with the
    // MultiGeometry. G names the member, as the collection's name does in the row with the
    // undeclared prefix.
    QTest::newRow("geometry collection before multi-geometry")
        << Kml("<Placemark><MultiGeometry><Point><coordinates>9,9</coordinates></Point>"
               "</MultiGeometry><GeometryCollection><name>G</name><Point><coordinates>1,2"
               "</coordinates></Point></GeometryCollection></Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|4|KndRouteSegments|noname", "1.1|2|KndPoint|G", "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 0"};
    // The Model does not become a member. It gets a node of its own after the group, at 1.2 beside
    // 1.1, and takes the placemark's name, so one placemark gives two siblings.
    QTest::newRow("model inside multi-geometry")
        << Kml("<Folder><name>F</name><Placemark><name>House</name><MultiGeometry><Model/>"
               "<Point><coordinates>1,2</coordinates></Point></MultiGeometry></Placemark>"
               "</Folder>")
        << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|F",
                       "1.1|4|KndRouteSegments|House",
                       "1.1.1|2|KndPoint|Point",
                       "1.1.1.1|8|-|Lat: 2",
                       "1.1.1.2|8|-|Lon: 1",
                       "1.1.1.3|9|-|Alt: 0",
                       "1.2|12|KndNotsupported|House"};
    // The hint "(3D model)" is added when there is no name to show; the named placemark B appears
    // without it.
    QTest::newRow("model in plain placemark")
        << Kml("<Placemark><Model><Link/></Model></Placemark><Placemark><name>B</name><Model/>"
               "</Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|12|KndNotsupported|noname (3D model)", "2|12|KndNotsupported|B"};
    // Both overlay types share image 11 and the unsupported kind, so an unnamed one has its
    // element name added to tell them apart. Any child is enough for a node: the third has a name
    // but no Icon.
    QTest::newRow("overlays")
        << Kml("<GroundOverlay><Icon/></GroundOverlay><ScreenOverlay><Icon/></ScreenOverlay>"
               "<ScreenOverlay><name>S</name></ScreenOverlay>")
        << TParseStatus::Ok
        << QStringList{"1|11|KndNotsupported|noname (GroundOverlay)",
                       "2|11|KndNotsupported|noname (ScreenOverlay)", "3|11|KndNotsupported|S"};
    // Whatever the root element is, it makes no node. The name R appears nowhere, and the
    // document's children start at the top level.
    QTest::newRow("document root")
        << "<Document><name>R</name><Placemark><name>a</name><Point><coordinates>1,2"
           "</coordinates></Point></Placemark><Folder><name>f</name></Folder></Document>"
        << TParseStatus::Ok
        << QStringList{"1|2|KndPoint|a", "1.1|8|-|Lat: 2", "1.2|8|-|Lon: 1", "1.3|9|-|Alt: 0",
                       "2|1|KndFolder|f"};
    // What a well-formed file's texts hold never makes it "not valid XML".
    QTest::newRow("markup in a description")
        << Kml("<Folder><name>F</name><description>a<br/>b</description></Folder>")
        << TParseStatus::Ok << QStringList{"1|1|KndFolder|F"};
    // The text of a child element is joined to the text around it, so a followed by c in an
    // element reads ac.
    QTest::newRow("markup in a name")
        << Kml("<Folder><name>F</name></Folder><Folder><name>a<b>c</b></name></Folder>")
        << TParseStatus::Ok << QStringList{"1|1|KndFolder|F", "2|1|KndFolder|ac"};
    // CDATA counts as text, while the comment and the processing instruction drop out without
    // leaving a blank: a, c and d join to acd.
    QTest::newRow("comment and CDATA in a name")
        << Kml("<Folder><name>a<!-- b --><![CDATA[c]]><?pi x?>d</name></Folder>")
        << TParseStatus::Ok << QStringList{"1|1|KndFolder|acd"};
    // Dropping the first comment leaves the line breaks around it, and these still separate the
    // tuples. The result is two points, not one run of numbers.
    QTest::newRow("comments between coordinate tuples")
        << Kml("<Placemark><LineString><coordinates>1,2,3\n<!-- fix 1 -->\n4,5,6<!-- fix 2 -->"
               "</coordinates></LineString></Placemark>")
        << TParseStatus::Ok
        << QStringList{"1|6|KndRoutePoints|Path (2 points)",
                       "1.1|5|KndRtePoint|Point 1",
                       "1.1.1|8|-|Lat: 2",
                       "1.1.2|8|-|Lon: 1",
                       "1.1.3|9|-|Alt: 3",
                       "1.2|5|KndRtePoint|Point 2",
                       "1.2.1|8|-|Lat: 5",
                       "1.2.2|8|-|Lon: 4",
                       "1.2.3|9|-|Alt: 6"};
    // The XML parser turns &amp; into &, so the description holds the characters &#xD800; and its
    // own decoding meets a surrogate, which is no character. This must not fail the parse; the
    // dump shows the folder and not the description.
    QTest::newRow("invalid character reference in a description")
        << Kml("<Folder><description>x &amp;#xD800; y</description></Folder>") << TParseStatus::Ok
        << QStringList{"1|1|KndFolder|noname"};
    // The zone has letters where digits belong. The time cannot be used as written, but the folder
    // stays and the status is Ok.
    QTest::newRow("bad time zone")
        << Kml("<Folder><TimeStamp><when>2020-01-01T00:00:00+ab:00</when></TimeStamp></Folder>")
        << TParseStatus::Ok << QStringList{"1|1|KndFolder|noname"};
    // The declaration is valid, but the reference stays a node in the name, which is then no plain
    // text. The status is NotXml, and the folder whose name failed is not added.
    QTest::newRow("entity reference in a name")
        << "<!DOCTYPE kml [<!ENTITY e 'x'>]><kml><Folder><name>&e;</name></Folder></kml>"
        << TParseStatus::NotXml << QStringList();
    // The folder is not closed before the root's end tag. Its name was complete, but the folder
    // itself was not, and no node is left behind.
    QTest::newRow("not well-formed")
        << Kml("<Folder><name>F</name>") << TParseStatus::NotXml << QStringList();
    // An undeclared prefix is accepted on attributes as well as on elements, so a missing xsi
    // declaration does not keep a file from opening.
    QTest::newRow("undeclared attribute prefix")
        << "<kml><Document xsi:schemaLocation='x'><name>F</name></Document></kml>"
        << TParseStatus::Ok << QStringList{"1|0|KndDocument|F"};
    // Two declarations of one prefix are a repeated attribute, which XML forbids. The leniency
    // towards undeclared prefixes does not extend to this.
    QTest::newRow("prefix bound twice")
        << "<kml xmlns:x='a' xmlns:x='b'><Folder/></kml>" << TParseStatus::NotXml << QStringList();
    // A name that ends in its colon is malformed, unlike one whose prefix is merely undeclared, so
    // the file is refused instead of being looked through.
    QTest::newRow("prefix without local name")
        << "<kml><x:><Folder><name>F</name></Folder></x:></kml>" << TParseStatus::NotXml
        << QStringList();
    // XML namespaces allow an empty value for the default namespace but not for a prefix.
    QTest::newRow("empty namespace bound to a prefix")
        << "<kml xmlns:x=''><Folder><name>F</name></Folder></kml>" << TParseStatus::NotXml
        << QStringList();
    // A text without a root element is NotXml and not NoItems, which needs a root to be empty. The
    // next two rows show the same for white space and for a declaration with a comment.
    QTest::newRow("empty text") << "" << TParseStatus::NotXml << QStringList();
    QTest::newRow("white space text") << " \r\n\t" << TParseStatus::NotXml << QStringList();
    QTest::newRow("text without element")
        << "<?xml version='1.0'?><!-- c -->" << TParseStatus::NotXml << QStringList();
}

void TestKmlParser::trees() {
    QFETCH(QString, text);
    QFETCH(TParseStatus, result);
    QFETCH(QStringList, tree);
    TKmlTree t;
    const TParseResult parsed = ParseText(text, t);
    QCOMPARE(parsed.status, result);
    // Failures have their texts checked in failureKeepsItsReason; here it matters that a status
    // other than NotXml carries no reason.
    if (result != TParseStatus::NotXml)
        QVERIFY(parsed.detail.isEmpty());
    QCOMPARE(DumpTree(t), tree);
    // The dump has one line per node, so this checks the tree's own count against it, with path
    // points and coordinate lines included.
    QCOMPARE(t.nodeCount(), qint64(tree.size()));
}

// Two levels with different values in the same fields, so a text read from the wrong element would
// show.
void TestKmlParser::items() {
    TKmlTree tree;
    QCOMPARE(ParseText(Kml(R"(
<Document>
  <name> Trip </name><open>1</open><visibility>0</visibility><Snippet>short</Snippet>
  <description><![CDATA[<b>Day</b>&amp; <i>night</i>]]></description>
  <styleUrl>#doc</styleUrl>
  <TimeSpan><begin>2021-03-04T05:06:07Z</begin></TimeSpan>
  <Placemark>
    <name>Summit</name><description>top &amp;#38; view</description><styleUrl>#s</styleUrl>
    <Snippet>s</Snippet><open>0</open><visibility>1</visibility>
    <TimeStamp><when>2021-03-04T10:00:00+01:00</when></TimeStamp>
    <Point><coordinates>8.1,46.9,3000</coordinates></Point>
  </Placemark>
</Document>)"),
                       tree)
                 .status,
             TParseStatus::Ok);
    // A plain pointer into the tree, which keeps ownership; the items below are reached through it
    // and must not outlive the tree.
    const TKmlNode* doc = tree.topLevel().at(0).get();
    const TKmlItem& d = *doc->item;
    QCOMPARE(d.Name, QStringLiteral("Trip"));
    // Tags are removed and entities decoded even inside CDATA: <b>Day</b>&amp; becomes Day& and
    // the italic word loses its tags.
    QCOMPARE(d.Description, QStringLiteral("Day& night"));
    QCOMPARE(d.Snippet, QStringLiteral("short"));
    QCOMPARE(d.Open, QStringLiteral("1"));
    QCOMPARE(d.Visibility, QStringLiteral("0"));
    QVERIFY(d.StyleUrl.isEmpty()); // read for placemarks only
    // The span has a begin and no end, and the two are flagged apart, so an open span can be told
    // from a closed one.
    QVERIFY(d.Time.TimeBegin.Exists);
    QVERIFY(!d.Time.TimeEnd.Exists);
    QVERIFY(!d.DataSet);

    const TKmlItem& p = *doc->children().at(0)->item;
    QCOMPARE(p.Kind, TKind::KndPoint);
    QCOMPARE(p.Name, QStringLiteral("Summit"));
    // Two rounds of decoding: XML turns &amp;#38; into &#38;, and the description's own decoding
    // turns that into &.
    QCOMPARE(p.Description, QStringLiteral("top & view"));
    QCOMPARE(p.StyleUrl, QStringLiteral("#s"));
    QCOMPARE(p.Snippet, QStringLiteral("s"));
    QCOMPARE(p.Open, QStringLiteral("0"));
    QCOMPARE(p.Visibility, QStringLiteral("1"));
    QVERIFY(p.Time.TimeWhen.Exists);
    // The offset is held in minutes, so +01:00 is 60.
    QCOMPARE(p.Time.TimeWhen.TimeZone, qint16(60));
    // A TCoord lists latitude, longitude and altitude as texts, the reverse of the first two in
    // the file: 8.1,46.9,3000 becomes 46.9, 8.1, 3000.
    QCOMPARE(p.Point, (TCoord{"46.9", "8.1", "3000"}));
}

// The placemark and its MultiGeometry both have a description, and the style is on the placemark
// alone, which shows what goes to the group and what to the members.
void TestKmlParser::multiGeometryMembers() {
    TKmlTree tree;
    QCOMPARE(ParseText(Kml(R"(
<Placemark><name>Run</name><styleUrl>#run</styleUrl><description>placemark's</description>
  <MultiGeometry>
    <description>members'</description>
    <LineString><coordinates>1,2 3,4 5,6</coordinates></LineString>
    <Polygon/>
    <LineString><coordinates>7,8</coordinates></LineString>
  </MultiGeometry>
</Placemark>)"),
                       tree)
                 .status,
             TParseStatus::Ok);
    const TKmlNode* run = tree.topLevel().at(0).get();
    QCOMPARE(run->item->Kind, TKind::KndRouteSegments);
    QCOMPARE(run->item->StyleUrl, QStringLiteral("#run"));
    QCOMPARE(run->item->Description, QStringLiteral("placemark's"));
    const auto& members = run->item->DataSet->Members;
    QCOMPARE(members.size(), size_t(3));
    // Members points at the very items the child nodes own, in the same order, so the addresses
    // are compared and not the contents. Freeing or replacing a child's item would leave a
    // dangling entry here.
    for (size_t i = 0; i < 3; ++i)
        QCOMPARE(members[i], run->children().at(i)->item.get());
    QCOMPARE(members[0]->DataSet->Points.size(), 3);
    // The description written inside the MultiGeometry goes to its members, while the group above
    // keeps the placemark's.
    QCOMPARE(members[0]->Description, QStringLiteral("members'"));
    // The style is not passed down to the members; code that needs it has to look at the group's
    // item.
    QVERIFY(members[0]->StyleUrl.isEmpty());
    // The empty Polygon keeps its place as an unsupported member, so the line after it stays at
    // index 2 and the list still matches the child nodes.
    QCOMPARE(members[1]->Kind, TKind::KndNotsupported);
    QCOMPARE(members[2]->DataSet->Points.size(), 1);
    // Path points are items made on demand.
    const TKmlItem second = tree.item(tree.child(TKmlNodeRef{run->children().at(0).get()}, 1));
    // Child 1 of the first path is its second tuple, 3,4: the name counts from one, the numbers
    // turn to latitude 4 and longitude 3, and the altitude is filled in as 0.
    QCOMPARE(second.Name, QStringLiteral("Point 2"));
    QCOMPARE(second.Kind, TKind::KndRtePoint);
    QCOMPARE(second.Point, (TCoord{"4", "3", "0"}));
}

// The texts and times of items, each child written with a prefix the file never declares.
void TestKmlParser::undeclaredPrefixTexts() {
    // Document, Placemark and Point have the declared kml prefix because the walk has to recognise
    // them by name. The undeclared KML stands on what is looked up below them.
    TKmlTree tree;
    QCOMPARE(ParseText(R"(<kml xmlns:kml='http://www.opengis.net/kml/2.2'><kml:Document>
  <KML:name>D</KML:name><KML:description>about</KML:description><KML:Snippet>s</KML:Snippet>
  <KML:open>1</KML:open><KML:visibility>0</KML:visibility>
  <KML:TimeSpan><KML:begin>2021-03-04T05:06:07Z</KML:begin><KML:end>2021-03-05T00:00:00Z</KML:end>
  </KML:TimeSpan>
  <kml:Placemark><KML:name>P</KML:name><KML:styleUrl>#s</KML:styleUrl>
    <KML:TimeStamp><KML:when>2021-03-04T10:00:00+01:00</KML:when></KML:TimeStamp>
    <kml:Point><KML:coordinates>8.1,46.9,3000</KML:coordinates></kml:Point>
  </kml:Placemark>
</kml:Document></kml>)",
                       tree)
                 .status,
             TParseStatus::Ok);
    const TKmlNode* doc = tree.topLevel().at(0).get();
    const TKmlItem& d = *doc->item;
    QCOMPARE(d.Name, QStringLiteral("D"));
    QCOMPARE(d.Description, QStringLiteral("about"));
    QCOMPARE(d.Snippet, QStringLiteral("s"));
    QCOMPARE(d.Open, QStringLiteral("1"));
    QCOMPARE(d.Visibility, QStringLiteral("0"));
    // The time elements are looked up in two steps, TimeSpan and then begin or end, and both steps
    // have to accept the undeclared prefix.
    QVERIFY(d.Time.TimeBegin.Exists);
    QVERIFY(d.Time.TimeEnd.Exists);
    const TKmlItem& p = *doc->children().at(0)->item;
    QCOMPARE(p.Name, QStringLiteral("P"));
    QCOMPARE(p.StyleUrl, QStringLiteral("#s"));
    QVERIFY(p.Time.TimeWhen.Exists);
    QCOMPARE(p.Time.TimeWhen.TimeZone, qint16(60));
    QCOMPARE(p.Point, (TCoord{"46.9", "8.1", "3000"}));
}

// The entity reference sits in the second geometry of the placemark p. By then the folder and the
// point have their nodes, and the walk stops before it reaches the last folder.
void TestKmlParser::failureKeepsEarlierNodes() {
    TKmlTree tree;
    QCOMPARE(ParseText("<!DOCTYPE kml [<!ENTITY e '1,2'>]><kml><Folder><name>ok</name></Folder>"
                       "<Placemark><name>p</name><Point><coordinates>1,2</coordinates>"
                       "</Point><LineString><coordinates>&e;</coordinates></LineString>"
                       "</Placemark><Folder><name>never</name></Folder></kml>",
                       tree)
                 .status,
             TParseStatus::NotXml);
    // The folder ok has no children, so the second line of the dump is already the next top-level
    // node, the point of p.
    const QStringList dump = DumpTree(tree);
    QCOMPARE(dump.first(), QStringLiteral("1|1|KndFolder|ok"));
    QCOMPARE(dump.at(1), QStringLiteral("2|2|KndPoint|p"));
    QVERIFY(!dump.join(u'\n').contains(QStringLiteral("never")));
}

// The reason of a failure: the walk's, when a text cannot be converted (no place), or the
// parser's, with the line and column where it stopped in the whole text.
void TestKmlParser::failureKeepsItsReason_data() {
    // The parser's column is one past the tag at fault: </Placemark> is 12 characters long at the
    // start of its line, and the row with it expects 13.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // The text is well-formed, so the complaint comes from reading the description. It names the
    // element, and line and column stay 0.
    QTest::newRow("entity reference in a description")
        << "<!DOCTYPE kml [<!ENTITY e 'x'>]><kml><Folder><name>F</name><description>a&e;"
           "</description></Folder></kml>"
        << "Element \"description\" does not hold plain text." << 0 << 0;
    QTest::newRow("not well-formed")
        << Kml("<Folder><name>F</name>") << "Opening and ending tag mismatch: Folder line 2 and kml"
        << 2 << 73;
    QTest::newRow("empty text") << ""
                                << "Document is empty" << 1 << 1;
    // Cutting off the last 7 characters removes the root's end tag, so the text ends with the
    // placemark still open. The message names the innermost open element, and the column lies just
    // past the last character.
    QTest::newRow("cut short") << Kml("<Placemark><name>P</name>").chopped(7)
                               << "Premature end of data in tag Placemark" << 2 << 70;
    // An undeclared prefix is let pass in KML; the fault after it is the reason.
    QTest::newRow("after an undeclared prefix")
        << "<kml xsi:schemaLocation='x'>\n<Folder>\n<name>F</name>\n</Placemark></kml>"
        << "Opening and ending tag mismatch: Folder line 2 and Placemark" << 4 << 13;
    // The points of a track are freed as they are read; the lines still count from the top.
    QTest::newRow("after a recorded track")
        << Kml("<Placemark>\n<gx:Track xmlns:gx='http://www.google.com/kml/ext/2.2'>\n" +
               QStringLiteral("<gx:coord>7 46 0</gx:coord>\n").repeated(50000) +
               "</gx:Track>\n</Placemark>\n<Folder></Document>")
        << "Opening and ending tag mismatch: Folder line 50006 and Document" << 50006 << 20;
}

void TestKmlParser::failureKeepsItsReason() {
    QFETCH(QString, text);
    QFETCH(QString, detail);
    QFETCH(int, line);
    QFETCH(int, column);
    TKmlTree tree;
    QCOMPARE(ParseText(text, tree), (TParseResult{TParseStatus::NotXml, detail, line, column}));
}

// Returns qExec's result, zero when the tests passed, for test_main.cpp to add up.
int RunKmlParserTests(int argc, char** argv) {
    TestKmlParser t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_parser.moc"
