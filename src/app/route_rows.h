// Which rows the list's route operations ("Thin...", "Elevations from terrain...") work on.
#pragma once

#include "waypoints/row_set.h"

// The selection when it holds several waypoints, else the whole list (no rows): a single
// selected waypoint is where the user happened to click, not a part of the route.
inline TRowSet RouteOperationRows(const TRowSet& selected) {
    return selected.size() > 1 ? selected : TRowSet();
}
