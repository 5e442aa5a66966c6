// SuuntoTree's model: a read-only item model over TWaypointList. Each waypoint is a
// top-level row with its four detail lines ("Lat: ", "Lon: ", "Ele: ", "Type: ...") under it.
// An index's internal id is the waypoint's list id with the line number in its low bits, so
// index() and parent() need no per-node object, and a batch of appended waypoints is one row
// insertion (the list announces it once). A move of a block of waypoints is a row move; a
// reorder of many (a reverse) is a layout change that takes every persistent index along by
// its waypoint's id.
#pragma once

#include "waypoints/waypoint_list.h"

#include <QAbstractItemModel>

class TWaypointListModel : public QAbstractItemModel, private TWaypointListObserver {
    Q_OBJECT
public:
    explicit TWaypointListModel(TWaypointList& list, QObject* parent = nullptr);
    ~TWaypointListModel() override;

    const TWaypointList& list() const { return m_list; }
    // The waypoint's row of index, which may be a detail line; -1 for none.
    qsizetype waypointRow(const QModelIndex& index) const;
    bool isDetailLine(const QModelIndex& index) const;
    QModelIndex waypointIndex(qsizetype row) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void waypointsAboutToBeInserted(qsizetype firstRow, qsizetype count) override;
    void waypointsInserted() override;
    void waypointsAboutToBeRemoved(qsizetype firstRow, qsizetype count) override;
    void waypointsRemoved() override;
    void waypointsAboutToBeMoved(qsizetype firstRow, qsizetype count,
                                 qsizetype destination) override;
    void waypointsMoved() override;
    void waypointsAboutToBeReordered(qsizetype firstRow, qsizetype count) override;
    void waypointsReordered() override;
    void waypointsChanged(qsizetype firstRow, qsizetype count) override;
    void listAboutToBeReset() override;
    void listReset() override;

    TWaypointList& m_list;
    bool m_inserting = false;
};
