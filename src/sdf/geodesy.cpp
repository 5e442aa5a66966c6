#include "sdf/geodesy.h"

#include <cmath>

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kDegToRad = 0.017453292519943295L;
constexpr long double kFullTurn = 2.0L * kPi;
constexpr float kEarthRadius = 6378137.0f;

float toRadians(long double degrees) {
    return float(degrees * kDegToRad);
}

// The original ran with the FPU's overflow exception unmasked, so storing an extended value
// too large for a single-precision variable failed the routine like a division by zero.
bool narrow(long double v, float& out) {
    out = float(v);
    return std::isfinite(out);
}

#if defined(__x86_64__) || defined(__i386__)
// The FPU's own FSIN and FCOS, as the original's Sin and Cos of extended values were. The C
// library reduces arguments above pi/4 (every latitude above 45 degrees) with a
// multi-precision routine that made these functions most of the writer's time.
constexpr long double kFpuRange = 9.2e18L; // FSIN and FCOS take |x| < 2^63

long double sinX(long double x) {
    if (!(std::fabs(x) < kFpuRange))
        return std::sin(x);
    long double r;
    asm("fsin" : "=t"(r) : "0"(x));
    return r;
}

long double cosX(long double x) {
    if (!(std::fabs(x) < kFpuRange))
        return std::cos(x);
    long double r;
    asm("fcos" : "=t"(r) : "0"(x));
    return r;
}
#else
long double sinX(long double x) {
    return std::sin(x);
}

long double cosX(long double x) {
    return std::cos(x);
}
#endif

// Whether sin x < 0. Strictly inside (-3, 3), within (-pi, pi), the sine has the angle's own
// sign, and FSIN's error there is far too small to flip it (checked against FSIN for tens of
// millions of differences of two floats, the smallest ones included).
bool sineIsNegative(long double x) {
    if (std::fabs(x) < 3.0L)
        return x < 0.0L;
    return sinX(x) < 0.0L;
}

long double square(long double v) {
    return v * v;
}

} // namespace

// atan2 of extended arguments rounded to a float, as float(atan2l(y, x)) gives it. The FPU's
// FPATAN is the slowest step of the writer, so the double atan2 answers where it provably
// rounds to the same float: rounding the arguments to doubles moves the angle by at most
// 2^-52 of itself (the sensitivity of atan2 to relative changes of y and x is sin 2t <= 2t),
// the double atan2 errs by at most two units in its last place, so the extended angle lies
// within 2^-50 of it. When that interval holds no midpoint between two floats, both round
// alike; otherwise the extended routine decides.
float Atan2ToFloat(long double y, long double x) {
    const double r = std::atan2(double(y), double(x));
    const float f = float(r);
    if (r != 0.0 && std::isfinite(f)) {
        const double err = std::fabs(r) * 0x1p-50; // exact, as ldexp(|r|, -50)
        const double lo = (double(f) + double(std::nextafter(f, -INFINITY))) / 2.0;
        const double hi = (double(f) + double(std::nextafter(f, INFINITY))) / 2.0;
        if (r - err > lo && r + err < hi)
            return f;
    }
    return float(std::atan2(y, x));
}

float SafeArcCos(float x) {
    if (std::fabs(x) > 1.0f)
        return 0.0f;
    const long double X = x;
    return Atan2ToFloat(std::sqrt(1.0L - X * X), X);
}

TGeoPoint GeoPoint(long double lat, long double lon) {
    TGeoPoint p;
    p.phi = toRadians(lat);
    p.lam = toRadians(lon);
    p.sinPhi = sinX(p.phi);
    p.cosPhi = cosX(p.phi);
    return p;
}

float GreatCircleDistance(const TGeoPoint& p1, const TGeoPoint& p2) {
    if (p1.phi == p2.phi && p1.lam == p2.lam)
        return 0.0f;
    const long double c = p1.sinPhi * p2.sinPhi +
                          p1.cosPhi * p2.cosPhi * cosX((long double)p2.lam - (long double)p1.lam);
    const long double s = (1.0L + c) * (1.0L - c);
    if (!(s >= 0.0L))
        return 0.0f;
    const float angle = Atan2ToFloat(std::sqrt(s), c);
    return float((long double)angle * (long double)kEarthRadius);
}

float InitialBearing(const TGeoPoint& p1, const TGeoPoint& p2) {
    if (p1.phi == p2.phi && p1.lam == p2.lam)
        return 0.0f;
    const float dLam = float((long double)p2.lam - (long double)p1.lam);
    const float dPhi = float((long double)p2.phi - (long double)p1.phi);
    const float a = float(square(sinX((long double)dPhi / 2.0L)) +
                          p1.cosPhi * p2.cosPhi * square(sinX((long double)dLam / 2.0L)));
    if (a < 0.0f || a > 1.0f)
        return 0.0f; // a square root of a negative number
    const float delta =
        2.0f * Atan2ToFloat(std::sqrt((long double)a), std::sqrt(1.0L - (long double)a));
    const long double denominator = p1.cosPhi * sinX(delta);
    if (denominator == 0.0L)
        return 0.0f;
    float x;
    if (!narrow((p2.sinPhi - p1.sinPhi * cosX(delta)) / denominator, x))
        return 0.0f;
    float theta = SafeArcCos(x);
    if (sineIsNegative((long double)p2.lam - (long double)p1.lam))
        theta = float(kFullTurn - (long double)theta);
    float result;
    if (!narrow((long double)theta / kDegToRad, result))
        return 0.0f;
    return result;
}

float GreatCircleDistance(long double lat1, long double lon1, long double lat2, long double lon2) {
    return GreatCircleDistance(GeoPoint(lat1, lon1), GeoPoint(lat2, lon2));
}

float InitialBearing(long double lat1, long double lon1, long double lat2, long double lon2) {
    return InitialBearing(GeoPoint(lat1, lon1), GeoPoint(lat2, lon2));
}
