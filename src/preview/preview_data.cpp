#include "preview/preview_data.h"

#include "sdf/sdf_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// The longitudes as given, or with the western ones moved by 360 degrees when that makes the
// list narrower (a list that crosses the 180th meridian).
bool ShiftWest(const std::vector<TSdfRowPoint>& points) {
    double lo = 180.0, hi = -180.0, loShifted = 360.0, hiShifted = 0.0;
    for (const TSdfRowPoint& p : points) {
        lo = std::min(lo, p.lon);
        hi = std::max(hi, p.lon);
        const double s = p.lon < 0.0 ? p.lon + 360.0 : p.lon;
        loShifted = std::min(loShifted, s);
        hiShifted = std::max(hiShifted, s);
    }
    return hiShifted - loShifted < hi - lo;
}

} // namespace

TPreviewData PreparePreview(const TWaypointList& list, TSdfMode mode) {
    TPreviewData d;
    d.mode = mode;
    d.count = list.count();
    std::vector<TSdfRowPoint> points;
    d.summary = SummariseSdf(list, mode, &points);
    if (!d.summary || points.empty())
        return d;

    const size_t n = points.size();
    double latSum = 0.0;
    for (const TSdfRowPoint& p : points)
        latSum += p.lat;
    const double cosLat = std::cos(latSum / double(n) * 3.14159265358979323846 / 180.0);
    const bool shift = ShiftWest(points);

    d.planX.resize(n);
    d.planY.resize(n);
    d.along.resize(n);
    d.elevation.resize(n);
    double minX = 0, maxX = 0, minY = 0, maxY = 0, along = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const TSdfRowPoint& p = points[i];
        const double lon = shift && p.lon < 0.0 ? p.lon + 360.0 : p.lon;
        const double x = lon * cosLat;
        d.planX[i] = x;
        d.planY[i] = p.lat;
        along += double(d.summary->rowDistances[i]);
        d.along[i] = along;
        d.elevation[i] = p.ele;
        if (i == 0) {
            minX = maxX = x;
            minY = maxY = p.lat;
            d.lowest = d.highest = p.ele;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, p.lat);
            maxY = std::max(maxY, p.lat);
            d.lowest = std::min(d.lowest, p.ele);
            d.highest = std::max(d.highest, p.ele);
        }
    }
    d.planBounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));

    if (mode == TSdfMode::Route) {
        qsizetype row = 0;
        for (TWaypointList::Id id : list.ids()) {
            const TWptView w = list.viewOf(id);
            if (w.PointType == 1) {
                long double r = kSdfDefaultAlarmRadius;
                if (w.Radius.isEmpty() || ParseSdfNumber(w.Radius, r)) {
                    if (std::isfinite(double(r)) && r > 0)
                        d.alarms.push_back({row, double(r)});
                }
            }
            ++row;
        }
    }
    return d;
}
