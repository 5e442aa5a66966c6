// Where a press lands in a tree view: on a node's picture or text, or beside them (its
// indent, its expand button, the space right of its text, below the last node).
#pragma once

#include <QModelIndex>
#include <QPoint>

class QTreeView;

// The node whose picture or text is at pos (viewport coordinates), else invalid.
QModelIndex ItemAtPictureOrText(const QTreeView* view, const QPoint& pos);
