/*
 * Checks line thinning by running a TThinRanking, which can be asked again and again for a point
 * limit or a tolerance, beside the one-shot ThinToMaxPoints and ThinToTolerance. A test builds
 * points with the generators here, turns them into a TThinInput with FreeLine or ReadThinInput,
 * asks for an answer, and has rowsToRemove turn that answer into rows. ReferenceDeviation then
 * measures the distance from those rows on its own, so a wrong distance and a wrong choice of rows
 * show up separately. Functions ending in _data fill the table that the test of the same name
 * fetches row by row.
 */
#include "tst_route.h"

#include "doc/kml_tree.h"
#include "open/open_file.h"
#include "route/thinning.h"
#include "route_fixtures.h"
#include "waypoints/waypoint_add.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Length of one degree of a great circle on a sphere of radius 6378137 m, about 111,319.49 m. The
// expected distances below are degrees times this, so the tests hold the thinning to that same
// sphere.
constexpr double kMetresPerDegree = 6378137.0 * std::numbers::pi / 180.0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using TPoints = std::vector<TLatLon>;
using TRows = std::vector<qsizetype>;

// A walk with turns and noise: a shape worth keeping and points worth removing.
TPoints wigglyWalk(int n, quint32 seed) {
    // A fixed seed gives the same points on each run, so a failure can be repeated. With n of 0
    // the loop does not run and the list is empty, which the smallest cases rely on.
    QRandomGenerator random(seed);
    TPoints points;
    double lat = 46.0, lon = 13.0, heading = 0.3;
    for (int i = 0; i < n; ++i) {
        points.push_back({lat, lon});
        // The heading drifts by up to 0.3 radians either way per step. The extra 1.5 radians below
        // come at i = 0, 150, 300 and so on, and make the sharp turns.
        heading += (random.generateDouble() - 0.5) * 0.6;
        if (i % 150 == 0)
            heading += 1.5;
        // A step is about 11 m: 0.0001 degrees of latitude, or 0.00014 of longitude, which shrinks
        // by cos 46° to nearly the same length. The noise adds up to 0.00001 degrees, about 1.1 m,
        // on either axis, so neighbouring points hardly ever line up exactly.
        lat += 0.0001 * std::cos(heading) + (random.generateDouble() - 0.5) * 0.00002;
        lon += 0.00014 * std::sin(heading) + (random.generateDouble() - 0.5) * 0.00002;
    }
    return points;
}

// Points of an inward spiral: plain Douglas-Peucker peels it a little at a time.
TPoints spiral(int n, int perTurn) {
    TPoints points;
    for (int i = 0; i < n; ++i) {
        const double angle = 2 * std::numbers::pi * i / perTurn;
        // The radius falls from 0.5 degrees to 0.5 / n at the last point and does not reach 0, so
        // no two points fall together at the centre. The cast keeps i / n from being an integer
        // division, which would give 0 throughout.
        const double radius = 0.5 * (1.0 - double(i) / n);
        points.push_back({radius * std::sin(angle), radius * std::cos(angle)});
    }
    return points;
}

// A zigzag whose teeth shrink: each farthest point lies next to the first, so every split
// of plain Douglas-Peucker leaves all but one point on one side.
TPoints shrinkingZigzag(int n) {
    // Odd points lie north of the equator and even ones south. At 20,000 points the last tooth is
    // 0.5 * 0.9995^19999, about 0.000023 degrees or 2.5 m, so the teeth are still shrinking at the
    // end and the farthest point stays near the front.
    TPoints points;
    for (int i = 0; i < n; ++i)
        points.push_back({(i % 2 ? 0.5 : -0.5) * std::pow(0.9995, i), i * 1e-4});
    return points;
}

// The reported and the independently measured distance agree to a millimetre.
bool sameMetres(double a, double b) {
    // A NaN on either side makes the comparison false, so a distance that could not be computed
    // fails the test.
    return std::fabs(a - b) < 1e-3;
}

} // namespace

