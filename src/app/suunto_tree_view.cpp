#include "app/suunto_tree_view.h"

#include <QDragEnterEvent>

TSuuntoTreeView::TSuuntoTreeView(QWidget* parent) : TPickingTreeView(parent) {
    setObjectName(QStringLiteral("SuuntoTree"));
    setHeaderHidden(true);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    // A million waypoints: rows of one height let the view skip measuring each.
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
}

bool TSuuntoTreeView::accepts(QDropEvent* event) const {
    return dragOver && dragOver(event->source(), event->mimeData());
}

// The events are taken here rather than by QAbstractItemView, which would ask the model
// where the drop goes.
void TSuuntoTreeView::dragEnterEvent(QDragEnterEvent* event) {
    if (accepts(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSuuntoTreeView::dragMoveEvent(QDragMoveEvent* event) {
    if (accepts(event))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSuuntoTreeView::dropEvent(QDropEvent* event) {
    if (!accepts(event)) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    if (dropped)
        dropped(event->source(), event->mimeData());
}
