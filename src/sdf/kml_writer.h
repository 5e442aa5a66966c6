// TKmlWriter: the waypoint list as a KML 2.2 document, for a last look in Google Earth:
//
//   route   a placemark with the route as a LineString, and a folder "Waypoints" of one point
//           placemark per waypoint with its name; waypoints in Google Earth's own pin, alarm
//           points in a style of their own (a larger red pin and label) with their radius in
//           the description
//   track   one placemark with a gx:Track: a <when> per point (the times the SDF track
//           states, in UTC with "Z"), then a <gx:coord> per point
//
// No altitude mode is written: Google Earth then lays the route on the ground, and this
// program's KML reader keeps the elevations. Positions and elevations as the list holds
// them (an exponent written out as a plain decimal); names in UTF-8, escaped. The document
// and the route or track are named by settings.title (SaveListFile: the file's name without
// its last extension).
#pragma once

#include "sdf/list_writer.h"
#include "waypoints/wpt_text.h"

#include <QString>

// The KML writer: the list in settings.mode, the first track point at settings.start (local
// time). BadNumbers, before any byte is written, for a list the SDF writer refuses (a Lat, Lon
// or Ele that is not a number); WriteFailed when the device does not take every byte.
class TKmlWriter final : public TListWriter {
public:
    TSaveResult writeTo(const TWaypointList& list, const TWriteSettings& settings,
                        QIODevice& device) const override;
};

// The description of an alarm point: "Alarm point, radius 250 m", the radius as the list
// holds it, or the SDF file's 100 when it has none.
QString KmlAlarmDescription(TWptText radius);
