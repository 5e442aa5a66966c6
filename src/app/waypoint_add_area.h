// Adding to the output list: the add commands of the KML tree's popup menu and drops of KML
// tree nodes onto the list. Its controls are the popup's add commands and the list's drop
// target; the list's counter and its view follow every addition.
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
    // the list takes the KML tree's selected node.
    bool SuuntoTreeDragOver(QObject* source, const QMimeData* data);
    void SuuntoTreeDragDrop(QObject* source, const QMimeData* data);

private:
    // Shows an add operation's message and scrolls its last new waypoint into view.
    void AddDone(const TAddResult& result, qsizetype countBefore);
    TWaitNotice waitNotice();

    TWaypointListArea& m_list;
    TKmlTreeCommands& m_kml;
    TPrompts& m_prompts;
    TWaitPanel& m_wait;
};
