// The window's preview panel: beside the waypoint list, hidden at start; "Show preview" in
// the "+" menu shows and hides it, and the window grows by the panel's width (and shrinks
// back) so the list keeps its room.
#include "app/main_form.h"

#include "app/preview_panel.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_model.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>

void TMainForm::ConnectPreview() {
    m_preview = new TPreviewPanel(*m_listModel, this);
    m_preview->hide();
    if (auto* row = qobject_cast<QBoxLayout*>(layout()))
        row->addWidget(m_preview, 1);

    m_c.GeOptionPopup->addSeparator();
    m_previewBt = m_c.GeOptionPopup->addAction(QStringLiteral("Show preview"));
    m_previewBt->setObjectName(QStringLiteral("PreviewBt"));
    m_previewBt->setCheckable(true);
    connect(m_previewBt, &QAction::toggled, this, &TMainForm::PreviewBtClick);

    connect(m_c.RouteRadio, &QRadioButton::toggled, m_preview,
            [this](bool route) { m_preview->setMode(route ? TSdfMode::Route : TSdfMode::Track); });
    connect(m_c.SuuntoTree->selectionModel(), &QItemSelectionModel::selectionChanged, m_preview,
            [this] {
                const QModelIndexList s = m_c.SuuntoTree->selectionModel()->selectedIndexes();
                m_preview->setSelectedRow(s.isEmpty() ? -1 : m_listModel->waypointRow(s.first()));
            });
    connect(m_preview, &TPreviewPanel::rowClicked, this, [this](qsizetype row) {
        const QModelIndex node = m_listModel->waypointIndex(row);
        m_c.SuuntoTree->selectionModel()->setCurrentIndex(node,
                                                          QItemSelectionModel::ClearAndSelect);
        m_c.SuuntoTree->scrollTo(node);
    });
}

void TMainForm::PreviewBtClick(bool shown) {
    if (shown == m_preview->isVisible())
        return;
    const bool sized = !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    if (shown) {
        // Wider by the panel's width as far as the screen has room (never below the panel's
        // least), and moved left when it would reach past the screen's right edge.
        int grow = m_preview->sizeHint().width();
        const QScreen* s = screen();
        if (s)
            grow = qMax(m_preview->minimumSizeHint().width(),
                        qMin(grow, s->availableGeometry().width() - frameGeometry().width()));
        // The KML tree keeps its width and the panel gets what the window gains; later
        // resizing shares out in the same proportion.
        if (auto* row = qobject_cast<QBoxLayout*>(layout())) {
            row->setStretchFactor(m_c.BackPanel, qMax(1, m_c.BackPanel->width()));
            row->setStretchFactor(m_preview, grow);
        }
        m_preview->show();
        if (sized) {
            m_previewGrowth = grow;
            resize(width() + grow, height());
            if (s) {
                const QRect room = s->availableGeometry();
                const int over = frameGeometry().right() - room.right();
                if (over > 0)
                    move(qMax(room.left(), x() - over), y());
            }
        }
    } else {
        m_preview->hide();
        if (auto* row = qobject_cast<QBoxLayout*>(layout()))
            row->setStretchFactor(m_c.BackPanel, 1);
        if (sized && m_previewGrowth > 0)
            resize(qMax(minimumWidth(), width() - m_previewGrowth), height());
        m_previewGrowth = 0;
    }
    m_previewBt->setChecked(shown);
}
