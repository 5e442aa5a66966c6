#include "app/preview_area.h"

#include "app/preview_panel.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>

TPreviewArea::TPreviewArea(TWaypointListArea& list, QMenu* menu, QBoxLayout* row,
                           QWidget* keepWidth)
    : QObject(row->parentWidget()), m_row(row), m_keepWidth(keepWidth) {
    PreviewPanel = new TPreviewPanel(list.waypoints(), row->parentWidget());
    PreviewPanel->hide();
    row->addWidget(PreviewPanel, 1);

    menu->addSeparator();
    PreviewBt = menu->addAction(tr("Show preview"));
    PreviewBt->setObjectName(QStringLiteral("PreviewBt"));
    PreviewBt->setCheckable(true);
    connect(PreviewBt, &QAction::toggled, this, &TPreviewArea::PreviewBtClick);

    connect(list.RouteRadio, &QRadioButton::toggled, PreviewPanel, [this](bool route) {
        PreviewPanel->setMode(route ? TSdfMode::Route : TSdfMode::Track);
    });
    const auto mark = [this, &list] { PreviewPanel->setSelectedRow(list.selectedRow()); };
    connect(list.SuuntoTree->selectionModel(), &QItemSelectionModel::selectionChanged, PreviewPanel,
            mark);
    // A move, a reverse or an undo takes the selected waypoint to another row, where its
    // selection goes with it without being changed.
    QAbstractItemModel* model = list.SuuntoTree->model();
    connect(model, &QAbstractItemModel::layoutChanged, PreviewPanel, mark);
    connect(model, &QAbstractItemModel::rowsMoved, PreviewPanel, mark);
    connect(model, &QAbstractItemModel::rowsInserted, PreviewPanel, mark);
    connect(model, &QAbstractItemModel::rowsRemoved, PreviewPanel, mark);
    connect(model, &QAbstractItemModel::modelReset, PreviewPanel, mark);
    connect(PreviewPanel, &TPreviewPanel::rowClicked, this,
            [&list](qsizetype row) { list.selectWaypoint(row); });
}

void TPreviewArea::PreviewBtClick(bool shown) {
    QWidget* window = PreviewPanel->window();
    if (shown == PreviewPanel->isVisible())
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
}
