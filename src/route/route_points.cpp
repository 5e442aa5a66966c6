#include "route/route_points.h"

#include "sdf/sdf_numbers.h"

#include <cmath>
#include <limits>

bool IsOnGlobe(const TLatLon& p) {
    // NaN fails every comparison, infinities the bounds.
    return std::fabs(p.lat) <= 90.0 && std::fabs(p.lon) <= 180.0;
}

bool ReadLatLon(const TWptView& w, TLatLon& p) {
    long double lat, lon;
    if (!ParseSdfNumber(w.Lat, lat) || !ParseSdfNumber(w.Lon, lon))
        return false;
    p = TLatLon{double(lat), double(lon)};
    return IsOnGlobe(p);
}

std::vector<TLatLon> ReadLatLons(const TWaypointList& list) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    std::vector<TLatLon> points;
    points.reserve(size_t(list.count()));
    for (TWaypointList::Id id : list.ids()) {
        TLatLon p;
        if (!ReadLatLon(list.viewOf(id), p))
            p = TLatLon{nan, nan};
        points.push_back(p);
    }
    return points;
}

std::vector<bool> RowMask(qsizetype count, std::span<const qsizetype> rows) {
    std::vector<bool> mask(size_t(qMax<qsizetype>(count, 0)), false);
    for (qsizetype row : rows) {
        if (row >= 0 && row < count)
            mask[size_t(row)] = true;
    }
    return mask;
}
