// SuuntoTree, the waypoint list's view. Beyond a plain tree view it
//  - selects only on a node's picture or text, as the KML tree does; Shift and Ctrl with the
//    mouse and the keys select several waypoints;
//  - drags its selected waypoints to another place in the list, and takes KML tree nodes
//    dragged onto it (the window decides what it accepts, dragOver, and what a drop does,
//    dropped). Both drops go between two waypoints, where a line shows it (dropRowAt);
//  - reports the Delete keys (Delete: this item, Shift+Delete: all items) and Ctrl+Up /
//    Ctrl+Down, and offers its own popup menu with the list's commands;
//  - shows that it has the focus when it has no current node to show it on.
#pragma once

#include "app/tree_hit.h"

#include <functional>

class QAction;
class QMenu;
class QMimeData;

class TSuuntoTreeView : public TPickingTreeView {
    Q_OBJECT
public:
    explicit TSuuntoTreeView(QWidget* parent = nullptr);

    // A drag from elsewhere. source: the widget the drag started from (none for drags from
    // other programs); modifiers: the keys held at that moment; row: the waypoint the drop
    // goes before, -1 for the end.
    std::function<bool(QObject* source, const QMimeData* mime, Qt::KeyboardModifiers modifiers)>
        dragOver;
    std::function<void(QObject* source, const QMimeData* mime, Qt::KeyboardModifiers modifiers,
                       qsizetype row)>
        dropped;

    // The drag of the list's own selected waypoints carries this type (and no rows: the
    // selection can't change while it runs).
    static QString rowsMimeType();
    QMimeData* rowsMimeData() const;

    // Where a drop at pos (viewport coordinates) goes: before the waypoint whose picture,
    // text or detail lines are there when it is in their upper half, after it in their lower
    // half; -1 below the last waypoint, on empty space and in an empty list (the end).
    qsizetype dropRowAt(const QPoint& pos) const;
    // What the drag events do, for a drag at pos with the keys modifiers held: whether the
    // view takes it (showing the line where it goes), and the drop itself (the line goes).
    bool dragMoveAt(QObject* source, const QMimeData* mime, const QPoint& pos,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    bool dropAt(QObject* source, const QMimeData* mime, const QPoint& pos,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The drop line as it is painted (viewport coordinates, no height); null when none.
    QRect dropLine() const { return m_dropLine; }

    // The popup menu of a right-click: the list's commands, in groups. The window runs them
    // and enables them; further commands go before DelSeparator.
    QMenu* popup() const { return m_popup; }
    QAction* UndoCmd = nullptr;
    QAction* RedoCmd = nullptr;
    QAction* MoveUpCmd = nullptr;
    QAction* MoveDownCmd = nullptr;
    QAction* ReverseCmd = nullptr;
    QAction* KeepUpToCmd = nullptr;
    QAction* KeepFromCmd = nullptr;
    QAction* DelSeparator = nullptr;
    QAction* DelItemCmd = nullptr;
    QAction* DelAllItemsCmd = nullptr;

    // Whether the selection is being moved by a key pressed in the list (the arrow keys).
    bool movingByKey() const { return m_movingByKey; }

Q_SIGNALS:
    // Delete was pressed in the list (without a modifier).
    void deletePressed();
    // Shift+Delete was pressed in the list.
    void deleteAllPressed();
    // Ctrl+Up, Ctrl+Down.
    void moveUpPressed();
    void moveDownPressed();
    // The list's own selected waypoints were dropped before the waypoint at row (-1: the end).
    void rowsDropped(qsizetype row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    bool ownRows(QObject* source, const QMimeData* mime) const;
    bool accepts(QObject* source, const QMimeData* mime, Qt::KeyboardModifiers modifiers) const;
    // The rows of the waypoint at index (a detail line's: its parent's) with its open lines.
    QRect blockRect(const QModelIndex& waypoint) const;
    // The drop line for a drop before row (-1: the end).
    QRect lineFor(qsizetype row) const;
    void setDropLine(const QRect& line);

    QMenu* m_popup;
    bool m_movingByKey = false;
    // A press on a selected node arms a drag of the selection from there.
    bool m_dragArmed = false;
    QPoint m_dragStart;
    QRect m_dropLine;
};
