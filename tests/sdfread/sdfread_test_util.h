// Helpers shared by the SDF reader's tests: files in, points out.
#pragma once

#include "sdfread/sdf_reader.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Lines joined with CR LF after each, as the watches' software writes them.
QByteArray CrLf(const QList<QByteArray>& lines);

// A header of a route (TYPE=5) named name and a [POINTS] line, then points.
QByteArray RouteFile(const QList<QByteArray>& points, const QByteArray& name = "alps");

// One point of the path as a line of text: "Name|Lat|Lon|Ele|Type|Radius|Time", Time as
// "yyyy-MM-dd HH:mm:ss" or "-".
QString PointText(const TPointList& points, qsizetype i);
// Every point of the path that the tree's one document holds; empty for another tree.
QStringList PathPoints(const TKmlTree& tree);

int RunSdfReaderTests(int argc, char** argv);
int RunSdfLineTests(int argc, char** argv);
