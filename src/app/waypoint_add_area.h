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
    // "Add all Waypoints below this node": every point below a document or folder, at every
    // depth (AddPointsBelow), and a message with how many.
    void UtilsAddAllWayBelowBtClick();
    // A drag over the list from source: accepted exactly when it comes from the KML tree and
    // the list takes the KML tree's selected node. With kAddBelowModifier held, a document or
    // folder is taken too, and its drop adds every point below it, as the popup's command does.
    // The drop inserts before the waypoint at row, in order, or appends (kAtEnd).
    bool SuuntoTreeDragOver(QObject* source, const QMimeData* data,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void SuuntoTreeDragDrop(QObject* source, const QMimeData* data,
                            Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                            qsizetype row = kAtEnd);

    // Shift: a drag's modifier asks for another kind of drop than the plain one (Ctrl copies,
    // which every drop on the list does already; many window managers take Alt for moving
    // windows).
    static constexpr Qt::KeyboardModifier kAddBelowModifier = Qt::ShiftModifier;

private:
    // Whether a drop with these modifiers adds every point below node.
    bool dropsBelow(const TKmlNodeRef& node, Qt::KeyboardModifiers modifiers) const;
    // Runs an add operation as one step of the list's history, shows its message and scrolls
    // its last new waypoint into view.
    void AddDone(const std::function<TAddResult()>& add);
    TWaitNotice waitNotice();

    TWaypointListArea& m_list;
    TKmlTreeCommands& m_kml;
    TPrompts& m_prompts;
    TWaitPanel& m_wait;
};
