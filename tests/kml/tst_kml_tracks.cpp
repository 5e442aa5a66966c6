// Recorded tracks (gx:Track, Track of KML 2.3) and multi-tracks in the KML tree.
#include "core/iso8601.h"
#include "kml_test_util.h"
#include "xml/text_loader.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// The namespace decides whether a gx: element counts, not the prefix: the rows of trees_data with
// a foreign or undeclared prefix expect no node. Documents that hold gx: elements must therefore
// be built with this URI declared.
const QString kGx = QStringLiteral("http://www.google.com/kml/ext/2.2");

// A kml root that declares the gx prefix too.
QString KmlGx(const QString& body) {
    // The body goes in as raw markup, so it has to be well formed and escaped by the caller.
    // Joining with + instead of arg() leaves percent signs in a body as they are.
    return QStringLiteral("<kml xmlns=\"http://www.opengis.net/kml/2.2\" xmlns:gx=\"") + kGx +
           QStringLiteral("\">") + body + QStringLiteral("</kml>");
}

// "yyyy-MM-ddTHH:mm:ss.zzz+minutes", or "-" for no time.
QString TimeText(const TDateTimeZ& t) {
    // Exists alone tells a missing time from a real one; DateTime is not looked at when it is
    // false.
    if (!t.Exists)
        return QStringLiteral("-");
    // The clock time is printed as it was written and the offset is added as minutes, without
    // converting to UTC: 04:02:35.500+02:00 becomes "04:02:35.500+120". The plus sign is fixed
    // text, so a negative offset would show as "+-90".
    return DaysToDateTime(t.DateTime).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + u'+' +
           QString::number(t.TimeZone);
}

// The points of a path node: "lat lon alt time" each.
QStringList PointLines(const TKmlTree& tree, const TKmlNode* path) {
    // Latitude is put first here although a coord writes longitude first, so "1 2 3" in a track is
    // expected as "2 1 3". Coordinates are texts and are joined unchanged, which lets the tests
    // see exactly what the parser kept.
    QStringList lines;
    // The points are asked of the tree by reference and index, not read from the node's children()
    // list, so the helper also exercises childCount(), child() and item().
    const TKmlNodeRef ref{path};
    for (int i = 0; i < tree.childCount(ref); ++i) {
        const TKmlItem p = tree.item(tree.child(ref, i));
        lines << p.Point.Lat + u' ' + p.Point.Lon + u' ' + p.Point.Alt + u' ' +
                     TimeText(p.Time.TimeWhen);
    }
    return lines;
}

// Loads a file of the corpus; false when the corpus lacks it.
bool LoadCorpusFile(const char* name, TKmlTree& tree, TParseStatus& status) {
    // False also covers a file that LoadKmlLines cannot load, and status then keeps the value the
    // caller gave it. A file that loads but does not parse still returns true, with the parser's
    // verdict in status, so callers have to look at both.
    const QString path = QDir(QStringLiteral(TRAILBEAM_CORPUS)).filePath(QLatin1StringView(name));
    if (!QFile::exists(path))
        return false;
    TKmlLines lines;
    if (LoadKmlLines(path, lines) != TLoadStatus::Ok)
        return false;
    status = ParseKml(lines, tree).status;
    return true;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data fills
// the table for the slot of the same name without it, so such pairs must be renamed together.
// Since this Q_OBJECT class lives in a .cpp file, the moc output included at the end is needed for
// it to link.
class TestKmlTracks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void trees_data();
    void trees();
    void points_data();
    void points();
    void placemarkTextsAndTimes();
    void multiTrackMembers();
    void fixture();
    void corpus();
};

