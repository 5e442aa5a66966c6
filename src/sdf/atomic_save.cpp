/*
 * Derives a title from the path and lets a callback fill a QSaveFile, which discards its temporary
 * file unless commit is reached.
 */
#include "sdf/atomic_save.h"

#include <QFileInfo>
#include <QSaveFile>

QString SavedFileTitle(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name such as ".gpx" gives an empty title.
    return dot >= 0 ? name.left(dot) : name;
}

bool SaveAtomically(const QString& path,
                    const std::function<bool(const QString& title, QIODevice& device)>& write) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && write(SavedFileTitle(path), file) && file.commit();
}
