#include "app/waypoint_list_area.h"

#include "app/cmt_memo.h"
#include "app/form_controls.h"
#include "app/list_undo.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_model.h"
#include "waypoints/waypoint_list.h"

#include <QEvent>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

TWaypointListArea::TWaypointListArea(TWaypointList& list, TPrompts& prompts, TCmtMemo& memo,
                                     TWaitPanel& wait, QWidget* parent)
    : QObject(parent), m_list(list), m_prompts(prompts), m_memo(memo), m_wait(wait) {
    build(parent);
    m_model = new TWaypointListModel(m_list, this);
    SuuntoTree->setModel(m_model);
    m_undo = new TListUndo(m_list, SuuntoTree->UndoCmd, SuuntoTree->RedoCmd, RightPanel, this);
    connectControls();
    connectCommands();
    addRouteCommands();
}

void TWaypointListArea::build(QWidget* parent) {
    RightPanel = MakePanel(parent, "RightPanel", kFormColour);
    RightPanel->setFixedWidth(350);
    QVBoxLayout* column = MakeColumn(RightPanel);

    SelPanel = MakePanel(RightPanel, "SelPanel", kFormColour);
    SelPanel->setFixedHeight(40);
    // The two modes one above the other: the preview's check box (TPreviewArea) takes the
    // room beside them.
    RouteRadio = Placed(new QRadioButton(tr("Save as &Route"), SelPanel), "RouteRadio",
                        QRect(12, 3, 113, 17));
    RouteRadio->setChecked(true);
    TrackRadio = Placed(new QRadioButton(tr("Save as &Track"), SelPanel), "TrackRadio",
                        QRect(12, 20, 113, 17));
    Bevel1 = Placed(new QFrame(SelPanel), "Bevel1", QRect(270, 4, 2, 32));
    Bevel1->setFrameStyle(QFrame::VLine | QFrame::Raised);
    Label3 = MakeLabel(SelPanel, "Label3", tr("Waypoints"), QRect(276, 6, 70, 15), Qt::AlignCenter);
    CountLabel = MakeLabel(SelPanel, "CountLabel", QStringLiteral("0"), QRect(276, 25, 70, 15),
                           Qt::AlignCenter);
    SetColour(Label3, QPalette::WindowText, kGreyText);
    SetColour(CountLabel, QPalette::WindowText, kGreyText);

    SuuntoTree = new TSuuntoTreeView(RightPanel);
    SetColour(SuuntoTree, QPalette::Base, kFieldColour);

    ItemsPanel = MakePanel(RightPanel, "ItemsPanel", kFormColour);
    ItemsPanel->setFixedHeight(100);
    QWidget* items = ItemsPanel;
    Label1 = MakeLabel(items, "Label1", tr("&Name"), QRect(0, 12, 60, 15),
                       Qt::AlignRight | Qt::AlignVCenter);
    NameEdit = Placed(new QLineEdit(items), "NameEdit", QRect(66, 9, 254, 21));
    Label1->setBuddy(NameEdit);
    WayRadio = Placed(new QRadioButton(tr("&Waypoint"), items), "WayRadio", QRect(79, 39, 70, 17));
    AlarmRadio =
        Placed(new QRadioButton(tr("Alarm &point"), items), "AlarmRadio", QRect(174, 39, 80, 17));
    RadiusEdit = Placed(new QLineEdit(items), "RadiusEdit", QRect(260, 36, 60, 21));
    Label2 = MakeLabel(items, "Label2", QStringLiteral("[m]"), QRect(326, 40, 20, 15));
    ApplyItemBt =
        Placed(new QPushButton(tr("&Apply changes"), items), "ApplyItemBt", QRect(7, 70, 110, 25));
    DelItemBt = Placed(new QPushButton(tr("&Delete this item"), items), "DelItemBt",
                       QRect(120, 70, 110, 25));
    DelAllItemsBt = Placed(new QPushButton(tr("Delete a&ll items"), items), "DelAllItemsBt",
                           QRect(233, 70, 110, 25));
    FitWidth(RouteRadio, previewCheckPlace().left() - kCaptionGap - RouteRadio->x());
    FitWidth(TrackRadio, previewCheckPlace().left() - kCaptionGap - TrackRadio->x());
    FitWidth(WayRadio, AlarmRadio->x() - kCaptionGap - WayRadio->x());
    // "Alarm point" ends a gap before the radius field that belongs to it; a caption wider than
    // the designed box starts further left, into the room after "Waypoint".
    FitLeftOf(AlarmRadio, RadiusEdit->x() - kCaptionGap,
              WayRadio->geometry().right() + 1 + kCaptionGap);
    // Disabled fields keep the style's own background, so that they look disabled.
    for (QLineEdit* e : {NameEdit, RadiusEdit}) {
        QPalette pal = e->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            pal.setColor(group, QPalette::Base, kFieldColour);
        e->setPalette(pal);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{NameEdit, WayRadio, AlarmRadio, RadiusEdit,
                                                      ApplyItemBt, DelItemBt, DelAllItemsBt})
        w->setEnabled(false);

    column->addWidget(SelPanel);
    column->addWidget(SuuntoTree, 1);
    column->addWidget(ItemsPanel);
}

