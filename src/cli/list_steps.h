// What trailbeam-convert does with the gathered list before it draws or writes it (thinning,
// elevations from height tiles), and what it says after a save that changed names: each
// prints its messages to stderr, in English.
#pragma once

#include "sdf/list_writer.h"
#include "waypoints/waypoint_list.h"

#include <QString>

#include <vector>

struct TCliOptions;

// --max-points or --tolerance: removes the waypoints thinning drops and prints how many
// remain with the largest distance from the original line (and, when the waypoints that
// must stay are more than N, that they all stayed). Nothing without either option.
void ThinCliList(const TCliOptions& opts, TWaypointList& list);

// --dem: sets the elevations the height tiles give and prints the message, each tile that
// could not be used on a line of its own ("tiles/N46E013.hgt: wrong size (1000 bytes)").
// False when the folder cannot be read.
bool FillCliElevations(const TCliOptions& opts, TWaypointList& list);

// After a save that wrote names otherwise than the list holds them: "OUT: 2 names were
// changed for the watch:" and a line per change, "  7: "Café, Bar" -> "Café; Bar"" (the
// waypoint's number in the list, the names with \, TAB, LF and CR as in --tree and a double
// quote as \").
void PrintWatchNames(const QString& out, const std::vector<TNameChange>& changes);