// Each expected line reads position, a number, kind and text, parted by bars. Position 1.1.2 is
// the second child of the first child of the first top-level node. The lines for latitude,
// longitude and altitude have "-" in place of a kind.
void TestKmlTracks::trees_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tree");

    // Without a placemark name the node's text is made up from the number of points. The when
    // leaves no line of its own in the tree; times are checked through PointLines instead.
    QTest::newRow("unnamed track")
        << KmlGx("<Placemark><gx:Track><when>2020-01-01T00:00:00Z</when>"
                 "<gx:coord>1 2 3</gx:coord></gx:Track></Placemark>")
        << QStringList{"1|6|KndRoutePoints|Track (1 points)", "1.1|5|KndRtePoint|Point 1",
                       "1.1.1|8|-|Lat: 2", "1.1.2|8|-|Lon: 1", "1.1.3|9|-|Alt: 3"};
    // Track and coord in KML's own namespace work like their gx: forms, and the placemark's name
    // replaces the counted text. "1 2" has no third field, so the altitude shows as 0.
    QTest::newRow("named track, KML 2.3 form")
        << Kml("<Placemark><name>Walk</name><Track><coord>1 2</coord><coord>3 4</coord></Track>"
               "</Placemark>")
        << QStringList{
               "1|6|KndRoutePoints|Walk", "1.1|5|KndRtePoint|Point 1", "1.1.1|8|-|Lat: 2",
               "1.1.2|8|-|Lon: 1",        "1.1.3|9|-|Alt: 0",          "1.2|5|KndRtePoint|Point 2",
               "1.2.1|8|-|Lat: 4",        "1.2.2|8|-|Lon: 3",          "1.2.3|9|-|Alt: 0"};
    // An attribute is not content: a track with only an id becomes an unsupported node. The next
    // row shows the border, as a single when is enough to make it a path, though one with 0
    // points.
    QTest::newRow("track without child nodes") << KmlGx("<Placemark><gx:Track id='t'/></Placemark>")
                                               << QStringList{"1|7|KndNotsupported|noname"};
    QTest::newRow("track without coords")
        << KmlGx("<Placemark><gx:Track><when>2020-01-01T00:00:00Z</when></gx:Track></Placemark>")
        << QStringList{"1|6|KndRoutePoints|Track (0 points)"};
    // The placemark's name goes to the outer node only; the track inside falls back to its counted
    // text, and all positions move one level down.
    QTest::newRow("track in a multi-geometry")
        << KmlGx("<Placemark><name>M</name><MultiGeometry><gx:Track><gx:coord>1 2</gx:coord>"
                 "</gx:Track></MultiGeometry></Placemark>")
        << QStringList{"1|4|KndRouteSegments|M",      "1.1|6|KndRoutePoints|Track (1 points)",
                       "1.1.1|5|KndRtePoint|Point 1", "1.1.1.1|8|-|Lat: 2",
                       "1.1.1.2|8|-|Lon: 1",          "1.1.1.3|9|-|Alt: 0"};
    // Only tracks become members, so the Point and the interpolate element vanish without taking a
    // position. The childless track does keep its place, as the unsupported node 1.2.
    QTest::newRow("multi-track")
        << KmlGx("<Placemark><name>Day</name><gx:MultiTrack><gx:interpolate>1</gx:interpolate>"
                 "<gx:Track><gx:coord>1 2</gx:coord></gx:Track><Point><coordinates>9,9"
                 "</coordinates></Point><gx:Track/></gx:MultiTrack></Placemark>")
        << QStringList{"1|4|KndRouteSegments|Day",    "1.1|6|KndRoutePoints|Track (1 points)",
                       "1.1.1|5|KndRtePoint|Point 1", "1.1.1.1|8|-|Lat: 2",
                       "1.1.1.2|8|-|Lon: 1",          "1.1.1.3|9|-|Alt: 0",
                       "1.2|7|KndNotsupported|noname"};
    // The row's name speaks of precedence, not of document order: the multi-track is written
    // first, yet the multi-geometry supplies the children and the track's "1 2" appears nowhere.
    QTest::newRow("multi-geometry before multi-track")
        << KmlGx("<Placemark><gx:MultiTrack><gx:Track><gx:coord>1 2</gx:coord></gx:Track>"
                 "</gx:MultiTrack><MultiGeometry><Point><coordinates>5,6</coordinates></Point>"
                 "</MultiGeometry></Placemark>")
        << QStringList{"1|4|KndRouteSegments|noname", "1.1|2|KndPoint|Point", "1.1.1|8|-|Lat: 6",
                       "1.1.2|8|-|Lon: 5", "1.1.3|9|-|Alt: 0"};
    // The multi-track wins although the plain track precedes it, so the point "7 8" must not turn
    // up in the expected lines.
    QTest::newRow("multi-track hides the placemark's track")
        << KmlGx("<Placemark><gx:Track><gx:coord>7 8</gx:coord></gx:Track><gx:MultiTrack>"
                 "<gx:Track><gx:coord>1 2</gx:coord></gx:Track></gx:MultiTrack></Placemark>")
        << QStringList{"1|4|KndRouteSegments|noname", "1.1|6|KndRoutePoints|Track (1 points)",
                       "1.1.1|5|KndRtePoint|Point 1", "1.1.1.1|8|-|Lat: 2",
                       "1.1.1.2|8|-|Lon: 1",          "1.1.1.3|9|-|Alt: 0"};
    // Members are looked for among the direct children only. The outer multi-track still gets its
    // node, just without children.
    QTest::newRow("multi-tracks nested in a multi-track are not members")
        << KmlGx("<Placemark><gx:MultiTrack><gx:MultiTrack><gx:Track><gx:coord>1 2</gx:coord>"
                 "</gx:Track></gx:MultiTrack></gx:MultiTrack></Placemark>")
        << QStringList{"1|4|KndRouteSegments|noname"};
    // The same track and multi-track that give nodes inside a placemark are passed over in a
    // folder, and the folder itself stays without children.
    QTest::newRow("tracks outside a placemark add nothing")
        << KmlGx("<Folder><name>F</name><gx:Track><gx:coord>1 2</gx:coord></gx:Track>"
                 "<gx:MultiTrack><gx:Track><gx:coord>1 2</gx:coord></gx:Track></gx:MultiTrack>"
                 "</Folder>")
        << QStringList{"1|1|KndFolder|F"};
    // The placemark goes too: with no geometry that the parser knows, it adds no node, hence an
    // empty tree.
    QTest::newRow("prefix of another namespace is no track")
        << Kml("<Placemark xmlns:x='urn:x'><x:Track><x:coord>1 2</x:coord></x:Track>"
               "</Placemark>")
        << QStringList();
    // This uses Kml() instead of KmlGx() so that gx stays undeclared. trees() still demands an Ok
    // result, so an unknown prefix must not fail the parse.
    QTest::newRow("undeclared prefix is no track")
        << Kml("<Placemark><gx:Track><gx:coord>1 2</gx:coord></gx:Track></Placemark>")
        << QStringList();
}

