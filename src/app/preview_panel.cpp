#include "app/preview_panel.h"

#include "app/waypoint_list_model.h"

#include <QEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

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
                    m_source.rowsRemoved(first, last - first + 1);
                listChanged();
            });
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                const qsizetype first = m_model.waypointRow(topLeft);
                const qsizetype last = m_model.waypointRow(bottomRight);
                if (first >= 0 && last >= first && isVisible())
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

namespace {

// The longest the panel reads the list in one pass of the event loop.
constexpr qint64 kSliceNs = 30'000'000;

} // namespace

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
    QPainter p(this);
    if (m_stale) {
        // A long reading (the first showing of a long list, a big batch of new points) goes
        // in slices between the window's other events: the last picture stays meanwhile,
        // with how far the reading has come.
        const TWaypointList& list = m_model.list();
        const qsizetype ready = m_source.warm(list, m_mode, kSliceNs);
        if (ready < list.count()) {
            m_picture.paint(p);
            const QString text = QStringLiteral("Reading the list: %1%")
                                     .arg(ready * 100 / qMax<qsizetype>(1, list.count()));
            const QRect box = p.fontMetrics().boundingRect(text).adjusted(-6, -3, 6, 3);
            const QRect at(QPoint(width() - box.width() - 8, 8), box.size());
            p.fillRect(at, QColor(255, 250, 220));
            p.setPen(QColor(60, 60, 60));
            p.drawRect(at.adjusted(0, 0, -1, -1));
            p.drawText(at, Qt::AlignCenter, text);
            QTimer::singleShot(0, this, [this] { update(); });
            return;
        }
    }
    refresh();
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
    if (m_stale)
        return; // the picture shows another list than the one now held
    refresh();
    const qsizetype row = m_picture.rowAt(event->position());
    if (row >= 0)
        Q_EMIT rowClicked(row);
}
