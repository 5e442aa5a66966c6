// Geometry, coordinates and times of KML elements.
#include "core/convert_error.h"
#include "core/coord_readers.h"
#include "core/iso8601.h"
#include "kml/kml_readers.h"
#include "kml_test_util.h"
#include "support/reference_readers.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Checks that KML geometry, coordinate text and time elements are read into the expected item
// fields. Table rows go through the XML parser and ReadGeometry, and the resulting kind, point and
// point list are compared as plain strings. Coordinate clean-up is checked twice: on a fixed
// table, and on random text against a slow UTF-16 re-implementation whose output is fed to the
// in-place tuple reader. The helpers at the top supply those string forms and reference results;
// the time checks call ReadTimes directly on small documents.
QByteArray doc(const QString& xml) {
    return xml.toUtf8();
}

// "lat lon alt" per point, ";" between points.
QString pointsText(const TKmlItem& item) {
    // "none" means no list was created, while a list with no points gives an empty string. The
    // tables rely on the difference: an empty LineString expects "none", one holding just a
    // tessellate element expects "".
    if (!item.DataSet)
        return QStringLiteral("none");
    QStringList out;
    const TPointList& p = item.DataSet->Points;
    for (qsizetype i = 0; i < p.size(); ++i)
        out << QStringLiteral("%1 %2 %3").arg(p.lat(i), p.lon(i), p.alt(i));
    return out.join(u';');
}

// Accepts ASCII digits alone. QChar::isDigit would also take digits of other scripts, and the
// reference would then keep characters that the clean-up has to drop.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The coordinates text's normalisation, step by step as described, on UTF-16.
QString normaliseReference(QString t) {
    qsizetype b = 0;
    qsizetype e = t.size();
    // Trims every code unit up to 0x20, so control characters go at both ends, not just blanks.
    // Inside the text a control such as 0x0b survives unless it follows a space.
    while (b < e && t[b].unicode() <= 0x20)
        ++b;
    while (e > b && t[e - 1].unicode() <= 0x20)
        --e;
    t = t.mid(b, e - b);
    t.replace(u'\r', u' ').replace(u'\n', u' ').replace(u'\t', u' ');
    // One pass is not enough for longer runs: three spaces become two, and the next pass makes
    // them one.
    while (t.contains(QLatin1StringView("  ")))
        t.replace(QLatin1StringView("  "), QLatin1StringView(" "));
    // Runs of spaces must already be collapsed, since each replacement takes away a single space
    // beside a comma: "4,  5" would end as "4, 5", and the later loop keeps a space before a
    // digit. With single spaces, "1 , 2" becomes "1 ,2" here and "1,2" on the next line.
    t.replace(QLatin1StringView(", "), QLatin1StringView(","));
    t.replace(QLatin1StringView(" ,"), QLatin1StringView(","));
    // After each kept space, characters are deleted until a digit or minus follows. The index
    // stays on the space meanwhile, so later spaces are swallowed too: "1,2 abc 3,4 x" becomes
    // "1,2 3,4 ", whose last space remains because trimming is already done. A surrogate pair
    // disappears one half at a time, as neither half is a digit or a minus.
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != u' ')
            continue;
        while (i + 1 < t.size() && t[i + 1] != u'-' && !isDigit(t[i + 1]))
            t.remove(i + 1, 1);
    }
    return t;
}

// ReadCoordinateList as described: the in-place tuple reader on the normalised text.
QString pointsReference(const QString& coordinates, bool zero) {
    QString t = normaliseReference(coordinates);
    QStringList out;
    // The tuple reader removes what it has read from t, and that is what ends the loop. Blank
    // input normalises to nothing and gives an empty string, never "none".
    while (!t.isEmpty()) {
        TCoord c = ParseNextCoordTuple(t);
        // The altitude is overwritten after the tuple is read, so its text is still consumed and
        // cannot leak into the next point.
        if (zero)
            c.Alt = QStringLiteral("0");
        out << QStringLiteral("%1 %2 %3").arg(c.Lat, c.Lon, c.Alt);
    }
    return out.join(u';');
}

