// KmlTreePopup, the KML tree's context menu, and which of its commands fit a node.
#pragma once

#include "doc/kml_tree.h"

#include <QMenu>

class TKmlTreePopup : public QMenu {
    Q_OBJECT
public:
    explicit TKmlTreePopup(QWidget* parent = nullptr);

    QAction* UtilsExpand;
    QAction* UtilsContract;
    QAction* UtilsCount;
    QAction* N1;
    QAction* UtilsAddWayBt;
    QAction* UtilsAddAllWayBt;
    QAction* UtilsAddAllWayOnFolBt;
    QAction* UtilsAddAllWayOnTrkBt;
    QAction* UtilsAddAllWayOnSegBt;
    // "Add all Waypoints below this node", on a document or a folder.
    QAction* UtilsAddAllWayBelowBt;

    // KmlTreePopupPopup: shows the commands that fit `selected` in `tree` (the separator
    // always shows; the tree's right-click opens no menu at all while the tree is empty).
    void ShowCommandsFor(const TKmlTree& tree, const TKmlNodeRef& selected);
};
