// What a waypoint list amounts to as a Suunto Data File: the totals of its header and, for
// every row, the numbers its point line states. The writer formats these; a view of the
// list can show the same totals without writing anything.
#pragma once

#include "sdf/geodesy.h"
#include "sdf/sdf_format.h"
#include "sdf/sdf_numbers.h"
#include "waypoints/waypoint_list.h"

#include <QtGlobal>

#include <optional>
#include <vector>

struct TSdfSummary {
    // Totals. Each is a 32-bit float summed or compared in the order of the list, as the
    // file computes it; the header rounds all but the distance to whole numbers.
    float distance = 0.0f;    // metres: the sum of rowDistances
    float ascent = 0.0f;      // metres: the sum of the rises between consecutive elevations
    float descent = 0.0f;     // metres: the sum of the falls between consecutive elevations
    float minAltitude = 0.0f; // metres: the lowest elevation
    float maxAltitude = 0.0f; // metres: the highest elevation
    // Seconds to travel the distance at kSdfTrackSpeed, rounded half to even; 0 for a route.
    qint64 durationSeconds = 0;

    // One entry per row of the list, in row order.
    std::vector<float> rowDistances;   // metres from the previous row's point; 0 for row 0
    std::vector<qint64> rowElevations; // the elevation rounded to whole metres, halves to even
    // Track only (empty for a route): the initial bearing from the previous row's point, in
    // degrees from 0 to 360; 0 for row 0.
    std::vector<float> rowHeadings;
};

// One row of the list as the summary reads it.
struct TSdfRow {
    long double ele = 0.0L; // metres, as parsed
    TGeoPoint geo;          // the point as the geodesy takes it
    double lat = 0.0;       // degrees, for views of the list
    double lon = 0.0;
    qint64 roundedEle = 0; // the elevation rounded to whole metres, halves to even
};

// Reads a waypoint's Lat, Lon and Ele. False when one is not a number (the empty text
// included) or the elevation does not fit a 64-bit whole number.
bool ReadSdfRow(const TWptView& w, TSdfRow& row);

// The totals of rows taken in list order: each row comes with the distance and (in a track)
// the heading from the previous row, GreatCircleDistance and InitialBearing of the two rows'
// geo points, which a view may have kept from an earlier fold of the same pair. The first
// row's distance and heading, and a route's headings, are not read.
class TSdfSummaryFold {
public:
    TSdfSummaryFold(TSdfMode mode, size_t rows);
    void add(const TSdfRow& row, float distance, float heading);
    // Nothing when the duration does not fit a 64-bit whole number.
    std::optional<TSdfSummary> finish();

private:
    TSdfSummary m_s;
    bool m_track;
    // The file's lowest altitude is a float that a lower elevation replaces, and its
    // highest starts from that lowest; since narrowing to a float keeps the order of
    // values, both come out as the narrowed extremes of the extended values.
    long double m_lowest = 0.0L;
    long double m_highest = 0.0L;
    float m_prevEle = 0.0f;
};

// The summary of list as saved in mode; every total is 0 for an empty list. Nothing when a
// Lat, Lon or Ele text is not a number (the empty text included), or an elevation or the
// duration does not fit a 64-bit whole number. Linear in the list, one allocation per
// vector; a long list is measured on two threads with the same results as on one.
std::optional<TSdfSummary> SummariseSdf(const TWaypointList& list, TSdfMode mode);

// The times of a track's points as the SDF track states them: the first at the start, each
// further one its row's step later (the distance from the row before at kSdfTrackSpeed,
// rounded to whole seconds), counted in the start's clock without a jump at a change of
// summer time. The GPX and KML tracks take the same times, in UTC.
class TSdfTrackClock {
public:
    // start: the clock time of the first point (local for the SDF file, UTC for the others).
    TSdfTrackClock(TClockMsecs start, const TSdfSummary& summary)
        : m_summary(summary), m_time(start) {}
    // The clock time of row (rows are asked in order, from 0); false where the step does not
    // fit a 64-bit whole number, and the track cannot be written.
    bool next(size_t row, TClockMsecs& time) {
        if (row > 0) {
            qint64 step;
            if (!RoundHalfEven(Widen(m_summary.rowDistances[row]) / kSdfTrackSpeed, step))
                return false;
            m_time += step * 1000;
        }
        time = m_time;
        return true;
    }

private:
    const TSdfSummary& m_summary;
    TClockMsecs m_time;
};