void TestRoute::thinSmallAndDegenerateLists_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("allEqual");
    QTest::addColumn<qint64>("maxPoints");
    QTest::addColumn<int>("status");
    QTest::addColumn<qsizetype>("remaining");

    // The statuses pass through the table as int, and the test casts its own to match. Qt checks
    // the type of each value against its column, which is why the numbers below are wrapped in
    // qint64 or qsizetype.
    const int ok = int(TThinStatus::Ok), exceed = int(TThinStatus::KeptExceedLimit);
    QTest::newRow("empty, N 0") << 0 << false << qint64(0) << ok << qsizetype(0);
    QTest::newRow("empty, N 5") << 0 << false << qint64(5) << ok << qsizetype(0);
    QTest::newRow("one, N 0") << 1 << false << qint64(0) << exceed << qsizetype(1);
    QTest::newRow("one, N 1") << 1 << false << qint64(1) << ok << qsizetype(1);
    QTest::newRow("two, N 1") << 2 << false << qint64(1) << exceed << qsizetype(2);
    QTest::newRow("two, N 2") << 2 << false << qint64(2) << ok << qsizetype(2);
    // The first and last rows stay whatever the limit, so a limit of 0 or 1 leaves two points and
    // reports KeptExceedLimit instead of cutting the line shorter. A single point is both ends at
    // once, hence one remaining in the rows above.
    QTest::newRow("ten, N 0") << 10 << false << qint64(0) << exceed << qsizetype(2);
    QTest::newRow("ten, N 1") << 10 << false << qint64(1) << exceed << qsizetype(2);
    QTest::newRow("ten, N 2") << 10 << false << qint64(2) << ok << qsizetype(2);
    QTest::newRow("ten, N 3") << 10 << false << qint64(3) << ok << qsizetype(3);
    QTest::newRow("ten, N 10") << 10 << false << qint64(10) << ok << qsizetype(10);
    QTest::newRow("ten, N larger") << 10 << false << qint64(1000000) << ok << qsizetype(10);
    // The largest qint64 shows that the limit is compared with the number of rows without
    // overflowing or being narrowed.
    QTest::newRow("ten, N huge") << 10 << false << std::numeric_limits<qint64>::max() << ok
                                 << qsizetype(10);
    // Equal points all lie at distance 0, so distance cannot order them. The limit must still be
    // met exactly, with ties broken somehow.
    QTest::newRow("equal, N 2") << 1000 << true << qint64(2) << ok << qsizetype(2);
    QTest::newRow("equal, N 500") << 1000 << true << qint64(500) << ok << qsizetype(500);
}

void TestRoute::thinSmallAndDegenerateLists() {
    QFETCH(int, points);
    QFETCH(bool, allEqual);
    QFETCH(qint64, maxPoints);
    QFETCH(int, status);
    QFETCH(qsizetype, remaining);

    TPoints line = wigglyWalk(points, 7);
    if (allEqual)
        line.assign(size_t(points), TLatLon{46.5, 7.25});
    const TThinInput input = FreeLine(line);
    const TThinRanking ranking(input);
    const TThinAnswer a = ranking.forMaxPoints(maxPoints);
    QCOMPARE(int(a.status), status);
    QCOMPARE(a.remaining, remaining);
    QCOMPARE(a.removed, qsizetype(points) - remaining);
    const TRows removed = ranking.rowsToRemove(a);
    QCOMPARE(qsizetype(removed.size()), a.removed);
    // Callers search these rows with binary_search and walk them in step with the points, so
    // ascending order is part of the contract. It also means that checking the front and the back
    // below covers the rows between them.
    QVERIFY(std::is_sorted(removed.begin(), removed.end()));
    if (points > 0) {
        QVERIFY(removed.empty() || removed.front() > 0);
        QVERIFY(removed.empty() || removed.back() < points - 1);
    }
    // The reported distance is the one the rows give; equal points lie on every line.
    QVERIFY(sameMetres(a.maxDeviation, ReferenceDeviation(input, removed)));
    if (allEqual)
        QCOMPARE(a.maxDeviation, 0.0);
    // The one-shot thinning removes the same rows.
    const TThinResult once = ThinToMaxPoints(input, maxPoints);
    // Both routes must pick the same rows even among ties. Comparing the counts alone would let
    // the two orders drift apart unnoticed.
    QCOMPARE(once.removeRows, removed);
    QCOMPARE(int(once.answer.status), status);
    QCOMPARE(once.answer.maxDeviation, a.maxDeviation);
}

