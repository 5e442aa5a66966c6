/*
 * Saves a list through whichever writer it is given, using a QSaveFile so that the target changes
 * only at commit. It also turns a status into the message for the user.
 */
#include "sdf/list_writer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString fileTitle(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.left(dot) : name;
}

} // namespace

QString StatusText(TSaveStatus status) {
    return status == TSaveStatus::Ok
               ? QString()
               : QCoreApplication::translate("TSaveArea", "Error saving SUUNTO file.");
}

TSaveResult SaveListFile(const TListWriter& writer, const TWaypointList& list,
                         TWriteSettings settings, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {TSaveStatus::CannotCreate, file.errorString()};
    // The settings were passed by value, so the caller's title stays as it was.
    settings.title = fileTitle(path);
    TSaveResult result = writer.writeTo(list, settings, file);
    // A failed writer keeps its own status and skips the commit.
    if (result.ok() && !file.commit())
        result = {TSaveStatus::CannotReplace, file.errorString()};
    return result;
}
