// WriteGpx: the waypoint list as a GPX 1.1 file, for the watches and phone apps that take
// GPX, in the same two modes as the SDF file:
//
//   route   one <rte> of <rtept> with <ele> and <name>; an alarm point carries its radius in
//           this program's extension (core/gpx_extension.h), which other readers pass over
//           (they see a plain route point) and this program's GPX reader reads back
//   track   one <trk>/<trkseg> of <trkpt> with <ele> and <time>: the times the SDF track
//           states (its 3 m/s spacing from the start), in UTC with "Z"; no names, as in SDF
//
// Positions and elevations are written as the list holds them (an exponent written out as a
// plain decimal); names in UTF-8, escaped. The route or track and the metadata are named by
// the file's title.
#pragma once

#include "core/gpx_extension.h"
#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

// Writes list in mode to device, which is open for writing; start is the local time of the
// first track point. False, before any byte is written, for a list the SDF writer refuses (a
// Lat, Lon or Ele that is not a number), and when the device does not take every byte.
bool WriteGpx(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
              const QString& title, QIODevice& device);

// The same into the file at path, titled by its name without the last extension; whatever
// was at path is kept when it fails.
bool WriteGpx(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
              const QString& path);
