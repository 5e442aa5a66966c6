#include "geodesy.h"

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

long double square(long double v) {
    return v * v;
}

} // namespace

float SafeArcCos(float x) {
    if (std::fabs(x) > 1.0f)
        return 0.0f;
    const long double X = x;
    return float(std::atan2(std::sqrt(1.0L - X * X), X));
}

float GreatCircleDistance(long double lat1, long double lon1, long double lat2, long double lon2) {
    const float phi1 = toRadians(lat1);
    const float lam1 = toRadians(lon1);
    const float phi2 = toRadians(lat2);
    const float lam2 = toRadians(lon2);
    if (phi1 == phi2 && lam1 == lam2)
        return 0.0f;
    const long double c = std::sin((long double)phi1) * std::sin((long double)phi2) +
                          std::cos((long double)phi1) * std::cos((long double)phi2) *
                              std::cos((long double)lam2 - (long double)lam1);
    const long double s = (1.0L + c) * (1.0L - c);
    if (!(s >= 0.0L))
        return 0.0f;
    const float angle = float(std::atan2(std::sqrt(s), c));
    return float((long double)angle * (long double)kEarthRadius);
}

float InitialBearing(long double lat1, long double lon1, long double lat2, long double lon2) {
    const float phi1 = toRadians(lat1);
    const float lam1 = toRadians(lon1);
    const float phi2 = toRadians(lat2);
    const float lam2 = toRadians(lon2);
    if (phi1 == phi2 && lam1 == lam2)
        return 0.0f;
    const float dLam = float((long double)lam2 - (long double)lam1);
    const float dPhi = float((long double)phi2 - (long double)phi1);
    const float a = float(square(std::sin((long double)dPhi / 2.0L)) +
                          std::cos((long double)phi1) * std::cos((long double)phi2) *
                              square(std::sin((long double)dLam / 2.0L)));
    if (a < 0.0f || a > 1.0f)
        return 0.0f; // a square root of a negative number
    const float delta =
        float(2.0L * std::atan2(std::sqrt((long double)a), std::sqrt(1.0L - (long double)a)));
    const long double denominator = std::cos((long double)phi1) * std::sin((long double)delta);
    if (denominator == 0.0L)
        return 0.0f;
    float x;
    if (!narrow((std::sin((long double)phi2) -
                 std::sin((long double)phi1) * std::cos((long double)delta)) /
                    denominator,
                x))
        return 0.0f;
    float theta = SafeArcCos(x);
    if (std::sin((long double)lam2 - (long double)lam1) < 0.0L)
        theta = float(kFullTurn - (long double)theta);
    float result;
    if (!narrow((long double)theta / kDegToRad, result))
        return 0.0f;
    return result;
}
