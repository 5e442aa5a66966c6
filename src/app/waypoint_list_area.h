// The output list and its edit area, the right side of the window: RightPanel with the
// route/track choice and the counter (SelPanel), the list view SuuntoTree over its model, and
// the edit area under it (ItemsPanel: renaming, the waypoint/alarm point type with its radius,
// deleting one, several or all waypoints). The list's commands (the popup menu, the keys and
// the drags within it: moving, reversing, splitting, thinning, elevations from terrain) and
// its undo history are here too: every change of the list is one step of the history
// (undo()).
#pragma once

#include "sdf/sdf_format.h"
#include "waypoints/list_operations.h"

#include <QModelIndex>
#include <QObject>
#include <QRect>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class TCmtMemo;
class QAction;
class TListUndo;
class TPreviewArea;
class TPrompts;
class TSuuntoTreeView;
class TWaitPanel;
class TWaypointList;
class TWaypointListModel;

class TWaypointListArea : public QObject {
    Q_OBJECT
public:
    // Builds RightPanel into parent. list must outlive the area; memo is the KML tree's
    // information strip, which a press in the list puts back to its placeholder; wait is the
    // window's notice for deleting a long list.
    TWaypointListArea(TWaypointList& list, TPrompts& prompts, TCmtMemo& memo, TWaitPanel& wait,
                      QWidget* parent);

    TWaypointList& waypoints() const { return m_list; }
    TWaypointListModel* model() const { return m_model; }
    // Route mode is RouteRadio checked, track mode TrackRadio.
    TSdfMode mode() const;
    // The waypoint whose picture or detail line is selected in the list (the current one of
    // several), -1 for none.
    qsizetype selectedRow() const;
    // Every selected waypoint's row (a selected detail line counts as its waypoint), ascending.
    TRowSet selectedRows() const;
    // "Here" for the split commands: the current waypoint when it is selected, else -1.
    qsizetype currentRow() const;
    TListUndo& undo() const { return *m_undo; }
    // The window's preview, where "Thin..." draws the line that would remain (none: the
    // dialog draws nowhere).
    void setPreview(TPreviewArea* preview) { m_preview = preview; }
    // Selects the waypoint at row as a click on it does, and scrolls it into view.
    void selectWaypoint(qsizetype row);
    // The room SelPanel leaves beside the route/track choice for the preview's check box.
    static QRect previewCheckPlace() { return QRect(150, 12, 116, 17); }

    QWidget* RightPanel = nullptr;
    QWidget* SelPanel = nullptr;
    QRadioButton* RouteRadio = nullptr;
    QRadioButton* TrackRadio = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* CountLabel = nullptr;
    TSuuntoTreeView* SuuntoTree = nullptr;
    QWidget* ItemsPanel = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* NameEdit = nullptr;
    QRadioButton* WayRadio = nullptr;
    QRadioButton* AlarmRadio = nullptr;
    QLineEdit* RadiusEdit = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* ApplyItemBt = nullptr;
    QPushButton* DelItemBt = nullptr;
    QPushButton* DelAllItemsBt = nullptr;
    // The popup's route operations, before its deletes (waypoint_list_route.cpp).
    QAction* ThinCmd = nullptr;
    QAction* TerrainCmd = nullptr;

    // CountLabel (in the locale's digit grouping) and DelAllItemsBt after the list changed
    // size (waypointCountChanged tells the rest of the window).
    void UpdateWaypointCount();
    // A press on the list (which clears its own selection beside its nodes): the information
    // strip goes back to its placeholder.
    void SuuntoTreeMouseDown();
    void SuuntoTreeChange(const QModelIndex& node);
    // A radius that is not one (TypedAlarmRadius) is refused with a message, and nothing of the
    // edits is applied: the name and the type wait with it, for the radius to be mended.
    void ApplyItemBtClick();
    void DelItemBtClick();
    void DelAllItemsBtClick();
    void EditKeyDown();
    void WayTypeRadioClick();
    void RouteRadioClick();
    void TrackRadioClick();

    // The list's commands (waypoint_list_commands.cpp).
    void MoveUpCmdClick();
    void MoveDownCmdClick();
    void ReverseCmdClick();
    void KeepUpToCmdClick();
    void KeepFromCmdClick();
    // "Thin..." and "Elevations from terrain...": on the selection when it holds several
    // waypoints (RouteOperationRows), else on the whole list; each change one step.
    void ThinCmdClick();
    void TerrainCmdClick();
    // The selected waypoints dragged before the waypoint at row (-1: to the end).
    void SuuntoTreeRowsDrop(qsizetype row);
    // A change of the list the window made, as a step of the history named text.
    void pushStep(TListEditPtr edit, const QString& text);

Q_SIGNALS:
    void waypointCountChanged(qint64 count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QWidget* parent);
    void connectControls();
    // F2 goes to NameEdit; Delete and Shift+Delete in the list do what the delete buttons do.
    void connectKeys();
    void connectCommands();
    void addRouteCommands();
    // The popup's commands enabled for the selection.
    void enableCommands();
    // The edit area for the selection: one waypoint's, or none (several, or none selected).
    void showSelection();
    // The list's selected node: the current one when it is selected, else the first.
    QModelIndex selectedNode() const;
    // The list's selected node, its waypoint's node when a detail line is selected.
    QModelIndex selectedWaypointNode() const;
    // Selects the waypoint at row (or the last one when row is past the end) after a delete.
    void selectAfterDelete(qsizetype row);
    void clearListSelection();
    void resetTypeControls();

    TWaypointList& m_list;
    TPrompts& m_prompts;
    TCmtMemo& m_memo;
    TWaitPanel& m_wait;
    TWaypointListModel* m_model;
    TListUndo* m_undo;
    TPreviewArea* m_preview = nullptr;
};
