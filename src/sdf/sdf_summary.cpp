#include "sdf/sdf_summary.h"

#include "sdf/geodesy.h"
#include "sdf/sdf_numbers.h"

std::optional<TSdfSummary> SummariseSdf(const TWaypointList& list, TSdfMode mode,
                                        std::vector<TSdfRowPoint>* points) {
    const bool track = mode == TSdfMode::Track;
    const size_t n = size_t(list.count());
    TSdfSummary s;
    s.rowDistances.reserve(n);
    s.rowElevations.reserve(n);
    if (track)
        s.rowHeadings.reserve(n);
    if (points) {
        points->clear();
        points->reserve(n);
    }

    // The file's lowest altitude is a float that a lower elevation replaces, and its
    // highest starts from that lowest; since narrowing to a float keeps the order of
    // values, both come out as the narrowed extremes of the extended values.
    long double lowest = 0.0L;
    long double highest = 0.0L;
    TGeoPoint prev;
    float prevEle = 0.0f;
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        long double lat, lon, e;
        qint64 rounded;
        if (!ParseSdfNumber(w.Lat, lat) || !ParseSdfNumber(w.Lon, lon) ||
            !ParseSdfNumber(w.Ele, e) || !RoundHalfEven(e, rounded))
            return std::nullopt;
        s.rowElevations.push_back(rounded);
        if (points)
            points->push_back({double(lat), double(lon), double(e)});
        const TGeoPoint here = GeoPoint(lat, lon);
        if (s.rowDistances.empty()) {
            lowest = highest = e;
            s.rowDistances.push_back(0.0f);
            if (track)
                s.rowHeadings.push_back(0.0f);
        } else {
            // The new elevation as parsed against the previous one as stored.
            if (e > prevEle)
                s.ascent = float(s.ascent + (e - prevEle));
            else if (e < prevEle)
                s.descent = float(s.descent + (prevEle - e));
            if (e < lowest)
                lowest = e;
            if (e > highest)
                highest = e;
            const float dist = GreatCircleDistance(prev, here);
            s.rowDistances.push_back(dist);
            s.distance = float(s.distance + dist);
            if (track)
                s.rowHeadings.push_back(InitialBearing(prev, here));
        }
        prevEle = float(e);
        prev = here;
    }
    s.minAltitude = float(lowest);
    s.maxAltitude = float(highest);
    if (track && !RoundHalfEven((long double)s.distance / kSdfTrackSpeed, s.durationSeconds))
        return std::nullopt;
    return s;
}
