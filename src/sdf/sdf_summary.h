// What a waypoint list amounts to as a Suunto Data File: the totals of its header and, for
// every row, the numbers its point line states. The writer formats these; a view of the
// list can show the same totals without writing anything.
#pragma once

#include "sdf/sdf_format.h"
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

// A row's coordinates and elevation as the summary parsed them, for views that draw the list.
struct TSdfRowPoint {
    double lat = 0.0; // degrees
    double lon = 0.0; // degrees
    double ele = 0.0; // metres
};

// The summary of list as saved in mode; every total is 0 for an empty list. Nothing when a
// Lat, Lon or Ele text is not a number (the empty text included), or an elevation or the
// duration does not fit a 64-bit whole number. Linear in the list, one allocation per
// vector. With points, the parsed numbers of every row go there too (in row order), so a
// view reads each text once.
std::optional<TSdfSummary> SummariseSdf(const TWaypointList& list, TSdfMode mode,
                                        std::vector<TSdfRowPoint>* points = nullptr);
