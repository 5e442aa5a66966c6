#include "tst_sdf.h"

#include "geodesy.h"

#include <QTest>

#include <cmath>

namespace {

// QCOMPARE compares floats with a tolerance; these results are exact to the bit.
QString exact(float v) {
    return QString::number(double(v), 'g', 17);
}

} // namespace

void TestSdf::geodesy_data() {
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lon1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lon2");
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("bearing");

    QTest::newRow("identical") << 46.5 << 7.25 << 46.5 << 7.25 << 0.0f << 0.0f;
    QTest::newRow("one degree east") << 0.0 << 0.0 << 0.0 << 1.0 << 111319.4921875f << 90.0f;
    QTest::newRow("one degree west") << 0.0 << 1.0 << 0.0 << 0.0 << 111319.4921875f << 270.0f;
    QTest::newRow("due north") << 0.0 << 0.0 << 1.0 << 0.0 << 111319.4921875f << 0.0f;
    QTest::newRow("due south") << 1.0 << 0.0 << 0.0 << 0.0 << 111319.4921875f << 180.0f;
}

void TestSdf::geodesy() {
    QFETCH(double, lat1);
    QFETCH(double, lon1);
    QFETCH(double, lat2);
    QFETCH(double, lon2);
    QFETCH(float, distance);
    QFETCH(float, bearing);
    QCOMPARE(exact(GreatCircleDistance(lat1, lon1, lat2, lon2)), exact(distance));
    QCOMPARE(exact(InitialBearing(lat1, lon1, lat2, lon2)), exact(bearing));
}

// The writer's worked example, with the coordinates as the extended values parsed from
// their texts: only the radians are narrowed to floats.
void TestSdf::geodesyWorkedExample() {
    QCOMPARE(exact(GreatCircleDistance(46.5L, 7.25L, 46.51L, 7.27L)), exact(1894.052734375f));
    const float bearing = InitialBearing(46.5L, 7.25L, 46.51L, 7.27L);
    QVERIFY2(std::fabs(bearing - 53.999f) < 0.0005f, qPrintable(exact(bearing)));
    // Narrowing the degrees first would give another distance.
    QVERIFY(GreatCircleDistance(46.5f, 7.25f, 46.51f, 7.27f) != 1894.052734375f);
}

void TestSdf::safeArcCos() {
    QCOMPARE(exact(SafeArcCos(1.0f)), exact(0.0f));
    QCOMPARE(exact(SafeArcCos(-1.0f)), exact(float(M_PI)));
    QCOMPARE(exact(SafeArcCos(1.5f)), exact(0.0f));
    QCOMPARE(exact(SafeArcCos(-1.0000001f)), exact(0.0f));
    QCOMPARE(exact(SafeArcCos(0.0f)), exact(float(M_PI / 2)));
}
