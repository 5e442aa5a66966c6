// SuuntoTree, the waypoint list's view. Beyond a plain tree view it
//  - selects only on a node's picture or text, as the KML tree does;
//  - takes KML tree nodes dragged onto it: the window decides what it accepts (dragOver) and
//    what a drop does (dropped); where in the list the drop lands does not matter.
#pragma once

#include "app/tree_hit.h"

#include <functional>

class QMimeData;

class TSuuntoTreeView : public TPickingTreeView {
    Q_OBJECT
public:
    explicit TSuuntoTreeView(QWidget* parent = nullptr);

    // source: the widget the drag started from (none for drags from other programs).
    std::function<bool(QObject* source, const QMimeData* data)> dragOver;
    std::function<void(QObject* source, const QMimeData* data)> dropped;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool accepts(QDropEvent* event) const;
};
