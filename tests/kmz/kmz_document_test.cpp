// Which entry of an archive is its document.
#include "kmz/kmz_document.h"
#include "test_kmz.h"

#include <QTest>

// Entries as "PATH|NAME", PATH with "\" separators as the directory lists them; the chosen
// entry by its position, -1 for none.
void TestKmz::choosesDocumentEntry_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("chosen");
    QTest::newRow("empty archive") << QStringList() << -1;
    // The extension must come last and follow a dot, so neither "doc.kml.txt" nor a bare "kml"
    // qualifies.
    QTest::newRow("no kml") << QStringList{"\\|a.kmz", "\\|doc.kml.txt", "\\|kml"} << -1;
    QTest::newRow("first at the root") << QStringList{"\\|a.png", "\\|b.kml", "\\|c.kml"} << 1;
    QTest::newRow("extension in any case") << QStringList{"\\|DOC.KmL"} << 0;
    QTest::newRow("root wins over an earlier folder")
        << QStringList{"files\\|a.kml", "\\|b.kml"} << 1;
    QTest::newRow("first folder entry in directory order")
        << QStringList{"z\\|a.kml", "a\\b\\|b.kml"} << 0;
    QTest::newRow("absolute path is no folder") << QStringList{"\\tmp\\|a.kml", "x\\|b.kml"} << 1;
    QTest::newRow("drive is no folder") << QStringList{"C:\\|a.kml"} << -1;
    // Only a whole ".." segment climbs. "a\..\..\" ends above the root, while "..b" is an ordinary
    // folder name, so the third entry, position 2, is chosen.
    QTest::newRow("climbing is no folder")
        << QStringList{"..\\|a.kml", "a\\..\\..\\|b.kml", "a\\..b\\|c.kml"} << 2;
    // An entry with an empty name is a folder, even if that folder is called "a.kml".
    QTest::newRow("folder entry itself") << QStringList{"a.kml\\|"} << -1;
}

void TestKmz::choosesDocumentEntry() {
    QFETCH(QStringList, entries);
    QFETCH(int, chosen);
    QList<TZipFileInfo> list;
    for (const QString& e : entries) {
        TZipFileInfo info;
        info.Path = e.section(u'|', 0, 0);
        info.Name = e.section(u'|', 1);
        list.append(info);
    }
    const TZipFileInfo* entry = KmzDocumentEntry(list);
    // The result points into the list passed in, so subtracting its start gives the position; the
    // list must outlive the pointer.
    QCOMPARE(entry ? int(entry - list.constData()) : -1, chosen);
}
