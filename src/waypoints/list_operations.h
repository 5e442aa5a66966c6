// The list's edits as the window's commands make them, each one undo step: the step comes
// back named for the "Undo ..." and "Redo ..." entries, or null when the command changed
// nothing (a move at the top, a reverse of one row), so that the window pushes nothing.
// Rows are the selected waypoints' rows in any order; rows outside the list are ignored.
//
// Adds from the KML tree (waypoint_add.h) need the tree only while they run: the window
// records them with AddStep, so that their step no longer refers to the tree.
#pragma once

#include "waypoints/list_edit.h"
#include "waypoints/waypoint_add.h"

#include <functional>
#include <memory>
#include <optional>

using TListEditPtr = std::unique_ptr<TListEdit>;

// "Move up" / "Move down" (Ctrl+Up / Ctrl+Down): the selection one row up or down.
TListEditPtr MoveRowsUp(TWaypointList& list, const TRowSet& rows);
TListEditPtr MoveRowsDown(TWaypointList& list, const TRowSet& rows);
// A drag within the list: the selection, in its order, before the waypoint at dropRow
// (count() to the end).
TListEditPtr MoveRowsTo(TWaypointList& list, const TRowSet& rows, qsizetype dropRow);

// "Reverse": the whole list, or the selection among the rows it holds.
TListEditPtr ReverseList(TWaypointList& list);
TListEditPtr ReverseRows(TWaypointList& list, const TRowSet& rows);

// "Keep up to here" removes the waypoints after row, "Keep from here" those before it.
TListEditPtr KeepUpTo(TWaypointList& list, qsizetype row);
TListEditPtr KeepFrom(TWaypointList& list, qsizetype row);

// "Delete this item" on one or several waypoints; "Delete all items".
TListEditPtr DeleteRows(TWaypointList& list, const TRowSet& rows);
TListEditPtr DeleteAll(TWaypointList& list);

// The thinning's result: the rows it drops, as one step.
TListEditPtr RemoveThinnedRows(TWaypointList& list, const TRowSet& rows);
// The terrain lookup's result: a new elevation text per row, as one step.
TListEditPtr SetElevations(TWaypointList& list, std::vector<TWaypointList::TRowText> elevations);

// "Apply changes" in the edit area: the name (trimmed by the window) as rename() takes it,
// and, when given, the type and (for an alarm point) the radius. One step for all of them.
struct TWaypointChanges {
    QString name;
    std::optional<qint16> pointType; // none in track mode
    std::optional<QString> radius;   // an alarm point's radius as TypedAlarmRadius gives it
};
struct TApplyResult {
    QString name; // the name the waypoint has afterwards
    TListEditPtr edit;
};
TApplyResult ApplyWaypointChanges(TWaypointList& list, qsizetype row,
                                  const TWaypointChanges& changes);

// An add from the KML tree as one step: add runs it (one of the Add... operations), and the
// step is named after the waypoints it added ("add of 12 waypoints").
struct TAddStep {
    TAddResult result;
    TListEditPtr edit;
};
TAddStep AddStep(TWaypointList& list, const std::function<TAddResult()>& add);

// The names of the steps ("delete of 12 waypoints"), for steps the window records itself.
QString WaypointCountText(qsizetype count); // "1 waypoint", "12 waypoints"

// The number of steps the window's undo stack keeps (QUndoStack::setUndoLimit); the oldest
// go first. A step keeps only what its change took out of the list (no copies): the memory
// held is what was deleted or replaced in the last kUndoLimit steps (TListEdit::heldBytes).
constexpr int kUndoLimit = 100;
