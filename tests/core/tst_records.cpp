/*
 * Checks the list that keeps the texts of a route's points, and the items made from it one point
 * at a time. Ordinary texts share one packed buffer, while long or non-Latin-1 texts, times, names
 * and alarm settings are kept beside it under the point's index. The tests mix both kinds and then
 * read back the neighbours too, since a wrong length or offset would show first in the points that
 * follow. Each test builds what it needs itself, so any one of them can run alone.
 */
#include "core_tests.h"

#include "core/records.h"

#include <QtTest>

class TestRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pointListKeepsTexts();
    void pointListAppendsItsOwnTexts();
    void pointListKeepsLongTextsBeside();
    void makeRtePointItem();
    void pointListKeepsTimesNamesAndWideTexts();
    void pointListKeepsAlarmPoints();
    void kindNames();
};

void TestRecords::pointListKeepsTexts() {
    TPointList points;
    QVERIFY(points.isEmpty());
    points.append(QLatin1StringView("46.5"), QLatin1StringView("7.25"), QLatin1StringView("1200"));
    // Empty texts around a filled one: the lengths are 0, 2 and 0, and "-1" must still come back
    // as the longitude.
    points.append(QLatin1StringView(""), QLatin1StringView("-1"), QLatin1StringView(""));
    points.append(TCoord{"1", "2", "0"});
    // A point of three empty texts still takes an index, so the size below is 4.
    points.append(TCoord{"", "", ""});
    QCOMPARE(points.size(), 4);
    QCOMPARE(points.lat(0), QLatin1StringView("46.5"));
    QCOMPARE(points.lon(0), QLatin1StringView("7.25"));
    QCOMPARE(points.alt(0), QLatin1StringView("1200"));
    QCOMPARE(points.coord(1), (TCoord{"", "-1", ""}));
    QCOMPARE(points.coord(2), (TCoord{"1", "2", "0"}));
    QCOMPARE(points.coord(3), (TCoord{"", "", ""}));
}

void TestRecords::pointListAppendsItsOwnTexts() {
    // Appending texts that point into the list's own buffer, which grows meanwhile, and
    // into one reserved ahead, which never moves.
    for (const qsizetype reserved : {qsizetype(0), qsizetype(201 * 23)}) {
        TPointList points;
        // One point takes 9 + 8 + 6 = 23 characters, and 201 points are stored, so the second pass
        // reserves 4623 characters, exactly what the loop fills. The first pass reserves nothing
        // and makes the buffer grow while its own texts are being copied.
        points.reserve(reserved ? 201 : 0, reserved);
        points.append(QLatin1StringView("46.123456"), QLatin1StringView("7.123456"),
                      QLatin1StringView("1234.5"));
        for (int i = 0; i < 200; ++i)
            points.append(points.lat(i), points.lon(i), points.alt(i));
        // Each point was copied from the one just before it, so damage done at any step is carried
        // on to point 200. Looking at point 100 as well covers the middle of the chain.
        QCOMPARE(points.size(), 201);
        QCOMPARE(points.coord(200), (TCoord{"46.123456", "7.123456", "1234.5"}));
        QCOMPARE(points.coord(100), (TCoord{"46.123456", "7.123456", "1234.5"}));
    }
}

