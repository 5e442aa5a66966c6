// Reading back what the writers wrote, through this program's own readers: the checks that
// every file the suite writes opens again with the list it was written from.
#pragma once

#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The list an SDF file gives when every point of its tree is added, or an error text.
QString ReadSdfIntoList(const QByteArray& file, TWaypointList& list);

// Empty when the SDF file written from list in mode opens again with the list the file
// states: each point's Lat and Lon as held, its elevation rounded as written; in a route its
// name and type as held (in the code page) and an alarm point's radius (100 when it had none);
// in a track "Point N" with the time of its line. Else what differs.
QString SdfReadBackMismatch(const TWaypointList& list, TSdfMode mode, const QByteArray& file);

// The times of an SDF track's point lines, "dd.mm.yy,hh:nn.ss" each.
QStringList SdfTrackTimes(const QByteArray& file);
