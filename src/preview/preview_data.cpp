#include "preview/preview_data.h"

#include "sdf/sdf_numbers.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Whether moving the western longitudes by 360 degrees makes the list narrower (a list that
// crosses the 180th meridian).
bool ShiftWest(const std::vector<double>& lons) {
    double lo = 180.0, hi = -180.0, loShifted = 360.0, hiShifted = 0.0;
    for (const double lon : lons) {
        lo = std::min(lo, lon);
        hi = std::max(hi, lon);
        const double s = lon < 0.0 ? lon + 360.0 : lon;
        loShifted = std::min(loShifted, s);
        hiShifted = std::max(hiShifted, s);
    }
    return hiShifted - loShifted < hi - lo;
}

// The radius of an alarm point's circle in metres (an empty radius is the writer's
// default); 0 for a waypoint, and for a radius that is not a positive number.
float AlarmRadius(const TWptView& w) {
    if (w.PointType != 1)
        return 0.0f;
    long double r = kSdfDefaultAlarmRadius;
    if (!w.Radius.isEmpty() && !ParseSdfNumber(w.Radius, r))
        return 0.0f;
    const float radius = float(r);
    return std::isfinite(radius) && radius > 0.0f ? radius : 0.0f;
}

} // namespace

void TPreviewSource::forget(const TWaypointList& list, qsizetype first, qsizetype count) {
    m_ready = std::min(m_ready, first);
    if (m_rows.empty())
        return;
    const TRowOrder& ids = list.ids();
    for (auto it = ids.at(first); count > 0 && it != ids.end(); ++it, --count)
        if (*it < m_rows.size())
            m_rows[*it].read = false;
}

void TPreviewSource::rowsInserted(const TWaypointList& list, qsizetype first, qsizetype count) {
    // A new waypoint may have the id of one deleted before: it is read again.
    forget(list, first, count);
    if (m_count >= 0)
        m_count += count;
}

void TPreviewSource::rowsRemoved(qsizetype first, qsizetype count) {
    // The waypoint after the gap has another one before it: its prev tells.
    m_ready = std::min(m_ready, first);
    if (m_count >= 0)
        m_count -= count;
}

void TPreviewSource::rowsChanged(const TWaypointList& list, qsizetype first, qsizetype count) {
    forget(list, first, count);
}

void TPreviewSource::rowsReordered(qsizetype first) {
    m_ready = std::min(m_ready, first);
}

void TPreviewSource::reset() {
    std::vector<TRow>().swap(m_rows); // the memory too: a million rows hold about 100 MB
    m_count = -1;
    m_ready = 0;
}

bool TPreviewSource::bringUp(const TWaypointList& list, TWaypointList::Id id,
                             TWaypointList::Id prevId, bool prevRead, bool track, bool& fresh) {
    if (id >= m_rows.size())
        m_rows.resize(size_t(id) + 1);
    TRow& r = m_rows[id];
    fresh = !r.read;
    if (fresh) {
        const TWptView w = list.viewOf(id);
        if (!ReadSdfRow(w, r.sdf))
            return false;
        r.alarm = AlarmRadius(w);
        r.read = true;
    }
    if (prevId == kNoId) {
        r.prev = kNoId;
        return true;
    }
    // A pair is worked out again when either point is new or the one before is another.
    if (fresh || prevRead || r.prev != prevId) {
        r.distance = GreatCircleDistance(m_rows[prevId].sdf.geo, r.sdf.geo);
        r.prev = prevId;
        r.headed = false;
    }
    if (track && !r.headed) {
        r.heading = InitialBearing(m_rows[prevId].sdf.geo, r.sdf.geo);
        r.headed = true;
    }
    return true;
}

