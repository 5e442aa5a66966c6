#include "app/preview_panel.h"

#include "app/waypoint_list_model.h"

#include <QEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>

TPreviewPanel::TPreviewPanel(const TWaypointListModel& model, QWidget* parent)
    : QWidget(parent), m_model(model) {
    setObjectName(QStringLiteral("PreviewPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    m_picture.setFont(font());
    // Every change of the list comes as one of these, a batch of appends as one insertion;
    // the detail lines under a waypoint are no rows of the list.
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid() && isVisible())
                    m_source.rowsInserted(m_model.list(), first, last - first + 1);
                listChanged();
            });
    connect(&model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (!parent.isValid() && isVisible())
                    m_source.rowsRemoved(last - first + 1);
                listChanged();
            });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                const qsizetype first = m_model.waypointRow(topLeft);
                const qsizetype last = m_model.waypointRow(bottomRight);
                if (first >= 0 && last >= first)
                    m_source.rowsChanged(m_model.list(), first, last - first + 1);
                listChanged();
            });
    const auto reset = [this] {
        m_source.reset();
        listChanged();
    };
    connect(&model, &QAbstractItemModel::modelReset, this, reset);
    connect(&model, &QAbstractItemModel::layoutChanged, this, reset);
}

void TPreviewPanel::setMode(TSdfMode mode) {
    if (mode == m_mode)
        return;
    m_mode = mode;
    listChanged();
}

void TPreviewPanel::setSelectedRow(qsizetype row) {
    m_selected = row;
    update();
}

const TPreviewPicture& TPreviewPanel::picture() {
    refresh();
    return m_picture;
}

void TPreviewPanel::listChanged() {
    m_stale = true;
    update(); // painted (and worked out) at most once per pass of the event loop
}

void TPreviewPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return; // the window minimised: the panel comes back as it was
    // Hidden, the panel holds nothing and follows nothing: it reads the list afresh when it
    // is shown again.
    m_source.reset();
    m_picture.setData(nullptr);
    m_stale = true;
}

void TPreviewPanel::refresh() {
    if (m_stale) {
        m_stale = false;
        m_picture.setData(
            std::make_shared<const TPreviewData>(m_source.prepare(m_model.list(), m_mode)));
    }
    m_picture.setSelectedRow(m_selected);
}

void TPreviewPanel::paintEvent(QPaintEvent*) {
    refresh();
    QPainter p(this);
    m_picture.paint(p);
}

void TPreviewPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_picture.setSize(size());
}

void TPreviewPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        m_picture.setFont(font());
}

void TPreviewPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    refresh();
    const qsizetype row = m_picture.rowAt(event->position());
    if (row >= 0)
        Q_EMIT rowClicked(row);
}
