// WriteSdf: the waypoint list as a Suunto Data File, a route of named waypoints and alarm
// points or a track of time-stamped points. The layout is exact to the byte (Windows-1252,
// CR LF), since Suunto's software reads these files.
#pragma once

#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

// Writes list in mode to device, which is open for writing; title is the file's name as
// the header states it, and start the local time of the first track point. The numbers
// come from SummariseSdf. False when the summary fails, before any byte is written, or
// when the device does not take every byte; the device then holds what it took.
bool WriteSdf(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
              const QString& title, QIODevice& device);

// The same into the file at path, titled by its name without the last extension (the
// window passes the current time as start). True on success. On any failure whatever was
// at path before is left as it was and no partial file remains, since the file is written
// beside it and put in its place only once every byte is on disk.
bool WriteSdf(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
              const QString& path);

// Whether saving shows the wait notice: more than 300 nodes in the list view, that is
// more than 60 waypoints with their detail lines.
bool WriteSdfNeedsWaitNotice(const TWaypointList& list);
