// What the window's areas share in making their controls: the window's colours, and the steps
// every control goes through (its name, its place, its colours, its hint). Sizes are pixels
// at 96 dots per inch (logical pixels here).
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

inline const QColor kFormColour{207, 209, 216};  // the window and its panels
inline const QColor kFieldColour{244, 248, 250}; // the trees, the edit fields, the strip
inline const QColor kGreyText{128, 128, 128};    // secondary texts and placeholders
// The least room between a control's caption and the next control of its row.
constexpr int kCaptionGap = 6;

// The control under the name the program's description gives it.
template <class T> T* Named(T* w, const char* name) {
    w->setObjectName(QLatin1String(name));
    return w;
}
// The same, at its designed place in its parent.
template <class T> T* Placed(T* w, const char* name, QRect rect) {
    Named(w, name)->setGeometry(rect);
    return w;
}

// A panel filled with colour.
QWidget* MakePanel(QWidget* parent, const char* name, const QColor& colour);
// A column (a row) of w's parts, edge to edge: no margins, no spacing.
QVBoxLayout* MakeColumn(QWidget* w);
QHBoxLayout* MakeRow(QWidget* w);
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect rect,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour);
// The control's hint, a tooltip that stays up for 10 seconds.
void SetHint(QWidget* w, const QString& text);
// A caption in the desktop's font may be wider than the designed box: the box grows into the
// free room after it, up to `room` pixels, so the caption is not cut.
void FitWidth(QWidget* w, int room);
// The same for a control that ends where the next one begins (a caption before its field): it
// keeps its right edge at `right` and grows to the left, as far as `leftmost`.
void FitLeftOf(QWidget* w, int right, int leftmost);
