#include "kmz/kmz_document.h"

#include "core/file_type.h"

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

const TZipFileInfo* KmzDocumentEntry(const QList<TZipFileInfo>& entries) {
    const TZipFileInfo* inFolder = nullptr;
    for (const TZipFileInfo& e : entries) {
        if (FileTypeOf(e.Name) != TFileType::Kml)
            continue;
        if (e.Path == u"\\")
            return &e;
        if (!inFolder && isArchiveFolder(e.Path))
            inFolder = &e;
    }
    return inFolder;
}
