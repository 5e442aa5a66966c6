/*
 * Adds waypoints from the KML tree to the waypoint list, by popup commands or by a drop on the
 * list's view. Each way in picks a node and wraps the matching add function in a lambda for
 * AddDone(), which turns it into one step, shows its messages and brings the list's view up to
 * date. The node comes from the KML side's TreeSelected, for drops as well: the mime data is not
 * read. The list, the KML commands, the prompts and the wait panel are held by reference and must
 * outlive this object.
 */
#include "app/waypoint_add_area.h"

#include "app/kml_tree_commands.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/list_step_names.h"
#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"

#include <QAction>

TWaypointAddArea::TWaypointAddArea(TWaypointListArea& list, TKmlTreeCommands& kml,
                                   TPrompts& prompts, TWaitPanel& wait, QObject* parent)
    : QObject(parent), m_list(list), m_kml(kml), m_prompts(prompts), m_wait(wait) {
    // These two callbacks stay in the view, unlike the connections below, which Qt drops along
    // with this object. The view must therefore not handle drags once this object is gone.
    TSuuntoTreeView* view = m_list.SuuntoTree;
    view->dragOver = [this](QObject* source, const QMimeData* data,
                            Qt::KeyboardModifiers modifiers) {
        return SuuntoTreeDragOver(source, data, modifiers);
    };
    view->dropped = [this](QObject* source, const QMimeData* data, Qt::KeyboardModifiers modifiers,
                           qsizetype row) { SuuntoTreeDragDrop(source, data, modifiers, row); };
    const TKmlTreePopup* popup = m_kml.popup();
    connect(popup->UtilsAddWayBt, &QAction::triggered, this, &TWaypointAddArea::UtilsAddWayBtClick);
    connect(popup->UtilsAddAllWayBt, &QAction::triggered, this,
            &TWaypointAddArea::UtilsAddAllWayBtClick);
    connect(popup->UtilsAddAllWayOnFolBt, &QAction::triggered, this,
            &TWaypointAddArea::UtilsAddAllWayOnFolBtClick);
    connect(popup->UtilsAddAllWayOnTrkBt, &QAction::triggered, this,
            &TWaypointAddArea::UtilsAddAllWayOnTrkBtClick);
    connect(popup->UtilsAddAllWayOnSegBt, &QAction::triggered, this,
            &TWaypointAddArea::UtilsAddAllWayOnSegBtClick);
    connect(popup->UtilsAddAllWayBelowBt, &QAction::triggered, this,
            &TWaypointAddArea::UtilsAddAllWayBelowBtClick);
}

// The returned function holds this, so it must not be kept beyond the object's life.
TWaitNotice TWaypointAddArea::waitNotice() {
    return [this] { m_wait.ShowWait(); };
}

// The common end of every add. The lambdas passed in capture their caller's locals by reference,
// so add has to be run before this returns and must not be stored.
void TWaypointAddArea::AddDone(const std::function<TAddResult()>& add) {
    TWaypointList& list = m_list.waypoints();
    TAddStep step = AddStep(list, add);
    const TAddResult& result = step.result;
    // The name is read from the list at firstRow, so the new waypoint must be in the list by now.
    // Only a single one is named in the step; for several, the name stays empty and the count
    // speaks.
    const QString name = result.added == 1 ? list.name(result.firstRow) : QString();
    // Only the edit is moved out of step; result refers to another member and stays valid for the
    // lines below.
    m_list.pushStep(std::move(step.edit), ListStepName(TListStepKind::Add, result.added, name));
    if (result.message)
        m_prompts.ShowMessageBox(*result.message);
    if (result.offGlobeMessage)
        m_prompts.ShowMessageBox(*result.offGlobeMessage);
    // Scrolls to the last new waypoint: firstRow 4 with 3 added gives row 6. With none added there
    // is no such row.
    if (result.added > 0)
        m_list.SuuntoTree->scrollTo(
            m_list.model()->waypointIndex(result.firstRow + result.added - 1));
    m_list.UpdateWaypointCount();
}

