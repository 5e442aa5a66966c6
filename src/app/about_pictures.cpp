/*
 * Paints the pictures with QPainter calls, back to front, so the order of the calls decides what
 * stays visible. PaintIconPicture works in fixed coordinates on whatever painter it is given, and
 * IconPicture runs it on a pixmap of matching size. The small icons pass a painting lambda to
 * IconFrom, which sets up the pixmap and the painter around it. Nothing is cached, so each call
 * paints anew.
 */
#include "app/about_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <iterator>

namespace {

// A new QPixmap has undefined contents; the fill makes the parts that no shape covers transparent.
QPixmap Blank(int w, int h) {
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A globe inside `r`: shaded sea, a few meridians and parallels.
void PaintGlobe(QPainter& p, const QRectF& r) {
    QRadialGradient sea(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.7);
    sea.setColorAt(0, QColor(120, 180, 235));
    sea.setColorAt(1, QColor(20, 70, 140));
    p.setPen(QPen(QColor(15, 45, 95), qMax(1.0, r.width() / 64)));
    p.setBrush(sea);
    p.drawEllipse(r);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 90), qMax(0.8, r.width() / 100)));
    for (double k : {0.25, 0.6}) {
        // Each ellipse shares the globe's poles and centre. With a 108 wide globe, k = 0.25 gives
        // dx = 13.5 and k = 0.6 gives 32.4.
        const double dx = r.width() * k / 2;
        p.drawEllipse(QRectF(r.center().x() - dx, r.top(), 2 * dx, r.height()));
    }
    p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()));
    for (double k : {0.3, 0.5, 0.7}) {
        const double y = r.top() + r.height() * k;
        const double half = r.width() / 2;
        const double dy = y - r.center().y();
        // Half the chord at height y, by Pythagoras, so that the parallel ends on the outline of a
        // square r. For the 108 unit globe at k = 0.3, y is 42.4, dy is -21.6 and dx about 49.5.
        // qMax keeps a negative difference away from sqrt.
        const double dx = std::sqrt(qMax(0.0, half * half - dy * dy));
        p.drawLine(QPointF(r.center().x() - dx, y), QPointF(r.center().x() + dx, y));
    }
}

QIcon IconFrom(int w, int h, const std::function<void(QPainter&)>& paint) {
    QPixmap pixmap = Blank(w, h);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    // Painting ends before the icon takes the pixmap, so the icon gets a finished picture with no
    // painter active on it.
    p.end();
    return QIcon(pixmap);
}

} // namespace

void PaintIconPicture(QPainter& p) {
    PaintGlobe(p, QRectF(10, 10, 108, 108));

    // The trail: a track of points across the globe, ending in a flag.
    const QPointF track[] = {{24, 92}, {40, 78}, {52, 84}, {66, 64}, {80, 58}, {92, 40}};
    p.setPen(QPen(QColor(255, 150, 20), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(track, std::size(track));
    // The points come after the line, so they cover its bends.
    p.setPen(QPen(QColor(90, 40, 0), 1.5));
    p.setBrush(QColor(255, 220, 90));
    for (const QPointF& point : track)
        p.drawEllipse(point, 4, 4);
    p.setPen(QPen(QColor(60, 30, 10), 2.5));
    // The pole stands on the last point of the track, and the flag hangs from its top; moving that
    // point means moving these too.
    p.drawLine(QPointF(92, 40), QPointF(92, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 30));
    p.drawPolygon(QPolygonF({{92, 14}, {112, 20}, {92, 27}}));
}

QPixmap IconPicture() {
    QPixmap pixmap = Blank(IconPictureSize, IconPictureSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    PaintIconPicture(p);
    return pixmap;
}

QPixmap QuillPicture() {
    QPixmap pixmap = Blank(48, 30);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath vane;
    vane.moveTo(8, 27);
    vane.cubicTo(14, 14, 30, 4, 46, 2);
    // The second curve returns to the start (8, 27), which closes the vane for filling.
    vane.cubicTo(38, 10, 26, 22, 8, 27);
    QLinearGradient shade(8, 27, 46, 2);
    shade.setColorAt(0, QColor(90, 60, 30));
    shade.setColorAt(1, QColor(230, 210, 170));
    p.setPen(QPen(QColor(70, 45, 20), 0.8));
    p.setBrush(shade);
    p.drawPath(vane);
    p.setPen(QPen(QColor(40, 25, 10), 1.2, Qt::SolidLine, Qt::RoundCap));
    // The shaft goes on top of the vane and starts outside it, at the lower left, so its end
    // sticks out as the nib.
    p.drawLine(QPointF(3, 29), QPointF(40, 6));
    return pixmap;
}

QIcon HomePicture() {
    return IconFrom(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(75, 75, 75), 1));
        p.setBrush(QColor(200, 60, 40));
        p.drawPolygon(QPolygonF({{1, 8}, {8, 1.5}, {15, 8}}));
        p.setBrush(QColor(240, 230, 200));
        p.drawRect(QRectF(3.5, 8, 9, 6.5));
        p.setBrush(QColor(120, 80, 40));
        p.drawRect(QRectF(7, 10.5, 2.5, 4));
    });
}

QIcon ContactPicture() {
    return IconFrom(16, 16, [](QPainter& p) {
        p.setPen(QPen(QColor(75, 75, 75), 1));
        p.setBrush(QColor(250, 245, 225));
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawPolyline(QPolygonF({{1.5, 3.5}, {8, 9}, {14.5, 3.5}}));
    });
}

QIcon GpsUtilsPicture() {
    return IconFrom(24, 20, [](QPainter& p) {
        // A wrist-top computer: strap and round face.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawRoundedRect(QRectF(8, 0, 8, 20), 2, 2);
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(QColor(200, 215, 225));
        // The face covers the middle of the strap, which stays visible only above and below it.
        p.drawEllipse(QRectF(5, 3, 14, 14));
        p.setPen(QPen(QColor(230, 120, 20), 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawPolyline(QPolygonF({{8.5, 12}, {11, 9}, {13, 11}, {15.5, 7}}));
    });
}
