#include "route/sphere_arc.h"

#include "sdf/geodesy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kDegToRad = std::numbers::pi / 180.0;

inline double dot(const TUnitVector& a, const TUnitVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

inline TUnitVector cross(const TUnitVector& a, const TUnitVector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline double chordSquared(const TUnitVector& a, const TUnitVector& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The sine of the distance from a great circle, squared, as the square of the chord to the
// nearest point of the circle: 2 - 2 cos d, written so that small distances keep their digits.
inline double chordSquaredFromSine2(double s2) {
    return 2.0 * s2 / (1.0 + std::sqrt(std::max(0.0, 1.0 - s2)));
}

// A chord of the unit sphere, squared, as metres along the sphere.
inline double metresOfChordSquared(double c2) {
    const double half = std::min(1.0, std::sqrt(std::max(0.0, c2)) / 2.0);
    return 2.0 * std::asin(half) * double(kEarthRadius);
}

// Below this |a x b| (about 6e-9 m apart, or as close to opposite) the arc has no plane of
// its own; distances are then taken from a.
constexpr double kPlaneless = 1e-15;

} // namespace

TUnitVector UnitVector(const TLatLon& p) {
    const double phi = p.lat * kDegToRad;
    const double lam = p.lon * kDegToRad;
    const double c = std::cos(phi);
    return {c * std::cos(lam), c * std::sin(lam), std::sin(phi)};
}

TArcDistance::TArcDistance(const TUnitVector& a, const TUnitVector& b) : m_a(a), m_b(b) {
    const TUnitVector n = cross(a, b);
    const double len = std::sqrt(dot(n, n));
    if (!(len > kPlaneless)) {
        m_degenerate = true;
        return;
    }
    m_n = {n.x / len, n.y / len, n.z / len};
    m_fromA = cross(m_n, a);
    m_fromB = cross(b, m_n);
}

double TArcDistance::metres(const TUnitVector& q) const {
    if (m_degenerate)
        return metresOfChordSquared(chordSquared(q, m_a));
    if (dot(q, m_fromA) >= 0.0 && dot(q, m_fromB) >= 0.0) {
        const double s = dot(q, m_n);
        return metresOfChordSquared(chordSquaredFromSine2(s * s));
    }
    return metresOfChordSquared(std::min(chordSquared(q, m_a), chordSquared(q, m_b)));
}

TArcDistance::TFarthest TArcDistance::farthest(const TUnitVector* q, qsizetype from,
                                               qsizetype to) const {
    // Twice the distance from the middle, so that both middles of an even run count alike.
    const qsizetype middle2 = from + to - 1;
    const auto offCentre = [middle2](qsizetype i) { return std::abs(2 * i - middle2); };
    // Points abreast of the arc compare by the squared sine of their distance, the others by
    // their squared chord to the nearer end: no root in the loop, one per kind at the end.
    double bestSine2 = -1.0, bestChord2 = -1.0;
    qsizetype sineAt = -1, chordAt = -1;
    const auto better = [&](double v, qsizetype i, double best, qsizetype at) {
        return v > best || (v == best && offCentre(i) < offCentre(at));
    };
    for (qsizetype i = from; i < to; ++i) {
        const TUnitVector& p = q[i];
        if (!m_degenerate && dot(p, m_fromA) >= 0.0 && dot(p, m_fromB) >= 0.0) {
            const double s = dot(p, m_n);
            const double s2 = s * s;
            if (better(s2, i, bestSine2, sineAt)) {
                bestSine2 = s2;
                sineAt = i;
            }
        } else {
            const double c2 = m_degenerate ? chordSquared(p, m_a)
                                           : std::min(chordSquared(p, m_a), chordSquared(p, m_b));
            if (better(c2, i, bestChord2, chordAt)) {
                bestChord2 = c2;
                chordAt = i;
            }
        }
    }
    const double sineChord2 = sineAt >= 0 ? chordSquaredFromSine2(bestSine2) : -1.0;
    TFarthest f;
    if (sineAt >= 0 && (chordAt < 0 || better(sineChord2, sineAt, bestChord2, chordAt))) {
        f.index = sineAt;
        f.metres = metresOfChordSquared(sineChord2);
    } else {
        f.index = chordAt;
        f.metres = metresOfChordSquared(bestChord2);
    }
    return f;
}
