/*
 * Paints the node and popup pictures as vector shapes in a 16 x 16 unit square. Each picture has
 * its own painter function, and ItemImage and PopupImage list these in tables whose order is the
 * picture's number. cached() looks up the number, has PaintedIcon make the icon on first request
 * and keeps it for later ones. Within a painter the order of the calls matters, since later shapes
 * cover earlier ones and the pen and brush stay set until changed.
 */
#include "app/item_images.h"

#include "app/painted_icon.h"

#include <QPainter>
#include <QPainterPath>

#include <array>

// Strokes sit on half units so that at 16 x 16 pixels they fall on whole pixels.
namespace {

void paintGlobe(QPainter& p) {
    QRadialGradient sea(QPointF(6, 5), 9);
    sea.setColorAt(0, QColor(120, 180, 255));
    sea.setColorAt(1, QColor(20, 80, 190));
    p.setPen(IconPen(QColor(15, 55, 140)));
    p.setBrush(sea);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setBrush(QColor(70, 170, 80));
    p.setPen(Qt::NoPen);
    QPainterPath land;
    land.moveTo(4, 4.5);
    land.cubicTo(6, 3, 8, 4, 7.5, 6.5);
    land.cubicTo(7, 8.5, 5, 8, 4.5, 10);
    land.cubicTo(3, 9, 2.8, 6, 4, 4.5);
    // This curve ends where the first land mass began; moveTo then starts the second one in the
    // same path, which closeSubpath() finishes with a straight edge.
    land.moveTo(10, 8);
    land.cubicTo(12, 7.5, 13.5, 9, 12.5, 11);
    land.cubicTo(11.5, 12.5, 10, 12.5, 9.5, 11);
    land.closeSubpath();
    p.drawPath(land);
    // The grid is drawn over sea and land with a translucent pen, and without a brush, or the
    // ellipse would be filled with the land's green.
    p.setBrush(Qt::NoBrush);
    p.setPen(IconPen(QColor(255, 255, 255, 150), 0.7));
    p.drawEllipse(QRectF(5, 1.5, 6, 13));
    p.drawLine(QPointF(1.8, 8), QPointF(14.2, 8));
}

void paintFolder(QPainter& p) {
    p.setPen(IconPen(QColor(160, 110, 20)));
    p.setBrush(QColor(230, 180, 60));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(14.5, 5);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    QLinearGradient front(0, 6, 0, 14);
    front.setColorAt(0, QColor(255, 230, 130));
    front.setColorAt(1, QColor(245, 200, 80));
    p.setBrush(front);
    // The front covers the lower part of the back, leaving the tab and a strip visible above it.
    // paintLinkedFolder builds on this same picture.
    p.drawRect(QRectF(1.5, 6.5, 13, 7));
}

void paintPushpin(QPainter& p) {
    p.setPen(IconPen(QColor(110, 110, 110), 1.3));
    p.drawLine(QPointF(7.5, 8.5), QPointF(3, 14.5));
    QRadialGradient head(QPointF(9, 4), 5);
    head.setColorAt(0, QColor(255, 250, 170));
    head.setColorAt(1, QColor(235, 190, 0));
    p.setPen(IconPen(QColor(150, 110, 0)));
    p.setBrush(head);
    p.drawEllipse(QRectF(6.5, 1.5, 7, 7));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // The highlight lies at the upper left of the head, near the centre of its gradient at (9, 4),
    // so both suggest the same light.
    p.drawEllipse(QRectF(8, 3, 2.2, 2.2));
}

void paintJoinedDots(QPainter& p) {
    const QPointF pts[] = {{2.5, 12.5}, {6, 5}, {10, 10.5}, {13.5, 3.5}};
    p.setPen(IconPen(QColor(30, 120, 40), 1.2));
    // The 4 is the number of points in pts and has to change with it. The dots follow the line so
    // that they cover its bends.
    p.drawPolyline(pts, 4);
    p.setPen(IconPen(QColor(20, 90, 30), 0.8));
    p.setBrush(QColor(90, 200, 90));
    for (const QPointF& c : pts)
        p.drawEllipse(c, 1.8, 1.8);
}

void paintWalker(QPainter& p) {
    const QColor ink(40, 60, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(9, 2.5), 1.7, 1.7);
    p.setPen(IconPen(ink, 1.9));
    // The body ends at (7.4, 9.5), where both legs begin; move the three together.
    p.drawLine(QPointF(8.6, 5.2), QPointF(7.4, 9.5)); // body
    p.setPen(IconPen(ink, 1.4));
    p.drawPolyline(QPolygonF{{4.5, 7.5}, {6.5, 5.5}, {8.6, 5.5}, {10, 7.5}, {12, 8}}); // arms
    p.drawPolyline(QPolygonF{{7.4, 9.5}, {9.5, 11.5}, {10, 14.5}});                    // leg
    p.drawPolyline(QPolygonF{{7.4, 9.5}, {6.2, 12}, {4, 14.5}});                       // leg
}

void paintCrossHair(QPainter& p) {
    p.setPen(IconPen(QColor(90, 90, 100)));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    p.setPen(IconPen(QColor(20, 80, 220), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(4.5, 4.5, 7, 7));
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
    p.drawLine(QPointF(3, 8), QPointF(13, 8));
}

void paintTwoDots(QPainter& p) {
    p.setPen(IconPen(QColor(20, 100, 30), 0.8));
    p.setBrush(QColor(60, 190, 60));
    p.drawEllipse(QPointF(4.5, 11.5), 2.6, 2.6);
    p.setPen(IconPen(QColor(140, 20, 20), 0.8));
    p.setBrush(QColor(230, 50, 40));
    p.drawEllipse(QPointF(11.5, 4.5), 2.6, 2.6);
}

void paintQuestion(QPainter& p) {
    p.setPen(IconPen(QColor(100, 100, 120)));
    p.setBrush(QColor(235, 235, 245));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(IconPen(QColor(40, 40, 140), 1.6));
    // drawPath() would fill the open hook with the circle's brush, so the brush is removed for it
    // and set again for the dot.
    p.setBrush(Qt::NoBrush);
    QPainterPath hook;
    hook.moveTo(5.8, 6);
    hook.cubicTo(5.8, 3.6, 10.2, 3.6, 10.2, 6);
    hook.cubicTo(10.2, 7.6, 8, 7.6, 8, 9.6);
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 140));
    p.drawEllipse(QPointF(8, 12), 1, 1);
}

