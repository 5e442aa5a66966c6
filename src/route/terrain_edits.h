// The elevations a terrain model gave, as the list's edit takes them.
#pragma once

#include "route/terrain_elevations.h"
#include "waypoints/waypoint_list.h"

#include <span>
#include <vector>

// One new Ele text (ElevationText) per waypoint that got an elevation: fill of the whole list
// (rows empty: fill.metres by row) or of the given rows (fill.metres in their order), for
// SetElevations (waypoints/list_operations.h) or TWaypointList::setElevations.
std::vector<TWaypointList::TRowText> ElevationEdits(const TTerrainFill& fill,
                                                    std::span<const qsizetype> rows = {});
