#include "open/open_file.h"

#include "core/file_type.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"
#include "open/file_readers.h"

#include <QFile>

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
        messages.append(ErrorMessage(QStringLiteral("KML file not found.")));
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
    const TDocumentReader* reader = ReaderFor(type);
    if (!reader)
        return outcome;
    outcome.recognised = true;
    // An archive's document is read from a work file, which goes once it is read.
    TReadSource source{path, path};
    const bool archive = type == TFileType::Kmz;
    if (archive && !ExtractKmlFromKmz(path, source.textPath, outcome.messages))
        return outcome;
    const TReadResult read = reader->read(source, tree);
    if (archive)
        QFile::remove(source.textPath);
    if (read.load != TLoadStatus::Ok) {
        outcome.messages.append(ErrorMessage(StatusText(read.load)));
        return outcome;
    }
    const TParseResult& parsed = *read.parse;
    outcome.parseResult = parsed;
    const QString text = StatusText(parsed.status, type);
    if (parsed.status == TParseStatus::NoItems)
        outcome.messages.append(InformationMessage(text));
    else if (parsed.status != TParseStatus::Ok)
        outcome.messages.append(ErrorMessage(text));
    return outcome;
}
