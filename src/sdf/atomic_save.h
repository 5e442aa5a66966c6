// The path forms of the GPX and KML writers: the file written beside its place and put there
// only once every byte is on disk, as the SDF writer's path form does.
#pragma once

#include <QIODevice>
#include <QString>

#include <functional>

// The file's name without its last extension ("alps.tour.gpx" gives "alps.tour"): the name
// the writers give the route or track.
QString SavedFileTitle(const QString& path);

// Calls write with the title and a device open for writing, and puts the file in place when
// write returns true. On any failure whatever was at path before is left as it was and no
// partial file remains.
bool SaveAtomically(const QString& path,
                    const std::function<bool(const QString& title, QIODevice& device)>& write);
