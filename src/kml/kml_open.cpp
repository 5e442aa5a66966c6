/*
 * Fills a KML tree from a path. The file type picks the way: a KML file is read directly, while an
 * archive's document is first extracted to a work file, and both then share the same load and
 * parse. Failures on the way are added as messages to the outcome.
 */
#include "kml/kml_open.h"

#include "core/file_type.h"
#include "kml/kml_text.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"

#include <QFile>

// The KML document of an archive is its first root-level ".kml" entry; documents in folders
// of the archive are not considered.
bool ExtractKmlFromKmz(const QString& path, QString& workPath, QList<TMessage>& messages) {
    workPath.clear();
    QList<TZipFileInfo> entries;
    const TZipDirStatus listed = ReadZipDirectory(path, entries);
    const TZipFileInfo* chosen = nullptr;
    if (listed == TZipDirStatus::Ok) {
        for (const TZipFileInfo& e : entries) {
            // With a.kml in a folder, then b.kml and c.kml at the root, b.kml is taken.
            if (e.Path == u"\\" && FileTypeOf(e.Name) == TFileType::Kml) {
                chosen = &e;
                break;
            }
        }
    } else {
        // The search result stays null, so a failed listing yields two messages, this one and "not
        // found".
        messages.append(ErrorMessage(StatusText(listed)));
    }
    if (!chosen) {
        messages.append(ErrorMessage(QStringLiteral("KML file not found.")));
        return false;
    }
    // chosen points into entries, which must stay unchanged until this call returns.
    const TExtractStatus extracted = ExtractZipEntryToWorkFile(path, chosen, workPath);
    if (extracted != TExtractStatus::Ok) {
        messages.append(ErrorMessage(StatusText(extracted)));
        workPath.clear();
        return false;
    }
    return true;
}

TOpenOutcome OpenKmlPath(const QString& path, TKmlTree& tree) {
    TOpenOutcome outcome;
    // Comes before the type check, so even an unrecognised path empties the tree.
    FreeKmlItems(tree);

    QString textPath;
    bool isWorkFile = false;
    switch (FileTypeOf(path)) {
    case TFileType::Kml:
        textPath = path;
        break;
    case TFileType::Kmz:
        // Set before extraction, so that a KMZ that fails there still counts as recognised.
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
    // Removed before the load status is checked, since the early return below would otherwise
    // leave the work file behind.
    if (isWorkFile)
        QFile::remove(textPath);
    if (loaded != TLoadStatus::Ok) {
        outcome.messages.append(ErrorMessage(StatusText(loaded)));
        return outcome;
    }
    const TParseResult parsed = ParseKml(lines, tree);
    // Keeps a conversion error's own text, which the message below leaves out.
    outcome.parseResult = parsed;
    if (parsed.status == TParseStatus::NotXml)
        outcome.messages.append(ErrorMessage(StatusText(parsed.status)));
    else if (parsed.status == TParseStatus::NoItems)
        outcome.messages.append(InformationMessage(StatusText(parsed.status)));
    return outcome;
}