void TestKmlTracks::trees() {
    QFETCH(QString, text);
    QFETCH(QStringList, tree);
    TKmlTree t;
    // The whole result is compared, not just its status, so whatever follows the status must be at
    // its default as well in each row.
    QCOMPARE(ParseText(text, t), (TParseResult{TParseStatus::Ok, {}}));
    QCOMPARE(DumpTree(t), tree);
}

// A row holds only what stands inside gx:Track; points() adds the track, placemark and root around
// it. The expected lines are in PointLines form, latitude first and "-" for no time.
void TestKmlTracks::points_data() {
    QTest::addColumn<QString>("track");
    QTest::addColumn<QStringList>("points");

    // The first when belongs to the first coord and the second to the second, although all whens
    // come before the coords. The second time keeps its own offset of 120 minutes.
    QTest::newRow("times pair with coords")
        << "<when>2010-05-28T02:02:09Z</when><when>2010-05-28T04:02:35.500+02:00</when>"
           "<gx:coord>-122.2 37.3 156</gx:coord><gx:coord>-122.1 37.4 152</gx:coord>"
        << QStringList{"37.3 -122.2 156 2010-05-28T02:02:09.000+0",
                       "37.4 -122.1 152 2010-05-28T04:02:35.500+120"};
    // Pairing goes by count, the nth when with the nth coord, so mixing the two kinds of elements
    // must give the same pairs as listing them in blocks.
    QTest::newRow("interleaved") << "<when>2010-05-28T02:02:09Z</when><gx:coord>1 2 3</gx:coord>"
                                    "<when>2010-05-28T02:02:10Z</when><gx:coord>4 5 6</gx:coord>"
                                 << QStringList{"2 1 3 2010-05-28T02:02:09.000+0",
                                                "5 4 6 2010-05-28T02:02:10.000+0"};
    // Two whens for one coord: the first could be paired, but unequal counts make the pairing
    // doubtful, so the parser drops the times of the entire track.
    QTest::newRow("more whens than coords: no times")
        << "<when>2010-05-28T02:02:09Z</when><when>2010-05-28T02:02:10Z</when>"
           "<gx:coord>1 2 3</gx:coord>"
        << QStringList{"2 1 3 -"};
    // The same rule the other way round: the first point does not get the single when either.
    QTest::newRow("fewer whens than coords: no times")
        << "<when>2010-05-28T02:02:09Z</when><gx:coord>1 2 3</gx:coord><gx:coord>4 5 6</gx:coord>"
        << QStringList{"2 1 3 -", "5 4 6 -"};
    // Fields are kept as texts, not read as numbers: "+7.50" keeps its sign and zero, "1e3" its
    // exponent, and even "a b" makes a point. Tabs, line breaks and repeated spaces all part
    // fields.
    QTest::newRow("fields as written, split on runs of white space")
        << "<gx:coord>\r\n\t+7.50  46.20\t\t1e3 \n</gx:coord><gx:coord>a b</gx:coord>"
        << QStringList{"46.20 +7.50 1e3 -", "b a 0 -"};
    // Without white space the text is one single field, and a coord needs two or three, so no
    // point is left.
    QTest::newRow("commas are no separators")
        << "<gx:coord>7.5,46.2,10</gx:coord>" << QStringList();
    // The fields number 1, 2, 4 and 0, so only the second coord survives, and it carries the
    // second when. This needs the counts compared and the pairs made before bad coords are
    // dropped: four against four matches, while one against four would have cost the point its
    // time.
    QTest::newRow("bad coords are left out with their whens")
        << "<when>2001-01-01T00:00:01Z</when><when>2001-01-01T00:00:02Z</when>"
           "<when>2001-01-01T00:00:03Z</when><when>2001-01-01T00:00:04Z</when>"
           "<gx:coord>1</gx:coord><gx:coord>1 2</gx:coord><gx:coord>1 2 3 4</gx:coord>"
           "<gx:coord/>"
        << QStringList{"2 1 0 2001-01-01T00:00:02.000+0"};
    // Unreadable and empty whens still count and hold their place. That makes four whens for four
    // coords, so the last point gets its own time and the other three have none. Skipping them
    // would leave one when for four coords and no times at all.
    QTest::newRow("a when that is not a time leaves its point without one")
        << "<when>yesterday</when><when>2001-01-01T00:00:02+xy:00</when><when/>"
           "<when>2001-01-01T00:00:04Z</when>"
           "<gx:coord>1 2</gx:coord><gx:coord>3 4</gx:coord><gx:coord>5 6</gx:coord>"
           "<gx:coord>7 8</gx:coord>"
        << QStringList{"2 1 0 -", "4 3 0 -", "6 5 0 -", "8 7 0 2001-01-01T00:00:04.000+0"};
    // The written altitude 3 is replaced by 0, since heights relative to the ground are not
    // heights above sea level.
    QTest::newRow("altitude mode zeroes altitudes")
        << "<altitudeMode>relativeToGround</altitudeMode><gx:coord>1 2 3</gx:coord>"
        << QStringList{"2 1 0 -"};
    // The mode is recognised in the gx namespace too, where the sea floor values are defined;
    // again 3 becomes 0.
    QTest::newRow("gx:altitudeMode counts")
        << "<gx:altitudeMode>clampToSeaFloor</gx:altitudeMode><gx:coord>1 2 3</gx:coord>"
        << QStringList{"2 1 0 -"};
    QTest::newRow("absolute keeps altitudes")
        << "<altitudeMode>absolute</altitudeMode><gx:coord>1 2 3</gx:coord>"
        << QStringList{"2 1 3 -"};
    // If the later clampToGround were taken, the altitude would be 0; the 3 shows that the first
    // element decides.
    QTest::newRow("only the first altitude mode counts")
        << "<altitudeMode>absolute</altitudeMode><altitudeMode>clampToGround</altitudeMode>"
           "<gx:coord>1 2 3</gx:coord>"
        << QStringList{"2 1 3 -"};
    // An empty element is treated like a missing one, not like an unknown mode that zeroes
    // altitudes.
    QTest::newRow("empty altitude mode keeps altitudes")
        << "<altitudeMode/><gx:coord>1 2 3</gx:coord>" << QStringList{"2 1 3 -"};
    // Element names are matched without regard to case, though XML itself tells WHEN from when.
    QTest::newRow("letter case of names")
        << "<WHEN>2001-01-01T00:00:01Z</WHEN><gx:COORD>1 2 3</gx:COORD>"
        << QStringList{"2 1 3 2001-01-01T00:00:01.000+0"};
    // The text is gathered from all pieces below the element. The comment drops out, joining
    // "2001-01-01" to "T00:00:01Z", and CDATA "1 2", the space after it and the 3 within the b
    // element make "1 2 3". Losing that lone space would give "1 23" and altitude 0.
    QTest::newRow("comments, CDATA and markup in texts")
        << "<when>2001-01-01<!-- c -->T00:00:01Z</when><gx:coord><![CDATA[1 2]]> <b>3</b>"
           "</gx:coord>"
        << QStringList{"2 1 3 2001-01-01T00:00:01.000+0"};
    // The coord inside ExtendedData is not a direct child of the track, so it must neither add a
    // second point nor upset the counts.
    QTest::newRow("angles, extended data and models are not read")
        << "<gx:coord>1 2 3</gx:coord><gx:angles>4 5 6</gx:angles><ExtendedData><gx:coord>"
           "7 8 9</gx:coord></ExtendedData><Model><Location/></Model>"
        << QStringList{"2 1 3 -"};
    // The degree sign still fits Latin-1 but the prime, U+2032, does not, so a parser that
    // narrowed texts to one byte per character would fail here.
    QTest::newRow("texts beyond Latin-1")
        << QString::fromUtf8("<gx:coord>1\u00b0 2\u2032</gx:coord>")
        << QStringList{QString::fromUtf8("2\u2032 1\u00b0 0 -")};
}