void TestRoute::thinBadLimits_data() {
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("removesAll");

    const int ok = int(TThinStatus::Ok), bad = int(TThinStatus::InvalidLimit);
    QTest::newRow("negative") << -1.0 << bad << false;
    // Minus zero is not less than zero, so it counts as a tolerance of 0 and is accepted. Nothing
    // goes, because no point of the noisy walk lies exactly on the line.
    QTest::newRow("negative zero") << -0.0 << ok << false;
    // NaN answers false to every ordering, so a plain "less than 0" test would let it through.
    // This row pins that it is refused.
    QTest::newRow("not a number") << kNaN << bad << false;
    QTest::newRow("huge") << 1e300 << ok << true;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << ok << true;
    QTest::newRow("half the globe") << 20037508.0 << ok << true;
}

void TestRoute::thinBadLimits() {
    QFETCH(double, tolerance);
    QFETCH(int, status);
    QFETCH(bool, removesAll);

    const TThinInput input = FreeLine(wigglyWalk(500, 3));
    const TThinRanking ranking(input);
    const TThinAnswer a = ranking.forTolerance(tolerance);
    QCOMPARE(int(a.status), status);
    // An accepted huge tolerance still leaves the two ends. A refused one reports all 500 points
    // as remaining, so an answer stays consistent even when its status is bad.
    QCOMPARE(a.remaining, removesAll ? qsizetype(2) : qsizetype(500));
    const TThinResult once = ThinToTolerance(input, tolerance);
    QCOMPARE(once.removeRows, ranking.rowsToRemove(a));
    QCOMPARE(int(once.answer.status), status);
    // A bad limit removes nothing, whatever the rows' ranks.
    if (status == int(TThinStatus::InvalidLimit))
        QVERIFY(once.removeRows.empty());
    // These point limits do not depend on the table row. A negative limit is refused, unlike 0,
    // which is a valid request that may end in KeptExceedLimit.
    QCOMPARE(int(ranking.forMaxPoints(-1).status), int(TThinStatus::InvalidLimit));
    QCOMPARE(ranking.forMaxPoints(-1).removed, qsizetype(0));
    QVERIFY(ThinToMaxPoints(input, -5).removeRows.empty());
}

void TestRoute::thinKeepsTheShape() {
    // Three sides of a box, 1.1 km, 2.2 km and 0.55 km long, a point every 11 m: thinned to
    // four points, the corners remain, and what is removed lies on the sides.
    TPoints box;
    // This loop stops at 99, so the corner at (0.01, 0) appears once, as row 100. The next side
    // likewise leaves its corner to row 300, and the last runs to row 350: 100 + 200 + 51 = 351
    // points.
    for (int i = 0; i < 100; ++i)
        box.push_back({0.0001 * i, 0.0});
    for (int i = 0; i < 200; ++i)
        box.push_back({0.01, 0.0001 * i});
    for (int i = 0; i <= 50; ++i)
        box.push_back({0.01 - 0.0001 * i, 0.02});
    const TThinInput input = FreeLine(box);
    const TThinResult four = ThinToMaxPoints(input, 4);
    QCOMPARE(four.answer.remaining, qsizetype(4));
    TRows kept;
    // Builds the complement of removeRows: k moves on when the row under it is met, and any other
    // row was kept. This works in one pass because removeRows is ascending.
    for (qsizetype r = 0, k = 0; r < qsizetype(box.size()); ++r) {
        if (k < qsizetype(four.removeRows.size()) && four.removeRows[size_t(k)] == r)
            ++k;
        else
            kept.push_back(r);
    }
    QCOMPARE(kept, (TRows{0, 100, 300, 350}));
    QVERIFY2(four.answer.maxDeviation < 0.01,
             qPrintable(QString::number(four.answer.maxDeviation)));
    // Three points cut the far corner: the line misses it by about 540 m.
    const TThinResult three = ThinToMaxPoints(input, 3);
    QCOMPARE(three.answer.remaining, qsizetype(3));
    QVERIFY(sameMetres(three.answer.maxDeviation, ReferenceDeviation(input, three.removeRows)));
    // The band also tells which corner was given up. With row 100 kept, row 300 lies 0.00485
    // degrees off the line from row 100 to row 350, about 540 m. Keeping row 300 instead would
    // leave row 100 about 996 m off and fail here.
    QVERIFY2(three.answer.maxDeviation > 500.0 && three.answer.maxDeviation < 600.0,
             qPrintable(QString::number(three.answer.maxDeviation)));
}

