// Gathering the points of KML, KMZ, GPX and SDF files into a waypoint list, as trailbeam-convert
// does.
#pragma once

#include "doc/kml_tree.h"
#include "open/open_file.h"
#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QSize>
#include <QString>

#include <functional>

struct TCliOptions;

// The node at a --tree path ("1", "1.3"): 1-based child indices from the top level. No node
// when the path is malformed or names nothing.
TKmlNodeRef NodeAtTreePath(const TKmlTree& tree, const QString& path);

// OUT's default: the path with its extension (if any) replaced by ".sdf".
QString DefaultSdfPath(const QString& input);

// Prints a message about a file to stderr after the file's path as the command line gave it
// ("ridge.kmz: KML file not found."); with several files, a message alone would not say which.
void PrintFileMessage(const QString& path, const QString& text);
// The messages of an open, one line each; a message's extra text (the reason a build failed,
// with its place when the parser gave one) follows it in parentheses, where the window shows
// it under the message.
void PrintOpenMessages(const QString& path, const TOpenOutcome& outcome);

// What --plot does with the list: writes its picture of size to path; false when it could not.
// The tool passes WritePlot (cli/cli_plot.h), which paints: the conversion itself needs no
// more than QtCore.
using TPlotWriter =
    std::function<bool(const TWaypointList& list, TSdfMode mode, QSize size, const QString& path)>;

// Converts the files to one file, written by the writer OUT's extension picks (SDF, GPX or
// KML; SaveTypeOf), and with --plot to a picture through writePlot; the exit status. Without
// -o, an OUT that would replace an input file (an .sdf read) is refused with the usage (2).
int RunConversion(const TCliOptions& opts, const TPlotWriter& writePlot);
