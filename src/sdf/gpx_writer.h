// TGpxWriter: the waypoint list as a GPX 1.1 file, for the watches and phone apps that take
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
// settings.title (SaveListFile: the file's name without its last extension).
#pragma once

#include "core/gpx_extension.h"
#include "sdf/list_writer.h"

// The GPX writer: the list in settings.mode, the first track point at settings.start (local
// time). BadNumbers, before any byte is written, for a list the SDF writer refuses (a Lat, Lon
// or Ele that is not a number); WriteFailed when the device does not take every byte.
class TGpxWriter final : public TListWriter {
public:
    TSaveResult writeTo(const TWaypointList& list, const TWriteSettings& settings,
                        QIODevice& device) const override;
};
