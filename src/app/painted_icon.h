// Icons drawn by code at whatever size and pixel ratio they are shown, so they stay sharp on
// high-DPI screens without picture files or the SVG module.
#pragma once

#include <QColor>
#include <QIcon>
#include <QPen>

class QPainter;

// Paints a picture into a design square of `design` x `design` units (the painter is already
// scaled to it).
using TPicturePainter = void (*)(QPainter& p);

QIcon PaintedIcon(TPicturePainter paint, int design = 16);

// The pen of every painted picture: round joins and caps, so thin strokes stay clean at 16 px.
inline QPen IconPen(const QColor& c, qreal w = 1.0) {
    QPen p(c, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}