void paintPaleSquare(QPainter& p) {
    p.setPen(IconPen(QColor(175, 195, 220)));
    p.setBrush(QColor(232, 240, 250));
    p.drawRect(QRectF(3.5, 3.5, 9, 9));
}

// Starts from paintPaleSquare, so a change there shows in both pictures.
void paintPaleSquareCorner(QPainter& p) {
    paintPaleSquare(p);
    p.setPen(IconPen(QColor(175, 195, 220)));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF{{8.5, 12.5}, {12.5, 8.5}, {12.5, 12.5}});
    // Without a pen, these two white strips wipe out the frame's bottom and right lines next to
    // the corner, and the triangle's own outline there. Its diagonal edge remains.
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(9.2, 12.1, 4, 1.5));
    p.drawRect(QRectF(12.1, 9.2, 1.5, 4));
}

void paintPolygon(QPainter& p) {
    const QPolygonF shape{{3, 4}, {12, 2.5}, {13.5, 11}, {5, 13.5}};
    p.setPen(IconPen(QColor(20, 70, 190), 1.2));
    p.setBrush(QColor(80, 140, 240, 150));
    p.drawPolygon(shape);
    p.setPen(IconPen(QColor(20, 50, 120), 0.8));
    p.setBrush(Qt::white);
    for (const QPointF& c : shape)
        p.drawRect(QRectF(c.x() - 1.3, c.y() - 1.3, 2.6, 2.6));
}

void paintOverlays(QPainter& p) {
    const QColor fills[] = {QColor(30, 120, 50), QColor(70, 165, 80), QColor(140, 215, 130)};
    for (int i = 0; i < 3; ++i) {
        p.setPen(IconPen(QColor(20, 80, 30)));
        p.setBrush(fills[i]);
        // Each sheet moves 2 units left and 3 down: the corners are (5.5, 1.5), (3.5, 4.5) and
        // (1.5, 7.5). At 6 units high, each covers the lower half of the one before, apart from a
        // strip at the right.
        p.drawRect(QRectF(5.5 - 2 * i, 1.5 + 3 * i, 9, 6));
    }
}

void paintBuilding(QPainter& p) {
    p.setPen(IconPen(QColor(90, 60, 40)));
    p.setBrush(QColor(200, 80, 60));
    p.drawPolygon(QPolygonF{{1.5, 7}, {8, 1.5}, {14.5, 7}});
    p.setBrush(QColor(230, 215, 190));
    p.drawRect(QRectF(3.5, 7, 9, 7.5));
    p.setBrush(QColor(110, 170, 230));
    p.setPen(IconPen(QColor(70, 70, 90), 0.7));
    p.drawRect(QRectF(5, 8.5, 2, 2));
    p.drawRect(QRectF(9, 8.5, 2, 2));
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(7, 11.5, 2, 3));
}

