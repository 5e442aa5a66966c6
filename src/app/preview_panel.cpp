#include "app/preview_panel.h"

#include <QEvent>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

TPreviewPanel::TPreviewPanel(TWaypointList& list, QWidget* parent) : QWidget(parent), m_list(list) {
    setObjectName(QStringLiteral("PreviewPanel"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::CrossCursor);
    m_picture.setFont(font());
    m_list.addObserver(this);
}

TPreviewPanel::~TPreviewPanel() {
    m_list.removeObserver(this);
}

// A batch of appends comes as one insertion; an announced batch that adds nothing changes
// nothing.
void TPreviewPanel::waypointsAboutToBeInserted(qsizetype firstRow, qsizetype count) {
    m_changeFirst = firstRow;
    m_changeCount = count;
}

void TPreviewPanel::waypointsInserted() {
    if (m_changeCount <= 0)
        return;
    if (isVisible())
        m_source.rowsInserted(m_list, m_changeFirst, m_changeCount);
    m_changeCount = 0;
    listChanged();
}

void TPreviewPanel::waypointsAboutToBeRemoved(qsizetype firstRow, qsizetype count) {
    m_changeFirst = firstRow;
    m_changeCount = count;
}

void TPreviewPanel::waypointsRemoved() {
    if (isVisible())
        m_source.rowsRemoved(m_changeFirst, m_changeCount);
    m_changeCount = 0;
    listChanged();
}

void TPreviewPanel::waypointsAboutToBeMoved(qsizetype firstRow, qsizetype, qsizetype destination) {
    m_changeFirst = std::min(firstRow, destination);
}

void TPreviewPanel::waypointsMoved() {
    if (isVisible())
        m_source.rowsReordered(m_changeFirst);
    listChanged();
}

void TPreviewPanel::waypointsAboutToBeReordered(qsizetype firstRow, qsizetype) {
    m_changeFirst = firstRow;
}

void TPreviewPanel::waypointsReordered() {
    waypointsMoved();
}

void TPreviewPanel::waypointsChanged(qsizetype firstRow, qsizetype count) {
    if (isVisible())
        m_source.rowsChanged(m_list, firstRow, count);
    listChanged();
}

void TPreviewPanel::listAboutToBeReset() {}

void TPreviewPanel::listReset() {
    m_source.reset();
    listChanged();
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

void TPreviewPanel::setOverlay(std::shared_ptr<const std::vector<qsizetype>> rows) {
    m_picture.setOverlay(std::move(rows));
    update();
}

void TPreviewPanel::listChanged() {
    // The overlay's rows are the list's rows before the change.
    m_picture.setOverlay(nullptr);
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
        m_picture.setData(std::make_shared<const TPreviewData>(m_source.prepare(m_list, m_mode)));
    }
    m_picture.setSelectedRow(m_selected);
}

void TPreviewPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (m_stale) {
        // A long reading (the first showing of a long list, a big batch of new points) goes
        // in slices between the window's other events: the last picture stays meanwhile,
        // with how far the reading has come.
        const qsizetype ready = m_source.warm(m_list, m_mode, kSliceNs);
        if (ready < m_list.count()) {
            // The picture from before, unless it says the list is empty: it is not, it is
            // being read.
            const TPreviewData* before = m_picture.data();
            if (before && before->count > 0)
                m_picture.paint(p);
            else
                p.fillRect(rect(), kPreviewBackground);
            const QString text =
                tr("Reading the list: %1%").arg(ready * 100 / qMax<qsizetype>(1, m_list.count()));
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
