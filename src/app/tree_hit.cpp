#include "app/tree_hit.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

QModelIndex ItemAtPictureOrText(const QTreeView* view, const QPoint& pos) {
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid())
        return {};
    const QRect cell = view->visualRect(index);
    if (pos.x() < cell.left())
        return {}; // the indent or the expand button
    // The cell runs to the view's right edge; the node is its picture and its text's width.
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.widget = view;
    option.rect = cell;
    option.font = view->font();
    option.fontMetrics = view->fontMetrics();
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.decorationAlignment = Qt::AlignCenter;
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationSize = view->iconSize();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = index.data(Qt::DisplayRole).toString();
    option.icon = index.data(Qt::DecorationRole).value<QIcon>();
    if (!option.icon.isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    const QStyle* style = view->style();
    const QRect picture = style->subElementRect(QStyle::SE_ItemViewItemDecoration, &option, view);
    const QRect textCell = style->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int textRight =
        textCell.left() + view->fontMetrics().horizontalAdvance(option.text) + 2 * margin;
    const int right = qMax(picture.right() + 1, qMin(textRight, textCell.right() + 1));
    return pos.x() < right ? index : QModelIndex();
}

QModelIndex TPickingTreeView::nodeAtPictureOrText(const QPoint& pos) const {
    return ItemAtPictureOrText(this, pos);
}

void TPickingTreeView::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QModelIndex hit = nodeAtPictureOrText(pos);
    if (hit.isValid()) {
        m_besideHeld = false;
        if (event->button() != Qt::LeftButton)
            setCurrentIndex(hit);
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
