// Lists and files for the tests of the GPX and KML writers and the round trips.
#pragma once

#include "sdf/list_writer.h"
#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QIODevice>
#include <QList>
#include <QString>

using TWptList = QList<TWpt>;

// The start of the tests' tracks, 10:15:38 on 14 December 2026 in a zone one hour east of
// UTC (the clock of any machine does not matter).
QDateTime WriterTestStart();

TWpt MakeWpt(const QString& name, const QString& lat, const QString& lon, const QString& ele,
             qint16 type = 0, const QString& radius = {});

// The worked example: Start, a waypoint, and Hut, an alarm point without a radius.
TWptList AlpsPoints();

void FillList(TWaypointList& list, const TWptList& points);

// What the writer puts in memory; "<failed>" when it fails (and "<bytes after a failure>"
// when it failed after writing).
QByteArray WriteToMemory(const TListWriter& writer, const TWaypointList& list, TSdfMode mode,
                         const QString& title = QStringLiteral("alps"));

// The writer's save into the file at path (SaveListFile), the tests' track start.
TSaveResult SaveToFile(const TListWriter& writer, const TWaypointList& list, TSdfMode mode,
                       const QString& path);

QByteArray ReadFileBytes(const QString& path);
bool PutFileBytes(const QString& path, const QByteArray& bytes);