void TWaypointListArea::connectControls() {
    connect(SuuntoTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TWaypointListArea::showSelection);
    // The counter and what depends on it follow every change of the list's length, an undo's
    // too.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, signal, this, [this](const QModelIndex& parent) {
            if (!parent.isValid())
                UpdateWaypointCount();
        });
    connect(m_model, &QAbstractItemModel::modelReset, this,
            &TWaypointListArea::UpdateWaypointCount);
    connect(ApplyItemBt, &QPushButton::clicked, this, &TWaypointListArea::ApplyItemBtClick);
    connect(DelItemBt, &QPushButton::clicked, this, &TWaypointListArea::DelItemBtClick);
    connect(DelAllItemsBt, &QPushButton::clicked, this, &TWaypointListArea::DelAllItemsBtClick);
    connect(SuuntoTree->popup(), &QMenu::aboutToShow, this, &TWaypointListArea::enableCommands);
    connect(SuuntoTree->DelItemCmd, &QAction::triggered, this, &TWaypointListArea::DelItemBtClick);
    connect(SuuntoTree->DelAllItemsCmd, &QAction::triggered, this,
            &TWaypointListArea::DelAllItemsBtClick);
    connectKeys();
    // A radio's handler runs whenever it becomes checked, by the user or by the code.
    for (QRadioButton* radio : {WayRadio, AlarmRadio}) {
        connect(radio, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                WayTypeRadioClick();
        });
    }
    connect(RouteRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RouteRadioClick();
    });
    connect(TrackRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            TrackRadioClick();
    });
    // Presses on the list and keys in the two fields are seen before the controls take them.
    SuuntoTree->viewport()->installEventFilter(this);
    NameEdit->installEventFilter(this);
    RadiusEdit->installEventFilter(this);
}

void TWaypointListArea::connectKeys() {
    // The list's Delete keys and popup menu do what the two delete buttons do, when they could.
    connect(SuuntoTree, &TSuuntoTreeView::deletePressed, this, [this] {
        if (DelItemBt->isEnabled())
            DelItemBtClick();
    });
    connect(SuuntoTree, &TSuuntoTreeView::deleteAllPressed, this, [this] {
        if (DelAllItemsBt->isEnabled())
            DelAllItemsBtClick();
    });
    // F2 renames, as in file managers: wherever the focus is, to the name of the selected
    // waypoint, its text selected.
    auto* rename = new QShortcut(QKeySequence(Qt::Key_F2), RightPanel);
    rename->setObjectName(QStringLiteral("NameKey"));
    rename->setContext(Qt::WindowShortcut);
    connect(rename, &QShortcut::activated, this, [this] {
        if (!NameEdit->isEnabled())
            return;
        NameEdit->setFocus(Qt::ShortcutFocusReason);
        NameEdit->selectAll();
    });
}

bool TWaypointListArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == SuuntoTree->viewport())
        SuuntoTreeMouseDown();
    // Every key, F1 too. The window takes F1 before the fields see its press, but every key
    // press first comes to the field with the focus as the question whether it overrides a
    // shortcut.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        (watched == NameEdit || watched == RadiusEdit))
        EditKeyDown();
    return QObject::eventFilter(watched, event);
}

TSdfMode TWaypointListArea::mode() const {
    return RouteRadio->isChecked() ? TSdfMode::Route : TSdfMode::Track;
}

qsizetype TWaypointListArea::selectedRow() const {
    return m_model->waypointRow(selectedNode());
}

void TWaypointListArea::selectWaypoint(qsizetype row) {
    const QModelIndex node = m_model->waypointIndex(row);
    SuuntoTree->selectionModel()->setCurrentIndex(node, QItemSelectionModel::ClearAndSelect);
    SuuntoTree->scrollTo(node);
}

void TWaypointListArea::UpdateWaypointCount() {
    const qint64 n = m_list.count();
    CountLabel->setText(QLocale().toString(n));
    DelAllItemsBt->setEnabled(n > 0);
    Q_EMIT waypointCountChanged(n);
}

void TWaypointListArea::SuuntoTreeMouseDown() {
    if (m_memo.tag() == 1)
        m_memo.ShowPlaceholder();
}
