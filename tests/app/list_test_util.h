// Helpers of the tests of the list's commands, its drops and its undo history: waypoints to
// work on, the list's rows and selection, clicks, keys and drops as the user makes them.
#pragma once

#include "app_test_util.h"

#include <QList>
#include <QPoint>
#include <QStringList>

// Waypoints of those names, each a little north-east of the one before.
void FillList(TWindow& w, const QStringList& names);
QStringList ListNames(const TWindow& w);
// "ABC" as {"A", "B", "C"}.
QStringList Letters(const QString& s);
// The waypoint at row, or its line-th detail line (0-based).
QModelIndex ListNode(const TWindow& w, int row, int line = -1);
// A point on the node's picture (scrolled into view first).
QPoint OnPicture(const TWindow& w, const QModelIndex& node);
void ClickRow(const TWindow& w, int row, Qt::KeyboardModifiers modifiers = {});
// The selection as the list's commands take it.
QList<qsizetype> SelectedRows(const TWindow& w);
void SelectRows(const TWindow& w, const QList<int>& rows);
// The window active, so that its shortcuts work.
bool Activate(TWindow& w);
// A key pressed in the list, as the user presses it (its shortcuts included).
void ListKey(const TWindow& w, Qt::Key k, Qt::KeyboardModifiers modifiers = {});

// Where a drop lands: over the upper or the lower part of a node, or below every row.
enum class TAt { Upper, Lower };
QPoint DropPoint(const TWindow& w, const QModelIndex& node, TAt part);
QPoint BelowTheRows(const TWindow& w);
// The list's own drag of its selection, moved over and dropped at pos through the handlers
// the view's drag and drop events call, with the source and the data a drag from the list
// carries; false when the list refused it.
bool DropOwnRows(const TWindow& w, const QPoint& pos);
// A KML tree node dragged onto the list and dropped at pos, the same way, with the keys
// modifiers held.
bool DropKmlNode(const TWindow& w, const QModelIndex& node, const QPoint& pos,
                 Qt::KeyboardModifiers modifiers = {});