// A point's place in the buffer holds lengths up to 255; longer texts (a file may write a
// number of any length) are kept whole beside it, and the points after them still read back.
void TestRecords::pointListKeepsLongTextsBeside() {
    // The two sides of the limit: 255 characters still fit the packed form, while the other text,
    // a 4 and 300 zeros, has 301 and does not.
    const QString longest(255, u'1');
    const QString longer = QStringLiteral("4") + QString(300, u'0');
    TPointList points;
    points.append(QLatin1StringView("46.5"), QLatin1StringView("7.25"), QLatin1StringView("0"));
    QVERIFY(!points.hasOwnTexts());
    const QByteArray longestBytes = longest.toLatin1();
    points.append(QLatin1StringView(longestBytes), QLatin1StringView("1"), QLatin1StringView("2"));
    // A length of exactly 255 stays packed; an off-by-one in the limit would fail here.
    QVERIFY(!points.isWide(1));
    // The long text arrives once as a wide string in the latitude and once, in the next point, as
    // Latin-1 in the elevation. Either way the whole point counts as wide, whichever of its texts
    // is too long.
    points.append(TCoord{longer, QStringLiteral("8"), QStringLiteral("9")});
    const QByteArray longerBytes = longer.toLatin1();
    points.append(QLatin1StringView("3"), QLatin1StringView("4"), QLatin1StringView(longerBytes));
    points.append(QLatin1StringView("5"), QLatin1StringView("6"), QLatin1StringView("7"));
    QCOMPARE(points.size(), 5);
    QVERIFY(points.hasOwnTexts());
    QVERIFY(points.isWide(2));
    QVERIFY(points.isWide(3));
    QVERIFY(!points.isWide(4));
    QCOMPARE(points.coord(0), (TCoord{"46.5", "7.25", "0"}));
    QCOMPARE(points.coord(1), (TCoord{longest, "1", "2"}));
    QCOMPARE(points.coord(2), (TCoord{longer, "8", "9"}));
    QCOMPARE(points.coord(3), (TCoord{"3", "4", longer}));
    QCOMPARE(points.coord(4), (TCoord{"5", "6", "7"}));
    // The packed view is read directly here, after two wide points, to show that they have not
    // shifted the place of the next packed one.
    QCOMPARE(points.lat(4), QLatin1StringView("5"));
}

void TestRecords::makeRtePointItem() {
    TPointList points;
    points.reserve(3);
    // The three fields get different numbers, so a swapped field would show: point 2 holds 2, 12
    // and 22.
    for (int i = 0; i < 3; ++i)
        points.append(TCoord{QString::number(i), QString::number(10 + i), QString::number(20 + i)});
    const TKmlItem item = MakeRtePointItem(points, 2);
    // Names count from one while indexes count from zero, so index 2 is "Point 3".
    QCOMPARE(item.Name, QStringLiteral("Point 3"));
    QCOMPARE(item.Kind, TKind::KndRtePoint);
    QCOMPARE(item.Point, (TCoord{"2", "12", "22"}));
    QVERIFY(item.Description.isEmpty());
    QVERIFY(item.Snippet.isEmpty());
    QVERIFY(!item.Time.TimeWhen.Exists && !item.Time.TimeBegin.Exists && !item.Time.TimeEnd.Exists);
    QVERIFY(!item.DataSet);
    QCOMPARE(MakeRtePointItem(points, 0).Name, QStringLiteral("Point 1"));
}

void TestRecords::pointListKeepsTimesNamesAndWideTexts() {
    TPointList points;
    points.append(TCoord{"46.5", "7.25", "1200"});
    // Only two characters long, so it is the alphabet and not the length that makes this point
    // wide.
    points.append(TCoord{"46.6", "7.3", QStringLiteral("\u0661\u0662")}); // not Latin-1
    points.append(TCoord{"46.7", "7.35", "1310"});
    QVERIFY(points.hasOwnTexts());
    QVERIFY(points.isWide(1));
    QVERIFY(!points.isWide(0) && !points.isWide(2));
    QCOMPARE(points.coord(1), (TCoord{"46.6", "7.3", QStringLiteral("\u0661\u0662")}));
    QCOMPARE(points.coord(2), (TCoord{"46.7", "7.35", "1310"}));

    // Nothing set: no time, no name, and the items are as ever.
    QVERIFY(!points.time(0).Exists);
    QVERIFY(points.name(2).isEmpty());
    TDateTimeZ when;
    when.DateTime = 45000.5;
    when.TimeZone = 60;
    when.Exists = true;
    // The time goes to the last point and the name to the first, which shows that the two are kept
    // independently and that points in between stay without either.
    points.setTime(2, when);
    points.setName(0, QStringLiteral("Hut"));
    QVERIFY(!points.time(0).Exists && !points.time(1).Exists);
    QCOMPARE(points.time(2).DateTime, 45000.5);
    QCOMPARE(points.time(2).TimeZone, qint16(60));
    // The list has only three points; an index beyond what is stored answers with a time that does
    // not exist.
    QVERIFY(points.time(7).Exists == false); // past the last one set

    const TKmlItem first = MakeRtePointItem(points, 0);
    // A name that was set takes the place of the numbered one; without it this item would be
    // "Point 1".
    QCOMPARE(first.Name, QStringLiteral("Hut"));
    QVERIFY(!first.Time.TimeWhen.Exists);
    const TKmlItem third = MakeRtePointItem(points, 2);
    QCOMPARE(third.Name, QStringLiteral("Point 3"));
    // A point's single time becomes the item's moment, and the begin and end of a time span stay
    // unset.
    QVERIFY(third.Time.TimeWhen.Exists);
    QCOMPARE(third.Time.TimeWhen.DateTime, 45000.5);
    QVERIFY(!third.Time.TimeBegin.Exists && !third.Time.TimeEnd.Exists);
}