// A folder with the shortcut arrow of linked content: a NetworkLink followed into another
// document of the archive.
void paintLinkedFolder(QPainter& p) {
    paintFolder(p);
    p.setPen(IconPen(QColor(40, 70, 130), 0.8));
    p.setBrush(Qt::white);
    // The white badge covers the folder's lower left corner, so the arrow stands out against it.
    p.drawRect(QRectF(0.5, 8.5, 7, 7));
    p.setPen(IconPen(QColor(20, 90, 200), 1.4));
    p.setBrush(Qt::NoBrush);
    QPainterPath arrow;
    arrow.moveTo(2.5, 14);
    arrow.cubicTo(2.5, 11.5, 3.5, 10.8, 5.8, 10.8);
    p.drawPath(arrow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 90, 200));
    // The curve ends at (5.8, 10.8), inside this arrowhead, so no gap shows between them.
    p.drawPolygon(QPolygonF{{4.6, 9}, {7, 10.8}, {4.6, 12.6}});
}

// Popup pictures.
void paintBox(QPainter& p, bool plus) {
    p.setPen(IconPen(QColor(60, 90, 140)));
    QLinearGradient g(0, 2, 0, 14);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(205, 220, 240));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 1.5, 1.5);
    p.setPen(IconPen(QColor(20, 60, 150), 1.6));
    p.drawLine(QPointF(5, 8), QPointF(11, 8));
    // The plus is the minus with an upright stroke added, which keeps the two popup pictures
    // alike.
    if (plus)
        p.drawLine(QPointF(8, 5), QPointF(8, 11));
}

// paintExpand and paintContract fix the flag, because a painter in the table takes only the
// QPainter.
void paintExpand(QPainter& p) {
    paintBox(p, true);
}

void paintContract(QPainter& p) {
    paintBox(p, false);
}

void paintCount(QPainter& p) {
    p.setPen(IconPen(QColor(40, 60, 120), 1.6));
    p.setBrush(Qt::NoBrush);
    // An open line in the shape of a capital sigma, mirrored about y = 8; its first and last
    // points make the short end strokes.
    p.drawPolyline(QPolygonF{
        {12.5, 4}, {12.5, 2.5}, {3.5, 2.5}, {8.5, 8}, {3.5, 13.5}, {12.5, 13.5}, {12.5, 12}});
}

void paintAdd(QPainter& p) {
    p.setPen(IconPen(QColor(20, 110, 40)));
    p.setBrush(QColor(70, 185, 80));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(IconPen(Qt::white, 2.0));
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
}

// Returns an empty icon for an index outside the table. A null entry in the cache means not
// painted yet. Both arrays share N, so an index that is valid for one is valid for the other.
template <size_t N>
QIcon cached(std::array<QIcon, N>& cache, const std::array<TPicturePainter, N>& painters,
             int index) {
    if (index < 0 || size_t(index) >= N)
        return {};
    if (cache[size_t(index)].isNull())
        cache[size_t(index)] = PaintedIcon(painters[size_t(index)]);
    return cache[size_t(index)];
}

} // namespace

// The value of image is the position in the table, so painters must stay in the order of
// TNodeImage: 2 gives the pushpin, for example. The cache is static and lasts as long as the
// program.
QIcon ItemImage(TNodeImage image) {
    static const std::array<TPicturePainter, NodeImageCount> painters = {
        paintGlobe,     paintFolder,   paintPushpin,  paintJoinedDots,  paintWalker,
        paintCrossHair, paintTwoDots,  paintQuestion, paintPaleSquare,  paintPaleSquareCorner,
        paintPolygon,   paintOverlays, paintBuilding, paintLinkedFolder};
    static std::array<QIcon, NodeImageCount> cache;
    return cached(cache, painters, int(image));
}

// Has a cache of its own, as its numbers overlap those of ItemImage. With four pictures, 3 gives
// the add sign, while -1 and 4 give an empty icon.
QIcon PopupImage(int index) {
    static const std::array<TPicturePainter, PopupImageCount> painters = {
        paintExpand, paintContract, paintCount, paintAdd};
    static std::array<QIcon, PopupImageCount> cache;
    return cached(cache, painters, index);
}