void TestRoute::thinMeasuresInMetres_data() {
    QTest::addColumn<TPoints>("points");
    QTest::addColumn<double>("metres"); // of the middle point from the line of the ends

    const double milli = 0.001 * kMetresPerDegree; // 111.32 m
    QTest::newRow("north of the equator") << TPoints{{0, 0}, {0.001, 0.5}, {0, 1}} << milli;
    // The ends are 1 degree apart across the 180th meridian, not 359 degrees the long way round.
    // Subtracting longitudes without wrapping would measure from the wrong line. The next row
    // writes the same middle point as -180.
    QTest::newRow("across the antimeridian")
        << TPoints{{0, 179.5}, {0.001, 180}, {0, -179.5}} << milli;
    QTest::newRow("across it at -180") << TPoints{{0, 179.5}, {0.001, -180}, {0, -179.5}} << milli;
    QTest::newRow("south across it") << TPoints{{0, -179.5}, {-0.001, 179.9}, {0, 179.3}} << milli;
    QTest::newRow("over the north pole") << TPoints{{89.5, 0}, {90, 0}, {89.5, 180}} << 0.0;
    // At latitude 90 any longitude names the same place, so -77 must not shift the point. The line
    // from longitude 10 to -170 runs straight over the pole.
    QTest::newRow("the pole at any longitude")
        << TPoints{{89.5, 10}, {90, -77}, {89.5, -170}} << 0.0;
    // The line joining the ends passes over the pole and not along the 89.9 parallel, so the
    // middle point is 0.1 degrees from it, about 11,132 m.
    QTest::newRow("beside the north pole")
        << TPoints{{89.9, 0}, {89.9, 90}, {89.9, 180}} << 0.1 * kMetresPerDegree;
    QTest::newRow("over the south pole") << TPoints{{-89.5, 45}, {-90, 0}, {-89.5, -135}} << 0.0;
    // Out and back: the turning point lies beyond the end of the line that replaces it.
    QTest::newRow("beyond the end") << TPoints{{0, 0}, {0, 1}, {0, 0.5}} << 0.5 * kMetresPerDegree;
    // The ends coincide and give no direction, so the distance is that to the shared point: 0.01
    // degrees, about 1,113 m.
    QTest::newRow("back to the start")
        << TPoints{{46, 7}, {46.01, 7}, {46, 7}} << 0.01 * kMetresPerDegree;
    QTest::newRow("all three equal") << TPoints{{46, 7}, {46, 7}, {46, 7}} << 0.0;
}

void TestRoute::thinMeasuresInMetres() {
    QFETCH(TPoints, points);
    QFETCH(double, metres);

    const TThinInput input = FreeLine(points);
    const TThinRanking ranking(input);
    const TThinAnswer two = ranking.forMaxPoints(2);
    QCOMPARE(ranking.rowsToRemove(two), TRows{1});
    // The relative part allows for rounding over long distances, about 0.056 m at half a degree.
    // The fixed part is there for the rows that expect 0, where a relative margin alone would
    // allow nothing.
    QVERIFY2(std::fabs(two.maxDeviation - metres) <= 1e-6 * metres + 1e-6,
             qPrintable(QStringLiteral("%1 m, expected %2 m")
                            .arg(two.maxDeviation, 0, 'f', 6)
                            .arg(metres, 0, 'f', 6)));
    QVERIFY(sameMetres(two.maxDeviation, ReferenceDeviation(input, {1})));
    // A tolerance just above the distance removes the point, one below keeps it.
    QCOMPARE(ranking.forTolerance(metres + 1e-3).remaining, qsizetype(2));
    // At a distance of 0 the lower tolerance would be negative, which is refused as a limit, and a
    // tolerance of 0 is free to remove a point that lies on the line. Neither check would mean
    // anything there.
    if (metres > 0.0) {
        QCOMPARE(ranking.forTolerance(metres - 1e-3).remaining, qsizetype(3));
        QCOMPARE(ranking.forTolerance(0.0).remaining, qsizetype(3));
    }
}