// Only the alarm points of a route are kept beside the buffer, set in any order; their items
// carry the type and radius, every other point's item type 0 and no radius.
void TestRecords::pointListKeepsAlarmPoints() {
    TPointList points;
    for (int i = 0; i < 5; ++i)
        points.append(TCoord{QString::number(i), "7", "0"});
    QVERIFY(!points.hasOwnTexts());
    // Point 3 is set before point 1 on purpose, so the lookups below must work whatever the order
    // of the calls.
    points.setPointType(3, 1, QStringLiteral("250"));
    // Without a radius argument the point is still an alarm point, and its radius reads back
    // empty.
    points.setPointType(1, 1);
    QVERIFY(points.hasOwnTexts());
    QCOMPARE(points.pointType(0), qint16(0));
    QCOMPARE(points.pointType(1), qint16(1));
    QCOMPARE(points.radius(1), QString());
    QCOMPARE(points.pointType(3), qint16(1));
    QCOMPARE(points.radius(3), QStringLiteral("250"));
    QCOMPARE(points.pointType(4), qint16(0));
    // An index far beyond the five points answers type 0, as for a plain waypoint.
    QCOMPARE(points.pointType(99), qint16(0));
    QCOMPARE(MakeRtePointItem(points, 3).PointType, qint16(1));
    QCOMPARE(MakeRtePointItem(points, 3).Radius, QStringLiteral("250"));
    QCOMPARE(MakeRtePointItem(points, 2).PointType, qint16(0));
    QVERIFY(MakeRtePointItem(points, 2).Radius.isEmpty());
    // Set again: replaced; back to a plain waypoint: gone.
    points.setPointType(3, 1, QStringLiteral("80"));
    QCOMPARE(points.radius(3), QStringLiteral("80"));
    points.setPointType(1, 0);
    points.setPointType(3, 0);
    QCOMPARE(points.pointType(1), qint16(0));
    QCOMPARE(points.pointType(3), qint16(0));
    // Type 0 removes a point's entry together with its radius, so once both are gone the list
    // reports nothing kept beside the buffer, just as before the first call.
    QVERIFY(!points.hasOwnTexts());
}

void TestRecords::kindNames() {
    QCOMPARE(KindName(TKind::KndDocument), QStringLiteral("KndDocument"));
    QCOMPARE(KindName(TKind::KndRouteSegments), QStringLiteral("KndRouteSegments"));
    QCOMPARE(KindName(TKind::KndNotsupported), QStringLiteral("KndNotsupported"));
    // The number is pinned along with the names, so a change to the enumeration that moves this
    // kind fails here.
    QCOMPARE(int(TKind::KndRtePoint), 5);
}

int RunRecordsTests(int argc, char** argv) {
    TestRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_records.moc"