void TestKmlTracks::points() {
    QFETCH(QString, track);
    QFETCH(QStringList, points);
    TKmlTree tree;
    // Only the status matters at this step; the tree built from the row is checked below.
    QCOMPARE(
        ParseText(KmlGx("<Placemark><gx:Track>" + track + "</gx:Track></Placemark>"), tree).status,
        TParseStatus::Ok);
    // The placemark itself becomes the path node, with no level between. This holds for rows
    // without any valid point too, so front() is only reached once a node is known to exist.
    QCOMPARE(tree.topLevel().size(), size_t(1));
    const TKmlNode* node = tree.topLevel().front().get();
    QCOMPARE(node->item->Kind, TKind::KndRoutePoints);
    // The number in the text counts the points kept, not the coords written: the row with four
    // coords, three of them bad, expects "Track (1 points)".
    QCOMPARE(node->text, QStringLiteral("Track (%1 points)").arg(points.size()));
    QCOMPARE(PointLines(tree, node), points);
    // A point's item is a path point's: its number as its name, no texts but its time.
    for (int i = 0; i < points.size(); ++i) {
        const TKmlItem p = tree.item(tree.child(TKmlNodeRef{node}, i));
        // Numbering starts at 1 and also runs over the kept points, so a dropped coord leaves no
        // gap: in the bad-coords row the second coord is "Point 1".
        QCOMPARE(p.Name, QStringLiteral("Point %1").arg(i + 1));
        QCOMPARE(p.Kind, TKind::KndRtePoint);
        QVERIFY(p.Description.isEmpty() && !p.DataSet);
    }
}

