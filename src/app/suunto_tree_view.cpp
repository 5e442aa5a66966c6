#include "app/suunto_tree_view.h"

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyleOption>

TSuuntoTreeView::TSuuntoTreeView(QWidget* parent)
    : TPickingTreeView(parent), m_popup(new QMenu(this)) {
    setObjectName(QStringLiteral("SuuntoTree"));
    setHeaderHidden(true);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    // A million waypoints: rows of one height let the view skip measuring each.
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The view's own drag start and drop line would ask the model of every selected row;
    // the view starts its drags and draws its line itself.
    setDragEnabled(false);
    setDropIndicatorShown(false);

    m_popup->setObjectName(QStringLiteral("SuuntoTreePopup"));
    const auto add = [this](const QString& text, const char* name) {
        QAction* a = m_popup->addAction(text);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    UndoCmd = add(tr("Undo"), "UndoCmd");
    RedoCmd = add(tr("Redo"), "RedoCmd");
    m_popup->addSeparator();
    MoveUpCmd = add(tr("Move up"), "MoveUpCmd");
    MoveDownCmd = add(tr("Move down"), "MoveDownCmd");
    ReverseCmd = add(tr("Reverse"), "ReverseCmd");
    m_popup->addSeparator();
    KeepUpToCmd = add(tr("Keep up to here"), "KeepUpToCmd");
    KeepFromCmd = add(tr("Keep from here"), "KeepFromCmd");
    DelSeparator = m_popup->addSeparator();
    DelSeparator->setObjectName(QStringLiteral("DelSeparator"));
    DelItemCmd = add(tr("Delete this item"), "DelItemCmd");
    DelAllItemsCmd = add(tr("Delete all items"), "DelAllItemsCmd");
    // The keys beside the commands; they are the list's own (keyPressEvent), and act in the
    // open menu as well. Undo's and Redo's are the window's (TListUndo).
    MoveUpCmd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    MoveDownCmd->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    DelItemCmd->setShortcut(QKeySequence(Qt::Key_Delete));
    DelAllItemsCmd->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    for (QAction* command : {MoveUpCmd, MoveDownCmd, DelItemCmd, DelAllItemsCmd})
        command->setShortcutContext(Qt::WidgetShortcut);
    // The press that opens it has run first: a right-click on a node selects it (or keeps
    // the selection it is in), beside the nodes it clears the selection.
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
    // Ctrl with the arrows would move the current node without selecting it; here it moves
    // the selected waypoints.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier &&
        (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        event->accept();
        if (event->key() == Qt::Key_Up)
            Q_EMIT moveUpPressed();
        else
            Q_EMIT moveDownPressed();
        return;
    }
    m_movingByKey = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{m_movingByKey};
    TPickingTreeView::keyPressEvent(event);
}

void TSuuntoTreeView::mousePressEvent(QMouseEvent* event) {
    TPickingTreeView::mousePressEvent(event);
    const QPoint pos = event->position().toPoint();
    const QModelIndex hit = nodeAtPictureOrText(pos);
    // Without Shift or Ctrl, a press on a selected node keeps the selection until the
    // release, so that all of it can be dragged.
    m_dragArmed = event->button() == Qt::LeftButton && hit.isValid() && selectionModel() &&
                  selectionModel()->isSelected(hit) &&
                  !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    m_dragStart = pos;
}

void TSuuntoTreeView::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragArmed && (event->buttons() & Qt::LeftButton)) {
        // Kept from the view, which would select the rows passed over.
        event->accept();
        if ((event->position().toPoint() - m_dragStart).manhattanLength() >=
            QApplication::startDragDistance()) {
            m_dragArmed = false;
            startDrag(Qt::MoveAction);
            setState(NoState);
        }
        return;
    }
    m_dragArmed = false;
    TPickingTreeView::mouseMoveEvent(event);
}

void TSuuntoTreeView::mouseReleaseEvent(QMouseEvent* event) {
    m_dragArmed = false;
    TPickingTreeView::mouseReleaseEvent(event);
}

QString TSuuntoTreeView::rowsMimeType() {
    return QStringLiteral("application/x-trailbeam-waypoint-rows");
}

QMimeData* TSuuntoTreeView::rowsMimeData() const {
    auto* mime = new QMimeData;
    mime->setData(rowsMimeType(), QByteArrayLiteral("rows"));
    return mime;
}

void TSuuntoTreeView::startDrag(Qt::DropActions) {
    if (!selectionModel() || !selectionModel()->hasSelection())
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(rowsMimeData());
    drag->exec(Qt::MoveAction, Qt::MoveAction);
    setDropLine({});
}

bool TSuuntoTreeView::ownRows(QObject* source, const QMimeData* mime) const {
    return source == this && mime && mime->hasFormat(rowsMimeType()) && selectionModel() &&
           selectionModel()->hasSelection();
}

