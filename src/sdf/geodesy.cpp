#include "sdf/geodesy.h"

#include "sdf/sdf_numbers.h"

#include <QtGlobal>

#include <cmath>
#include <cstring>

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kDegToRad = 0.017453292519943295L;
constexpr long double kFullTurn = 2.0L * kPi;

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

namespace {

// Whether every value within margin of v narrows to the same float as v, which is then f:
// the interval holds no midpoint between two floats (and v is a normal float's size).
bool narrowsAlike(double v, double margin, float& f) {
    f = float(v);
    const double size = std::fabs(v);
    if (!(size >= 0x1p-100 && size <= 0x1p100))
        return false;
    // The floats either side of f are those whose bit patterns are one apart.
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    quint32 upBits = f > 0.0f ? bits + 1 : bits - 1;
    quint32 downBits = f > 0.0f ? bits - 1 : bits + 1;
    float up, down;
    std::memcpy(&up, &upBits, sizeof up);
    std::memcpy(&down, &downBits, sizeof down);
    const double lo = (double(f) + double(down)) / 2.0;
    const double hi = (double(f) + double(up)) / 2.0;
    return v - margin > lo && v + margin < hi;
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
    float f;
    if (r != 0.0 && narrowsAlike(r, std::fabs(r) * 0x1p-50, f))
        return f;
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
    const long double c =
        p1.sinPhi * p2.sinPhi + p1.cosPhi * p2.cosPhi * cosX(Widen(p2.lam) - Widen(p1.lam));
    const long double s = (1.0L + c) * (1.0L - c);
    if (!(s >= 0.0L))
        return 0.0f;
    const float angle = Atan2ToFloat(std::sqrt(s), c);
    return float(Widen(angle) * Widen(kEarthRadius));
}

namespace {

// The steps of InitialBearing. The FPU's FSIN and FCOS take most of its time; four of them
// are answered by the double sine and cosine wherever the value they lead to provably
// narrows to the same float. The bounds below are those of the computations, widened several
// times over; glibc's sin and cos err by less than one unit in the last place, FSIN and FCOS
// by about one extended unit for arguments up to 1, the only ones taken this way.

// a = sin^2(dPhi/2) + cos phi1 cos phi2 sin^2(dLam/2), narrowed to a float.
float halfChordExtended(const TGeoPoint& p1, const TGeoPoint& p2, float dPhi, float dLam) {
    return float(square(sinX(Widen(dPhi) / 2.0L)) +
                 p1.cosPhi * p2.cosPhi * square(sinX(Widen(dLam) / 2.0L)));
}

// The same in doubles: every term is positive, so the sum is within 2^-49 of itself of the
// extended one.
bool halfChordByDouble(const TGeoPoint& p1, const TGeoPoint& p2, float dPhi, float dLam, float& a) {
    if (!(std::fabs(dPhi) <= 2.0f && std::fabs(dLam) <= 2.0f))
        return false;
    const double s1 = std::sin(double(dPhi) / 2.0);
    const double s2 = std::sin(double(dLam) / 2.0);
    const double v = s1 * s1 + double(p1.cosPhi) * double(p2.cosPhi) * (s2 * s2);
    return narrowsAlike(v, v * 0x1p-46, a);
}

// x = (sin phi2 - sin phi1 cos delta) / (cos phi1 sin delta), narrowed to a float; false
// where the extended computation fails (a zero denominator, a quotient too large).
bool cosineExtended(const TGeoPoint& p1, const TGeoPoint& p2, float delta, float& x) {
    const long double denominator = p1.cosPhi * sinX(delta);
    if (denominator == 0.0L)
        return false;
    return narrow((p2.sinPhi - p1.sinPhi * cosX(delta)) / denominator, x);
}

// The same in doubles. For nearby points the numerator is a difference of nearly equal
// values, so it is taken as (sin phi2 - sin phi1) + sin phi1 * 2 sin^2(delta / 2), the first
// difference in extended precision: its error is then a tiny part of it, and the quotient's
// relative error that part plus a few units.
bool cosineByDouble(const TGeoPoint& p1, const TGeoPoint& p2, float delta, float& x) {
    if (!(delta > 0.0f && delta <= 1.0f))
        return false;
    const double d = delta;
    const double difference = double(p2.sinPhi - p1.sinPhi);
    const double sin1 = double(p1.sinPhi);
    const double half = std::sin(d / 2.0);
    const double rise = sin1 * (2.0 * half * half);
    const double numerator = difference + rise;
    const double denominator = double(p1.cosPhi) * std::sin(d);
    // Against the extended numerator: the rounding of each term and of the sum, and the
    // extended computation's own error (FCOS and the product, a few units of sin phi1).
    const double numeratorError = (std::fabs(difference) + std::fabs(numerator)) * 0x1p-50 +
                                  std::fabs(rise) * 0x1p-48 + std::fabs(sin1) * 0x1p-59;
    if (!(std::fabs(numerator) > 0x1p20 * numeratorError) || !(std::fabs(denominator) > 0x1p-100))
        return false;
    const double v = numerator / denominator;
    const double relative = 2.0 * numeratorError / std::fabs(numerator) + 0x1p-48;
    return narrowsAlike(v, std::fabs(v) * relative, x);
}

template <bool Shortcuts> float initialBearing(const TGeoPoint& p1, const TGeoPoint& p2) {
    if (p1.phi == p2.phi && p1.lam == p2.lam)
        return 0.0f;
    const float dLam = float(Widen(p2.lam) - Widen(p1.lam));
    const float dPhi = float(Widen(p2.phi) - Widen(p1.phi));
    float a;
    if (!Shortcuts || !halfChordByDouble(p1, p2, dPhi, dLam, a))
        a = halfChordExtended(p1, p2, dPhi, dLam);
    if (a < 0.0f || a > 1.0f)
        return 0.0f; // a square root of a negative number
    const float delta = 2.0f * Atan2ToFloat(std::sqrt(Widen(a)), std::sqrt(1.0L - Widen(a)));
    float x;
    if ((!Shortcuts || !cosineByDouble(p1, p2, delta, x)) && !cosineExtended(p1, p2, delta, x))
        return 0.0f;
    float theta = SafeArcCos(x);
    if (sineIsNegative(Widen(p2.lam) - Widen(p1.lam)))
        theta = float(kFullTurn - Widen(theta));
    float result;
    if (!narrow(Widen(theta) / kDegToRad, result))
        return 0.0f;
    return result;
}

} // namespace

float InitialBearing(const TGeoPoint& p1, const TGeoPoint& p2) {
    return initialBearing<true>(p1, p2);
}

float InitialBearingExtended(const TGeoPoint& p1, const TGeoPoint& p2) {
    return initialBearing<false>(p1, p2);
}

float GreatCircleDistance(long double lat1, long double lon1, long double lat2, long double lon2) {
    return GreatCircleDistance(GeoPoint(lat1, lon1), GeoPoint(lat2, lon2));
}

float InitialBearing(long double lat1, long double lon1, long double lat2, long double lon2) {
    return InitialBearing(GeoPoint(lat1, lon1), GeoPoint(lat2, lon2));
}
