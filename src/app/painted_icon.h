// Icons drawn by code at whatever size and pixel ratio they are shown, so they stay sharp on
// high-DPI screens without picture files or the SVG module.
#pragma once

#include <QIcon>

class QPainter;

// Paints a picture into a design square of `design` x `design` units (the painter is already
// scaled to it).
using TPicturePainter = void (*)(QPainter& p);

QIcon PaintedIcon(TPicturePainter paint, int design = 16);
