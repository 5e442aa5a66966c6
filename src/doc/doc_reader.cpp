/*
 * Names untitled documents after their file: "track.v2.gpx" gives "track.v2".
 */
#include "doc/doc_reader.h"

#include <QFileInfo>

QString TReadSource::defaultName() const {
    const QFileInfo file(path);
    const QString name = file.completeBaseName();
    return name.isEmpty() ? file.fileName() : name;
}
