/*
 * Builds inputs for the route tests and works out reference answers to hold their results against.
 * Distances stay angles in radians, in long double, until ReferenceArcDistance scales them to
 * metres on return. ReferenceDeviation applies that measure to the removed points and keeps the
 * largest result. WriteTile saves the bytes that TileBytes lays out.
 */
#include "route_fixtures.h"

#include <QFile>

#include <cmath>
#include <numbers>

namespace {

constexpr long double kRad = std::numbers::pi_v<long double> / 180.0L;
constexpr long double kRadius = 6378137.0L;

// Gives an angle in radians, not metres. The min keeps rounding from pushing the root above 1,
// where asin would give NaN.
long double haversine(const TLatLon& a, const TLatLon& b) {
    const long double p1 = a.lat * kRad, p2 = b.lat * kRad;
    const long double dp = p2 - p1, dl = (b.lon - a.lon) * kRad;
    const long double h = std::sin(dp / 2) * std::sin(dp / 2) +
                          std::cos(p1) * std::cos(p2) * std::sin(dl / 2) * std::sin(dl / 2);
    return 2.0L * std::asin(std::min(1.0L, std::sqrt(h)));
}

long double bearing(const TLatLon& a, const TLatLon& b) {
    const long double p1 = a.lat * kRad, p2 = b.lat * kRad, dl = (b.lon - a.lon) * kRad;
    return std::atan2(std::sin(dl) * std::cos(p2),
                      std::cos(p1) * std::sin(p2) - std::sin(p1) * std::cos(p2) * std::cos(dl));
}

} // namespace

TThinInput FreeLine(const std::vector<TLatLon>& points) {
    TThinInput in;
    in.points = points;
    in.roles.assign(points.size(), TThinRole::Free);
    return in;
}

double ReferenceArcDistance(const TLatLon& a, const TLatLon& b, const TLatLon& p) {
    const long double d12 = haversine(a, b), d13 = haversine(a, p), d23 = haversine(b, p);
    // Ends that coincide or lie opposite each other fix no single great circle, so the distance to
    // a stands in.
    if (d12 < 1e-15L || d12 > std::numbers::pi_v<long double> - 1e-9L)
        return double(d13 * kRadius);
    const long double dxt = std::asin(std::sin(d13) * std::sin(bearing(a, p) - bearing(a, b)));
    // Along the arc from a: the foot of the perpendicular, negative behind a.
    const long double c = std::clamp(std::cos(d13) / std::cos(dxt), -1.0L, 1.0L);
    long double along = std::acos(c);
    // acos has no sign, so the side comes from the bearings: more than 90 degrees apart means that
    // p lies behind a.
    if (std::cos(bearing(a, p) - bearing(a, b)) < 0)
        along = -along;
    if (along >= 0 && along <= d12)
        return double(std::fabs(dxt) * kRadius);
    return double(std::min(d13, d23) * kRadius);
}

// Indices in removed must be valid rows. With rows 1 and 2 of 0 to 3 removed, both are measured
// against the segment 0-3. Rows off the globe neither count nor serve as ends.
double ReferenceDeviation(const TThinInput& input, const std::vector<qsizetype>& removed) {
    std::vector<bool> gone(input.points.size(), false);
    for (qsizetype r : removed)
        gone[size_t(r)] = true;
    std::vector<qsizetype> placed;
    for (size_t i = 0; i < input.points.size(); ++i) {
        if (IsOnGlobe(input.points[i]))
            placed.push_back(qsizetype(i));
    }
    double worst = 0.0;
    qsizetype before = -1;
    for (size_t k = 0; k < placed.size(); ++k) {
        const qsizetype row = placed[k];
        if (!gone[size_t(row)]) {
            before = row;
            continue;
        }
        size_t next = k + 1;
        while (next < placed.size() && gone[size_t(placed[next])])
            ++next;
        // The -1 cannot be mistaken for a deviation, which is 0 or more.
        if (before < 0 || next == placed.size())
            return -1.0; // an end was removed: never allowed
        worst = std::max(worst, ReferenceArcDistance(input.points[size_t(before)],
                                                     input.points[size_t(placed[next])],
                                                     input.points[size_t(row)]));
    }
    return worst;
}

void FillList(TWaypointList& list, const std::vector<TLatLon>& points) {
    for (size_t i = 0; i < points.size(); ++i) {
        TWpt w;
        // 17 significant digits bring the same double back when the text is parsed.
        w.Lat = QString::number(points[i].lat, 'g', 17);
        w.Lon = QString::number(points[i].lon, 'g', 17);
        w.Name = QStringLiteral("P%1").arg(i);
        w.Ele = QStringLiteral("0");
        list.append(w);
    }
}

QByteArray TileBytes(int samples, const std::function<qint16(int, int)>& height) {
    QByteArray bytes(qsizetype(samples) * samples * 2, Qt::Uninitialized);
    char* p = bytes.data();
    for (int r = 0; r < samples; ++r) {
        for (int c = 0; c < samples; ++c) {
            // Going through quint16 keeps the two's complement bits: -5 becomes 0xFFFB, written
            // high byte first as FF FB.
            const quint16 v = quint16(height(r, c));
            *p++ = char(v >> 8);
            *p++ = char(v & 0xFF);
        }
    }
    return bytes;
}

bool WriteTile(const QString& path, int samples, const std::function<qint16(int, int)>& height) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) &&
           f.write(TileBytes(samples, height)) == qint64(samples) * samples * 2;
}
