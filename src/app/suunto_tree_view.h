// SuuntoTree, the waypoint list's view. Beyond a plain tree view it takes KML tree nodes
// dragged onto it: the window decides what it accepts (dragOver) and what a drop does
// (dropped); where in the list the drop lands does not matter.
#pragma once

#include <QTreeView>

#include <functional>

class QMimeData;

class TSuuntoTreeView : public QTreeView {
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
