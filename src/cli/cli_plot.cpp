#include "cli/cli_plot.h"

#include "preview/preview_data.h"
#include "preview_paint/preview_picture.h"
#include "sdf/list_writer.h"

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
    // As for the SDF file: a device, a pipe or a folder at the path is never replaced.
    if (!SaveTargetProblem(path).isEmpty())
        return false;
    QSaveFile file(path);
    // Unbuffered, as the list's files are: a full disk fails the write that did not fit,
    // where a buffered QSaveFile would commit the cut picture.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    QImageWriter writer(&file, "png");
    return writer.write(image) && file.error() == QFileDevice::NoError &&
           SaveTargetProblem(path).isEmpty() && file.commit();
}
