// Extracting one deflated entry of a ZIP (KMZ) archive into a file, checked by its CRC-32.
#pragma once

#include "kmz/zip_records.h"

#include <QByteArrayView>
#include <QIODevice>
#include <QString>

// Results of ExtractZipEntry.
enum : int {
    ExtractOk = 0,
    ExtractArchiveNotFound = 1,   // "KMZ file not found"
    ExtractNoEntry = 2,           // "Information about the file to extract not found"
    ExtractCannotOpen = 3,        // "Cannot open KMZ file"
    ExtractUnknownHeader = 4,     // "Unknown KMZ header"
    ExtractNotAFile = 5,          // "Not a valid file"
    ExtractMethodUnsupported = 6, // "Compression method not supported"
    ExtractCannotCreate = 7,      // "Cannot create output file"
    ExtractCannotDecompress = 8,  // "Cannot decompress file"
    ExtractCrcError = 9,          // "CRC error"
};

// A deflated KML entry never legitimately inflates past this; a deflate bomb stops here
// with ExtractCannotDecompress instead of filling the disk.
inline constexpr qint64 MaxInflatedSize = qint64(2) * 1024 * 1024 * 1024;

// Extracts entry into a new file at outputPath. The output is created exclusively, readable
// by the user alone, and never through a symbolic link: an existing file (or link) of that
// name gives ExtractCannotCreate and is left alone. After any result but ExtractOk no output
// file remains.
int ExtractZipEntry(const QString& archivePath, const TZipFileInfo* entry,
                    const QString& outputPath);

// As ExtractZipEntry, into a new work file in dir (empty: WorkFileDir()). A name that
// another file took in the meantime is replaced by a freshly drawn one. workPath receives
// the work file's path on ExtractOk and is emptied otherwise; the caller deletes the file.
int ExtractZipEntryToWorkFile(const QString& archivePath, const TZipFileInfo* entry,
                              QString& workPath, const QString& dir = QString());

// Inflates raw deflate data (no zlib or gzip wrapper) into out, piece by piece. True only
// when the deflate stream ended within block and all of its output was written; bytes after
// the stream's end are ignored. An empty block, damaged data, a block that ends early, a
// failed write, or output beyond maxOutput bytes give false. Leaves out at position 0.
bool InflateToFile(QByteArrayView block, QIODevice& out, qint64 maxOutput = MaxInflatedSize);
