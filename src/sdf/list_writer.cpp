#include "sdf/list_writer.h"

#include "core/file_kind.h"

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

QString StatusText(TSaveStatus status, TFileType type) {
    if (status == TSaveStatus::Ok)
        return {};
    switch (type) {
    case TFileType::Gpx:
        return QCoreApplication::translate("TSaveArea", "Error saving GPX file.");
    case TFileType::Kml:
        return QCoreApplication::translate("TSaveArea", "Error saving KML file.");
    case TFileType::Sdf:
    case TFileType::Kmz:
    case TFileType::Other:
        break;
    }
    return QCoreApplication::translate("TSaveArea", "Error saving SUUNTO file.");
}

QString ReasonText(const TSaveResult& result) {
    if (result.status == TSaveStatus::BadNumbers && result.errorText.isEmpty())
        return QCoreApplication::translate(
            "TSaveArea",
            "A latitude, longitude or elevation in the list is not a number the file can hold");
    return result.errorText;
}

QString SaveTargetProblem(const QString& path) {
    int error = 0;
    const TFileKind kind = FileKindOf(path, &error);
    if (kind == TFileKind::Unknown)
        return qt_error_string(error);
    return NotRegularFileText(kind);
}

TSaveResult SaveListFile(const TListWriter& writer, const TWaypointList& list,
                         TWriteSettings settings, const QString& path) {
    if (QString problem = SaveTargetProblem(path); !problem.isEmpty())
        return {TSaveStatus::CannotCreate, std::move(problem)};
    QSaveFile file(path);
    // Unbuffered: the writers hand over large pieces from buffers of their own, and a disk
    // that runs out of room fails the write that did not fit, with the system's reason.
    // Through its own buffer, QSaveFile (Qt 6.4) writes what fits when it commits, and then
    // puts the cut file in the place of the old one as if it were whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {TSaveStatus::CannotCreate, file.errorString()};
    settings.title = fileTitle(path);
    TSaveResult result = writer.writeTo(list, settings, file);
    if (!result.ok())
        return result;
    // A writer that missed a failed write does not get the file committed either.
    if (file.error() != QFileDevice::NoError)
        return {TSaveStatus::WriteFailed, file.errorString()};
    // Writing a long list takes a while: the path is looked at again just before the rename.
    // What remains is the moment between this look and the rename itself, which only someone
    // who may change the target's folder can use (and who could replace the file anyway).
    if (QString problem = SaveTargetProblem(path); !problem.isEmpty())
        return {TSaveStatus::CannotReplace, std::move(problem)};
    if (!file.commit())
        return {TSaveStatus::CannotReplace, file.errorString()};
    return result;
}