void TestKmlTracks::placemarkTextsAndTimes() {
    TKmlTree tree;
    QCOMPARE(ParseText(KmlGx("<Placemark><name>Run</name><description>d</description>"
                             "<styleUrl>#s</styleUrl><TimeStamp><when>2020-01-02T03:04:05Z</when>"
                             "</TimeStamp><gx:Track><gx:coord>1 2</gx:coord></gx:Track>"
                             "</Placemark>"),
                       tree)
                 .status,
             TParseStatus::Ok);
    // The when inside the placemark's TimeStamp belongs to the track's own item. It is no when of
    // the track, whose single coord has none.
    const TKmlItem& track = *tree.topLevel().front()->item;
    QCOMPARE(track.Name, QStringLiteral("Run"));
    QCOMPARE(track.Description, QStringLiteral("d"));
    QCOMPARE(track.StyleUrl, QStringLiteral("#s"));
    QCOMPARE(TimeText(track.Time.TimeWhen), QStringLiteral("2020-01-02T03:04:05.000+0"));
    QCOMPARE(tree.topLevel().front()->image, TNodeImage::Path);
}

void TestKmlTracks::multiTrackMembers() {
    TKmlTree tree;
    QCOMPARE(ParseText(KmlGx("<Placemark><name>Day</name><styleUrl>#d</styleUrl><gx:MultiTrack>"
                             "<gx:name>members</gx:name><gx:Track><gx:coord>1 2</gx:coord>"
                             "<gx:coord>3 4</gx:coord></gx:Track><gx:Track><when>"
                             "2020-01-01T00:00:00Z</when><gx:coord>5 6</gx:coord></gx:Track>"
                             "</gx:MultiTrack></Placemark>"),
                       tree)
                 .status,
             TParseStatus::Ok);
    const TKmlNode* day = tree.topLevel().front().get();
    QCOMPARE(day->item->Kind, TKind::KndRouteSegments);
    QCOMPARE(day->item->StyleUrl, QStringLiteral("#d"));
    // Comparing with item.get() checks addresses, not contents: Members refers to the very items
    // that the child nodes hold, in the same order. Copies with equal values would fail.
    const auto& members = day->item->DataSet->Members;
    QCOMPARE(members.size(), size_t(2));
    for (size_t i = 0; i < members.size(); ++i) {
        QCOMPARE(members[i], day->children().at(i)->item.get());
        // The multi-track's own texts (a name in its namespace), as a multi-geometry's.
        QCOMPARE(members[i]->Name, QStringLiteral("members"));
        // The placemark's "#d" stays on the outer item and is not handed down to the tracks.
        QVERIFY(members[i]->StyleUrl.isEmpty());
    }
    // Whens and coords are counted for each track by itself. Taken together there would be one
    // when for three coords and no times, but the second track's single pair matches and keeps its
    // time.
    QCOMPARE(PointLines(tree, day->children().at(0).get()), (QStringList{"2 1 0 -", "4 3 0 -"}));
    QCOMPARE(PointLines(tree, day->children().at(1).get()),
             (QStringList{"6 5 0 2020-01-01T00:00:00.000+0"}));
}

