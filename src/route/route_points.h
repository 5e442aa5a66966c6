// The coordinates of the list's rows as the route operations take them: degrees read from
// the Lat and Lon texts with the SDF writer's number reading, so that an operation and the
// saved file agree on where every point lies.
#pragma once

#include "waypoints/waypoint_list.h"

#include <QtGlobal>

#include <functional>
#include <span>
#include <vector>

struct TLatLon {
    double lat = 0.0; // degrees north
    double lon = 0.0; // degrees east
};

// True for a point on the globe: both numbers finite, |lat| <= 90 and |lon| <= 180.
bool IsOnGlobe(const TLatLon& p);

// The row's point, or false when its Lat or Lon text is not a number or the point lies off
// the globe (such a point has no place for an operation to measure).
bool ReadLatLon(const TWptView& w, TLatLon& p);

// Every row's point in row order; a row that does not read gets NaN for both numbers.
std::vector<TLatLon> ReadLatLons(const TWaypointList& list);

// The same in blocks: take(firstRow, points) for consecutive blocks of rows in row order.
// The numbers of a long list are read on two threads, as the writer's summary reads them;
// the blocks are handed over on the calling thread.
void ReadLatLonBlocks(const TWaypointList& list,
                      const std::function<void(qsizetype, std::span<const TLatLon>)>& take);

// Which of count rows the given rows name: rows outside [0, count) and repeats are ignored.
std::vector<bool> RowMask(qsizetype count, std::span<const qsizetype> rows);
