// The soft gradient behind the About box's buttons.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>

// The panel's colour, toward which the picture fades, and the colour of its top-left corner.
inline QColor BakBaseColor() {
    return QColor(172, 167, 162);
}
inline QColor BakCornerColor() {
    return QColor(241, 240, 239);
}

// A 24-bit picture of `size`: pixel (x, y) is f * (corner - base) + base per channel, with
// f = cos(x * pi/2 / width) * cos(y * pi/2 / height), halves rounded to the even neighbour.
QImage PaintBakImage(QSize size);