void TestRoute::thinKeepsProtectedRows() {
    const TPoints walk = wigglyWalk(3000, 11);
    TThinInput input = FreeLine(walk);
    // Rows 5 and 6 are neighbours with nothing to thin between them, and 2998 sits next to the
    // last row. Such empty stretches are where an error of one row would show.
    const TRows protectedRows = {5, 6, 700, 1500, 2998};
    for (qsizetype r : protectedRows)
        input.roles[size_t(r)] = TThinRole::Kept;
    const TThinRanking ranking(input);
    QCOMPARE(ranking.keptRows(), qsizetype(7)); // with the first and the last
    // The limits lie on both sides of the 7 kept rows. Below 7 the answer stops at 7 and says so,
    // at 7 all free rows go, at 2999 one row goes and at 3000 none.
    for (qint64 n : {0, 3, 6, 7, 8, 50, 2999, 3000}) {
        const TThinResult r = ThinToMaxPoints(input, n);
        QCOMPARE(int(r.answer.status), int(n < 7 ? TThinStatus::KeptExceedLimit : TThinStatus::Ok));
        QCOMPARE(r.answer.remaining, qsizetype(std::max<qint64>(n, 7)));
        for (qsizetype p : protectedRows)
            QVERIFY(!std::binary_search(r.removeRows.begin(), r.removeRows.end(), p));
        QVERIFY(r.removeRows.empty() || (r.removeRows.front() > 0 && r.removeRows.back() < 2999));
        QCOMPARE(r.removeRows, ranking.rowsToRemove(ranking.forMaxPoints(n)));
    }

    // From the list: alarm points stay.
    TWaypointList list;
    FillList(list, walk);
    // Must come before ReadThinInput, which turns the point's type into its role. Row 1233 is
    // checked too, to show that the protection does not spill over to a neighbour.
    list.setPointType(1234, 1);
    const TThinInput fromList = ReadThinInput(list);
    QCOMPARE(int(fromList.roles[1234]), int(TThinRole::Kept));
    QCOMPARE(int(fromList.roles[1233]), int(TThinRole::Free));
    const TThinResult r = ThinToMaxPoints(fromList, 10);
    QCOMPARE(r.answer.remaining, qsizetype(10));
    QVERIFY(!std::binary_search(r.removeRows.begin(), r.removeRows.end(), qsizetype(1234)));
    // QCOMPARE compares doubles approximately, to about one part in 10^12, so a coordinate may be
    // rounded a little on its way through the list but not lose digits.
    QCOMPARE(fromList.points[17].lat, walk[17].lat);
}

void TestRoute::thinSelectionOnly() {
    const TPoints walk = wigglyWalk(1000, 5);
    TWaypointList list;
    FillList(list, walk);
    TRows selected;
    for (qsizetype r = 200; r < 400; ++r)
        selected.push_back(r);
    selected.push_back(399); // repeats and rows past the end count once or not at all
    selected.push_back(5000);
    const TThinInput input = ReadThinInput(list, selected);
    const TThinRanking ranking(input);
    // Rows 200 to 399 make 200. The second 399 and row 5000, past the 1000 rows of the list, add
    // nothing.
    QCOMPARE(ranking.thinnedRows(), qsizetype(200));
    QCOMPARE(ranking.keptRows(), qsizetype(0)); // the list's ends are not selected
    const TThinAnswer a = ranking.forMaxPoints(20);
    QCOMPARE(a.remaining, qsizetype(20));
    // Remaining and removed count within the selection alone: 20 + 180 = 200, with the 800 rows
    // outside in neither number.
    QCOMPARE(a.removed, qsizetype(180));
    const TRows removed = ranking.rowsToRemove(a);
    QCOMPARE(qsizetype(removed.size()), qsizetype(180));
    QVERIFY(removed.front() >= 200 && removed.back() < 400);
    // The rows outside hold the line where the selection meets them.
    QVERIFY(sameMetres(a.maxDeviation, ReferenceDeviation(input, removed)));
    // No row of the selection needs to stay: N of 0 removes them all.
    const TThinAnswer none = ranking.forMaxPoints(0);
    QCOMPARE(int(none.status), int(TThinStatus::Ok));
    QCOMPARE(none.removed, qsizetype(200));
}