qsizetype TPreviewSource::warm(const TWaypointList& list, TSdfMode mode, qint64 budgetNs) {
    if (m_count != list.count()) {
        reset();
        m_count = list.count();
    }
    if (mode != m_readyMode) {
        m_ready = 0;
        m_readyMode = mode;
    }
    if (m_ready >= m_count)
        return m_count;
    QElapsedTimer clock;
    clock.start();
    const bool track = mode == TSdfMode::Track;
    qsizetype row = m_ready;
    TWaypointList::Id prevId = row == 0 ? kNoId : list.idAt(row - 1);
    bool prevRead = false;
    bool worked = false; // a point read in this pass: time to ask the clock
    const TRowOrder& ids = list.ids();
    for (auto it = ids.at(row); it != ids.end(); ++it) {
        const TWaypointList::Id id = *it;
        // The clock is asked once per thousand points. Stopping after a point read anew, the
        // next one's pair is marked for working out again: only this pass knows it is new.
        if (worked && row % 1024 == 0 && clock.nsecsElapsed() > budgetNs) {
            if (prevRead) {
                if (id >= m_rows.size())
                    m_rows.resize(size_t(id) + 1);
                m_rows[id].prev = kNoId;
            }
            m_ready = row;
            return row;
        }
        bool fresh = false;
        if (!bringUp(list, id, prevId, prevRead, track, fresh)) {
            m_ready = row;
            return list.count(); // prepare() tells: no summary
        }
        worked = worked || fresh;
        prevId = id;
        prevRead = fresh;
        ++row;
    }
    m_ready = row;
    return row;
}

TPreviewData TPreviewSource::prepare(const TWaypointList& list, TSdfMode mode) {
    TPreviewData d;
    d.mode = mode;
    d.count = list.count();
    const size_t n = size_t(d.count);
    if (m_count != d.count) {
        reset();
        m_count = d.count;
    }

    const bool track = mode == TSdfMode::Track;
    TSdfSummaryFold fold(mode, n);
    // The plan holds the longitudes and latitudes until they are projected below.
    d.planX.resize(n);
    d.planY.resize(n);
    d.elevation.resize(n);
    const auto dropPlan = [&d] {
        std::vector<double>().swap(d.planX);
        std::vector<double>().swap(d.planY);
    };
    size_t i = 0;
    TWaypointList::Id prevId = kNoId;
    bool prevRead = false;
    for (TWaypointList::Id id : list.ids()) {
        bool fresh = false;
        if (!bringUp(list, id, prevId, prevRead, track, fresh)) {
            d.elevation.clear();
            dropPlan();
            return d; // no summary: the list cannot be saved either
        }
        const TRow& r = m_rows[id];
        fold.add(r.sdf, r.distance, r.heading); // the fold reads neither for the first row
        d.planX[i] = r.sdf.lon;
        d.planY[i] = r.sdf.lat;
        d.elevation[i] = double(r.sdf.ele);
        if (!track && r.alarm > 0.0f)
            d.alarms.push_back({qsizetype(i), double(r.alarm)});
        prevId = id;
        prevRead = fresh;
        ++i;
    }
    m_ready = d.count;
    m_readyMode = mode;
    d.summary = fold.finish();
    if (!d.summary || n == 0) {
        dropPlan();
        return d;
    }

    double latSum = 0.0;
    for (size_t k = 0; k < n; ++k) {
        if (!(std::fabs(d.planY[k]) <= 90.0 && std::fabs(d.planX[k]) <= 180.0)) {
            d.onGlobe = false;
            dropPlan();
            return d;
        }
        latSum += d.planY[k];
    }
    const double cosLat = std::cos(latSum / double(n) * std::numbers::pi / 180.0);
    const bool shift = ShiftWest(d.planX);

    d.along.resize(n);
    // The rows of the lowest and highest value of an axis so far.
    const auto extend = [](const std::vector<double>& axis, size_t k, qsizetype& low,
                           qsizetype& high) {
        if (axis[k] < axis[size_t(low)])
            low = qsizetype(k);
        if (axis[k] > axis[size_t(high)])
            high = qsizetype(k);
    };
    qsizetype* extremes = d.planExtremes; // all row 0 to begin with
    d.lowest = d.highest = d.elevation[0];
    double along = 0.0;
    for (size_t k = 0; k < n; ++k) {
        double& x = d.planX[k];
        if (shift && x < 0.0)
            x += 360.0;
        x *= cosLat;
        along += double(d.summary->rowDistances[k]);
        d.along[k] = along;
        extend(d.planX, k, extremes[0], extremes[1]);
        extend(d.planY, k, extremes[2], extremes[3]);
        d.lowest = std::min(d.lowest, d.elevation[k]);
        d.highest = std::max(d.highest, d.elevation[k]);
    }
    d.planBounds = QRectF(QPointF(d.planX[size_t(extremes[0])], d.planY[size_t(extremes[2])]),
                          QPointF(d.planX[size_t(extremes[1])], d.planY[size_t(extremes[3])]));
    return d;
}

TPreviewData PreparePreview(const TWaypointList& list, TSdfMode mode) {
    TPreviewSource source;
    return source.prepare(list, mode);
}
