// Where the links of an archive's document lead inside the archive.
#include "kmz/kmz_links.h"
#include "test_kmz.h"

#include <QTest>

namespace {

// Entries as "PATH|NAME", PATH with "\" separators as the directory lists them.
QList<TZipFileInfo> Entries(const QStringList& entries) {
    QList<TZipFileInfo> list;
    for (const QString& e : entries) {
        TZipFileInfo info;
        info.Path = e.section(u'|', 0, 0);
        info.Name = e.section(u'|', 1);
        list.append(info);
    }
    return list;
}

// The rows of resolvesArchiveLinks_data name entries by these positions, so new ones belong at the
// end; inserting one earlier shifts the expected numbers.
const QStringList kEntries = {
    "\\|doc.kml",             // 0
    "\\|a.kml",               // 1
    "files\\|b.kml",          // 2
    "files\\sub\\|c.kml",     // 3
    "\\|my office.kml",       // 4
    "\\|Mixed.KML",           // 5
    "files\\|",               // 6: the folder entry itself
    "..\\|up.kml",            // 7: no folder of the archive
    "\\tmp\\|abs.kml",        // 8: no folder of the archive
    "\\|a.kml",               // 9: the same path again
    "\\|caf\u00C3\u00A9.kml", // 10: "café.kml" written in UTF-8, listed as Windows-1252
    "\\|100%.kml",            // 11
    "C:\\|drive.kml",         // 12: no folder of the archive
};

} // namespace

// Lets the enum be a test data column. The macro has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TArchiveLinkKind)

void TestKmz::resolvesArchiveLinks_data() {
    QTest::addColumn<QString>("folder"); // of the linking document
    QTest::addColumn<QString>("href");
    QTest::addColumn<TArchiveLinkKind>("kind");
    QTest::addColumn<int>("entry"); // its position, -1 for none

    const auto row = [](const char* name, const char* folder, const char* href,
                        TArchiveLinkKind kind, int entry) {
        QTest::newRow(name) << QString::fromUtf8(folder) << QString::fromUtf8(href) << kind
                            << entry;
    };
    const auto entry = TArchiveLinkKind::Entry;
    const auto outside = TArchiveLinkKind::Outside;
    const auto missing = TArchiveLinkKind::Missing;
    // The path occurs twice, at 1 and 9, and the earlier entry wins.
    row("sibling", "\\", "a.kml", entry, 1);
    row("the document itself", "\\", "doc.kml", entry, 0);
    row("into a folder", "\\", "files/b.kml", entry, 2);
    row("backslashes", "\\", "files\\sub\\c.kml", entry, 3);
    row("from a folder", "files\\", "sub/c.kml", entry, 3);
    row("sibling in a folder", "files\\", "b.kml", entry, 2);
    row("climbing inside", "files\\sub\\", "../b.kml", entry, 2);
    row("climbing to the root", "files\\", "../a.kml", entry, 1);
    row("dots and double slashes", "\\", "./files/.//b.kml", entry, 2);
    row("space as written", "\\", "my office.kml", entry, 4);
    row("space escaped", "\\", "my%20office.kml", entry, 4);
    // Names match without regard to case: the entry is listed as "Mixed.KML".
    row("letter case differs", "\\", "mixed.kml", entry, 5);
    row("fragment", "\\", "a.kml#p1", entry, 1);
    row("query", "\\", "a.kml?x=1&y=2", entry, 1);
    // "%.k" is no valid escape, so the percent sign stands for itself.
    row("percent sign as written", "\\", "100%.kml", entry, 11);
    // The UTF-8 bytes C3 A9 of é read as two characters in Windows-1252. The link is found by its
    // real name, by its escaped form and by the name as listed.
    row("utf-8 name", "\\", "caf\u00E9.kml", entry, 10);
    row("utf-8 name escaped", "\\", "caf%C3%A9.kml", entry, 10);
    row("name as listed", "\\", "caf\u00C3\u00A9.kml", entry, 10);

    row("climbing out", "\\", "../x.kml", outside, -1);
    row("climbing out of a folder", "files\\", "../../a.kml", outside, -1);
    // Escapes are decoded before climbing is judged, so "%2E%2E" counts as "..".
    row("climbing out, escaped", "\\", "%2E%2E/a.kml", outside, -1);
    // Leaving the root is final: the link stays outside although its last part names an entry at
    // the root.
    row("climbing out and back", "\\", "../doc.kml", outside, -1);
    row("absolute", "\\", "/etc/x.kml", outside, -1);
    row("absolute to an entry's name", "\\", "/a.kml", outside, -1);
    row("absolute, backslash", "\\", "\\a.kml", outside, -1);
    row("network path", "\\", "//host/a.kml", outside, -1);
    row("http", "\\", "http://example.com/a.kml", outside, -1);
    row("https in capitals", "\\", "HTTPS://example.com/a.kml", outside, -1);
    row("file url", "\\", "file:///etc/a.kml", outside, -1);
    row("file url, relative", "\\", "file:a.kml", outside, -1);
    // Entry 12 has exactly this path, but a drive letter always leads out of the archive.
    row("drive", "\\", "C:\\drive.kml", outside, -1);
    row("drive, relative", "\\", "C:drive.kml", outside, -1);

    row("no such entry", "\\", "nothere.kml", missing, -1);
    // Entry 6 is the folder itself and has no name, so it is no target for a link.
    row("a folder", "\\", "files/", missing, -1);
    row("a folder without slash", "\\", "files", missing, -1);
    // A link is resolved against its document's folder only, with no second try at the root, where
    // a.kml does exist.
    row("not from this folder", "files\\", "a.kml", missing, -1);
    // Entry 7 lies under "..\" and cannot be reached by its bare name.
    row("entry outside the folders", "\\", "up.kml", missing, -1);
    row("entry under an absolute folder", "\\", "tmp/abs.kml", missing, -1);
    row("a kmz that is not there", "\\", "010.kmz", missing, -1);
    // A path that comes down to the linking folder itself names no entry; it is missing, not
    // outside.
    row("nothing but dots", "\\", ".", missing, -1);
    row("empty", "\\", "", missing, -1);
}

void TestKmz::resolvesArchiveLinks() {
    QFETCH(QString, folder);
    QFETCH(QString, href);
    QFETCH(TArchiveLinkKind, kind);
    QFETCH(int, entry);
    const QList<TZipFileInfo> entries = Entries(kEntries);
    // The list is kept in a variable of its own because link.entry points into it, and the
    // position below is computed from its start.
    const TKmzEntryIndex index(entries);
    const TArchiveLink link = index.resolve(href, folder);
    QCOMPARE(int(link.kind), int(kind));
    QCOMPARE(link.entry ? int(link.entry - entries.constData()) : -1, entry);
}

void TestKmz::archivePathsOfEntries() {
    const QList<TZipFileInfo> entries = Entries({"\\|doc.kml", "a\\b\\|c.kml"});
    // The root's leading backslash is dropped, while folders keep backslashes as separators.
    QCOMPARE(TKmzEntryIndex::PathOf(entries[0]), QStringLiteral("doc.kml"));
    QCOMPARE(TKmzEntryIndex::PathOf(entries[1]), QStringLiteral("a\\b\\c.kml"));
}
