#include "tst_sdf.h"

#include "sdf/geodesy.h"
#include "sdf/sdf_numbers.h"

#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <cstring>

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

// SafeArcCos rounds an extended arccos to a float; the result must be that rounding exactly
// for every argument, however the routine gets there.
void TestSdf::safeArcCosIsTheRoundedExtendedValue() {
    QRandomGenerator rng(99);
    int checked = 0;
    for (int i = 0; i < 400000; ++i) {
        float x;
        switch (i % 4) {
        case 0:
            x = float(rng.generateDouble() * 2.0 - 1.0);
            break;
        case 1: // near 1, where the angle is tiny (consecutive track points)
            x = 1.0f - float(std::ldexp(rng.generateDouble(), -int(rng.bounded(24))));
            break;
        case 2: // near -1
            x = -1.0f + float(std::ldexp(rng.generateDouble(), -int(rng.bounded(24))));
            break;
        default: { // any float bit pattern in [-1, 1]
            const quint32 bits = rng.generate() & 0x3f7fffffu;
            std::memcpy(&x, &bits, sizeof x);
            if (rng.bounded(2))
                x = -x;
        }
        }
        const long double X = x;
        const float expected = float(std::atan2(std::sqrt(1.0L - X * X), X));
        if (SafeArcCos(x) != expected)
            QFAIL(qPrintable(QStringLiteral("SafeArcCos(%1)").arg(double(x), 0, 'g', 9)));
        ++checked;
    }
    QCOMPARE(checked, 400000);
}

// Angles that lie a hair from a midpoint between two floats: the double shortcut cannot
// tell which way they round, and the extended value must decide.
void TestSdf::atan2NextToMidpoints() {
    QRandomGenerator rng(5);
    for (int i = 0; i < 20000; ++i) {
        const float f = float(rng.generateDouble() * 3.1);
        const long double mid = (Widen(f) + Widen(std::nextafter(f, 4.0f))) / 2.0L;
        const long double scale = 1.0L + rng.generateDouble();
        const long double y = std::sin(mid) * scale;
        const long double x = std::cos(mid) * scale;
        const float expected = float(std::atan2(y, x));
        if (Atan2ToFloat(y, x) != expected)
            QFAIL(qPrintable(QStringLiteral("angle %1").arg(double(mid), 0, 'g', 17)));
    }
}

// InitialBearing takes doubles for four of its sines and cosines where they provably give the
// same floats: its results must be those of the extended steps throughout, for nearby points
// as in tracks (1 cm to 100 km), near the poles, along a parallel or a meridian, one float
// apart, and far apart; half of them with the seven decimals files carry.
void TestSdf::bearingShortcutsMatchExtended() {
    QRandomGenerator rng(18);
    const auto uniform = [&rng](double from, double to) {
        return from + rng.generateDouble() * (to - from);
    };
    for (int i = 0; i < 300000; ++i) {
        long double lat1 = uniform(-90.0, 90.0);
        long double lon1 = uniform(-180.0, 180.0);
        const int kind = i % 6;
        if (kind == 5)
            lat1 = (rng.bounded(2) ? 1 : -1) * (90.0 - std::pow(10.0, -uniform(0.0, 8.0)));
        const double step = std::pow(10.0, uniform(-2.0, 5.0)) / 111000.0; // degrees
        const double direction = uniform(0.0, 2.0 * M_PI);
        const double sign = rng.bounded(2) ? 1.0 : -1.0;
        long double lat2 = lat1;
        long double lon2 = lon1;
        switch (kind) {
        case 0:
        case 5:
            lat2 += step * std::cos(direction);
            lon2 += step * std::sin(direction);
            break;
        case 1:
            lat2 = uniform(-90.0, 90.0);
            lon2 = uniform(-180.0, 180.0);
            break;
        case 2:
            lon2 += sign * step;
            break;
        case 3:
            lat2 += sign * step;
            break;
        default:
            lat2 = std::nextafter(float(lat1), 100.0f);
            if (rng.bounded(2))
                lon2 = std::nextafter(float(lon1), -200.0f);
        }
        if (i % 2) {
            for (long double* v : {&lat1, &lon1, &lat2, &lon2})
                *v = std::round(*v * 1e7L) / 1e7L;
        }
        const TGeoPoint p1 = GeoPoint(lat1, lon1);
        const TGeoPoint p2 = GeoPoint(lat2, lon2);
        if (exact(InitialBearing(p1, p2)) != exact(InitialBearingExtended(p1, p2)))
            QFAIL(qPrintable(QStringLiteral("from %1, %2 to %3, %4")
                                 .arg(double(lat1), 0, 'g', 17)
                                 .arg(double(lon1), 0, 'g', 17)
                                 .arg(double(lat2), 0, 'g', 17)
                                 .arg(double(lon2), 0, 'g', 17)));
    }
}

void TestSdf::safeArcCos() {
    QCOMPARE(exact(SafeArcCos(1.0f)), exact(0.0f));
    QCOMPARE(exact(SafeArcCos(-1.0f)), exact(float(M_PI)));
    QCOMPARE(exact(SafeArcCos(1.5f)), exact(0.0f));
    QCOMPARE(exact(SafeArcCos(-1.0000001f)), exact(0.0f));
    QCOMPARE(exact(SafeArcCos(0.0f)), exact(float(M_PI / 2)));
}
