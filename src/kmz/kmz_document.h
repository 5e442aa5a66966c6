// Which entry of a KMZ archive holds its KML document.
#pragma once

#include "kmz/zip_records.h"

#include <QList>

// The first ".kml" entry (any letter case) at the archive's root; when the root has none, the
// first ".kml" entry in directory order in any folder of the archive (archives written with
// the document in a folder open in Google Earth too). A folder is a relative path that never
// climbs above the root: entries under an absolute path, a drive or ".." are never taken.
// Null when no entry qualifies.
const TZipFileInfo* KmzDocumentEntry(const QList<TZipFileInfo>& entries);

// Whether an entry's Path is a folder inside the archive: "\" (the root) or a relative path
// that never climbs above the root ("a\b\"). Absolute paths ("\tmp\"), drives ("C:\") and
// paths with a ".." folder are not.
bool IsArchiveFolder(const QString& path);
