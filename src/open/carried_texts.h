// The texts a save writes otherwise than the list holds them, picked by the file's type as
// the writer is: an SDF file carries its names and its title in Windows-1252 between the
// fields of its lines, so the watch's rule (route/watch_names.h) converts what would break a
// line or lose characters; the list keeps the names as typed.
#pragma once

#include "core/file_type.h"
#include "sdf/list_writer.h"
#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

// For a list saved as type in mode: an SDF route's names and an SDF file's title by the
// watch's rule (a track writes no names); nothing for another type.
TCarriedTexts CarriedTextsFor(TFileType type, TSdfMode mode, const TWaypointList& list);
