#include "open/open_file.h"

#include "core/file_kind.h"
#include "core/file_type.h"
#include "kml/kml_parser.h"
#include "kmz/kmz_document.h"
#include "kmz/work_file.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"
#include "open/archive_links.h"
#include "open/file_readers.h"

#include <QCoreApplication>

namespace {

// The archive steps: its directory, the choice of its document (KmzDocumentEntry) and the
// extraction, with a message for each failure. document points into entries.
bool extractDocument(const QString& path, QList<TZipFileInfo>& entries,
                     const TZipFileInfo*& document, QString& workPath, QList<TMessage>& messages) {
    workPath.clear();
    document = nullptr;
    const TZipDirStatus listed = ReadZipDirectory(path, entries);
    if (listed == TZipDirStatus::Ok) {
        document = KmzDocumentEntry(entries);
    } else {
        messages.append(ErrorMessage(StatusText(listed)));
        // A folder, a pipe or a device is "not found" as an archive; the reason says what
        // was found instead.
        if (listed == TZipDirStatus::FileNotFound)
            messages.last().extra = NotRegularFileText(FileKindOf(path));
    }
    if (!document) {
        messages.append(ErrorMessage(QCoreApplication::translate("Open", "KML file not found.")));
        return false;
    }
    const TExtractStatus extracted = ExtractZipEntryToWorkFile(path, document, workPath);
    if (extracted != TExtractStatus::Ok) {
        messages.append(ErrorMessage(StatusText(extracted)));
        workPath.clear();
        return false;
    }
    return true;
}

// An archive's document, read from its work file (which goes once it is read) by the KML
// reader, and then the entries its NetworkLinks name (TArchiveLinks). The message about the
// links that were not followed goes to linksMessage.
TReadResult readArchive(const QString& path, TKmlTree& tree, QList<TMessage>& messages,
                        std::optional<TMessage>& linksMessage) {
    QList<TZipFileInfo> entries;
    const TZipFileInfo* document = nullptr;
    QString workPath;
    if (!extractDocument(path, entries, document, workPath, messages))
        return TReadResult{};
    TArchiveLinks links(path, entries, *document);
    TReadResult read;
    {
        const TWorkFileRemover remover(workPath); // the work file goes once it is read
        read = ReadKmlFile(workPath, tree, nullptr, &links);
    }
    links.readLinked(tree);
    linksMessage = UnfollowedLinksMessage(links.unfollowed(), links.unfollowedCount());
    return read;
}

} // namespace

bool ExtractKmlFromKmz(const QString& path, QString& workPath, QList<TMessage>& messages) {
    QList<TZipFileInfo> entries;
    const TZipFileInfo* document = nullptr;
    return extractDocument(path, entries, document, workPath, messages);
}

TOpenOutcome OpenInputFile(const QString& path, TKmlTree& tree) {
    TOpenOutcome outcome;
    FreeKmlItems(tree);

    const TFileType type = FileTypeOf(path);
    const TDocumentReader* reader = ReaderFor(type);
    if (!reader)
        return outcome;
    outcome.recognised = true;
    std::optional<TMessage> linksMessage;
    const TReadResult read = type == TFileType::Kmz
                                 ? readArchive(path, tree, outcome.messages, linksMessage)
                                 : reader->read(TReadSource{path, path}, tree);
    if (!outcome.messages.isEmpty()) // the archive steps failed
        return outcome;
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
    if (linksMessage)
        outcome.messages.append(*linksMessage);
    return outcome;
}
