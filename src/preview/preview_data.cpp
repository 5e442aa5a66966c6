#include "preview/preview_data.h"

#include "sdf/sdf_numbers.h"

#include <algorithm>
#include <cmath>

namespace {

// Whether moving the western longitudes by 360 degrees makes the list narrower (a list that
// crosses the 180th meridian).
template <class Rows> bool ShiftWest(const Rows& rows, size_t n) {
    double lo = 180.0, hi = -180.0, loShifted = 360.0, hiShifted = 0.0;
    for (size_t i = 0; i < n; ++i) {
        const double lon = rows[i].sdf.lon;
        lo = std::min(lo, lon);
        hi = std::max(hi, lon);
        const double s = lon < 0.0 ? lon + 360.0 : lon;
        loShifted = std::min(loShifted, s);
        hiShifted = std::max(hiShifted, s);
    }
    return hiShifted - loShifted < hi - lo;
}

} // namespace

void TPreviewSource::unpair(qsizetype row) {
    if (row >= 0 && row < qsizetype(m_rows.size()))
        m_rows[size_t(row)].paired = m_rows[size_t(row)].headed = false;
}

void TPreviewSource::rowsInserted(qsizetype first, qsizetype count) {
    if (first < 0 || first > qsizetype(m_rows.size()) || count <= 0) {
        reset();
        return;
    }
    m_rows.insert(m_rows.begin() + first, size_t(count), TRow{});
    unpair(first + count);
}

void TPreviewSource::rowsRemoved(qsizetype first, qsizetype count) {
    if (first < 0 || count <= 0 || first + count > qsizetype(m_rows.size())) {
        reset();
        return;
    }
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    unpair(first);
}

void TPreviewSource::rowsChanged(qsizetype first, qsizetype count) {
    for (qsizetype row = first; row < first + count && row < qsizetype(m_rows.size()); ++row) {
        if (row >= 0)
            m_rows[size_t(row)].read = false;
    }
}

void TPreviewSource::reset() {
    std::vector<TRow>().swap(m_rows); // the memory too: a million rows hold about 100 MB
}

TPreviewData TPreviewSource::prepare(const TWaypointList& list, TSdfMode mode) {
    TPreviewData d;
    d.mode = mode;
    d.count = list.count();
    const size_t n = size_t(d.count);
    if (m_rows.size() != n) {
        m_rows.clear();
        m_rows.resize(n);
    }

    const bool track = mode == TSdfMode::Track;
    TSdfSummaryFold fold(mode, n);
    size_t i = 0;
    for (TWaypointList::Id id : list.ids()) {
        TRow& r = m_rows[i];
        if (!r.read) {
            if (!ReadSdfRow(list.viewOf(id), r.sdf))
                return d; // no summary: the list cannot be saved either
            r.read = true;
            r.paired = r.headed = false;
            unpair(qsizetype(i) + 1);
        }
        if (i > 0) {
            const TSdfRow& prev = m_rows[i - 1].sdf;
            if (!r.paired) {
                r.distance = GreatCircleDistance(prev.geo, r.sdf.geo);
                r.paired = true;
            }
            if (track && !r.headed) {
                r.heading = InitialBearing(prev.geo, r.sdf.geo);
                r.headed = true;
            }
        }
        fold.add(r.sdf, r.distance, r.heading);
        ++i;
    }
    d.summary = fold.finish();
    if (!d.summary || n == 0)
        return d;

    double latSum = 0.0;
    for (const TRow& r : m_rows) {
        if (!(std::fabs(r.sdf.lat) <= 90.0 && std::fabs(r.sdf.lon) <= 180.0)) {
            d.onGlobe = false;
            return d;
        }
        latSum += r.sdf.lat;
    }
    const double cosLat = std::cos(latSum / double(n) * 3.14159265358979323846 / 180.0);
    const bool shift = ShiftWest(m_rows, n);

    d.planX.resize(n);
    d.planY.resize(n);
    d.along.resize(n);
    d.elevation.resize(n);
    double minX = 0, maxX = 0, minY = 0, maxY = 0, along = 0.0;
    for (size_t k = 0; k < n; ++k) {
        const TSdfRow& p = m_rows[k].sdf;
        const double lon = shift && p.lon < 0.0 ? p.lon + 360.0 : p.lon;
        const double x = lon * cosLat;
        const double ele = double(p.ele);
        d.planX[k] = x;
        d.planY[k] = p.lat;
        along += double(d.summary->rowDistances[k]);
        d.along[k] = along;
        d.elevation[k] = ele;
        if (k == 0) {
            minX = maxX = x;
            minY = maxY = p.lat;
            d.lowest = d.highest = ele;
            continue;
        }
        const qsizetype row = qsizetype(k);
        if (x < minX) {
            minX = x;
            d.planExtremes[0] = row;
        }
        if (x > maxX) {
            maxX = x;
            d.planExtremes[1] = row;
        }
        if (p.lat < minY) {
            minY = p.lat;
            d.planExtremes[2] = row;
        }
        if (p.lat > maxY) {
            maxY = p.lat;
            d.planExtremes[3] = row;
        }
        d.lowest = std::min(d.lowest, ele);
        d.highest = std::max(d.highest, ele);
    }
    d.planBounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY));

    if (!track) {
        qsizetype row = 0;
        for (TWaypointList::Id id : list.ids()) {
            const TWptView w = list.viewOf(id);
            if (w.PointType == 1) {
                long double r = kSdfDefaultAlarmRadius;
                if ((w.Radius.isEmpty() || ParseSdfNumber(w.Radius, r)) &&
                    std::isfinite(double(r)) && r > 0)
                    d.alarms.push_back({row, double(r)});
            }
            ++row;
        }
    }
    return d;
}

TPreviewData PreparePreview(const TWaypointList& list, TSdfMode mode) {
    TPreviewSource source;
    return source.prepare(list, mode);
}
