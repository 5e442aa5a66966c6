// What thinning takes from the output list, for the window's "Thin..." and trailbeam-convert's
// --max-points and --tolerance alike: the waypoints the user made or picked stay whatever
// the limit (the first and the last, alarm points, waypoints the user renamed, waypoints of
// point placemarks), the points of paths and tracks may go.
#pragma once

#include "route/thinning.h"
#include "waypoints/waypoint_list.h"

#include <span>

// The whole list (rows empty) or the given rows, with the rows that must stay Kept.
TThinInput ListThinInput(const TWaypointList& list, std::span<const qsizetype> rows = {});
