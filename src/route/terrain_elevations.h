// Elevations from a terrain model for the list's waypoints: each point takes the height of
// the tiles at its place, interpolated bilinearly between the four samples around it and
// rounded to whole metres (halves to the even neighbour, as the route file rounds); a point
// where one of those samples is void, a point outside every usable tile and a point whose
// coordinates do not read keep their elevation.
#pragma once

#include "route/route_points.h"
#include "route/terrain_model.h"
#include "waypoints/waypoint_list.h"

#include <QString>

#include <limits>
#include <span>
#include <vector>

inline constexpr qint32 kKeepElevation = std::numeric_limits<qint32>::min();

struct TTerrainFill {
    // One per point (or per row asked for), in the order given: the new elevation in whole
    // metres, or kKeepElevation.
    std::vector<qint32> metres;
    qsizetype filled = 0;     // points that got an elevation
    qsizetype onVoid = 0;     // points on a void of their tile
    qsizetype outside = 0;    // points no usable tile holds
    qsizetype unreadable = 0; // points whose Lat or Lon does not read, or lies off the globe
    // The tiles that were met but could not be used (damaged, of a wrong size...), each once.
    std::vector<TTileProblem> problems;
    // Whether the folder could be listed at all.
    bool folderReadable = false;
};

// The elevation at one point, for the points in order.
TTerrainFill TerrainElevations(std::span<const TLatLon> points, TTerrainModel& terrain);
// Every row of the list (metres by row), or the given rows (metres in the order given).
TTerrainFill TerrainElevations(const TWaypointList& list, TTerrainModel& terrain);
TTerrainFill TerrainElevations(const TWaypointList& list, std::span<const qsizetype> rows,
                               TTerrainModel& terrain);

// The Ele text of an elevation: the whole number, "-" before a negative one.
QString ElevationText(qint32 metres);
