#include "app/preview_area.h"

#include "app/form_controls.h"
#include "app/preview_panel.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>

TPreviewArea::TPreviewArea(TWaypointListArea& list, QMenu* menu, QBoxLayout* row,
                           QWidget* keepWidth)
    : QObject(row->parentWidget()), m_list(list), m_row(row), m_keepWidth(keepWidth) {
    PreviewPanel = new TPreviewPanel(list.waypoints(), row->parentWidget());
    PreviewPanel->hide();
    row->addWidget(PreviewPanel, 1);

    // Beside the route/track choice, where the list's own settings are; the list area leaves
    // its room.
    const QKeySequence key(Qt::CTRL | Qt::Key_P);
    const QRect room = list.previewCheckPlace();
    PreviewCheck = Placed(new QCheckBox(tr("Pre&view"), list.SelPanel), "PreviewCheck", room);
    PreviewCheck->resize(qMin(PreviewCheck->sizeHint().width(), room.width()), room.height());
    // The key as the menu shows it: Qt's own catalogue names the keys ("Strg+P" in German).
    //: %1 is the key that does the same ("Ctrl+P").
    SetHint(
        PreviewCheck,
        tr("Show the preview beside the list (%1)").arg(key.toString(QKeySequence::NativeText)));

    menu->addSeparator();
    PreviewBt = menu->addAction(tr("Show preview"));
    PreviewBt->setObjectName(QStringLiteral("PreviewBt"));
    PreviewBt->setCheckable(true);
    // The window holds the command too, so that its key works while the menu is closed.
    PreviewBt->setShortcut(key);
    PreviewBt->setShortcutContext(Qt::WindowShortcut);
    row->parentWidget()->window()->addAction(PreviewBt);
    connect(PreviewBt, &QAction::toggled, this, &TPreviewArea::PreviewBtClick);
    connect(PreviewCheck, &QCheckBox::toggled, this, &TPreviewArea::PreviewBtClick);

    connect(list.RouteRadio, &QRadioButton::toggled, PreviewPanel, [this](bool route) {
        PreviewPanel->setMode(route ? TSdfMode::Route : TSdfMode::Track);
    });
    connect(list.SuuntoTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TPreviewArea::showSelection);
    // A deletion selects the next waypoint while the deleted one is still there (the view
    // takes its old row); rows coming or going before it, moves and reorders (a reverse, a
    // move of many runs, told as a layout change), and the undo or redo of any of them carry
    // the selected waypoint to another row without a new selection: the selection is read
    // again once the list has changed.
    const TWaypointListModel* model = list.model();
    connect(model, &QAbstractItemModel::rowsRemoved, this, &TPreviewArea::showSelection);
    connect(model, &QAbstractItemModel::rowsInserted, this, &TPreviewArea::showSelection);
    connect(model, &QAbstractItemModel::rowsMoved, this, &TPreviewArea::showSelection);
    connect(model, &QAbstractItemModel::modelReset, this, &TPreviewArea::showSelection);
    connect(model, &QAbstractItemModel::layoutChanged, this, &TPreviewArea::showSelection);
    // A waypoint picked in the picture is the list's, with the keyboard there too: Delete,
    // F2 and the arrows act on it at once.
    connect(PreviewPanel, &TPreviewPanel::rowClicked, this, [&list](qsizetype clicked) {
        list.selectWaypoint(clicked);
        list.SuuntoTree->setFocus(Qt::OtherFocusReason);
    });
}

void TPreviewArea::showSelection() {
    PreviewPanel->setSelectedRow(m_list.selectedRow());
}

void TPreviewArea::PreviewBtClick(bool shown) {
    QWidget* window = PreviewPanel->window();
    // Whether the window itself is shown yet or not: the panel's own state.
    if (shown == !PreviewPanel->isHidden())
        return;
    const bool sized = !(window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (shown) {
        // Wider by the panel's width as far as the screen has room (never below the panel's
        // least), and moved left when it would reach past the screen's right edge.
        int grow = PreviewPanel->sizeHint().width();
        const QScreen* s = window->screen();
        if (s)
            grow =
                qMax(PreviewPanel->minimumSizeHint().width(),
                     qMin(grow, s->availableGeometry().width() - window->frameGeometry().width()));
        // The KML tree keeps its width and the panel gets what the window gains; later
        // resizing shares out in the same proportion.
        m_row->setStretchFactor(m_keepWidth, qMax(1, m_keepWidth->width()));
        m_row->setStretchFactor(PreviewPanel, grow);
        PreviewPanel->show();
        if (sized) {
            m_growth = grow;
            window->resize(window->width() + grow, window->height());
            if (s) {
                const QRect room = s->availableGeometry();
                const int over = window->frameGeometry().right() - room.right();
                if (over > 0)
                    window->move(qMax(room.left(), window->x() - over), window->y());
            }
        }
    } else {
        PreviewPanel->hide();
        m_row->setStretchFactor(m_keepWidth, 1);
        if (sized && m_growth > 0)
            window->resize(qMax(window->minimumWidth(), window->width() - m_growth),
                           window->height());
        m_growth = 0;
    }
    PreviewBt->setChecked(shown);
    PreviewCheck->setChecked(shown);
}
