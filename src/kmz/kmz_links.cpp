#include "kmz/kmz_links.h"

#include "core/cp1252.h"
#include "kmz/kmz_document.h"

#include <QStringList>

namespace {

QString foldedCase(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return out;
}

// A URL's scheme (RFC 3986: a letter, then letters, digits, "+", "-" or "."), then ":". A
// drive ("C:\x.kml") reads as one too: it lies outside the archive all the same.
bool hasScheme(const QString& href) {
    const qsizetype colon = href.indexOf(u':');
    if (colon <= 0)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = href[i];
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!letter &&
            (i == 0 || !((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.')))
            return false;
    }
    return true;
}

// The archive path of relative, taken from the folder: its folders ("a\b\" or "\" for the
// root) with relative's parts appended, "." dropped and ".." climbing one. False when it
// climbs above the root. A path that ends in a separator names a folder, never an entry: it
// gets an empty name.
bool joinPath(const QString& folder, QStringView relative, QString& path) {
    QStringList parts;
    for (const QStringView part : QStringView(folder).split(u'\\', Qt::SkipEmptyParts))
        parts.append(part.toString());
    qsizetype start = 0;
    const qsizetype n = relative.size();
    bool lastIsName = false;
    while (start <= n) {
        qsizetype end = start;
        while (end < n && relative[end] != u'/' && relative[end] != u'\\')
            ++end;
        const QStringView part = relative.sliced(start, end - start);
        lastIsName = false;
        if (part == u"..") {
            if (parts.isEmpty())
                return false;
            parts.removeLast();
        } else if (!part.isEmpty() && part != u".") {
            parts.append(part.toString());
            lastIsName = end == n;
        }
        start = end + 1;
    }
    path = lastIsName ? parts.join(u'\\') : QString();
    return true;
}

// The href without a query or fragment, its percent-escapes decoded as UTF-8.
QString decodedHref(const QString& href) {
    qsizetype cut = href.size();
    for (const QChar mark : {u'?', u'#'}) {
        const qsizetype at = href.indexOf(mark);
        if (at >= 0 && at < cut)
            cut = at;
    }
    return QString::fromUtf8(QByteArray::fromPercentEncoding(href.left(cut).toUtf8()));
}

} // namespace

QString TKmzEntryIndex::PathOf(const TZipFileInfo& entry) {
    return entry.Path == u"\\" ? entry.Name : entry.Path + entry.Name;
}

TKmzEntryIndex::TKmzEntryIndex(const QList<TZipFileInfo>& entries) {
    m_exact.reserve(entries.size());
    m_folded.reserve(entries.size());
    for (const TZipFileInfo& e : entries) {
        if (e.Name.isEmpty() || !IsArchiveFolder(e.Path))
            continue;
        const QString key = PathOf(e);
        insert(key, &e);
        // Names are decoded as Windows-1252, as the directory lists them; an archiver that
        // wrote UTF-8 names is found by the name its documents' links write.
        const QByteArray bytes = EncodeCp1252(key);
        const QString utf8 = QString::fromUtf8(bytes);
        if (utf8 != key && !utf8.contains(QChar::ReplacementCharacter) &&
            DecodeCp1252(bytes) == key)
            insert(utf8, &e);
    }
}

void TKmzEntryIndex::insert(const QString& key, const TZipFileInfo* entry) {
    m_exact.insert(key, m_exact.value(key, entry));
    const QString folded = foldedCase(key);
    m_folded.insert(folded, m_folded.value(folded, entry));
}

const TZipFileInfo* TKmzEntryIndex::find(const QString& path) const {
    if (path.isEmpty())
        return nullptr;
    if (const TZipFileInfo* e = m_exact.value(path))
        return e;
    return m_folded.value(foldedCase(path));
}

TArchiveLink TKmzEntryIndex::resolve(const QString& href, const QString& folder) const {
    if (hasScheme(href) || href.startsWith(u'/') || href.startsWith(u'\\'))
        return {TArchiveLinkKind::Outside};
    bool climbsOut = false;
    for (const QString& candidate : {href, decodedHref(href)}) {
        QString path;
        if (!joinPath(folder, candidate, path)) {
            climbsOut = true;
            continue;
        }
        if (const TZipFileInfo* e = find(path))
            return {TArchiveLinkKind::Entry, e};
    }
    return {climbsOut ? TArchiveLinkKind::Outside : TArchiveLinkKind::Missing};
}
