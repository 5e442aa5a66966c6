// WriteSdf: the waypoint list as a Suunto Data File, a route of named waypoints and alarm
// points or a track of time-stamped points. The layout is exact to the byte (Windows-1252,
// CR LF), since Suunto's software reads these files.
#pragma once

#include "sdf/list_writer.h"
#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

// The SDF writer: the list in settings.mode, the header's NAME settings.title, the first
// track point at settings.start; a route's waypoint names and the NAME as settings.carried
// gives them where it does. The numbers come from SummariseSdf. BadNumbers when the
// summary fails, before any byte is written; WriteFailed when the device does not take every
// byte, and the device then holds what it took.
class TSdfWriter final : public TListWriter {
public:
    TSaveResult writeTo(const TWaypointList& list, const TWriteSettings& settings,
                        QIODevice& device) const override;
};

// TSdfWriter to device (open for writing); title is the file's name as the header states it,
// and start the local time of the first track point. carried, when given, holds the names
// and the title's form the file carries in place of the list's.
TSaveResult WriteSdf(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
                     const QString& title, QIODevice& device,
                     const TCarriedTexts* carried = nullptr);

// The same into the file at path (SaveListFile), titled by its name without the last
// extension; the window passes the current time as start.
TSaveResult WriteSdf(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
                     const QString& path, const TCarriedTexts* carried = nullptr);

// Whether saving shows the wait notice: more than 300 nodes in the list view, that is
// more than 60 waypoints with their detail lines.
bool WriteSdfNeedsWaitNotice(const TWaypointList& list);
