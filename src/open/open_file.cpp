#include "open/open_file.h"

#include "core/file_type.h"
#include "gpx/gpx_reader.h"
#include "kml/kml_text.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"

#include <QFile>
#include <QFileInfo>

// The KML document of an archive is its first root-level ".kml" entry; documents in folders
// of the archive are not considered.
bool ExtractKmlFromKmz(const QString& path, QString& workPath, QList<TMessage>& messages) {
    workPath.clear();
    QList<TZipFileInfo> entries;
    const TZipDirStatus listed = ReadZipDirectory(path, entries);
    const TZipFileInfo* chosen = nullptr;
    if (listed == TZipDirStatus::Ok) {
        for (const TZipFileInfo& e : entries) {
            if (e.Path == u"\\" && FileTypeOf(e.Name) == TFileType::Kml) {
                chosen = &e;
                break;
            }
        }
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
            ParseGpx(lines, tree,
                     file.completeBaseName().isEmpty() ? file.fileName() : file.completeBaseName());
        text = GpxStatusText(parsed.status);
    } else {
        parsed = ParseKml(lines, tree);
        text = StatusText(parsed.status);
    }
    outcome.parseResult = parsed;
    if (parsed.status == TParseStatus::NoItems)
        outcome.messages.append(InformationMessage(text));
    else if (parsed.status != TParseStatus::Ok)
        outcome.messages.append(ErrorMessage(text));
    return outcome;
}
