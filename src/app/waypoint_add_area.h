// Adding to the output list: the add commands of the KML tree's popup menu and drops of KML
// tree nodes onto the list. Its controls are the popup's add commands and the list's drop
// target; the list's counter and its view follow every addition. Each add is one step of the
// list's undo history, however many waypoints it adds.
#pragma once

#include "doc/kml_tree.h"
#include "waypoints/waypoint_add.h"

#include <QObject>

class QMimeData;
class TKmlTreeCommands;
class TPrompts;
class TWaitPanel;
class TWaypointListArea;

class TWaypointAddArea : public QObject {
    Q_OBJECT
public:
    TWaypointAddArea(TWaypointListArea& list, TKmlTreeCommands& kml, TPrompts& prompts,
                     TWaitPanel& wait, QObject* parent = nullptr);

    void AddWaypoint(const TKmlNodeRef& node);
    void AddFolderWaypoints(const TKmlNodeRef& folderNode);
    void AddTrkSegAllWays(const TKmlNodeRef& nodeSelected);
    void UtilsAddWayBtClick();
    void UtilsAddAllWayBtClick();
    void UtilsAddAllWayOnFolBtClick();
    void UtilsAddAllWayOnTrkBtClick();
    void UtilsAddAllWayOnSegBtClick();
    // A drag over the list from source: accepted exactly when it comes from the KML tree and
    // the list takes the KML tree's selected node. Its drop inserts before the waypoint at
    // row, in order, or appends (kAtEnd).
    bool SuuntoTreeDragOver(QObject* source, const QMimeData* data);
    void SuuntoTreeDragDrop(QObject* source, const QMimeData* data, qsizetype row = kAtEnd);

private:
    // Runs an add operation as one step of the list's history, shows its message and scrolls
    // its last new waypoint into view.
    void AddDone(const std::function<TAddResult()>& add);
    TWaitNotice waitNotice();

    TWaypointListArea& m_list;
    TKmlTreeCommands& m_kml;
    TPrompts& m_prompts;
    TWaitPanel& m_wait;
};
