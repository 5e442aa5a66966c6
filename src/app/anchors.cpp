/*
 * Stores one placement rule per call and recomputes every control's geometry from its design
 * rectangle when a rule is added or the container is resized. Starting from the design values each
 * time keeps rounding from building up over many resizes.
 */
#include "app/anchors.h"

#include <QEvent>
#include <QWidget>

TAnchors::TAnchors(QWidget* container, QSize designSize)
    : QObject(container), m_container(container), m_design(designSize) {
    container->installEventFilter(this);
}

void TAnchors::keepTopRight(QWidget* control, QRect designRect) {
    m_rules.push_back({control, designRect, true});
    place();
}

void TAnchors::keepRelative(QWidget* control, QRect designRect) {
    m_rules.push_back({control, designRect, false});
    place();
}

void TAnchors::place() {
    const QSize now = m_container->size();
    for (const Rule& r : m_rules) {
        if (r.topRight) {
            // The gap to the right edge stays fixed: design width 400, x 300 and width 80 leave
            // 20, so at width 500 x becomes 400.
            const int right = m_design.width() - (r.design.x() + r.design.width());
            r.control->setGeometry(now.width() - right - r.design.width(), r.design.y(),
                                   r.design.width(), r.design.height());
        } else {
            // The centre keeps its share of the container's width and height.
            const double cx =
                (r.design.x() + r.design.width() / 2.0) * now.width() / m_design.width();
            const double cy =
                (r.design.y() + r.design.height() / 2.0) * now.height() / m_design.height();
            r.control->setGeometry(int(cx - r.design.width() / 2.0),
                                   int(cy - r.design.height() / 2.0), r.design.width(),
                                   r.design.height());
        }
    }
}

bool TAnchors::eventFilter(QObject* watched, QEvent* event) {
    // The container already has its new size when this event arrives.
    if (watched == m_container && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}
