// What the route tests share: lists of points, an independent measure of distances on the
// sphere, and height tiles written into a test's folder.
#pragma once

#include "route/route_points.h"
#include "route/thinning.h"
#include "waypoints/waypoint_list.h"

#include <QString>

#include <functional>
#include <vector>

// Every point Free.
TThinInput FreeLine(const std::vector<TLatLon>& points);

// The distance in metres of p from the shorter great-circle arc a-b, by the navigator's
// cross-track and along-track formulas (haversine distances and initial bearings): an
// independent check of the unit-vector measure.
double ReferenceArcDistance(const TLatLon& a, const TLatLon& b, const TLatLon& p);

// The largest reference distance of a removed point from the segment between the
// surviving points around it, over the points that read; 0 when none is removed.
double ReferenceDeviation(const TThinInput& input, const std::vector<qsizetype>& removed);

// A list of waypoints from texts (elevation "0", names "P0", "P1", ...).
void FillList(TWaypointList& list, const std::vector<TLatLon>& points);

// Writes a tile of samples x samples heights to path, height(row, col) each.
bool WriteTile(const QString& path, int samples, const std::function<qint16(int, int)>& height);
// The bytes of such a tile.
QByteArray TileBytes(int samples, const std::function<qint16(int, int)>& height);
