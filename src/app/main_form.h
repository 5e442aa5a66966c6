// TMainForm, the program's one window: the KML tree on the left, the waypoint list on the
// right. It builds the controls, routes their events to the small classes that do the work,
// and owns the open flow.
#pragma once

#include "app/main_form_controls.h"
#include "doc/kml_tree.h"
#include "waypoints/waypoint_add.h"
#include "waypoints/waypoint_list.h"

#include <QDateTime>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QAction;
class QMimeData;
class TDesktop;
class TPreviewPanel;
class TKmlTreeCommands;
class TPrompts;
class TWaypointListModel;

class TMainForm : public QWidget {
    Q_OBJECT
public:
    // prompts answers every question the window asks; it must outlive the window.
    explicit TMainForm(TPrompts& prompts, QWidget* parent = nullptr);
    ~TMainForm() override;

    const TMainFormControls& controls() const { return m_c; }
    TKmlTreeCommands& kmlTree() const { return *m_kml; }
    TPrompts& prompts() const { return m_prompts; }

    // The file name the open dialog last returned or a drop last gave it (the save flow
    // proposes its name); empty until then.
    QString openDialogFileName() const { return m_openDialogFileName; }

    bool FInitialized = false;

    // The waypoint list shown by SuuntoTree.
    TWaypointList& waypoints() { return m_list; }
    TWaypointListModel* waypointModel() const { return m_listModel; }
    // Where a track's start time comes from when it is saved (the current local time unless
    // a test sets another clock).
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The desktop the window starts Google Earth through and reads My Places from (the
    // user's own unless a test gives another).
    void setDesktop(std::unique_ptr<TDesktop> desktop);
    TDesktop& desktop() const { return *m_desktop; }

    // OpenKmlFile: with an empty path the user is asked for one.
    void OpenKmlFile(const QString& path = QString());
    void LoadBtClick();
    // Files dropped on the KML tree from the desktop: the first one is opened.
    void KmlTreeWndProc(const QStringList& paths);
    void FormShow();
    void FormClose();
    // F1 shows HelpPanel wherever the focus is; returns whether the key was taken.
    bool FormKeyDown(int key);
    void HelpClick();
    // A press on the waypoint list (which clears its own selection beside its nodes): the
    // information strip goes back to its placeholder.
    void SuuntoTreeMouseDown();
    // Runs whenever the event loop is about to wait: the long operation is over.
    void AppIdle();

    // Adding to the waypoint list (the KML tree's popup commands and drops).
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
    void UpdateWaypointCount();

    // The edit area under the list.
    void SuuntoTreeChange(const QModelIndex& node);
    void ApplyItemBtClick();
    void DelItemBtClick();
    void DelAllItemsBtClick();
    void EditKeyDown();
    void WayTypeRadioClick();
    void RouteRadioClick();
    void TrackRadioClick();

    // "Save SUUNTO".
    void SaveSdfFile();

    // The "+" menu and the About box.
    void OpenGeBtClick();
    void LoadMyPlacesBtClick();
    void AboutBtClick();

    // The preview panel beside the list and the "+" menu's "Show preview" that toggles it.
    TPreviewPanel* previewPanel() const { return m_preview; }
    QAction* previewBt() const { return m_previewBt; }
    void PreviewBtClick(bool shown);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void ConnectWaypointList();
    void ConnectDesktop();
    void ConnectPreview();
    // Shows an add operation's message and scrolls its last new waypoint into view.
    void AddDone(const TAddResult& result, qsizetype countBefore);
    TWaitNotice waitNotice();
    // The list's selected node, its waypoint's node when a detail line is selected.
    QModelIndex selectedWaypointNode() const;
    void clearListSelection();
    void resetTypeControls();

    TPrompts& m_prompts;
    TMainFormControls m_c;
    TKmlTreeCommands* m_kml = nullptr;
    QString m_openDialogFileName;
    TWaypointList m_list;
    TWaypointListModel* m_listModel = nullptr;
    std::function<QDateTime()> m_clock;
    std::unique_ptr<TDesktop> m_desktop;
    TPreviewPanel* m_preview = nullptr;
    QAction* m_previewBt = nullptr;
    int m_previewGrowth = 0; // pixels the window grew when the panel was shown
};
