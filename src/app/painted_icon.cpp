/*
 * Wraps a plain drawing function in a Qt icon engine, so the picture is redrawn at the requested
 * size instead of stretched from a bitmap. Pixmap requests end in scaledPixmap, which passes a
 * transparent image to paint. There the design square is mapped onto the target and the function
 * called.
 */
#include "app/painted_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

class TPaintedIconEngine : public QIconEngine {
public:
    TPaintedIconEngine(TPicturePainter painting, int design)
        : m_paint(painting), m_design(design) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        // A 32 by 32 rect with a design of 16 scales by 2; a rect that is not square stretches the
        // picture.
        painter->scale(qreal(rect.width()) / m_design, qreal(rect.height()) / m_design);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        m_paint(*painter);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        const QSize device = (QSizeF(size) * scale).toSize();
        if (device.isEmpty())
            return {};
        QImage image(device, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is converted.
            QPainter painter(&image);
            paint(&painter, QRect(QPoint(0, 0), device), mode, state);
        }
        QPixmap pixmap = QPixmap::fromImage(image);
        // Size 16 at scale 2 has 32 device pixels but still lays out as 16.
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(m_design, m_design)};
    }

    QIconEngine* clone() const override { return new TPaintedIconEngine(m_paint, m_design); }
    QString key() const override { return QStringLiteral("trailbeam-painted"); }

private:
    TPicturePainter m_paint;
    int m_design;
};

} // namespace

QIcon PaintedIcon(TPicturePainter paint, int design) {
    // QIcon takes ownership of the engine.
    return QIcon(new TPaintedIconEngine(paint, design));
}
