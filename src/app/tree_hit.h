// Where a press lands in a tree view: on a node's picture or text, or beside them (its
// indent, its expand button, the space right of its text, below the last node).
#pragma once

#include <QModelIndex>
#include <QPoint>
#include <QTreeView>

// A tree view whose mouse selects only a node's picture or text: a press with any button
// there selects the node (and may start a drag; a right-click keeps a selection of several
// that holds the node); a press anywhere else clears the selection,
// and neither dragging on from it nor its release selects a row (an expand button still opens
// or closes its node). With the focus but no current node (empty, or its selection cleared),
// where a tree view shows no focus at all, it frames its rows in the highlight colour.
class TPickingTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit TPickingTreeView(QWidget* parent = nullptr) : QTreeView(parent) {}

    // The node whose picture or text is at pos (viewport coordinates), else invalid.
    QModelIndex nodeAtPictureOrText(const QPoint& pos) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // A press beside the nodes whose buttons are still down. Its moves and its release are kept
    // from QAbstractItemView, whose release step would otherwise finish the state of an earlier
    // press on a node (one whose release went to a popup menu or a drag) and select the row.
    bool m_besideHeld = false;
};
