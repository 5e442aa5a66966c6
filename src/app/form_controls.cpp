/*
 * Implements the small steps from which the window's areas build their panels, layouts and labels,
 * and widens controls whose text needs more room.
 */
#include "app/form_controls.h"

#include <QBoxLayout>
#include <QLabel>

QWidget* MakePanel(QWidget* parent, const char* name, const QColor& colour) {
    auto* p = Named(new QWidget(parent), name);
    // A plain child widget does not paint its background by itself; without this the colour would
    // not show.
    p->setAutoFillBackground(true);
    SetColour(p, QPalette::Window, colour);
    return p;
}

QVBoxLayout* MakeColumn(QWidget* w) {
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

QHBoxLayout* MakeRow(QWidget* w) {
    auto* row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    return row;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect,
                  Qt::Alignment align) {
    auto* l = Named(new QLabel(text, parent), name);
    l->setAlignment(align);
    l->setGeometry(rect);
    return l;
}

void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
    // Changes a copy of the palette, so the other roles keep their colours.
    QPalette pal = w->palette();
    pal.setColor(role, colour);
    w->setPalette(pal);
}

void SetHint(QWidget* w, const QString& text) {
    w->setToolTip(text);
    w->setToolTipDuration(10000);
}

void FitWidth(QWidget* w, int room) {
    if (w->sizeHint().width() > w->width())
        w->resize(qMin(w->sizeHint().width(), room), w->height());
}

void FitLeftOf(QWidget* w, int right, int leftmost) {
    // With right = 100, leftmost = 20, a width of 50 and a hint of 90, the width becomes 80 and x
    // becomes 20. The outer qMax keeps the control from shrinking.
    const int width = qMax(w->width(), qMin(w->sizeHint().width(), right - leftmost));
    w->setGeometry(right - width, w->y(), width, w->height());
}
