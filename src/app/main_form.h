// TMainForm, the program's one window: the KML tree on the left, the waypoint list on the
// right. It builds the controls, routes their events to the small classes that do the work,
// and owns the open flow.
#pragma once

#include "main_form_controls.h"

#include <QString>
#include <QWidget>

class TKmlTreeCommands;
class TPrompts;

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
    // A press on the waypoint list: beside its nodes it clears the list's selection; in
    // every case the information strip goes back to its placeholder.
    void SuuntoTreeMouseDown(const QPoint& pos);
    // Runs whenever the event loop is about to wait: the long operation is over.
    void AppIdle();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();

    TPrompts& m_prompts;
    TMainFormControls m_c;
    TKmlTreeCommands* m_kml = nullptr;
    QString m_openDialogFileName;
};