void TestRoute::thinUnreadableRowsStay() {
    TPoints walk = wigglyWalk(400, 9);
    walk[0] = {kNaN, kNaN};    // the first row does not read: the next one ends the line
    walk[100] = {100.0, 13.0}; // off the globe
    walk[101] = {46.0, 181.0};
    const TThinInput input = FreeLine(walk);
    const TThinRanking ranking(input);
    // Rows 0, 100, 101 and the line's ends (rows 1 and 399).
    QCOMPARE(ranking.keptRows(), qsizetype(5));
    // A limit equal to the kept rows removes all the others, 400 - 5 = 395, so any protected row
    // that slipped through would be among them.
    const TThinAnswer a = ranking.forMaxPoints(5);
    const TRows removed = ranking.rowsToRemove(a);
    QCOMPARE(qsizetype(removed.size()), qsizetype(395));
    for (qsizetype stays : {0, 1, 100, 101, 399})
        QVERIFY(!std::binary_search(removed.begin(), removed.end(), stays));
    QVERIFY(sameMetres(a.maxDeviation, ReferenceDeviation(input, removed)));

    // Read from the list: texts that are not numbers.
    TWaypointList list;
    TWpt w;
    w.Name = QStringLiteral("bad");
    // A decimal comma is not read as a number, so the latitude becomes NaN and not 46. The row
    // still counts as kept, since a point without a position cannot be judged by distance.
    w.Lat = QStringLiteral("46,5");
    w.Lon = QStringLiteral("7");
    w.Ele = QStringLiteral("0");
    list.append(w);
    const TThinInput fromList = ReadThinInput(list);
    QVERIFY(std::isnan(fromList.points[0].lat));
    QCOMPARE(TThinRanking(fromList).keptRows(), qsizetype(1));
}

void TestRoute::thinAnswersMatchBruteForce() {
    const TPoints walk = wigglyWalk(2000, 21);
    TThinInput input = FreeLine(walk);
    input.roles[333] = TThinRole::Kept;
    // An Outside row shapes the line but is not counted, which leaves 1999 rows to thin, 3 of them
    // kept: 0, 333 and 1999. The limits below run from those 3 up to 1998, where a single row
    // goes.
    input.roles[1200] = TThinRole::Outside;
    const TThinRanking ranking(input);
    for (qint64 n : {3, 4, 10, 37, 100, 500, 1500, 1997, 1998}) {
        const TThinAnswer a = ranking.forMaxPoints(n);
        QCOMPARE(a.remaining, qsizetype(n));
        const TRows removed = ranking.rowsToRemove(a);
        QVERIFY(sameMetres(a.maxDeviation, ReferenceDeviation(input, removed)));
        QCOMPARE(ThinToMaxPoints(input, n).removeRows, removed);
    }
    for (double t : {0.0, 0.05, 0.5, 2.0, 5.0, 20.0, 100.0, 1000.0}) {
        const TThinAnswer a = ranking.forTolerance(t);
        const TRows removed = ranking.rowsToRemove(a);
        // The ranking's own distance must respect the tolerance exactly. The reference is computed
        // another way and gets a millimetre of slack on the next line.
        QVERIFY(a.maxDeviation <= t);
        QVERIFY(ReferenceDeviation(input, removed) <= t + 1e-3);
        QCOMPARE(ThinToTolerance(input, t).removeRows, removed);
        // The fewest points of the ranking: one fewer leaves a point beyond the tolerance.
        if (a.rankCut > 0)
            QVERIFY(ranking.forMaxPoints(a.remaining - 1).maxDeviation > t);
    }
}

void TestRoute::thinLiveCountsAreMonotonic() {
    // One ranking serves the many queries below, as when a limit is changed live. Its answers must
    // not depend on which were asked before.
    const TThinRanking ranking(FreeLine(wigglyWalk(5000, 4)));
    qsizetype previous = ranking.thinnedRows();
    // The 0.01 gets t off zero, and the factor then spreads about 75 tolerances from a centimetre
    // to roughly 9,000 km. That is far longer than the walk, so the last answer must be down to
    // the two ends.
    for (double t = 0.0; t < 1e7; t = t * 1.3 + 0.01) {
        const TThinAnswer a = ranking.forTolerance(t);
        QVERIFY(a.remaining <= previous);
        QVERIFY(a.maxDeviation <= t);
        previous = a.remaining;
    }
    QCOMPARE(previous, qsizetype(2));
    // Gives 2, 4, 7, 11, 17, 26 and so on. The ends are the sole kept rows, so each of these
    // limits can be met to the point.
    for (qint64 n = 2; n <= 5000; n = n * 3 / 2 + 1)
        QCOMPARE(ranking.forMaxPoints(n).remaining, qsizetype(n));
}

