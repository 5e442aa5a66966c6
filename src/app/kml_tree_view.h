// KmlTreeView, the tree of the open file's items. Beyond a plain tree view it
//  - selects only on a node's picture or text: a press anywhere else clears the selection;
//  - keeps its first top-level node open;
//  - refuses every drop but files from the desktop, and reports those.
#pragma once

#include "app/tree_hit.h"

class TKmlTreeView : public TPickingTreeView {
    Q_OBJECT
public:
    explicit TKmlTreeView(QWidget* parent = nullptr);

    QModelIndex firstNode() const;
    // Expands node and every node below it, laying the rows out once at the end.
    void expandBranch(const QModelIndex& node);
    // Collapses node and every node below it, the same way.
    void collapseBranch(const QModelIndex& node);

Q_SIGNALS:
    // Local files dropped from the desktop, in the order the drop lists them.
    void filesDropped(const QStringList& paths);
    // The selection changed (to an invalid index when cleared).
    void nodeChanged(const QModelIndex& node);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;

private:
    void KmlTreeViewCollapsing(const QModelIndex& node);
    bool refusesCollapse(const QModelIndex& node) const;
};

// The local files of a drop, in order; empty when it holds none (only its own nodes, text...).
QStringList DroppedLocalFiles(const QMimeData* data);
