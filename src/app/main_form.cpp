#include "app/main_form.h"

#include "app/anchors.h"
#include "app/cmt_memo.h"
#include "app/desktop_area.h"
#include "app/form_controls.h"
#include "app/help_panel.h"
#include "app/item_images.h"
#include "app/kml_tree_commands.h"
#include "app/kml_tree_view.h"
#include "app/list_recovery.h"
#include "app/list_undo.h"
#include "app/preview_area.h"
#include "app/prompts.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_add_area.h"
#include "app/waypoint_list_area.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

TMainForm::TMainForm(TPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_prompts(prompts), m_client(this) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Trailbeam"));
    setWindowIcon(ButtonPicture(TButtonPicture::Program));
    setMinimumSize(642, 416);
    resize(642, 416);
    move(195, 119);
    setAutoFillBackground(true);
    SetColour(this, QPalette::Window, kFormColour);
    // The layout is in fixed pixels: the desktop's font family at the size the layout was
    // made for.
    QFont font = QApplication::font();
    font.setPixelSize(11);
    setFont(font);
    MakeRow(this)->addWidget(&m_client);

    TKmlTreeParts parts;
    QWidget* backPanel = buildBackPanel(parts);
    m_kml = new TKmlTreeCommands(parts, m_prompts, &m_client);
    m_list = new TWaypointListArea(m_waypoints, m_prompts, *parts.memo, *m_waitPanel, &m_client);
    // SaveBt before AboutBt: where a narrow top panel brings the two together, AboutBt lies
    // above it.
    m_saving = new TSaveArea(
        *m_list, m_prompts, *m_waitPanel, [this] { return m_openDialogFileName; }, m_topPanel);
    m_desktop = new TDesktopArea(m_prompts, m_topPanel);
    m_adding = new TWaypointAddArea(*m_list, *m_kml, m_prompts, *m_waitPanel, &m_client);
    QHBoxLayout* row = MakeRow(&m_client);
    row->addWidget(backPanel, 1);
    row->addWidget(m_list->RightPanel);
    m_preview = new TPreviewArea(*m_list, m_desktop->GeOptionPopup, row, backPanel);
    m_list->setPreview(m_preview);
    m_recovery = new TListRecovery(*m_list, m_prompts, *m_waitPanel, RecoveryFolder(), &m_client);
    setDesignedTabOrder(parts.optionsButton);
    FormCreate();
}

// Every area is a child of the client area, which goes before the list they show.
TMainForm::~TMainForm() = default;

QWidget* TMainForm::buildBackPanel(TKmlTreeParts& parts) {
    QWidget* back = MakePanel(&m_client, "BackPanel", kFormColour);
    QVBoxLayout* column = MakeColumn(back);

    m_topPanel = MakePanel(back, "TopPanel", kFormColour);
    m_topPanel->setFixedHeight(40);
    m_openBt =
        Placed(new QPushButton(tr("&Open KMZ/KML"), m_topPanel), "OpenBt", QRect(10, 8, 110, 25));
    SetHint(m_openBt, tr("Select and open KMZ or KML files..."));

    auto* splitter = Named(new QSplitter(Qt::Vertical, back), "Splitter1");
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);
    auto* view = new TKmlTreeView(splitter);
    auto* memo = new TCmtMemo(splitter);
    splitter->addWidget(view);
    splitter->addWidget(memo);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    const int memoHeight = memo->minimumHeight();
    splitter->setSizes({416 - 40 - 3 - memoHeight, memoHeight});

    column->addWidget(m_topPanel);
    column->addWidget(splitter, 1);

    // The panels over the tree are placed by hand, above it.
    auto* anchors = new TAnchors(back, QSize(292, 416));
    m_helpPanel = new THelpPanel(back);
    anchors->keepRelative(m_helpPanel, QRect(31, 143, 230, 130));
    m_waitPanel = new TWaitPanel(back);
    anchors->keepRelative(m_waitPanel, QRect(96, 195, 100, 25));
    QWidget* utilPanel = MakePanel(back, "UtilPanel", kFormColour);
    anchors->keepTopRight(utilPanel, QRect(240, 46, 30, 30));
    auto* options = Placed(new QToolButton(utilPanel), "KmlOptionsBt", QRect(4, 4, 23, 23));
    options->setIcon(ButtonPicture(TButtonPicture::KmlOptions));
    options->setAutoRaise(true);
    options->setCursor(Qt::PointingHandCursor);
    SetHint(options, tr("Select your Google Earth item and click here to display the "
                        "option menu..."));
    utilPanel->hide();
    m_helpPanel->raise();
    m_waitPanel->raise();
    parts = {.view = view,
             .memo = memo,
             .wait = m_waitPanel,
             .utilPanel = utilPanel,
             .optionsButton = options};
    return back;
}