// Joins 0 to 15 fragments picked to collide: separators, signs, line breaks, characters of two,
// three and four UTF-8 bytes, and two control characters that XML does not allow.
QString randomCoordinates(QRandomGenerator& rng) {
    static const QStringList pieces{"1",
                                    "23",
                                    "-",
                                    "+",
                                    ".",
                                    ",",
                                    " ",
                                    "  ",
                                    "\r\n",
                                    "\n",
                                    "\t",
                                    "e",
                                    "E",
                                    "a",
                                    ";",
                                    "\u00e9",
                                    "\u20ac",
                                    "\U0001D11E",
                                    QString(QChar(1)),
                                    "\x0b",
                                    "7.25",
                                    "46.5",
                                    ", ",
                                    " ,",
                                    "0"};
    QString s;
    const int n = int(rng.bounded(16));
    for (int i = 0; i < n; ++i)
        s += pieces[qsizetype(rng.bounded(quint32(pieces.size())))];
    return s;
}

} // namespace

class TestKmlReaders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void geometry_data();
    void geometry();
    void normalisation_data();
    void normalisation();
    void normalisationRandomised();
    void times();
};

void TestKmlReaders::geometry_data() {
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("kind");
    // Longitude comes first in KML text but latitude first in the expected strings, so
    // "7.5,46.2,1500" is written "46.2 7.5 1500". A point that was not filled shows as two spaces,
    // the separators between three empty fields.
    QTest::addColumn<QString>("point");  // "lat lon alt"
    QTest::addColumn<QString>("points"); // pointsText

    auto point = [](const QString& inner) { return "<Point>" + inner + "</Point>"; };
    const QString c = "<coordinates>7.5,46.2,1500</coordinates>";
    QTest::newRow("point") << point(c) << 1 << "KndPoint"
                           << "46.2 7.5 1500"
                           << "none";
    QTest::newRow("point clampToGround")
        << point(c + "<altitudeMode>clampToGround</altitudeMode>") << 1 << "KndPoint"
        << "46.2 7.5 0"
        << "none";
    // The mode is compared case-sensitively: "Absolute" counts as some other mode and zeroes the
    // altitude, whereas "absolute" or a blank mode keeps 1500.
    QTest::newRow("point Absolute")
        << point("<altitudeMode>Absolute</altitudeMode>" + c) << 1 << "KndPoint"
        << "46.2 7.5 0"
        << "none";
    QTest::newRow("point absolute")
        << point("<altitudeMode>absolute</altitudeMode>" + c) << 1 << "KndPoint"
        << "46.2 7.5 1500"
        << "none";
    QTest::newRow("point empty mode")
        << point("<altitudeMode> </altitudeMode>" + c) << 1 << "KndPoint"
        << "46.2 7.5 1500"
        << "none";
    QTest::newRow("point without altitude")
        << point("<coordinates> 7.5, 46.2 </coordinates>") << 1 << "KndPoint"
        << "46.2 7.5 0"
        << "none";
    // The shape number reports which element was met, even if nothing usable is inside: an empty
    // Point still returns 1 but its kind is KndNotsupported. The next row shows that one child
    // element, even without coordinates, is enough for KndPoint.
    QTest::newRow("empty point") << "<Point/>" << 1 << "KndNotsupported"
                                 << "  "
                                 << "none";
    QTest::newRow("point with extrude only") << point("<extrude>1</extrude>") << 1 << "KndPoint"
                                             << "  "
                                             << "none";
    // A Point is not split at spaces. Everything after the second comma goes into the altitude
    // with its separators dropped, so "3 4,5,6" is expected as "3456".
    QTest::newRow("point with several tuples")
        << point("<coordinates>1,2,3 4,5,6</coordinates>") << 1 << "KndPoint"
        << "2 1 3456"
        << "none";
    QTest::newRow("point in upper case") << "<POINT>" + c + "</POINT>" << 1 << "KndPoint"
                                         << "46.2 7.5 1500"
                                         << "none";

    auto line = [](const QString& coords, const QString& extra = QString()) {
        return "<LineString>" + extra + "<coordinates>" + coords + "</coordinates></LineString>";
    };
    const QString two = "2 1 3;5 4 6";
    QTest::newRow("line") << line("1,2,3 4,5,6") << 2 << "KndRoutePoints"
                          << "  " << two;
    QTest::newRow("line crlf") << line("1,2,3\r\n4,5,6\r\n") << 2 << "KndRoutePoints"
                               << "  " << two;
    QTest::newRow("line tabs") << line("\t1,2,3\t4,5,6") << 2 << "KndRoutePoints"
                               << "  " << two;
    QTest::newRow("line loose") << line("1, 2, 3  4 ,5 ,6") << 2 << "KndRoutePoints"
                                << "  " << two;
    QTest::newRow("line without altitudes") << line("1,2 3,4") << 2 << "KndRoutePoints"
                                            << "  "
                                            << "2 1 0;4 3 0";
    // A plus sign is dropped when it follows a space, but the first tuple has no space before it
    // and keeps "+1". The next row shows the same for a leading point: ".5" stays in the first
    // tuple and becomes "5" in the second.
    QTest::newRow("line plus signs") << line("+1,2 +3,4") << 2 << "KndRoutePoints"
                                     << "  "
                                     << "2 +1 0;4 3 0";
    QTest::newRow("line leading points") << line(".5,1 .5,2") << 2 << "KndRoutePoints"
                                         << "  "
                                         << "1 .5 0;2 5 0";
    QTest::newRow("line letters between tuples")
        << line("1,2,3 abc 4,5,6 x") << 2 << "KndRoutePoints"
        << "  " << two;
    // An exponent is not evaluated: the longitude "4.6e1" is expected as 0, not 46, while the
    // fields after it are still read.
    QTest::newRow("line exponent") << line("4.6e1,7,8") << 2 << "KndRoutePoints"
                                   << "  "
                                   << "7 0 8";
    QTest::newRow("line relative")
        << line("1,2,3 4,5,6", "<altitudeMode>relativeToGround</altitudeMode>") << 2
        << "KndRoutePoints"
        << "  "
        << "2 1 0;5 4 0";
    QTest::newRow("line tessellate only")
        << "<LineString><tessellate>1</tessellate></LineString>" << 2 << "KndRoutePoints"
        << "  "
        << "";
    QTest::newRow("empty line") << "<LineString/>" << 2 << "KndNotsupported"
                                << "  "
                                << "none";
    // This row and the next differ in the default namespace. Here the line is in the KML
    // namespace, the gx mode is not picked up and altitude 3 stays; without that declaration the
    // mode applies and the altitude becomes 0.
    QTest::newRow("line gx mode in kml namespace")
        << "<LineString xmlns='http://www.opengis.net/kml/2.2' "
           "xmlns:gx='http://www.google.com/kml/ext/2.2'><gx:altitudeMode>clampToSeaFloor"
           "</gx:altitudeMode><coordinates>1,2,3</coordinates></LineString>"
        << 2 << "KndRoutePoints"
        << "  "
        << "2 1 3";
    QTest::newRow("line gx mode without namespace")
        << "<LineString xmlns:gx='http://www.google.com/kml/ext/2.2'><gx:altitudeMode>"
           "clampToSeaFloor</gx:altitudeMode><coordinates>1,2,3</coordinates></LineString>"
        << 2 << "KndRoutePoints"
        << "  "
        << "2 1 0";

    const QString ring = "<LinearRing><coordinates>0,0,1 1,0,1 1,1,1 0,1,1 0,0,1</coordinates>"
                         "</LinearRing>";
    const QString five = "0 0 1;0 1 1;1 1 1;1 0 1;0 0 1";
    // The points come from the outer ring alone; the inner ring's 9,9 and 8,8 must not show up in
    // the list.
    QTest::newRow("polygon") << "<Polygon><outerBoundaryIs>" + ring +
                                    "</outerBoundaryIs><innerBoundaryIs><LinearRing><coordinates>"
                                    "9,9 8,8</coordinates></LinearRing></innerBoundaryIs></Polygon>"
                             << 3 << "KndRoutePoints"
                             << "  " << five;
    QTest::newRow("polygon relative") << "<Polygon><altitudeMode>relativeToGround</altitudeMode>"
                                         "<outerBoundaryIs>" +
                                             ring + "</outerBoundaryIs></Polygon>"
                                      << 3 << "KndRoutePoints"
                                      << "  "
                                      << "0 0 0;0 1 0;1 1 0;1 0 0;0 0 0";
    // A mode inside the ring has no effect, so altitude 3 stays, whereas the row above sets the
    // mode on the Polygon itself and gets zeros.
    QTest::newRow("polygon ring mode ignored")
        << "<Polygon><outerBoundaryIs><LinearRing><altitudeMode>clampToGround</altitudeMode>"
           "<coordinates>1,2,3</coordinates></LinearRing></outerBoundaryIs></Polygon>"
        << 3 << "KndRoutePoints"
        << "  "
        << "2 1 3";
    QTest::newRow("polygon without outer")
        << "<Polygon><innerBoundaryIs>" + ring + "</innerBoundaryIs></Polygon>" << 3
        << "KndNotsupported"
        << "  "
        << "none";
    QTest::newRow("polygon outer without ring")
        << "<Polygon><outerBoundaryIs><coordinates>1,2</coordinates></outerBoundaryIs></Polygon>"
        << 3 << "KndNotsupported"
        << "  "
        << "none";
    QTest::newRow("other element")
        << "<Model><coordinates>1,2</coordinates></Model>" << 0 << "KndNotsupported"
        << "  "
        << "none";
    // A prefixed name is not recognised as a Point and returns shape 0, although the upper-case
    // POINT above is accepted.
    QTest::newRow("prefixed point")
        << "<k:Point xmlns:k='u'>" + c + "</k:Point>" << 0 << "KndNotsupported"
        << "  "
        << "none";
}

