#include "cli/cli_plot.h"

#include "preview/preview_data.h"
#include "preview_paint/preview_picture.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>

bool WritePlot(const TWaypointList& list, TSdfMode mode, QSize size, const QString& path) {
    TPreviewPicture picture;
    QFont font = QGuiApplication::font();
    font.setPixelSize(qBound(11, std::min(size.width(), size.height()) / 55, 28));
    picture.setFont(font);
    picture.setSize(size);
    picture.setData(std::make_shared<const TPreviewData>(PreparePreview(list, mode)));
    const QImage image = picture.render();
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    return writer.write(image) && file.commit();
}