// tests/data/kml/track.kml: a phone's recording with prefixed names, comments in its texts
// and an undeclared prefix.
void TestKmlTracks::fixture() {
    TKmlLines lines;
    QCOMPARE(LoadKmlLines(QStringLiteral(TRAILBEAM_TESTDATA "/kml/track.kml"), lines),
             TLoadStatus::Ok);
    TKmlTree tree;
    QCOMPARE(ParseKml(lines, tree), (TParseResult{TParseStatus::Ok, {}}));
    // The pattern keeps lines whose number is 0 to 7 and whose kind starts with K, which drops the
    // latitude, longitude and altitude lines (8 and 9, with "-" as kind).
    QCOMPARE(
        DumpTree(tree).filter(QRegularExpression(QStringLiteral("^[0-9.]+\\|[0-7]\\|K"))),
        (QStringList{"1|0|KndDocument|Morning ride", "1.1|2|KndPoint|Start",
                     "1.2|6|KndRoutePoints|Ride", "1.2.1|5|KndRtePoint|Point 1",
                     "1.2.2|5|KndRtePoint|Point 2", "1.2.3|5|KndRtePoint|Point 3",
                     "1.3|4|KndRouteSegments|Two legs", "1.3.1|6|KndRoutePoints|Track (2 points)",
                     "1.3.1.1|5|KndRtePoint|Point 1", "1.3.1.2|5|KndRtePoint|Point 2",
                     "1.3.2|6|KndRoutePoints|Track (1 points)", "1.3.2.1|5|KndRtePoint|Point 1"}));
    const TKmlNode* doc = tree.topLevel().front().get();
    QCOMPARE(doc->children().at(0)->item->Description, QStringLiteral("Left home at 7, bold."));
    // Unequal counts would have cost all three points their times, so the "-" on the third alone
    // means that its when gave no time. Trailing zeros such as "7.5000" have to survive.
    QCOMPARE(
        PointLines(tree, doc->children().at(1).get()),
        (QStringList{"46.2000 7.5000 500.0 2024-05-01T07:00:00.000+0",
                     "46.2010 7.5010 505.5 2024-05-01T07:00:10.000+0", "46.2020 7.5020 511.0 -"}));
    const TKmlNode* legs = doc->children().at(2).get();
    // The +02:00 offset appears as 120 minutes with the clock time unchanged, while the second
    // leg, without times, does not affect the first.
    QCOMPARE(PointLines(tree, legs->children().at(0).get()),
             (QStringList{"46.3 7.6 0 2024-05-01T08:00:00.000+120",
                          "46.4 7.7 0 2024-05-01T08:01:00.000+120"}));
    QCOMPARE(PointLines(tree, legs->children().at(1).get()), (QStringList{"46.5 7.8 0 -"}));
}