void TWaypointAddArea::AddWaypoint(const TKmlNodeRef& node) {
    TWaypointList& list = m_list.waypoints();
    AddDone([&] { return AddPointNode(list, m_kml.tree(), node); });
}

void TWaypointAddArea::AddFolderWaypoints(const TKmlNodeRef& folderNode) {
    TWaypointList& list = m_list.waypoints();
    AddDone([&] { return AddFolderPoints(list, m_kml.tree(), folderNode, waitNotice()); });
}

void TWaypointAddArea::AddTrkSegAllWays(const TKmlNodeRef& nodeSelected) {
    TWaypointList& list = m_list.waypoints();
    AddDone([&] { return AddTrackPoints(list, m_kml.tree(), nodeSelected, waitNotice()); });
}

void TWaypointAddArea::UtilsAddWayBtClick() {
    AddWaypoint(m_kml.TreeSelected);
}

void TWaypointAddArea::UtilsAddAllWayBtClick() {
    // The whole folder around the selected node is added; a node without a parent adds nothing.
    const TKmlNodeRef parent = m_kml.tree().parent(m_kml.TreeSelected);
    if (parent.isValid())
        AddFolderWaypoints(parent);
}

void TWaypointAddArea::UtilsAddAllWayOnFolBtClick() {
    AddFolderWaypoints(m_kml.TreeSelected);
}

void TWaypointAddArea::UtilsAddAllWayOnTrkBtClick() {
    AddTrkSegAllWays(m_kml.TreeSelected);
}

void TWaypointAddArea::UtilsAddAllWayOnSegBtClick() {
    AddFolderWaypoints(m_kml.TreeSelected);
}

void TWaypointAddArea::UtilsAddAllWayBelowBtClick() {
    TWaypointList& list = m_list.waypoints();
    const TKmlNodeRef node = m_kml.TreeSelected;
    AddDone([&] { return AddPointsBelow(list, m_kml.tree(), node, waitNotice()); });
}

// True only with the modifier held on a document or folder. hasItem() comes first, so kind() is
// not asked about a node the tree does not have.
bool TWaypointAddArea::dropsBelow(const TKmlNodeRef& node, Qt::KeyboardModifiers modifiers) const {
    if (!(modifiers & kAddBelowModifier) || !m_kml.tree().hasItem(node))
        return false;
    const TKind kind = m_kml.tree().kind(node);
    return kind == TKind::KndDocument || kind == TKind::KndFolder;
}

bool TWaypointAddArea::SuuntoTreeDragOver(QObject* source, const QMimeData*,
                                          Qt::KeyboardModifiers modifiers) {
    // Only drags that started in the KML view are taken, because TreeSelected says nothing about
    // what another source is dragging.
    if (source != m_kml.view())
        return false;
    return CanDropKmlItem(m_kml.tree(), m_kml.TreeSelected) ||
           dropsBelow(m_kml.TreeSelected, modifiers);
}

void TWaypointAddArea::SuuntoTreeDragDrop(QObject* source, const QMimeData*,
                                          Qt::KeyboardModifiers modifiers, qsizetype row) {
    if (source != m_kml.view())
        return;
    TWaypointList& list = m_list.waypoints();
    // Copied, because the wait notice lets pending events run: the node tested here stays the one
    // that is added, even if the selection changes meanwhile.
    const TKmlNodeRef node = m_kml.TreeSelected;
    // Tested first, so a folder dropped with the modifier held goes to AddPointsBelow() even if it
    // could be dropped as a plain item. Both calls get row, the waypoint to insert before, or -1
    // for the end.
    if (dropsBelow(node, modifiers))
        AddDone([&] { return AddPointsBelow(list, m_kml.tree(), node, waitNotice(), row); });
    else
        AddDone([&] { return AddDroppedItem(list, m_kml.tree(), node, waitNotice(), row); });
}
