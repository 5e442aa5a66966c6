#include "open/open_file.h"

#include "core/file_kind.h"
#include "core/file_type.h"
#include "kmz/kmz_document.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"
#include "open/file_readers.h"

#include <QCoreApplication>
#include <QFile>

// The archive steps: its directory, the choice of its document (KmzDocumentEntry) and the
// extraction, with a message for each failure.
bool ExtractKmlFromKmz(const QString& path, QString& workPath, QList<TMessage>& messages) {
    workPath.clear();
    QList<TZipFileInfo> entries;
    const TZipDirStatus listed = ReadZipDirectory(path, entries);
    const TZipFileInfo* chosen = nullptr;
    if (listed == TZipDirStatus::Ok) {
        chosen = KmzDocumentEntry(entries);
    } else {
        messages.append(ErrorMessage(StatusText(listed)));
        // A folder, a pipe or a device is "not found" as an archive; the reason says what
        // was found instead.
        if (listed == TZipDirStatus::FileNotFound)
            messages.last().extra = NotRegularFileText(FileKindOf(path));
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
        outcome.messages.last().extra = read.loadDetail;
        return outcome;
    }
    const TParseResult& parsed = *read.parse;
    outcome.parseResult = parsed;
    const QString text = StatusText(parsed.status, type);
    if (parsed.status == TParseStatus::NoItems)
        outcome.messages.append(InformationMessage(text));
    else if (parsed.status != TParseStatus::Ok)
        outcome.messages.append(ErrorMessage(text));
    // The parser's or the walk's reason, and where, under the message.
    if (!outcome.messages.isEmpty())
        outcome.messages.last().extra = DetailText(parsed);
    if (!read.notice.isEmpty())
        outcome.messages.append(InformationMessage(read.notice));
    return outcome;
}
