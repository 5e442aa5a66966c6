// The output list and its edit area, the right side of the window: RightPanel with the
// route/track choice and the counter (SelPanel), the list view SuuntoTree over its model, and
// the edit area under it (ItemsPanel: renaming, the waypoint/alarm point type with its radius,
// deleting one or all waypoints).
#pragma once

#include "sdf/sdf_format.h"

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
    // The waypoint whose picture or detail line is selected in the list, -1 for none.
    qsizetype selectedRow() const;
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

Q_SIGNALS:
    void waypointCountChanged(qint64 count);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QWidget* parent);
    void connectControls();
    // F2 goes to NameEdit; Delete and Shift+Delete in the list do what the delete buttons do.
    void connectKeys();
    // The list's selected node, its waypoint's node when a detail line is selected.
    QModelIndex selectedWaypointNode() const;
    void clearListSelection();
    void resetTypeControls();

    TWaypointList& m_list;
    TPrompts& m_prompts;
    TCmtMemo& m_memo;
    TWaitPanel& m_wait;
    TWaypointListModel* m_model;
};
