#include "open/open_file.h"

#include "core/file_type.h"
#include "gpx/gpx_reader.h"
#include "kml/kml_text.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// A folder inside the archive: a relative path that never climbs above the archive's root
// ("a\b\"). Names that are absolute ("\tmp\"), on a drive ("C:\") or climb ("..\") name
// no folder of the archive, so no document is taken from them.
bool isArchiveFolder(const QString& path) {
    if (path.isEmpty() || path.startsWith(u'\\') || path.contains(u':'))
        return false;
    for (const QStringView part : QStringView(path).split(u'\\')) {
        if (part == u"..")
            return false;
    }
    return true;
}

} // namespace

// The KML document of an archive is its first root-level ".kml" entry; when the root has
// none, the first ".kml" entry in directory order in any folder (archives written with the
// document in a folder open in Google Earth too).
bool ExtractKmlFromKmz(const QString& path, QString& workPath, QList<TMessage>& messages) {
    workPath.clear();
    QList<TZipFileInfo> entries;
    const TZipDirStatus listed = ReadZipDirectory(path, entries);
    const TZipFileInfo* chosen = nullptr;
    if (listed == TZipDirStatus::Ok) {
        const TZipFileInfo* inFolder = nullptr;
        for (const TZipFileInfo& e : entries) {
            if (FileTypeOf(e.Name) != TFileType::Kml)
                continue;
            if (e.Path == u"\\") {
                chosen = &e;
                break;
            }
            if (!inFolder && isArchiveFolder(e.Path))
                inFolder = &e;
        }
        if (!chosen)
            chosen = inFolder;
    } else {
        messages.append(ErrorMessage(StatusText(listed)));
    }
    if (!chosen) {
        messages.append(ErrorMessage(QCoreApplication::translate("Open", "KML file not found.")));
        return false;
    }
    const TExtractStatus extracted = ExtractZipEntryToWorkFile(path, chosen, workPath);
    if (extracted != TExtractStatus::Ok) {
        messages.append(ErrorMessage(StatusText(extracted)));
        workPath.clear();
        return false;
    }
    return true;
}

TOpenOutcome OpenInputFile(const QString& path, TKmlTree& tree) {
    TOpenOutcome outcome;
    FreeKmlItems(tree);

    const TFileType type = FileTypeOf(path);
    QString textPath;
    bool isWorkFile = false;
    switch (type) {
    case TFileType::Kml:
    case TFileType::Gpx:
        textPath = path;
        break;
    case TFileType::Kmz:
        outcome.recognised = true;
        if (!ExtractKmlFromKmz(path, textPath, outcome.messages))
            return outcome;
        isWorkFile = true;
        break;
    case TFileType::Other:
        return outcome;
    }
    outcome.recognised = true;

    TKmlLines lines;
    const TLoadStatus loaded = LoadKmlLines(textPath, lines);
    if (isWorkFile)
        QFile::remove(textPath);
    if (loaded != TLoadStatus::Ok) {
        outcome.messages.append(ErrorMessage(StatusText(loaded)));
        return outcome;
    }
    TParseResult parsed;
    QString text;
    if (type == TFileType::Gpx) {
        // A GPX file without a name of its own is named after the file.
        const QFileInfo file(path);
        parsed =
            ParseGpx(std::move(lines), tree,
                     file.completeBaseName().isEmpty() ? file.fileName() : file.completeBaseName());
        text = GpxStatusText(parsed.status);
    } else {
        parsed = ParseKml(std::move(lines), tree);
        text = StatusText(parsed.status);
    }
    outcome.parseResult = parsed;
    if (parsed.status == TParseStatus::NoItems)
        outcome.messages.append(InformationMessage(text));
    else if (parsed.status != TParseStatus::Ok)
        outcome.messages.append(ErrorMessage(text));
    return outcome;
}
