// Where a link of an archive's document leads: the entry of the same archive that a relative
// href names, resolved against the folder of the document that holds it. Nothing outside the
// archive is ever named: not a path that climbs above its root, not an absolute path, not a
// URL (http:, file:, ...), not a drive.
#pragma once

#include "kmz/zip_records.h"

#include <QHash>
#include <QList>
#include <QString>

// What an href names.
enum class TArchiveLinkKind {
    Entry,   // an entry of the archive
    Outside, // a URL, an absolute path, a drive, or a path that climbs above the root
    Missing, // a relative path that names no entry (a folder included)
};

struct TArchiveLink {
    TArchiveLinkKind kind = TArchiveLinkKind::Missing;
    const TZipFileInfo* entry = nullptr; // for Entry
};

// The entries of an archive by their paths inside it. Entries whose folder is no folder of
// the archive (IsArchiveFolder) and folder entries are never found. Where two entries have
// the same path, the first in directory order is found.
class TKmzEntryIndex {
public:
    // entries must outlive the index and stay unchanged.
    explicit TKmzEntryIndex(const QList<TZipFileInfo>& entries);

    // The archive path of an entry: its folder and name joined, "\" between folders, no
    // leading "\" ("doc.kml", "files\a.kml").
    static QString PathOf(const TZipFileInfo& entry);

    // What href (as a NetworkLink writes it) names for a document whose folder is folder
    // (an entry's Path: "\" for the root, "a\b\"). Folders are separated by "/" or "\"; "."
    // stays and ".." climbs a folder. The path is looked up as written, then with a query
    // ("?...") or fragment ("#...") cut off and percent-escapes decoded as UTF-8 ("my%20a.kml"),
    // each first exactly, then ignoring the letter case of ASCII letters.
    TArchiveLink resolve(const QString& href, const QString& folder) const;

private:
    const TZipFileInfo* find(const QString& path) const;
    void insert(const QString& key, const TZipFileInfo* entry);
    QHash<QString, const TZipFileInfo*> m_exact;
    QHash<QString, const TZipFileInfo*> m_folded; // keys with ASCII letters lower-cased
};
