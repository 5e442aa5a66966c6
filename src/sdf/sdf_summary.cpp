#include "sdf/sdf_summary.h"

#include "sdf/geodesy.h"
#include "sdf/sdf_numbers.h"

bool ReadSdfRow(const TWptView& w, TSdfRow& row) {
    long double lat, lon;
    if (!ParseSdfNumber(w.Lat, lat) || !ParseSdfNumber(w.Lon, lon) ||
        !ParseSdfNumber(w.Ele, row.ele) || !RoundHalfEven(row.ele, row.roundedEle))
        return false;
    row.geo = GeoPoint(lat, lon);
    row.lat = double(lat);
    row.lon = double(lon);
    return true;
}

TSdfSummaryFold::TSdfSummaryFold(TSdfMode mode, size_t rows) : m_track(mode == TSdfMode::Track) {
    m_s.rowDistances.reserve(rows);
    m_s.rowElevations.reserve(rows);
    if (m_track)
        m_s.rowHeadings.reserve(rows);
}

void TSdfSummaryFold::add(const TSdfRow& row, float distance, float heading) {
    const long double e = row.ele;
    m_s.rowElevations.push_back(row.roundedEle);
    if (m_first) {
        m_first = false;
        m_lowest = m_highest = e;
        m_s.rowDistances.push_back(0.0f);
        if (m_track)
            m_s.rowHeadings.push_back(0.0f);
    } else {
        // The new elevation as parsed against the previous one as stored.
        if (e > m_prevEle)
            m_s.ascent = float(m_s.ascent + (e - m_prevEle));
        else if (e < m_prevEle)
            m_s.descent = float(m_s.descent + (m_prevEle - e));
        if (e < m_lowest)
            m_lowest = e;
        if (e > m_highest)
            m_highest = e;
        m_s.rowDistances.push_back(distance);
        m_s.distance = float(m_s.distance + distance);
        if (m_track)
            m_s.rowHeadings.push_back(heading);
    }
    m_prevEle = float(e);
}

std::optional<TSdfSummary> TSdfSummaryFold::finish() {
    m_s.minAltitude = float(m_lowest);
    m_s.maxAltitude = float(m_highest);
    if (m_track && !RoundHalfEven((long double)m_s.distance / kSdfTrackSpeed, m_s.durationSeconds))
        return std::nullopt;
    return std::move(m_s);
}

std::optional<TSdfSummary> SummariseSdf(const TWaypointList& list, TSdfMode mode) {
    const bool track = mode == TSdfMode::Track;
    TSdfSummaryFold fold(mode, size_t(list.count()));
    TSdfRow prev, here;
    bool first = true;
    for (TWaypointList::Id id : list.ids()) {
        if (!ReadSdfRow(list.viewOf(id), here))
            return std::nullopt;
        float distance = 0.0f, heading = 0.0f;
        if (!first) {
            distance = GreatCircleDistance(prev.geo, here.geo);
            if (track)
                heading = InitialBearing(prev.geo, here.geo);
        }
        fold.add(here, distance, heading);
        prev = here;
        first = false;
    }
    return fold.finish();
}
