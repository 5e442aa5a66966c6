// TMainForm, the program's one window: the KML tree on the left, the waypoint list on the
// right. It builds the window's areas, each a class with its controls and its handlers (the
// KML tree, the output list with its edit area, adding, saving, the desktop commands, the
// preview), and keeps what none of them owns: the open flow, the help panel with its F1 key,
// the wait notice, the recovery file of the list and the window's own start and close.
#pragma once

#include "waypoints/waypoint_list.h"

#include <QString>
#include <QWidget>

class QBoxLayout;
class QPushButton;
class TDesktopArea;
class THelpPanel;
class TKmlTreeCommands;
struct TKmlTreeParts;
class TListRecovery;
class TPreviewArea;
class TPrompts;
class TSaveArea;
class TWaitPanel;
class TWaypointAddArea;
class TWaypointListArea;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    // prompts answers every question the window asks; it must outlive the window. The list's
    // recovery files live in the user's state folder (RecoveryFolder()).
    explicit TMainForm(TPrompts& prompts, QWidget* parent = nullptr);
    ~TMainForm() override;

    TPrompts& prompts() const { return m_prompts; }
    TKmlTreeCommands& kmlTree() const { return *m_kml; }
    TWaypointListArea& waypointList() const { return *m_list; }
    TWaypointAddArea& adding() const { return *m_adding; }
    TSaveArea& saving() const { return *m_saving; }
    TDesktopArea& desktopCommands() const { return *m_desktop; }
    TPreviewArea& preview() const { return *m_preview; }
    TListRecovery& recovery() const { return *m_recovery; }

    // The file name the open dialog last returned or a drop last gave it (the save flow
    // proposes its name); empty until then.
    QString openDialogFileName() const { return m_openDialogFileName; }

    bool FInitialized = false;

    // OpenKmlFile: with an empty path the user is asked for one. Once the tree shows the
    // file, the window's title names it: "ridge.kmz — Trailbeam"; an open that shows nothing
    // gives the title back to the program alone.
    void OpenKmlFile(const QString& path = QString());
    void LoadBtClick();
    // Files dropped on the KML tree from the desktop: the first one is opened.
    void KmlTreeWndProc(const QStringList& paths);
    void FormShow();
    void FormClose();
    // F1 shows HelpPanel wherever the focus is; returns whether the key was taken.
    bool FormKeyDown(int key);
    void HelpClick();
    // Runs whenever the event loop is about to wait: the long operation is over.
    void AppIdle();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // On every control that takes the focus: F1 is the window's.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // The left side: the top panel with OpenBt, the KML tree over the information strip, and
    // the panels over the tree (the help, the wait notice, the tree's options button).
    QWidget* buildBackPanel(TKmlTreeParts& parts);
    void setDesignedTabOrder(QWidget* kmlOptionsBt);
    // The window's title for the file the tree shows (none: empty path).
    void showFileInTitle(const QString& path);

    TPrompts& m_prompts;
    // The user's document. Every area shows or changes it, so it is declared before the
    // client area, which holds them all: the areas and their controls go first.
    TWaypointList m_waypoints;
    QWidget m_client;
    QString m_openDialogFileName;

    QWidget* m_topPanel = nullptr;
    QPushButton* m_openBt = nullptr;
    THelpPanel* m_helpPanel = nullptr;
    TWaitPanel* m_waitPanel = nullptr;
    TKmlTreeCommands* m_kml = nullptr;
    TWaypointListArea* m_list = nullptr;
    TWaypointAddArea* m_adding = nullptr;
    TSaveArea* m_saving = nullptr;
    TDesktopArea* m_desktop = nullptr;
    TPreviewArea* m_preview = nullptr;
    TListRecovery* m_recovery = nullptr;
};
