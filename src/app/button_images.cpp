/*
 * Draws the button pictures as vector shapes instead of loading image files. ButtonPicture picks a
 * paint function and passes it to PaintedIcon. Shapes are laid out in a 16 by 16 square, or 32 by
 * 32 for the help picture, and later shapes cover earlier ones, so the drawing order matters.
 */
#include "app/item_images.h"
#include "app/painted_icon.h"

#include <QPainter>
#include <QPainterPath>

namespace {

void paintAbout(QPainter& p) {
    // The gradient starts up and left of the circle's centre (8, 8), which makes the disc look
    // like a lit ball.
    QRadialGradient g(QPointF(6, 5), 10);
    g.setColorAt(0, QColor(110, 170, 250));
    g.setColorAt(1, QColor(25, 85, 200));
    p.setPen(IconPen(QColor(20, 60, 150)));
    p.setBrush(g);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.9), 1.1, 1.1);
    p.drawRoundedRect(QRectF(7, 6.8, 2, 5.7), 0.6, 0.6);
}

void paintKmlOptions(QPainter& p) {
    p.setPen(IconPen(QColor(50, 70, 110), 1.6));
    for (qreal y : {3.5, 7.0, 10.5})
        p.drawLine(QPointF(2, y), QPointF(9.5, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 200));
    p.drawPolygon(QPolygonF{{10, 8.5}, {15, 8.5}, {12.5, 12}});
}

// x and y are the top-left corner and d the diameter; all but the pen widths scales with d.
void paintSmallGlobe(QPainter& p, qreal x, qreal y, qreal d) {
    QRadialGradient g(QPointF(x + d / 3, y + d / 3), d * 0.7);
    g.setColorAt(0, QColor(120, 180, 255));
    g.setColorAt(1, QColor(20, 80, 190));
    p.setPen(IconPen(QColor(15, 55, 140)));
    p.setBrush(g);
    p.drawEllipse(QRectF(x, y, d, d));
    // Without clearing the brush, the meridian ellipse would be filled with the gradient again.
    p.setBrush(Qt::NoBrush);
    p.setPen(IconPen(QColor(255, 255, 255, 150), 0.7));
    p.drawEllipse(QRectF(x + d * 0.3, y, d * 0.4, d));
    p.drawLine(QPointF(x, y + d / 2), QPointF(x + d, y + d / 2));
}

void paintOpenGe(QPainter& p) {
    paintSmallGlobe(p, 1.5, 3.5, 11);
    p.setPen(IconPen(QColor(200, 90, 0), 1.6));
    // The shaft starts on the globe and ends at (14, 2), the corner of the arrow head drawn next.
    p.drawLine(QPointF(9, 7), QPointF(14, 2));
    p.drawPolyline(QPolygonF{{10.5, 2}, {14, 2}, {14, 5.5}});
}

void paintLoadMyPlaces(QPainter& p) {
    p.setPen(IconPen(QColor(160, 110, 20)));
    p.setBrush(QColor(245, 205, 90));
    QPainterPath folder;
    folder.moveTo(1.5, 5.5);
    folder.lineTo(5.5, 5.5);
    folder.lineTo(7, 7);
    folder.lineTo(12.5, 7);
    folder.lineTo(12.5, 14.5);
    folder.lineTo(1.5, 14.5);
    folder.closeSubpath();
    p.drawPath(folder);
    // A pushpin on the folder: the places it holds.
    p.setPen(IconPen(QColor(110, 110, 110), 1.2));
    // The needle goes first so that the pin's head, centred at (12, 4) with radius 2.5, hides its
    // upper end.
    p.drawLine(QPointF(11, 6), QPointF(9, 9.5));
    p.setPen(IconPen(QColor(150, 20, 20)));
    p.setBrush(QColor(235, 60, 50));
    p.drawEllipse(QRectF(9.5, 1.5, 5, 5));
}

void paintHelp(QPainter& p) // 32 x 32
{
    QRadialGradient g(QPointF(12, 10), 20);
    g.setColorAt(0, QColor(120, 180, 255));
    g.setColorAt(1, QColor(20, 75, 185));
    p.setPen(IconPen(QColor(15, 50, 130), 1.5));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(IconPen(Qt::white, 3.2));
    // drawPath fills even an open path, so a brush left set would fill the bow of the question
    // mark.
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(11.5, 12);
    hook.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
    hook.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(16, 24), 2, 2);
}

void paintProgram(QPainter& p) {
    QLinearGradient g(0, 0, 0, 16);
    g.setColorAt(0, QColor(60, 130, 230));
    g.setColorAt(1, QColor(20, 70, 170));
    p.setPen(IconPen(QColor(15, 50, 130)));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setPen(IconPen(Qt::white, 1.4));
    p.drawPolyline(QPolygonF{{3, 12.5}, {6, 8}, {9, 10}, {12.5, 4}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 90, 70));
    // The dots reuse the end points of the line above and must follow it to cover its ends.
    p.drawEllipse(QPointF(12.5, 4), 1.8, 1.8);
    p.setBrush(QColor(120, 230, 120));
    p.drawEllipse(QPointF(3, 12.5), 1.5, 1.5);
}

} // namespace

QIcon ButtonPicture(TButtonPicture which) {
    switch (which) {
    case TButtonPicture::About:
        return PaintedIcon(paintAbout);
    case TButtonPicture::KmlOptions:
        return PaintedIcon(paintKmlOptions);
    case TButtonPicture::OpenGe:
        return PaintedIcon(paintOpenGe);
    case TButtonPicture::LoadMyPlaces:
        return PaintedIcon(paintLoadMyPlaces);
    case TButtonPicture::Help:
        // paintHelp uses coordinates up to 30, hence the explicit 32.
        return PaintedIcon(paintHelp, 32);
    case TButtonPicture::Program:
        return PaintedIcon(paintProgram);
    }
    // A value that matches no case gets a null icon.
    return {};
}