void TestKmlReaders::geometry() {
    QFETCH(QString, xml);
    QFETCH(int, shape);
    QFETCH(QString, kind);
    QFETCH(QString, point);
    QFETCH(QString, points);
    TXmlDocument d;
    QVERIFY(d.parse(doc(xml)));
    TKmlItem item;
    // A name set beforehand has to survive, because ReadGeometry fills an item that may already
    // carry other data.
    item.Name = QStringLiteral("kept");
    QCOMPARE(ReadGeometry(d.documentElement(), item), shape);
    QCOMPARE(KindName(item.Kind), kind);
    QCOMPARE(QStringLiteral("%1 %2 %3").arg(item.Point.Lat, item.Point.Lon, item.Point.Alt), point);
    QCOMPARE(pointsText(item), points);
    QCOMPARE(item.Name, QStringLiteral("kept"));
}

void TestKmlReaders::normalisation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("trim and breaks") << " \r\n1,2,3\r\n4,5,6 \t"
                                     << "1,2,3 4,5,6";
    QTest::newRow("spaces beside commas") << "1 , 2 ,3  4, 5"
                                          << "1,2,3 4,5";
    QTest::newRow("letters after a space") << "1,2 abc 3,4 x"
                                           << "1,2 3,4 ";
    QTest::newRow("plus and point dropped") << "1,2 +3,4 .5,6"
                                            << "1,2 3,4 5,6";
    QTest::newRow("minus kept") << "1,2 -3,4"
                                << "1,2 -3,4";
    // The comma goes together with the letter, as deletion runs until a digit or minus: "1 a,2"
    // loses "a,", and two fields of one tuple become separate tuples.
    QTest::newRow("comma after a letter") << "1 a,2"
                                          << "1 2";
    QTest::newRow("non-ascii after a space")
        << QStringLiteral("1,2 \u00e9\U0001D11E3,4") << "1,2 3,4";
    QTest::newRow("non-ascii elsewhere kept")
        << QStringLiteral("1\u00e9,2") << QStringLiteral("1\u00e9,2");
    QTest::newRow("other controls stay")
        << QStringLiteral("1\u000b,2") << QStringLiteral("1\u000b,2");
    QTest::newRow("empty") << "  \r\n "
                           << "";
}

