// The save side: which writer saves the waypoint list, picked by the type of file asked for,
// and the message a failed save shows. The window's save dialog and trailbeam-convert both
// save through here.
#pragma once

#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QDateTime>
#include <QString>
#include <QStringView>

enum class TSaveFormat { Sdf, Gpx, Kml };

// Gpx for ".gpx", Kml for ".kml" (any case of the ASCII letters), Sdf for anything else, a
// name without an extension included.
TSaveFormat SaveFormatOf(QStringView path);

// ".sdf", ".gpx", ".kml".
QString SaveExtension(TSaveFormat format);

// Writes list in mode into the file at path with the format's writer (WriteSdf, WriteGpx or
// WriteKml); start is the local time of a track's first point. Every writer writes beside
// the file and replaces it only once every byte is on disk, so a failed save keeps the old
// file. True on success.
bool SaveList(const TWaypointList& list, TSaveFormat format, TSdfMode mode, const QDateTime& start,
              const QString& path);

// "Error saving SUUNTO file.", "Error saving GPX file.", "Error saving KML file.".
QString SaveErrorText(TSaveFormat format);
