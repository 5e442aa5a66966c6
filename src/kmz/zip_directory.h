// Listing the entries of a ZIP (KMZ) archive.
#pragma once

#include "kmz/zip_records.h"

#include <QList>
#include <QString>

class TArchiveFile;

// Results of ReadZipDirectory.
enum class TZipDirStatus : int {
    Ok = 0,             // at least one entry was listed
    FileNotFound = 1,   // no file at the path (a folder does not count)
    CannotOpen = 2,     // the file cannot be opened for reading
    StructureError = 3, // no entry was found
};

// The message the open flow shows for a status; empty for Ok.
QString StatusText(TZipDirStatus status);

// Appends one record per entry, in archive order, to list (which the caller passes empty).
// Finds the end record nearest the end of the file and walks the central directory; without
// a usable end record walks the local headers from the start of the file. Entries listed
// before a damaged header are kept. Never throws; any bytes give a result code.
TZipDirStatus ReadZipDirectory(const QString& path, QList<TZipFileInfo>& list);

// The pieces of an entry, exposed for the tests and the extraction.

// Name bytes are Windows-1252; "/" becomes "\"; the name is split after the last "\" or ":".
void SplitZipEntryName(const QString& decodedName, QString& name, QString& path);

// An MS-DOS date word and time word as days since 1899-12-30 (local clock). The date word 0
// or an impossible date or time (month 13, day 0, hour 24, 62 seconds...) gives the current
// local date-time.
double DosDateTimeToDays(quint16 date, quint16 time);

// Position of the end record nearest the end of the file: the highest position from
// (file size - 22) down to 1 that holds the signature "PK\5\6"; -1 when there is none.
// Position 0 is never examined, and the search is not limited to the last 64 KiB.
qint64 FindZipEndRecord(const TArchiveFile& file);
