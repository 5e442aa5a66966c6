#include "app/tree_hit.h"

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
