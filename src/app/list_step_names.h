// The names of the list's undo steps as the "Undo ..." and "Redo ..." entries show them,
// in the window's language: "delete of 12 waypoints", "move up of "Hut"". A step of one
// waypoint names it; a step of several counts them.
#pragma once

#include <QString>
#include <QtGlobal>

enum class TListStepKind {
    Add,       // an add command or a drop from the KML tree
    Delete,    // "Delete this item" on one or several waypoints
    DeleteAll, // "Delete all items"
    MoveUp,    // "Move up", Ctrl+Up
    MoveDown,  // "Move down", Ctrl+Down
    Move,      // a drag within the list
    Reverse,   // "Reverse" on the selection
    ReverseList,
    KeepUpTo,   // "Keep up to here": the waypoints after name go
    KeepFrom,   // "Keep from here": the waypoints before name go
    Changes,    // "Apply changes"
    Thin,       // "Thin...": count the waypoints it removed
    Elevations, // "Elevations from terrain...": count the waypoints that got one
};

// count: the waypoints the step is about (those deleted by a split); name: the waypoint's
// name when it is one (the one split at, the one changed).
QString ListStepName(TListStepKind kind, qsizetype count, const QString& name = {});

// The entries of the list's menu for a step named text; "Undo" and "Redo" when there is none.
QString UndoEntryText(const QString& text);
QString RedoEntryText(const QString& text);
