// The window's side of the waypoint list: the add commands of the KML tree's popup menu,
// drops from the KML tree, and the counter with the buttons that depend on it.
#include "app/main_form.h"

#include "app/kml_tree_commands.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

// Needs m_kml to be set already, since its popup menu is used here, and it creates m_listModel,
// which the other list handlers rely on.
void TMainForm::ConnectWaypointList() {
    m_listModel = new TWaypointListModel(m_list, this);
    TSuuntoTreeView* list = m_c.SuuntoTree;
    // Comes before any use of selectionModel(): setting a model gives the view a new selection
    // model, and connections to an earlier one would not follow.
    list->setModel(m_listModel);
    list->dragOver = [this](QObject* source, const QMimeData* data) {
        return SuuntoTreeDragOver(source, data);
    };
    list->dropped = [this](QObject* source, const QMimeData* data) {
        SuuntoTreeDragDrop(source, data);
    };
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // Asks for the whole selection, because the signal's own arguments hold only what was
        // added and removed.
        const QModelIndexList selected = m_c.SuuntoTree->selectionModel()->selectedIndexes();
        SuuntoTreeChange(selected.isEmpty() ? QModelIndex() : selected.first());
    });

    const TKmlTreePopup* popup = m_kml->popup();
    connect(popup->UtilsAddWayBt, &QAction::triggered, this, &TMainForm::UtilsAddWayBtClick);
    connect(popup->UtilsAddAllWayBt, &QAction::triggered, this, &TMainForm::UtilsAddAllWayBtClick);
    connect(popup->UtilsAddAllWayOnFolBt, &QAction::triggered, this,
            &TMainForm::UtilsAddAllWayOnFolBtClick);
    connect(popup->UtilsAddAllWayOnTrkBt, &QAction::triggered, this,
            &TMainForm::UtilsAddAllWayOnTrkBtClick);
    connect(popup->UtilsAddAllWayOnSegBt, &QAction::triggered, this,
            &TMainForm::UtilsAddAllWayOnSegBtClick);

    connect(m_c.ApplyItemBt, &QPushButton::clicked, this, &TMainForm::ApplyItemBtClick);
    connect(m_c.DelItemBt, &QPushButton::clicked, this, &TMainForm::DelItemBtClick);
    connect(m_c.DelAllItemsBt, &QPushButton::clicked, this, &TMainForm::DelAllItemsBtClick);
    connect(m_c.SaveBt, &QPushButton::clicked, this, &TMainForm::SaveSdfFile);
    // The list's Delete key and popup menu do what the two delete buttons do, when they could.
    connect(list, &TSuuntoTreeView::deletePressed, this, [this] {
        // The key can be pressed at any time, so it checks the button's state itself; the menu
        // commands get theirs from the aboutToShow handler below.
        if (m_c.DelItemBt->isEnabled())
            DelItemBtClick();
    });
    connect(list->popup(), &QMenu::aboutToShow, this, [this] {
        m_c.SuuntoTree->DelItemCmd->setEnabled(m_c.DelItemBt->isEnabled());
        m_c.SuuntoTree->DelAllItemsCmd->setEnabled(m_c.DelAllItemsBt->isEnabled());
    });
    connect(list->DelItemCmd, &QAction::triggered, this, &TMainForm::DelItemBtClick);
    connect(list->DelAllItemsCmd, &QAction::triggered, this, &TMainForm::DelAllItemsBtClick);
    // A radio's handler runs whenever it becomes checked, by the user or by the code.
    for (QRadioButton* radio : {m_c.WayRadio, m_c.AlarmRadio}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            // A switch between the two emits toggled twice, off for one and on for the other;
            // taking only the "on" runs the handler once.
            if (on)
                WayTypeRadioClick();
        });
    }
    connect(m_c.RouteRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RouteRadioClick();
    });
    connect(m_c.TrackRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            TrackRadioClick();
    });
}

// The add functions receive this as a callback, so they decide whether the notice is shown. It
// captures the window and must not outlive it.
TWaitNotice TMainForm::waitNotice() {
    return [this] { m_c.WaitPanel->ShowWait(); };
}

// The common end of each add command. Message and growth are handled separately, so an add that
// reports something and still added points gets both the box and the scrolling.
void TMainForm::AddDone(const TAddResult& result, qsizetype countBefore) {
    if (result.message)
        m_prompts.ShowMessageBox(*result.message);
    // Scrolls to the last waypoint only if the list grew: from 10 to 13 waypoints it goes to row
    // 12, and an add without effect leaves the view where it was.
    if (m_list.count() > countBefore)
        m_c.SuuntoTree->scrollTo(m_listModel->waypointIndex(m_list.count() - 1));
    UpdateWaypointCount();
}

void TMainForm::AddWaypoint(const TKmlNodeRef& node) {
    // The count has to be taken before the add, as AddDone can tell growth only by comparing with
    // it.
    const qsizetype before = m_list.count();
    AddDone(AddPointNode(m_list, m_kml->tree(), node), before);
}

void TMainForm::AddFolderWaypoints(const TKmlNodeRef& folderNode) {
    const qsizetype before = m_list.count();
    AddDone(AddFolderPoints(m_list, m_kml->tree(), folderNode, waitNotice()), before);
}

void TMainForm::AddTrkSegAllWays(const TKmlNodeRef& nodeSelected) {
    const qsizetype before = m_list.count();
    AddDone(AddTrackPoints(m_list, m_kml->tree(), nodeSelected, waitNotice()), before);
}

void TMainForm::UtilsAddWayBtClick() {
    AddWaypoint(m_kml->TreeSelected);
}

void TMainForm::UtilsAddAllWayBtClick() {
    // Adds from the folder around the selected node, so its neighbours come too. A node without a
    // parent adds nothing.
    const TKmlNodeRef parent = m_kml->tree().parent(m_kml->TreeSelected);
    if (parent.isValid())
        AddFolderWaypoints(parent);
}

void TMainForm::UtilsAddAllWayOnFolBtClick() {
    AddFolderWaypoints(m_kml->TreeSelected);
}

void TMainForm::UtilsAddAllWayOnTrkBtClick() {
    AddTrkSegAllWays(m_kml->TreeSelected);
}

void TMainForm::UtilsAddAllWayOnSegBtClick() {
    AddFolderWaypoints(m_kml->TreeSelected);
}

bool TMainForm::SuuntoTreeDragOver(QObject* source, const QMimeData*) {
    // The dragged item is not read from the mime data: it is the KML tree's selected node, which
    // is why a drag from any other source is refused.
    return source == m_c.KmlTreeView && CanDropKmlItem(m_kml->tree(), m_kml->TreeSelected);
}

void TMainForm::SuuntoTreeDragDrop(QObject* source, const QMimeData*) {
    // The source is checked again here, because TreeSelected says nothing about a drag that began
    // elsewhere.
    if (source != m_c.KmlTreeView)
        return;
    const qsizetype before = m_list.count();
    AddDone(AddDroppedItem(m_list, m_kml->tree(), m_kml->TreeSelected, waitNotice()), before);
}

// To be called after every change in the number of waypoints, since nothing here listens to the
// list. DelItemBt is left out because it follows the selection, in SuuntoTreeChange.
void TMainForm::UpdateWaypointCount() {
    const qint64 n = m_list.count();
    m_c.CountLabel->setText(QString::number(n));
    m_c.SaveBt->setEnabled(n > 0);
    m_c.DelAllItemsBt->setEnabled(n > 0);
}