void TestKmlReaders::normalisation() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(normaliseReference(text), expected); // the reference itself, on the table
    // The function works on UTF-8 bytes, so a multi-byte character has to be removed whole or kept
    // whole. A leftover part would decode to a replacement character and fail the comparison.
    QCOMPARE(QString::fromUtf8(NormaliseCoordinateText(text.toUtf8())), expected);
}

void TestKmlReaders::normalisationRandomised() {
    // The fixed seed gives the same 5000 texts on each run, so a failure can be reproduced.
    QRandomGenerator rng(777);
    for (int round = 0; round < 5000; ++round) {
        const QString text = randomCoordinates(rng);
        const QString expected = normaliseReference(text);
        const QString got = QString::fromUtf8(NormaliseCoordinateText(text.toUtf8()));
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("normalising \"%1\": \"%2\" instead of \"%3\"")
                                 .arg(text, got, expected)));

        // The whole list, through the parser, against the in-place reader.
        QString escaped = text.toHtmlEscaped();
        // An XML parser turns a literal carriage return into a line feed, so it is passed as a
        // character reference to reach the reader unchanged. This must come after the HTML
        // escaping, which would otherwise turn its ampersand into "&amp;".
        escaped.replace(u'\r', QLatin1StringView("&#13;"));
        // Odd rounds add a mode that is neither blank nor "absolute", so both the kept and the
        // zeroed altitudes are covered.
        const bool zero = round % 2 == 1;
        const QString mode = zero ? QStringLiteral("<altitudeMode>x</altitudeMode>") : QString();
        TXmlDocument d;
        if (!d.parse(doc("<LineString>" + mode + "<coordinates>" + escaped +
                         "</coordinates></LineString>"))) {
            // A document may be refused only for the two control characters among the fragments;
            // any other parse failure is a test failure.
            QVERIFY(text.contains(QChar(1)) || text.contains(u'\x0b')); // not XML characters
            continue;
        }
        TKmlItem item;
        ReadGeometry(d.documentElement(), item);
        const QString reference = pointsReference(text, zero);
        if (pointsText(item) != reference)
            QFAIL(qPrintable(QStringLiteral("points of \"%1\": \"%2\" instead of \"%3\"")
                                 .arg(text, pointsText(item), reference)));
    }
}

