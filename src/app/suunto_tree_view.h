// SuuntoTree, the waypoint list's view. Beyond a plain tree view it
//  - selects only on a node's picture or text, as the KML tree does;
//  - takes KML tree nodes dragged onto it: the window decides what it accepts (dragOver) and
//    what a drop does (dropped); where in the list the drop lands does not matter;
//  - reports the Delete keys (Delete: this item, Shift+Delete: all items) and offers its own
//    popup menu with the two delete commands;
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

    // source: the widget the drag started from (none for drags from other programs);
    // modifiers: the keys held at that moment.
    std::function<bool(QObject* source, const QMimeData* data, Qt::KeyboardModifiers modifiers)>
        dragOver;
    std::function<void(QObject* source, const QMimeData* data, Qt::KeyboardModifiers modifiers)>
        dropped;

    // The popup menu of a right-click: "Delete this item" and "Delete all items". The window
    // runs them and enables them as it does its buttons.
    QMenu* popup() const { return m_popup; }
    QAction* DelItemCmd = nullptr;
    QAction* DelAllItemsCmd = nullptr;

    // Whether the selection is being moved by a key pressed in the list (the arrow keys).
    bool movingByKey() const { return m_movingByKey; }

Q_SIGNALS:
    // Delete was pressed in the list (without a modifier).
    void deletePressed();
    // Shift+Delete was pressed in the list.
    void deleteAllPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool accepts(QDropEvent* event) const;
    QMenu* m_popup;
    bool m_movingByKey = false;
};
