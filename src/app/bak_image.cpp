/*
 * Fills an RGB image row by row with a product of two cosines, one per axis, strongest at the top
 * left.
 */
#include "app/bak_image.h"

#include <cmath>
#include <numbers>
#include <vector>

QImage PaintBakImage(QSize size) {
    const int w = size.width();
    const int h = size.height();
    QImage image(size, QImage::Format_RGB888);
    // An empty size or a failed allocation gives a null image, which must not reach the vector or
    // scanLine().
    if (image.isNull())
        return image;
    const QColor base = BakBaseColor();
    const QColor corner = BakCornerColor();
    const double dr = corner.red() - base.red();
    const double dg = corner.green() - base.green();
    const double db = corner.blue() - base.blue();

    std::vector<double> column(w);
    for (int x = 0; x < w; ++x)
        column[x] = std::cos(x * std::numbers::pi / 2 / w);
    for (int y = 0; y < h; ++y) {
        const double row = std::cos(y * std::numbers::pi / 2 / h);
        uchar* line = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // f stays above 0 and at most 1, so every channel fits a byte. Halfway across the top
            // row f is about 0.707, and red is 0.707 * 69 + 172, rounded to 221.
            const double f = column[x] * row;
            // nearbyint rounds halves to even under the default rounding mode.
            line[3 * x] = uchar(std::nearbyint(f * dr + base.red()));
            line[3 * x + 1] = uchar(std::nearbyint(f * dg + base.green()));
            line[3 * x + 2] = uchar(std::nearbyint(f * db + base.blue()));
        }
    }
    return image;
}
