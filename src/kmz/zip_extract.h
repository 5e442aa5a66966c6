// Extracting one stored or deflated entry of a ZIP (KMZ) archive into a file, checked by its
// CRC-32.
#pragma once

#include "kmz/zip_records.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

// Results of ExtractZipEntry.
enum class TExtractStatus : int {
    Ok = 0,                // extracted, and the CRC-32 matches
    ArchiveNotFound = 1,   // no file at the archive path
    NoEntry = 2,           // no entry given, or no output path
    CannotOpen = 3,        // the archive cannot be opened for reading
    UnknownHeader = 4,     // no local header at the entry's offset
    NotAFile = 5,          // a folder entry, or an entry without a name
    MethodUnsupported = 6, // neither stored nor deflated
    CannotCreate = 7,      // the output file cannot be made
    CannotDecompress = 8,  // the data do not inflate, or a stored entry's sizes differ
    CrcError = 9,          // the written data's CRC-32 differs from the entry's
};

// The message the open flow shows for a status; empty for Ok.
QString StatusText(TExtractStatus status);

// A deflated KML entry never legitimately inflates past this; a deflate bomb stops here
// with TExtractStatus::CannotDecompress instead of filling the disk.
inline constexpr qint64 MaxInflatedSize = qint64(2) * 1024 * 1024 * 1024;

// Extracts entry into a new file at outputPath. The output is created exclusively, readable
// by the user alone, and never through a symbolic link: an existing file (or link) of that
// name gives CannotCreate and is left alone. After any result but Ok no output file remains.
TExtractStatus ExtractZipEntry(const QString& archivePath, const TZipFileInfo* entry,
                               const QString& outputPath);

// As ExtractZipEntry, into a new work file in dir (empty: WorkFileDir()). A name that
// another file took in the meantime is replaced by a freshly drawn one. workPath receives
// the work file's path on Ok and is emptied otherwise; the caller deletes the file. Data
// past maxOutput bytes give CannotDecompress, as a deflate bomb does.
TExtractStatus ExtractZipEntryToWorkFile(const QString& archivePath, const TZipFileInfo* entry,
                                         QString& workPath, const QString& dir = QString(),
                                         qint64 maxOutput = MaxInflatedSize);

// Inflates raw deflate data (no zlib or gzip wrapper) into out, piece by piece. True only
// when the deflate stream ended within block and all of its output was written; bytes after
// the stream's end are ignored. An empty block, damaged data, a block that ends early, a
// failed write, or output beyond maxOutput bytes give false. Leaves out at position 0.
bool InflateToFile(QByteArrayView block, QIODevice& out, qint64 maxOutput = MaxInflatedSize);
