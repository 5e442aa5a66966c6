// trailbeam-convert --plot: the window's preview picture of the list as a PNG file, painted
// offscreen. The one part of the tool that paints, and so the one that links QtGui.
#pragma once

#include "sdf/sdf_format.h"

#include <QSize>
#include <QString>

class TWaypointList;

// The picture of list at size, as a PNG file at path (put in place only once complete); false
// when it could not be written. Needs a QGuiApplication for the fonts (the offscreen platform
// will do).
bool WritePlot(const TWaypointList& list, TSdfMode mode, QSize size, const QString& path);
