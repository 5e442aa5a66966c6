/*
 * Sets up the window, routes its input and runs the open flow. The constructor fills the control
 * pointers first, because FormCreate hands them to the tree commands object and connects their
 * signals. An event filter on the whole application passes presses and keys to small handlers
 * before the widgets get them. The open button and a file drop both end in OpenKmlFile, which
 * settles on a path, loads it and then shows the messages. The last path chosen or dropped is
 * offered to the next open dialog.
 */
#include "app/main_form.h"

#include "app/cmt_memo.h"
#include "app/help_panel.h"
#include "app/kml_tree_commands.h"
#include "app/kml_tree_view.h"
#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_model.h"
#include "desktop/desktop.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

TMainForm::TMainForm(TPrompts& prompts, QWidget* parent) : QWidget(parent), m_prompts(prompts) {
    m_c = BuildMainFormControls(this);
    FormCreate();
}

TMainForm::~TMainForm() {
    // Before the controls go: it detaches its model from the KML tree view.
    delete m_kml;
    // Before the list it observes goes (the window's children outlive its members).
    m_c.SuuntoTree->setModel(nullptr);
    delete m_listModel;
}

void TMainForm::FormCreate() {
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(237, 238, 241));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    TKmlTreeParts parts;
    parts.view = m_c.KmlTreeView;
    parts.memo = m_c.CmtMemo;
    parts.wait = m_c.WaitPanel;
    parts.utilPanel = m_c.UtilPanel;
    parts.optionsButton = m_c.KmlOptionsBt;
    m_kml = new TKmlTreeCommands(parts, m_prompts, this);
    ConnectWaypointList();
    ConnectDesktop();
    ConnectPreview();

    connect(m_c.OpenBt, &QPushButton::clicked, this, &TMainForm::LoadBtClick);
    connect(m_c.HelpPanel, &THelpPanel::clicked, this, &TMainForm::HelpClick);
    connect(m_c.KmlTreeView, &TKmlTreeView::filesDropped, this, &TMainForm::KmlTreeWndProc);
    // The dispatcher exists only once there is an application object, so the window has to be
    // created after it.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TMainForm::AppIdle);
    // The window sees key presses before its controls do.
    qApp->installEventFilter(this);
    FInitialized = false;
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

// A show event comes again after a hide, so FInitialized lets only the first one reset the
// selected node and the memo.
void TMainForm::FormShow() {
    if (FInitialized)
        return;
    FInitialized = true;
    m_kml->TreeSelected = {};
    m_c.CmtMemo->ShowPlaceholder();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TMainForm::FormClose() {
    // Hidden first: the user sees no notice while a large tree is released.
    hide();
    m_kml->FreeKmlItems();
    m_list.clear();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == m_c.SuuntoTree->viewport())
        SuuntoTreeMouseDown();
    // Every key, F1 too (which also shows the help).
    if (event->type() == QEvent::KeyPress && (watched == m_c.NameEdit || watched == m_c.RadiusEdit))
        EditKeyDown();
    // The filter sits on qApp, so keys for other windows pass through here too: the window() test
    // leaves a dialog's F1 alone, and isWidgetType() makes the cast valid. Returning true keeps
    // the key from the control.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this)
        return FormKeyDown(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

bool TMainForm::FormKeyDown(int key) {
    if (key != Qt::Key_F1)
        return false;
    if (m_c.HelpPanel->isHidden()) {
        m_c.HelpPanel->show();
        m_c.HelpPanel->raise();
    }
    return true;
}

void TMainForm::HelpClick() {
    m_c.HelpPanel->hide();
}

void TMainForm::SuuntoTreeMouseDown() {
    if (m_c.CmtMemo->tag() == 1)
        m_c.CmtMemo->ShowPlaceholder();
}

void TMainForm::AppIdle() {
    if (m_c.WaitPanel->isVisible())
        m_c.WaitPanel->hide();
}

void TMainForm::LoadBtClick() {
    OpenKmlFile();
}

void TMainForm::KmlTreeWndProc(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    // The whole path: a path cut to a fixed length would open some other file, or none.
    m_openDialogFileName = paths.first();
    OpenKmlFile(paths.first());
}

void TMainForm::OpenKmlFile(const QString& givenPath) {
    if (!isActiveWindow()) {
        raise();
        activateWindow();
    }
    m_c.HelpPanel->hide();
    QCoreApplication::processEvents();

    QString path = givenPath;
    // Only a call without a path asks. An empty answer ends the call with the remembered name and
    // the tree unchanged.
    if (path.isEmpty()) {
        path = m_prompts.AskOpenPath(m_openDialogFileName);
        if (path.isEmpty())
            return;
        m_openDialogFileName = path;
    }

    // Declared outside the block so that the cursor and the button are back to normal before a
    // message box opens.
    TOpenOutcome outcome;
    {
        m_c.OpenBt->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor undoes both changes even if LoadFile throws. Override cursors are
        // stacked, so each one set needs one restore.
        struct Restore {
            QPushButton* button;
            ~Restore() {
                QApplication::restoreOverrideCursor();
                button->setEnabled(true);
            }
        } restore{m_c.OpenBt};
        outcome = m_kml->LoadFile(path);
    }
    for (const TMessage& m : outcome.messages)
        m_prompts.ShowMessageBox(m);
}
