#include "app/suunto_tree_view.h"

#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>

TSuuntoTreeView::TSuuntoTreeView(QWidget* parent)
    : TPickingTreeView(parent), m_popup(new QMenu(this)) {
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

    m_popup->setObjectName(QStringLiteral("SuuntoTreePopup"));
    DelItemCmd = m_popup->addAction(tr("Delete this item"));
    DelItemCmd->setObjectName(QStringLiteral("DelItemCmd"));
    DelAllItemsCmd = m_popup->addAction(tr("Delete all items"));
    DelAllItemsCmd->setObjectName(QStringLiteral("DelAllItemsCmd"));
    // The keys beside the commands; they are the list's own (keyPressEvent), and act in the
    // open menu as well.
    DelItemCmd->setShortcut(QKeySequence(Qt::Key_Delete));
    DelAllItemsCmd->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    for (QAction* command : {DelItemCmd, DelAllItemsCmd})
        command->setShortcutContext(Qt::WidgetShortcut);
    // The press that opens it has run first: a right-click on a node selects it, beside the
    // nodes it clears the selection.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, m_popup,
            [this](const QPoint& pos) { m_popup->popup(viewport()->mapToGlobal(pos)); });
}

void TSuuntoTreeView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        event->accept();
        Q_EMIT deletePressed();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        Q_EMIT deleteAllPressed();
        return;
    }
    m_movingByKey = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_movingByKey};
    TPickingTreeView::keyPressEvent(event);
}

bool TSuuntoTreeView::accepts(QDropEvent* event) const {
    return dragOver && dragOver(event->source(), event->mimeData(), event->modifiers());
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
        dropped(event->source(), event->mimeData(), event->modifiers());
}