void TestKmlReaders::times() {
    TXmlDocument d;
    QVERIFY(d.parse(doc("<e><TimeStamp><when>2020-05-17T10:20:30+02:00</when></TimeStamp>"
                        "<TimeSpan><begin>2020-05-17T08:00:00Z</begin></TimeSpan></e>")));
    TKmlDateTime t = ReadTimes(d.documentElement());
    QVERIFY(t.TimeWhen.Exists);
    // The zone is held in minutes: +02:00 gives 120, and Z gives 0.
    QCOMPARE(t.TimeWhen.TimeZone, qint16(120));
    QVERIFY(t.TimeBegin.Exists);
    QCOMPARE(t.TimeBegin.TimeZone, qint16(0));
    QVERIFY(!t.TimeEnd.Exists);
    QVERIFY(t.TimeWhen.DateTime > t.TimeBegin.DateTime);

    QVERIFY(d.parse(doc("<e><TimeStamp/><TimeSpan> </TimeSpan></e>")));
    t = ReadTimes(d.documentElement());
    QVERIFY(!t.TimeWhen.Exists && !t.TimeBegin.Exists && !t.TimeEnd.Exists);

    // Children are found by exact name in the parent's namespace.
    QVERIFY(d.parse(doc("<e xmlns='u'><timestamp><when>2020-05-17T10:20:30Z</when></timestamp>"
                        "<TimeStamp xmlns='v'><when>2020-05-17T10:20:30Z</when></TimeStamp></e>")));
    // Each candidate misses one condition: the first has the right namespace but lower-case
    // letters, the second the right name but namespace v. Geometry names, by contrast, ignore
    // case.
    t = ReadTimes(d.documentElement());
    QVERIFY(!t.TimeWhen.Exists);

    // A time that does not read is absent; the others stay.
    QVERIFY(d.parse(doc("<e><TimeStamp><when>2020-05-17T10:20:30+0x:00</when></TimeStamp>"
                        "<TimeSpan><begin>2020-05-17T10:20:30Z</begin>"
                        "<end>2020-05-17T10:20:30+ab:cd</end></TimeSpan></e>")));
    // An unreadable offset discards the whole time although its date part is fine, and it does so
    // without an exception, so begin is still delivered.
    t = ReadTimes(d.documentElement());
    QVERIFY(!t.TimeWhen.Exists && t.TimeBegin.Exists && !t.TimeEnd.Exists);
    // Markup inside a time: its text is read.
    QVERIFY(d.parse(doc("<e><TimeStamp><when>2020-05-17<!--c-->T10:20:30<b>Z</b></when>"
                        "</TimeStamp></e>")));
    t = ReadTimes(d.documentElement());
    QVERIFY(t.TimeWhen.Exists);
    // The comment and the b element split the text into pieces; joined, they must give the same
    // moment as the unbroken string.
    QCOMPARE(t.TimeWhen.DateTime, ParseIsoDateTime(u"2020-05-17T10:20:30Z").DateTime);
    QVERIFY(d.parse(doc("<!DOCTYPE e [<!ENTITY x 'ex'>]><e><TimeStamp><when>&x;</when>"
                        "</TimeStamp></e>")));
    // Unlike the bad offsets above, content that is no date at all raises EConvertError, and
    // ReadTimes lets it pass to the caller. Here the content comes from an entity declared in the
    // document itself.
    QVERIFY_THROWS_EXCEPTION(EConvertError, ReadTimes(d.documentElement()));
}

// Lets a shared runner start this class without a main function of its own. The result is that of
// qExec, which is 0 when every test passed.
int RunKmlReaderTests(int argc, char** argv) {
    TestKmlReaders t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_readers.moc"
