// Renders the program's icon for installation, from the painting the About box shows, so the
// installed icons cannot drift from it. Run at build time, on the offscreen platform.
//
//   trailbeam_render_icon [--svg FILE] [--png SIZE FILE]...
#include "app/about_pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

namespace {

bool WritePng(int size, const QString& path) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Scaled as a drawing, not as pixels: small sizes stay sharp.
    p.scale(double(size) / IconPictureSize, double(size) / IconPictureSize);
    PaintIconPicture(p);
    p.end();
    return image.save(path, "PNG");
}

bool WriteSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(IconPictureSize, IconPictureSize));
    svg.setViewBox(QRect(0, 0, IconPictureSize, IconPictureSize));
    svg.setTitle(QStringLiteral("Trailbeam"));
    svg.setDescription(QStringLiteral("A globe with a track across it"));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    PaintIconPicture(p);
    return p.end();
}

} // namespace

int main(int argc, char* argv[]) {
    // A build machine need not have a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        bool ok = false;
        QString what = args[i];
        if (args[i] == u"--svg" && i + 1 < args.size()) {
            what = args[++i];
            ok = WriteSvg(what);
        } else if (args[i] == u"--png" && i + 2 < args.size()) {
            const int size = args[++i].toInt();
            what = args[++i];
            ok = size > 0 && WritePng(size, what);
        }
        if (!ok) {
            std::fprintf(stderr, "trailbeam_render_icon: cannot write %s\n", qPrintable(what));
            return 1;
        }
    }
    return 0;
}
