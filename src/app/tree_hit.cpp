#include "app/tree_hit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

QModelIndex TPickingTreeView::nodeAtPictureOrText(const QPoint& pos) const {
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return {};
    const QRect cell = visualRect(index);
    if (pos.x() < cell.left())
        return {}; // the indent or the expand button
    // The cell runs to the view's right edge; the node is its picture and its text's width.
    QStyleOptionViewItem option;
    option.initFrom(this);
    option.widget = this;
    option.rect = cell;
    option.font = font();
    option.fontMetrics = fontMetrics();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationSize = iconSize();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = index.data(Qt::DisplayRole).toString();
    option.icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    const QStyle* viewStyle = style();
    const QRect picture =
        viewStyle->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, this);
    const QRect textCell = viewStyle->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
    const int margin = viewStyle->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int textRight =
        textCell.left() + fontMetrics().horizontalAdvance(option.text) + 2 * margin;
    const int right = qMax(picture.right() + 1, qMin(textRight, textCell.right() + 1));
    return pos.x() < right ? index : QModelIndex();
}

void TPickingTreeView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex hit = nodeAtPictureOrText(pos);
    if (hit.isValid()) {
        m_besideHeld = false;
        // Another button selects the node, or keeps the selection of several it is in (for
        // the popup menu's commands on all of them).
        if (event->button() != Qt::LeftButton) {
            if (selectionModel() && selectionModel()->isSelected(hit))
                selectionModel()->setCurrentIndex(hit, QItemSelectionModel::NoUpdate);
            else
                setCurrentIndex(hit);
        }
        QTreeView::mousePressEvent(event); // selects and arms a drag
        return;
    }
    m_besideHeld = true;
    event->accept();
    if (selectionModel())
        selectionModel()->clear();
    setFocus(Qt::MouseFocusReason);
    const QModelIndex row = indexAt(pos);
    // A press on an expand button still opens or closes its node.
    if (row.isValid() && pos.x() < visualRect(row).left()) {
        QTreeView::mousePressEvent(event);
        if (selectionModel())
            selectionModel()->clear();
    }
}

void TPickingTreeView::mouseMoveEvent(QMouseEvent* event) {
    if (m_besideHeld && event->buttons() != Qt::NoButton) {
        event->accept();
        return;
    }
    m_besideHeld = false; // its release went elsewhere (a popup menu)
    QTreeView::mouseMoveEvent(event);
}

void TPickingTreeView::mouseReleaseEvent(QMouseEvent* event) {
    if (m_besideHeld) {
        if (event->buttons() == Qt::NoButton)
            m_besideHeld = false;
        if (state() != NoState)
            setState(NoState);
        event->accept();
        return;
    }
    QTreeView::mouseReleaseEvent(event);
}

// The second press of a double-click beside the nodes is one more press beside them; on a
// node (or its expand button) it is the view's own double-click.
void TPickingTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (nodeAtPictureOrText(pos).isValid()) {
        QTreeView::mouseDoubleClickEvent(event);
        return;
    }
    const QModelIndex row = indexAt(pos);
    if (row.isValid() && pos.x() < visualRect(row).left()) {
        m_besideHeld = true;
        QTreeView::mouseDoubleClickEvent(event);
        if (selectionModel())
            selectionModel()->clear();
        return;
    }
    mousePressEvent(event);
}

void TPickingTreeView::paintEvent(QPaintEvent* event) {
    QTreeView::paintEvent(event);
    if (!hasFocus() || currentIndex().isValid())
        return;
    QPainter p(viewport());
    p.setPen(QPen(palette().color(QPalette::Highlight), 1));
    p.drawRect(viewport()->rect().adjusted(0, 0, -1, -1));
}

// The view repaints only its current node on these; the frame runs round the whole viewport.
void TPickingTreeView::focusInEvent(QFocusEvent* event) {
    QTreeView::focusInEvent(event);
    viewport()->update();
}

void TPickingTreeView::focusOutEvent(QFocusEvent* event) {
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void TPickingTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTreeView::currentChanged(current, previous);
    if (current.isValid() != previous.isValid())
        viewport()->update();
}