// The Tab key goes through the controls in the order of the window's design, whichever area
// made them: the left side (the top panel's buttons, the tree, the strip, the tree's options
// button), then the right side from top to bottom.
void TMainForm::setDesignedTabOrder(QWidget* kmlOptionsBt) {
    const TWaypointListArea& l = *m_list;
    const QList<QWidget*> order{m_openBt,         m_desktop->GeOptionsBt,
                                m_saving->SaveBt, m_desktop->AboutBt,
                                m_kml->view(),    m_kml->memo(),
                                kmlOptionsBt,     l.RouteRadio,
                                l.TrackRadio,     m_preview->PreviewCheck,
                                l.SuuntoTree,     l.NameEdit,
                                l.WayRadio,       l.AlarmRadio,
                                l.RadiusEdit,     l.ApplyItemBt,
                                l.DelItemBt,      l.DelAllItemsBt};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void TMainForm::FormCreate() {
    QPalette tips = QToolTip::palette();
    tips.setColor(QPalette::ToolTipBase, QColor(237, 238, 241));
    tips.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(tips);

    connect(m_openBt, &QPushButton::clicked, this, &TMainForm::LoadBtClick);
    // Ctrl+O wherever the focus is, as the button would take it (not while an open runs).
    auto* openKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
    openKey->setObjectName(QStringLiteral("OpenKey"));
    connect(openKey, &QShortcut::activated, m_openBt, &QPushButton::click);
    connect(m_helpPanel, &THelpPanel::clicked, this, &TMainForm::HelpClick);
    connect(m_kml->view(), &TKmlTreeView::filesDropped, this, &TMainForm::KmlTreeWndProc);
    connect(m_desktop, &TDesktopArea::openRequested, this,
            [this](const QString& path) { OpenKmlFile(path); });
    // Saved, the list needs no recovery file, and its history knows the state saved.
    connect(m_saving, &TSaveArea::listSaved, this, [this] {
        m_recovery->saved();
        m_list->undo().setClean();
    });
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TMainForm::AppIdle);
    // F1 wherever the focus is: the window sees the keys of its controls before they do.
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isWindow() && w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
    }
    FInitialized = false;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event)->key()))
        return true;
    return QWidget::eventFilter(watched, event);
}

// A key no control took, or pressed while the window itself has the focus.
void TMainForm::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event->key()))
        QWidget::keyPressEvent(event);
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TMainForm::FormShow() {
    if (FInitialized)
        return;
    FInitialized = true;
    m_kml->TreeSelected = {};
    m_kml->memo()->ShowPlaceholder();
    // Once the window is on the screen and its events run, for the questions to come over it.
    QMetaObject::invokeMethod(m_recovery, &TListRecovery::offer, Qt::QueuedConnection);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    FormClose();
    event->accept();
}

void TMainForm::FormClose() {
    // Hidden first: the user sees no notice while a large tree is released, nor waits for
    // the recovery file.
    hide();
    m_recovery->close();
    m_kml->FreeKmlItems();
    m_list->undo().clear();
    m_waypoints.clear();
}

bool TMainForm::FormKeyDown(int key) {
    if (key != Qt::Key_F1)
        return false;
    if (m_helpPanel->isHidden()) {
        m_helpPanel->show();
        m_helpPanel->raise();
    }
    return true;
}

void TMainForm::HelpClick() {
    m_helpPanel->hide();
}

void TMainForm::AppIdle() {
    if (m_waitPanel->isVisible())
        m_waitPanel->hide();
}

void TMainForm::showFileInTitle(const QString& path) {
    // The program's name stays last, where the task bar and the window list look for it.
    setWindowTitle(path.isEmpty() ? QStringLiteral("Trailbeam")
                                  : tr("%1 — Trailbeam").arg(QFileInfo(path).fileName()));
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
    m_helpPanel->hide();
    QCoreApplication::processEvents();

    QString path = givenPath;
    if (path.isEmpty()) {
        path = m_prompts.AskOpenPath(m_openDialogFileName);
        if (path.isEmpty())
            return;
        m_openDialogFileName = path;
    }

    TOpenOutcome outcome;
    {
        m_openBt->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restore {
            QPushButton* button;
            ~Restore() {
                QApplication::restoreOverrideCursor();
                button->setEnabled(true);
            }
        } restore{m_openBt};
        outcome = m_kml->LoadFile(path);
    }
    showFileInTitle(outcome.built() && !m_kml->tree().isEmpty() ? path : QString());
    for (const TMessage& m : outcome.messages)
        m_prompts.ShowMessageBox(m);
}
