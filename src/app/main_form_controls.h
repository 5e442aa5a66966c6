// The controls of the main window, with their names, captions, hints, colours, sizes and
// start states. Sizes are pixels at 96 dots per inch (logical pixels here).
#pragma once

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSplitter;
class QToolButton;
class QTreeView;
class QWidget;
class TCmtMemo;
class THelpPanel;
class TKmlTreeView;
class TSuuntoTreeView;
class TWaitPanel;

struct TMainFormControls {
    // Right: the waypoint list and its edit area.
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

    // Left: the KML tree.
    QWidget* BackPanel = nullptr;
    QWidget* TopPanel = nullptr;
    QPushButton* OpenBt = nullptr;
    QPushButton* GeOptionsBt = nullptr;
    QPushButton* SaveBt = nullptr;
    QToolButton* AboutBt = nullptr;
    TKmlTreeView* KmlTreeView = nullptr;
    QSplitter* Splitter1 = nullptr;
    TCmtMemo* CmtMemo = nullptr;
    THelpPanel* HelpPanel = nullptr;
    TWaitPanel* WaitPanel = nullptr;
    QWidget* UtilPanel = nullptr;
    QToolButton* KmlOptionsBt = nullptr;

    QMenu* GeOptionPopup = nullptr;
    QAction* OpenGeBt = nullptr;
    QAction* LoadMyPlacesBt = nullptr;
};

// Makes the controls inside form (which gets its caption, size, place and colours too).
TMainFormControls BuildMainFormControls(QWidget* form);