bool TSuuntoTreeView::accepts(QObject* source, const QMimeData* mime,
                              Qt::KeyboardModifiers modifiers) const {
    return ownRows(source, mime) ||
           (source != this && dragOver && dragOver(source, mime, modifiers));
}

QRect TSuuntoTreeView::blockRect(const QModelIndex& waypoint) const {
    QRect block = visualRect(waypoint);
    const int lines = model()->rowCount(waypoint);
    if (lines > 0 && isExpanded(waypoint))
        block.setBottom(visualRect(model()->index(lines - 1, 0, waypoint)).bottom());
    return block;
}

qsizetype TSuuntoTreeView::dropRowAt(const QPoint& pos) const {
    if (!model())
        return -1;
    QModelIndex hit = indexAt(pos);
    if (!hit.isValid())
        return -1;
    if (hit.parent().isValid())
        hit = hit.parent();
    const QRect block = blockRect(hit);
    // The upper half goes before the waypoint, the lower half after it.
    const bool upper = pos.y() - block.top() < block.bottom() + 1 - pos.y();
    const qsizetype row = hit.row() + (upper ? 0 : 1);
    return row < model()->rowCount() ? row : -1;
}

QRect TSuuntoTreeView::lineFor(qsizetype row) const {
    // The line between the waypoints the drop goes between, or under the last one.
    const int rows = model() ? model()->rowCount() : 0;
    if (row >= 0 && row < rows) {
        const QRect at = visualRect(model()->index(int(row), 0));
        return QRect(at.left(), at.top(), viewport()->width() - at.left(), 0);
    }
    if (rows == 0)
        return {};
    const QRect block = blockRect(model()->index(rows - 1, 0));
    return QRect(block.left(), block.bottom() + 1, viewport()->width() - block.left(), 0);
}

bool TSuuntoTreeView::dragMoveAt(QObject* source, const QMimeData* mime, const QPoint& pos,
                                 Qt::KeyboardModifiers modifiers) {
    if (!model() || !accepts(source, mime, modifiers)) {
        setDropLine({});
        return false;
    }
    setDropLine(lineFor(dropRowAt(pos)));
    // Near the top or the bottom edge the list scrolls on, to the rows out of sight.
    const int margin = autoScrollMargin();
    if (pos.y() < margin || pos.y() > viewport()->height() - margin)
        startAutoScroll();
    return true;
}

void TSuuntoTreeView::scrollContentsBy(int dx, int dy) {
    TPickingTreeView::scrollContentsBy(dx, dy);
    // Scrolled under a drag that stands still: the line follows the rows under the pointer.
    if (!m_dropLine.isNull())
        setDropLine(lineFor(dropRowAt(viewport()->mapFromGlobal(QCursor::pos()))));
}

bool TSuuntoTreeView::dropAt(QObject* source, const QMimeData* mime, const QPoint& pos,
                             Qt::KeyboardModifiers modifiers) {
    const bool own = ownRows(source, mime);
    const bool taken = accepts(source, mime, modifiers);
    const qsizetype row = taken ? dropRowAt(pos) : -1;
    setDropLine({});
    stopAutoScroll();
    if (!taken)
        return false;
    if (own)
        Q_EMIT rowsDropped(row);
    else if (dropped)
        dropped(source, mime, modifiers, row);
    return true;
}

void TSuuntoTreeView::setDropLine(const QRect& line) {
    if (line == m_dropLine)
        return;
    m_dropLine = line;
    viewport()->update();
}

// The events are taken here rather than by QAbstractItemView, which would ask the model
// where the drop goes.
void TSuuntoTreeView::dragEnterEvent(QDragEnterEvent* event) {
    if (dragMoveAt(event->source(), event->mimeData(), event->position().toPoint(),
                   event->modifiers()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSuuntoTreeView::dragMoveEvent(QDragMoveEvent* event) {
    if (dragMoveAt(event->source(), event->mimeData(), event->position().toPoint(),
                   event->modifiers()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TSuuntoTreeView::dragLeaveEvent(QDragLeaveEvent* event) {
    setDropLine({});
    stopAutoScroll();
    event->accept();
}

void TSuuntoTreeView::dropEvent(QDropEvent* event) {
    // A move of the list's own rows is done by the drop; nothing is left for the drag's end.
    const bool own = ownRows(event->source(), event->mimeData());
    if (!dropAt(event->source(), event->mimeData(), event->position().toPoint(),
                event->modifiers())) {
        event->ignore();
        return;
    }
    if (own) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

void TSuuntoTreeView::paintEvent(QPaintEvent* event) {
    TPickingTreeView::paintEvent(event);
    if (m_dropLine.isNull())
        return;
    // The line of a tree view's own drops, as the style draws it.
    QPainter painter(viewport());
    QStyleOption option;
    option.initFrom(this);
    option.rect = m_dropLine;
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemDrop, &option, &painter, this);
}
