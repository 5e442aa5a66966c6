// The names a route file gives its waypoints on the watch. Names that fit the file (see
// watch_name_text.h) are written as the list holds them; the others are converted, and a
// converted name that would equal another name of the file (ignoring the case of A-Z, as
// the list's own unique names do) gets the list's suffix " (1)", " (2)", ...: a name unique
// in the list stays unique in the file, and the names that fit keep theirs. The list itself
// keeps the names as the user typed them.
#pragma once

#include "sdf/list_writer.h"
#include "waypoints/waypoint_list.h"
#include "waypoints/wpt_text.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// A name the file carries otherwise than the list holds it: the writers' own record of it
// (row, from as the list holds it, to as the file carries it), so that the save side hands
// the changes to the SDF writer as they are.
using TWatchNameChange = TNameChange;

// The changes for count names, nameAt(row) giving each in list order; rows not listed are
// written as they are. In row order; nothing at all when every name fits, which is decided
// without a copy of any name. Linear in the names' total length.
std::vector<TWatchNameChange> WatchNames(qsizetype count,
                                         const std::function<TWptText(qsizetype)>& nameAt);
std::vector<TWatchNameChange> WatchNames(const TWaypointList& list);
std::vector<TWatchNameChange> WatchNames(const QStringList& names);

// Every name as the file carries it, changes applied (for tests and small lists).
QStringList ApplyWatchNames(const QStringList& names, const std::vector<TWatchNameChange>& changes);