void TestRoute::thinDeepInputsStayBounded_data() {
    QTest::addColumn<TPoints>("points");
    QTest::newRow("spiral") << spiral(20000, 50);
    QTest::newRow("shrinking zigzag") << shrinkingZigzag(20000);
    // The lambda is called on the spot to build the points. All of them lie on the equator, so the
    // distances are 0 apart from rounding and give no useful place to split.
    QTest::newRow("straight, evenly spaced") << [] {
        TPoints p;
        for (int i = 0; i < 20000; ++i)
            p.push_back({0.0, i * 1e-5});
        return p;
    }();
}

void TestRoute::thinDeepInputsStayBounded() {
    QFETCH(TPoints, points);
    const TThinInput input = FreeLine(points);
    const TThinRanking ranking(input);
    // Plain Douglas-Peucker can go almost as deep as there are points, which would exhaust the
    // stack in a recursive pass. Here the depth may exceed SplitDepthLimit only by what halving
    // needs: for 20,000 points log2 is 14.3, rounded up to 15, plus 1.
    const int n = int(points.size());
    QVERIFY2(ranking.depth() <= SplitDepthLimit(n) + int(std::ceil(std::log2(n))) + 1,
             qPrintable(QString::number(ranking.depth())));
    // The distances stay exact where the split points are not the farthest.
    for (qint64 k : {10, 200, 5000}) {
        const TThinAnswer a = ranking.forMaxPoints(k);
        QVERIFY(sameMetres(a.maxDeviation, ReferenceDeviation(input, ranking.rowsToRemove(a))));
    }
}
void TestRoute::thinCorpusRoute() {
    // A glider's flight of 4,286 points, circling in thermals, thinned to 500 with an alarm
    // point in a circle.
    const QString path = QDir(QStringLiteral(TRAILBEAM_CORPUS))
                             .filePath(QStringLiteral("gpsbabel_27GLQKF3.igc.kml"));
    // QSKIP leaves the test and reports it as skipped, so a machine without the corpus neither
    // fails nor seems to have tested the flight.
    if (!QFileInfo::exists(path))
        QSKIP("the shared corpus is not there");
    TKmlTree tree;
    QVERIFY(!OpenInputFile(path, tree).hasError());
    TWaypointList list;
    AddAllTreePoints(list, tree);
    // Guards against a file that opens but gives few points. Row 1234 and the 500 below need a
    // list of this size.
    QVERIFY(list.count() > 4000);
    list.setPointType(1234, 1);
    const TThinInput input = ReadThinInput(list);
    const TThinResult r = ThinToMaxPoints(input, 500);
    QCOMPARE(r.answer.remaining, qsizetype(500));
    QCOMPARE(qsizetype(r.removeRows.size()), list.count() - 500);
    // The alarm point must survive although its circle is thinned, and both ends of the flight
    // must too.
    for (qsizetype stays : {qsizetype(0), qsizetype(1234), list.count() - 1})
        QVERIFY(!std::binary_search(r.removeRows.begin(), r.removeRows.end(), stays));
    QVERIFY(sameMetres(r.answer.maxDeviation, ReferenceDeviation(input, r.removeRows)));
    // The shape: 500 of the points keep the flight within a few hundred metres.
    QVERIFY2(r.answer.maxDeviation < 1000.0, qPrintable(QString::number(r.answer.maxDeviation)));
    const TThinRanking ranking(input);
    QCOMPARE(ranking.rowsToRemove(ranking.forMaxPoints(500)), r.removeRows);
}

// Defines main for the whole test program, without a GUI, and runs the slots of TestRoute wherever
// they are implemented. A second such line in another source of the program would define main
// twice.
QTEST_GUILESS_MAIN(TestRoute)
