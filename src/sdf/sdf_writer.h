// WriteSdf: the waypoint list as a Suunto Data File, a route of named waypoints and alarm
// points or a track of time-stamped points. The layout is exact to the byte (Windows-1252,
// CR LF), since Suunto's software reads these files.
#pragma once

#include "waypoints/waypoint_list.h"

#include <QDateTime>
#include <QString>

enum class TSdfMode {
    Route, // "Save as Route"
    Track, // "Save as Track"
};

// Writes list to path in mode; start is the local time of the first track point (the
// window passes the current time). Sets every waypoint's Dist, and in track mode its Head,
// as the file states them. True on success. False when a Lat, Lon or Ele text is not a
// number, or the file cannot be written in full; then whatever was at path before is left
// as it was and no partial file remains, since the file is written beside it and put in its
// place only once every byte is on disk.
bool WriteSdf(TWaypointList& list, TSdfMode mode, const QDateTime& start, const QString& path);

// Whether saving shows the wait notice: more than 300 nodes in the list view, that is
// more than 60 waypoints with their detail lines.
bool WriteSdfNeedsWaitNotice(const TWaypointList& list);
