/*
 * Builds the context menu once with all its commands, then narrows them to those that fit a node.
 * TKmlTreeCommands connects to the public actions and calls ShowCommandsFor() whenever the menu is
 * about to show. Without that call a new menu would offer every command, and a used one would
 * still show the choice made for the previous node.
 */
#include "app/kml_tree_popup.h"

#include "app/item_images.h"

namespace {

QAction* addCommand(QMenu* menu, const char* name, const QString& caption, int picture) {
    QAction* action = menu->addAction(PopupImage(picture), caption);
    action->setObjectName(QLatin1String(name));
    // Set on the action itself, which overrides an application or platform default that hides
    // icons in menus.
    action->setIconVisibleInMenu(true);
    return action;
}

} // namespace

TKmlTreePopup::TKmlTreePopup(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("KmlTreePopup"));
    // The separator shows with whatever commands there are (an empty tree opens no menu).
    setSeparatorsCollapsible(false);
    UtilsExpand = addCommand(this, "UtilsExpand", tr("Expand items"), 0);
    UtilsContract = addCommand(this, "UtilsContract", tr("Contract items"), 1);
    UtilsCount = addCommand(this, "UtilsCount", tr("Count waypoints"), 2);
    N1 = addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    UtilsAddWayBt = addCommand(this, "UtilsAddWayBt", tr("Add this Waypoint"), 3);
    UtilsAddAllWayBt = addCommand(this, "UtilsAddAllWayBt", tr("Add all Waypoints"), 3);
    UtilsAddAllWayOnFolBt =
        addCommand(this, "UtilsAddAllWayOnFolBt", tr("Add all Waypoints on this Folder"), 3);
    UtilsAddAllWayOnTrkBt =
        addCommand(this, "UtilsAddAllWayOnTrkBt", tr("Add all Waypoints on this Track"), 3);
    UtilsAddAllWayOnSegBt =
        addCommand(this, "UtilsAddAllWayOnSegBt", tr("Add all Waypoints on this Segment"), 3);
    UtilsAddAllWayBelowBt =
        addCommand(this, "UtilsAddAllWayBelowBt", tr("Add all Waypoints below this node"), 3);
}

void TKmlTreePopup::ShowCommandsFor(const TKmlTree& tree, const TKmlNodeRef& selected) {
    // Everything is hidden first, so each early return below leaves a complete state and nothing
    // remains from the last node. N1 is not in the list and keeps its visibility.
    for (QAction* a : {UtilsExpand, UtilsContract, UtilsCount, UtilsAddWayBt, UtilsAddAllWayBt,
                       UtilsAddAllWayOnFolBt, UtilsAddAllWayOnTrkBt, UtilsAddAllWayOnSegBt,
                       UtilsAddAllWayBelowBt})
        a->setVisible(false);
    if (tree.isEmpty())
        return;
    UtilsExpand->setVisible(true);
    UtilsContract->setVisible(true);
    UtilsCount->setVisible(true);
    // With no selection, or on a node without an item, only the three commands that also work on
    // the whole tree remain.
    if (!selected.isValid() || !tree.hasItem(selected))
        return;
    // Adds to those three: a folder ends with five commands, a KndRouteSegments node with four,
    // and a kind not listed here with three.
    switch (tree.kind(selected)) {
    case TKind::KndDocument:
        UtilsAddAllWayBelowBt->setVisible(true);
        break;
    case TKind::KndFolder:
        UtilsAddAllWayOnFolBt->setVisible(true);
        UtilsAddAllWayBelowBt->setVisible(true);
        break;
    case TKind::KndPoint:
    case TKind::KndRtePoint:
        UtilsAddWayBt->setVisible(true);
        UtilsAddAllWayBt->setVisible(true);
        break;
    case TKind::KndRouteSegments:
        UtilsAddAllWayOnTrkBt->setVisible(true);
        break;
    case TKind::KndRoutePoints:
        UtilsAddAllWayOnSegBt->setVisible(true);
        break;
    default:
        break;
    }
}
