#include "kmz/kmz_document.h"

#include "core/file_type.h"

// Names that are absolute, on a drive or climb name no folder of the archive, so no document
// is taken from them.
bool IsArchiveFolder(const QString& path) {
    if (path == u"\\")
        return true;
    if (path.isEmpty() || path.startsWith(u'\\') || path.contains(u':'))
        return false;
    for (const QStringView part : QStringView(path).split(u'\\')) {
        if (part == u"..")
            return false;
    }
    return true;
}

const TZipFileInfo* KmzDocumentEntry(const QList<TZipFileInfo>& entries) {
    const TZipFileInfo* inFolder = nullptr;
    for (const TZipFileInfo& e : entries) {
        if (FileTypeOf(e.Name) != TFileType::Kml)
            continue;
        if (e.Path == u"\\")
            return &e;
        if (!inFolder && IsArchiveFolder(e.Path))
            inFolder = &e;
    }
    return inFolder;
}