// The real files with tracks, read beside their text: the number of points and times.
void TestKmlTracks::corpus() {
    // The whole test is skipped without the corpus folder; a single file that cannot be loaded
    // merely gives a warning further down.
    if (!QDir(QStringLiteral(TRAILBEAM_CORPUS)).exists())
        QSKIP("no corpus of real files beside the checkout");
    struct Track {
        QString path; // the node's --tree path
        QString text;
        int points;
        int timed;
        QString first; // PointLines of the first point
    };
    // Points with a time among a path node's points.
    auto timed = [](const TKmlTree& tree, const TKmlNodeRef& ref) {
        int n = 0;
        for (int i = 0; i < tree.childCount(ref); ++i)
            n += tree.item(tree.child(ref, i)).Time.TimeWhen.Exists ? 1 : 0;
        return n;
    };
    // By default a failing QCOMPARE or QVERIFY returns from the function it stands in, which is
    // this lambda. The remaining files are therefore still checked after one fails, and the test
    // counts as failed all the same.
    auto check = [&](const char* name, const QList<Track>& tracks) {
        TKmlTree tree;
        // Starts at a value that the comparison with Ok rejects, so a status that was never set
        // cannot pass.
        TParseStatus status = TParseStatus::NotXml;
        if (!LoadCorpusFile(name, tree, status)) {
            qWarning("%s is not in the corpus", name);
            return;
        }
        QCOMPARE(status, TParseStatus::Ok);
        for (const Track& t : tracks) {
            // A default reference stands for the root, so the walk starts above the top-level
            // nodes. Path parts count from 1 and child() from 0: "1.2.1" takes the children 0, 1
            // and 0.
            TKmlNodeRef ref;
            for (const QStringView part : QStringView(t.path).split(u'.'))
                ref = tree.child(ref, part.toInt() - 1);
            QVERIFY2(ref.isValid(), qPrintable(t.path));
            QCOMPARE(tree.text(ref), t.text);
            QCOMPARE(tree.kind(ref), TKind::KndRoutePoints);
            QCOMPARE(tree.childCount(ref), t.points);
            QCOMPARE(timed(tree, ref), t.timed);
            // first() needs a list that is not empty. The point count has been compared by now, so
            // this holds as long as a table entry names at least one point.
            QCOMPARE(PointLines(tree, ref.node).first(), t.first);
        }
    };
    // A multi-track of three tracks without children (1.5, three "noname" members) and a
    // track with two points, two times, angles and a model.
    check("libkml_all-gx.kml", {{"1.6.1", "Track (2 points)", 2, 2,
                                 "37.514194 -122.250671 14.08 2010-02-07T19:57:44.000+0"}});
    // Seven whens for six coords: no times.
    check("giscore_badTrack.kml",
          {{"1", "Track (6 points)", 6, 0, "37.371915 -122.207881 156.000000 -"}});
    // A phone's multi-track of two tracks, 13 coords and 13 whens each.
    check("togeojson_gxmultitrack.kml",
          {{"1.2.1", "Track (13 points)", 13, 13,
            "-40.139527 -71.324739 791.5999755859375 2014-04-12T14:26:16.702+0"},
           {"1.2.2", "Track (13 points)", 13, 13,
            "-40.139527 -72.324739 791.5999755859375 2014-04-12T14:26:16.702+0"}});
    // A glider's flight: pressure and GNSS altitude tracks of 1070 points.
    check("gpsbabel_27GLQKF3.igc.kml", {{"1.1.1", "PRESALTTRK", 1070, 1070,
                                         "43.840333 -80.443083 438.00 2022-07-16T19:41:31.000+0"},
                                        {"1.1.2", "GNSSALTTRK", 1070, 1070,
                                         "43.840333 -80.443083 463.00 2022-07-16T19:41:31.000+0"}});
}

// Passes on the result of qExec, which is 0 when all tests passed, and the arguments, so Qt Test's
// command line options work here.
int RunKmlTrackTests(int argc, char** argv) {
    TestKmlTracks t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_tracks.moc"
