// What the preview draws of the output list, worked out once per change of the list: the
// summary that the SDF header carries (SummariseSdf, the writer's own computation), the
// points on the plan's projection, the distance along the list and the alarm circles.
#pragma once

#include "sdf/sdf_format.h"
#include "sdf/sdf_summary.h"
#include "waypoints/waypoint_list.h"

#include <QRectF>

#include <optional>
#include <vector>

// Metres per degree of latitude on the writer's sphere (radius 6378137 m).
constexpr double kPreviewMetresPerDegree = 6378137.0 * 3.14159265358979323846 / 180.0;

struct TPreviewAlarm {
    qsizetype row = 0;
    double radius = 0.0; // metres
};

struct TPreviewData {
    TSdfMode mode = TSdfMode::Route;
    qsizetype count = 0; // rows of the list
    // Nothing when a Lat, Lon or Ele text is not a number: the list cannot be saved then,
    // and nothing below is filled.
    std::optional<TSdfSummary> summary;

    // The plan, equirectangular: x = longitude (shifted by 360 degrees where that keeps a
    // list across the 180th meridian together) times the cosine of the mean latitude, y =
    // latitude; both in degrees of latitude, so one unit is kPreviewMetresPerDegree metres.
    std::vector<double> planX;
    std::vector<double> planY;
    QRectF planBounds; // x, y of the smallest box around all points (y grows north)

    // The profile: metres along the list (the sum of the writer's row distances) and the
    // elevation in metres.
    std::vector<double> along;
    std::vector<double> elevation;
    double lowest = 0.0;
    double highest = 0.0;

    // Route only: the alarm points with their radius (an empty radius is the writer's
    // default, one that is not a number has no circle).
    std::vector<TPreviewAlarm> alarms;

    bool drawable() const { return summary.has_value() && count > 0; }
};

// Linear in the list; reads every text once.
TPreviewData PreparePreview(const TWaypointList& list, TSdfMode mode);
