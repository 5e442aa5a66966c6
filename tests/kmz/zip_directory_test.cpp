/*
 * Checks how archive bytes on disk become a list of entries: finding the end record, reading
 * headers, splitting names and converting dates. Archives come from ZipBuilder, damaged either
 * through its fields before build() or by patching the built bytes, and writeFile puts them into
 * the test's folder. A listing is reached by two routes: the central directory that the end record
 * points to, or a walk over the local headers when no end record is found or its directory offset
 * is 0. Attrib tells the routes apart, 0x20 from the directory and 0 from the walk.
 */
#include "test_kmz.h"

#include "kmz/archive_file.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"
#include "zip_builder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <unistd.h>

namespace {

// Entry content for the archives here, and also the plain text that has to be refused when it is
// named .kmz.
const QByteArray KmlText = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<kml xmlns=\"http://www.opengis.net/kml/2.2\"><Document>"
                           "<Placemark><name>Peak</name><Point><coordinates>8.1,46.5,0"
                           "</coordinates></Point></Placemark></Document></kml>\n";

// Local time as days since 1899-12-30 with the time of day as fraction, so 06:00 adds 0.25. The
// clock is read once: date and time taken separately could fall on both sides of midnight and be a
// day off.
double NowDays() {
    const QDateTime now = QDateTime::currentDateTime();
    return double(QDate(1899, 12, 30).daysTo(now.date())) +
           now.time().msecsSinceStartOfDay() / 86400e3;
}

// 2020-05-17 12:34:56, counted by hand: 2020-01-01 is day 43831.
constexpr double SampleDays = 43831 + 31 + 29 + 31 + 30 + 16 + (12 * 3600 + 34 * 60 + 56) / 86400.0;

// Returned by value, so a test can change its own copy. Tests also call it again to learn the
// intact offsets, sizes and CRCs, which relies on the same input giving the same bytes.
ZipBuilder TwoEntries() {
    ZipBuilder b;
    b.add("a.kml", KmlText).add("b.kml", KmlText + KmlText);
    return b;
}

// Leaves the folders out, so two entries with the same Name in different folders look alike here.
QStringList Names(const QList<TZipFileInfo>& list) {
    QStringList names;
    for (const TZipFileInfo& e : list)
        names << e.Name;
    return names;
}

} // namespace

// Two entries share the Name doc.kml and differ in Path, and the folder entry has no data. The
// last name holds the bytes E9 and 80: 80 is the euro sign in Windows-1252 but a control character
// in Latin-1, so it shows which decoding is used.
void TestKmz::listsEntriesThroughCentralDirectory() {
    ZipBuilder b;
    b.add("doc.kml", KmlText).add("files/doc.kml", "x");
    ZipBuilderEntry folder;
    folder.name = "images/";
    folder.method = 0;
    folder.extAttr = 0x10;
    b.entries.append(folder);
    b.add("caf\xE9\x80.kml", KmlText);
    const ZipBuilt z = b.build();

    QList<TZipFileInfo> list;
    QCOMPARE(ReadZipDirectory(writeFile("t.kmz", z.bytes), list), TZipDirStatus::Ok);
    QCOMPARE(list.size(), 4);

    const TZipFileInfo& e = list[0];
    QCOMPARE(e.Name, QStringLiteral("doc.kml"));
    // An entry at the root gets a single backslash as its path, not an empty string.
    QCOMPARE(e.Path, QStringLiteral("\\"));
    QCOMPARE(e.Size, quint32(KmlText.size()));
    QCOMPARE(e.CmpSize, z.cmpSizes[0]);
    QCOMPARE(e.Crc, z.crcs[0]);
    QCOMPARE(e.Offset, z.localOffsets[0]);
    QCOMPARE(e.Attrib, quint32(0x20));
    QCOMPARE(e.Date, SampleDays);

    QCOMPARE(list[1].Name, QStringLiteral("doc.kml"));
    QCOMPARE(list[1].Path, QStringLiteral("files\\"));
    QCOMPARE(list[1].Offset, z.localOffsets[1]);
    QCOMPARE(list[2].Name, QString());
    QCOMPARE(list[2].Path, QStringLiteral("images\\"));
    QCOMPARE(list[2].Attrib, quint32(0x10));
    // Names are Windows-1252 whatever the UTF-8 flag says.
    QCOMPARE(list[3].Name, QStringLiteral("caf\u00E9\u20AC.kml"));
}

void TestKmz::splitsEntryNames_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("path");
    QTest::newRow("root") << "doc.kml"
                          << "doc.kml"
                          << "\\";
    QTest::newRow("folder") << "files/doc.kml"
                            << "doc.kml"
                            << "files\\";
    QTest::newRow("nested, mixed separators") << "a/b\\c.kml"
                                              << "c.kml"
                                              << "a\\b\\";
    QTest::newRow("folder entry") << "images/"
                                  << ""
                                  << "images\\";
    // The colon stays in the path and a backslash is added after it, whereas a slash is replaced:
    // "c:doc.kml" gives "c:\", "files/doc.kml" gives "files\".
    QTest::newRow("colon counts as separator") << "c:doc.kml"
                                               << "doc.kml"
                                               << "c:\\";
    QTest::newRow("colon after slash") << "dir/x:doc.kml"
                                       << "doc.kml"
                                       << "dir\\x:\\";
    QTest::newRow("empty") << ""
                           << ""
                           << "\\";
}

void TestKmz::splitsEntryNames() {
    QFETCH(QString, stored);
    QFETCH(QString, name);
    QFETCH(QString, path);
    QString gotName, gotPath;
    SplitZipEntryName(stored, gotName, gotPath);
    QCOMPARE(gotName, name);
    QCOMPARE(gotPath, path);
}

// Valid dates are compared exactly. A date or time with one part out of range is expected to give
// the current moment, for which -1 stands in the table.
void TestKmz::convertsDosDates_data() {
    QTest::addColumn<quint16>("date");
    QTest::addColumn<quint16>("time");
    QTest::addColumn<double>("expected"); // -1: the current local date-time

    // Year since 1980 from bit 9 up, month in bits 5 to 8, day in bits 0 to 4. Month 13 and day 30
    // fit their fields, so such impossible dates can be stored: 1980-01-01 packs to 33.
    auto dosDate = [](int y, int m, int d) { return quint16(((y - 1980) << 9) | (m << 5) | d); };
    // Seconds are stored halved, so 58 becomes 29 and odd seconds are lost.
    auto dosTime = [](int h, int m, int s) { return quint16((h << 11) | (m << 5) | (s / 2)); };
    QTest::newRow("sample") << SampleDosDate << SampleDosTime << SampleDays;
    QTest::newRow("1980-01-01 midnight") << dosDate(1980, 1, 1) << quint16(0) << 29221.0;
    QTest::newRow("leap day, last second")
        << dosDate(2000, 2, 29) << dosTime(23, 59, 58) << 36585 + 86398 / 86400.0;
    QTest::newRow("date word 0") << quint16(0) << SampleDosTime << -1.0;
    QTest::newRow("month 13") << dosDate(2020, 13, 1) << SampleDosTime << -1.0;
    QTest::newRow("month 0") << dosDate(2020, 0, 1) << SampleDosTime << -1.0;
    QTest::newRow("day 0") << dosDate(2020, 5, 0) << SampleDosTime << -1.0;
    QTest::newRow("30 February") << dosDate(2021, 2, 30) << SampleDosTime << -1.0;
    QTest::newRow("hour 24") << SampleDosDate << dosTime(24, 0, 0) << -1.0;
    QTest::newRow("minute 60") << SampleDosDate << dosTime(10, 60, 0) << -1.0;
    // The seconds field holds 31, which reads as 62 although hour and minute are 0.
    QTest::newRow("62 seconds") << SampleDosDate << quint16(31) << -1.0;
}

void TestKmz::convertsDosDates() {
    QFETCH(quint16, date);
    QFETCH(quint16, time);
    QFETCH(double, expected);
    // The fallback reads the clock inside the call, so its result can't be known beforehand; the
    // readings on either side bound it.
    const double before = NowDays();
    const double days = DosDateTimeToDays(date, time);
    const double after = NowDays();
    if (expected >= 0) {
        QCOMPARE(days, expected);
    } else {
        QVERIFY2(days >= before && days <= after, qPrintable(QString::number(days, 'f', 8)));
    }
}

// Expected values are absolute file positions, -1 when nothing is found. The search goes backwards
// from size - 22, the last place where a 22-byte record fits, down to position 1.
void TestKmz::findsEndRecord_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("expected");

    ZipBuilt z = TwoEntries().build();
    QTest::newRow("no comment: the first position") << z.bytes << qint64(z.bytes.size() - 22);

    ZipBuilder b = TwoEntries();
    b.comment = QByteArray(300, 'P');
    z = b.build();
    QTest::newRow("comment of P") << z.bytes << qint64(z.ecdOffset);

    // 13 bytes repeated to 260, full of signature starts that break off at the second, third or
    // fourth byte. A search that skips too far after a partial match would miss the real record in
    // front of them.
    b.comment = QByteArray("PK\5PK\6PKPK\5\7P").repeated(20);
    z = b.build();
    QTest::newRow("comment of near signatures") << z.bytes << qint64(z.ecdOffset);

    // Counts, sizes, disk number and directory offset holding the byte 0x50.
    b = ZipBuilder();
    ZipBuilderEntry e;
    e.name = "doc.kml";
    e.method = 0;
    // The local header takes 30 bytes and the name 7, so 20523 bytes of data put the directory at
    // 20560, which is 0x5050. The offset in the end record then holds the byte P as well.
    e.data = QByteArray(0x5050 - 30 - 7, 'P');
    b.entries.append(e);
    b.countFields = 0x5050;
    b.cdSize = 0x50505050;
    b.disk = 0x5050;
    b.comment = "PPPP";
    z = b.build();
    // Guards the arithmetic above: with another header or name length the row would no longer test
    // what its name says.
    QCOMPARE(z.cdOffset, quint32(0x5050));
    QTest::newRow("0x50 in the end record") << z.bytes << qint64(z.ecdOffset);

    // Whatever follows the end record moves it across the blocks of the search.
    const qint64 block = TArchiveFile::BlockSize;
    for (qint64 gap : {qint64(1), qint64(3), qint64(4), block - 4, block - 3, block - 1, block,
                       block + 1, block + 3, 2 * block - 1, 2 * block, 2 * block + 1}) {
        // The filler has no whole signature, and the extra repetition ensures that left() has
        // enough to cut: gap 5 takes 5 of 10 bytes. Gaps around one and two blocks shift the four
        // signature bytes one by one against the block edges.
        b = TwoEntries();
        b.trailing = QByteArray("xPKP\5").repeated(gap / 5 + 1).left(gap);
        z = b.build();
        QTest::addRow("%lld bytes after the end record", gap) << z.bytes << qint64(z.ecdOffset);
    }

    b = TwoEntries();
    // 21 bytes in all, so this signature starts one byte after the first position examined; the
    // real record lies at size - 43.
    b.trailing = QByteArray("PK\5\6") + QByteArray(17, 'x');
    z = b.build();
    QTest::newRow("signature in the last 21 bytes is never examined")
        << z.bytes << qint64(z.ecdOffset);

    // Here size - 22 is 0, and the search ends at 1. One byte in front, as in the next row, moves
    // the record to position 1, where it is found.
    QTest::newRow("22 bytes: no position examined") << EndRecord(0) << qint64(-1);
    QTest::newRow("23 bytes: position 1") << QByteArray("x") + EndRecord(0) << qint64(1);
    QTest::newRow("position 0 never examined") << EndRecord(0) + QByteArray(100, 'x') << qint64(-1);
    QTest::newRow("empty file") << QByteArray() << qint64(-1);
}

void TestKmz::findsEndRecord() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, expected);
    TArchiveFile file;
    QVERIFY(file.open(writeFile("t.kmz", bytes)));
    QCOMPARE(FindZipEndRecord(file), expected);
}

void TestKmz::endSearchMatchesByteByByteSearch() {
    // Random files over a small alphabet full of half signatures, with whole ones planted
    // anywhere, against the position-by-position search the archive format asks for.
    QRandomGenerator rng(20240611);
    const char alphabet[] = {'P', 'K', 5, 6, 'x'};
    const QString path = m_dir->filePath("r.bin");
    for (int round = 0; round < 200; ++round) {
        const qsizetype size = rng.bounded(3 * int(TArchiveFile::BlockSize) + 100);
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = alphabet[rng.bounded(5)];
        // A signature needs four bytes. From size 4 on, int(size) - 3 is at least 1, as bounded()
        // requires, and at size 4 the one possible place is 0.
        const int planted = size >= 4 ? rng.bounded(4) : 0;
        for (int i = 0; i < planted; ++i)
            bytes.replace(rng.bounded(int(size) - 3), 4, QByteArray("PK\5\6"));

        qint64 expected = -1;
        // The plain form of the search, and the reference for the block-wise one. For files under
        // 23 bytes the loop body doesn't run and -1 stays.
        for (qint64 p = size - 22; p >= 1; --p) {
            if (bytes.mid(p, 4) == QByteArray("PK\5\6")) {
                expected = p;
                break;
            }
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        TArchiveFile file;
        QVERIFY(file.open(path));
        QCOMPARE(FindZipEndRecord(file), expected);
    }
}

void TestKmz::nearestEndRecordWins_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TZipDirStatus>("result");
    QTest::addColumn<int>("attrib"); // of the first entry, -1 when none

    // A comment that holds an end record of its own: that one lies nearer the end and wins.
    ZipBuilder b = TwoEntries();
    // The comment is itself a 22-byte end record and so sits at size - 22, the first position
    // examined. Its offset points outside the file, and the intact record before it isn't tried
    // afterwards.
    b.comment = EndRecord(0xFFFFFFFF);
    QTest::newRow("fake end record pointing nowhere")
        << b.build().bytes << TZipDirStatus::StructureError << -1;
    // Offset 0 leads to the local headers, which carry no attributes: both entries are listed,
    // with Attrib 0.
    b.comment = EndRecord(0);
    QTest::newRow("fake end record with offset 0: local walk")
        << b.build().bytes << TZipDirStatus::Ok << 0;
    QTest::newRow("real end record alone")
        << TwoEntries().build().bytes << TZipDirStatus::Ok << 0x20;
}

void TestKmz::nearestEndRecordWins() {
    QFETCH(QByteArray, bytes);
    QFETCH(TZipDirStatus, result);
    QFETCH(int, attrib);
    QList<TZipFileInfo> list;
    QCOMPARE(ReadZipDirectory(writeFile("t.kmz", bytes), list), result);
    if (attrib < 0) {
        QVERIFY(list.isEmpty());
    } else {
        QCOMPARE(Names(list), QStringList({"a.kml", "b.kml"}));
        QCOMPARE(list[0].Attrib, quint32(attrib));
    }
}

void TestKmz::refusesWhatIsNoArchive_data() {
    QTest::addColumn<int>("kind"); // 0 file, 1 missing, 2 folder, 3 dangling link, 4 link
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TZipDirStatus>("result");

    QTest::newRow("KML text named .kmz") << 0 << KmlText << TZipDirStatus::StructureError;
    QTest::newRow("empty file") << 0 << QByteArray() << TZipDirStatus::StructureError;
    QTest::newRow("end record alone")
        << 0 << ZipBuilder().build().bytes << TZipDirStatus::StructureError;
    ZipBuilder b;
    // Ten bytes of comment make 32 in all, so positions 10 down to 1 are examined and the record
    // at 0 is still missed.
    b.comment = "PK comment";
    QTest::newRow("end record and comment alone")
        << 0 << b.build().bytes << TZipDirStatus::StructureError;
    b = TwoEntries();
    b.cdOffset = 0xFFFFFFFF;
    QTest::newRow("ZIP64 marker offset") << 0 << b.build().bytes << TZipDirStatus::StructureError;
    // A local header has another signature than a directory header, so it isn't accepted as the
    // start of the directory.
    b.cdOffset = TwoEntries().build().localOffsets[1];
    QTest::newRow("offset at a local header")
        << 0 << b.build().bytes << TZipDirStatus::StructureError;
    // An offset that is wrong but not 0 gives an error; it doesn't lead to the local walk.
    b.cdOffset = 7;
    QTest::newRow("offset inside data") << 0 << b.build().bytes << TZipDirStatus::StructureError;
    // The end record alone at position 0 is never examined; the local walk finds no header.
    const ZipBuilt z = TwoEntries().build();
    // The offset is raised by the 22 bytes put in front, so the record would lead to a good
    // directory if it were read. A result of Ok would reveal that position 0 had been examined.
    const QByteArray atZero = EndRecord(22 + z.cdOffset) + z.bytes.left(z.ecdOffset);
    QTest::newRow("end record at position 0") << 0 << atZero << TZipDirStatus::StructureError;

    QTest::newRow("missing") << 1 << QByteArray() << TZipDirStatus::FileNotFound;
    QTest::newRow("folder") << 2 << QByteArray() << TZipDirStatus::FileNotFound;
    QTest::newRow("dangling link") << 3 << QByteArray() << TZipDirStatus::FileNotFound;
    QTest::newRow("link to an archive") << 4 << TwoEntries().build().bytes << TZipDirStatus::Ok;
}

void TestKmz::refusesWhatIsNoArchive() {
    QFETCH(int, kind);
    QFETCH(QByteArray, bytes);
    QString path = m_dir->filePath("t.kmz");
    if (kind == 0)
        writeFile("t.kmz", bytes);
    if (kind == 2)
        QVERIFY(QDir(dir()).mkdir("t.kmz"));
    if (kind == 3)
        QVERIFY(QFile::link(m_dir->filePath("gone.kmz"), path));
    if (kind == 4)
        QVERIFY(QFile::link(writeFile("real.kmz", bytes), path));
    QFETCH(TZipDirStatus, result);
    QList<TZipFileInfo> list;
    QCOMPARE(ReadZipDirectory(path, list), result);
    // A failed read has to leave the list empty, and a successful one must have found something.
    QCOMPARE(list.isEmpty(), result != TZipDirStatus::Ok);
}

void TestKmz::refusesUnreadableFile() {
    // Permission bits don't stop root from reading, so the open would succeed and the test would
    // fail for no reason.
    if (::geteuid() == 0)
        QSKIP("root reads every file");
    const QString path = writeFile("t.kmz", TwoEntries().build().bytes);
    // Listed while the file is still readable: the extraction below needs a valid entry to get as
    // far as opening the archive.
    QList<TZipFileInfo> list;
    QCOMPARE(ReadZipDirectory(path, list), TZipDirStatus::Ok);
    QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    QList<TZipFileInfo> again;
    QCOMPARE(ReadZipDirectory(path, again), TZipDirStatus::CannotOpen);
    QCOMPARE(ExtractZipEntry(path, &list[0], m_dir->filePath("out.kml")),
             TExtractStatus::CannotOpen);
    QCOMPARE(files(), QStringList({"t.kmz"}));
}

// The status stays Ok in these rows, and what was read before the damage is kept. Fields are
// patched relative to the second directory header.
void TestKmz::keepsEntriesBeforeDamagedHeader_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    const ZipBuilt z = TwoEntries().build();
    const qsizetype second = z.centralOffsets[1];
    QByteArray bytes = z.bytes;
    // The extra field's length counts for finding the next header. The second entry's own fields
    // are complete by then, so it is still listed.
    PutLe16(bytes, second + 30, 0xFFFF);
    QTest::newRow("extra field runs past the end") << bytes << QStringList({"a.kml", "b.kml"});
    bytes = z.bytes;
    PutLe16(bytes, second + 32, 0xFFFF);
    QTest::newRow("comment runs past the end") << bytes << QStringList({"a.kml", "b.kml"});
    bytes = z.bytes;
    // Changes the fourth signature byte from 2 to 3, so the second header isn't recognised and the
    // listing ends after the first.
    bytes[second + 3] = 3;
    QTest::newRow("second signature broken") << bytes << QStringList({"a.kml"});

    // The end record placed before the directory, so that the directory can end inside the
    // second header's fixed part while the end record is still found.
    const QByteArray locals = z.bytes.left(z.cdOffset);
    // The offset skips the end record itself, 22 bytes, and the directory follows it. The second
    // header keeps 20 of its 46 fixed bytes.
    bytes = locals + EndRecord(quint32(locals.size()) + 22) +
            z.bytes.mid(z.cdOffset, second - z.cdOffset + 20);
    QTest::newRow("cut inside the second header") << bytes << QStringList({"a.kml"});
}

void TestKmz::keepsEntriesBeforeDamagedHeader() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QList<TZipFileInfo> list;
    QCOMPARE(ReadZipDirectory(writeFile("t.kmz", bytes), list), TZipDirStatus::Ok);
    QCOMPARE(Names(list), names);
}

void TestKmz::walksLocalHeadersWithoutEndRecord_data() {
    QTest::addColumn<QByteArray>("bytes");

    ZipBuilder b = TwoEntries();
    ZipBuilt z = b.build();
    // 17 of the record's 22 bytes remain. The signature is intact but lies after size - 22, so the
    // search doesn't see it.
    QTest::newRow("end record cut off") << z.bytes.left(z.bytes.size() - 5);
    QTest::newRow("end record and directory gone") << z.bytes.left(z.cdOffset);
    b.cdOffset = 0;
    QTest::newRow("directory offset 0") << b.build().bytes;
}

void TestKmz::walksLocalHeadersWithoutEndRecord() {
    QFETCH(QByteArray, bytes);
    // An intact build supplies the expected values: the rows cut or alter what comes after the
    // entries, so offsets, sizes and CRCs remain those of the local headers.
    const ZipBuilt z = TwoEntries().build();
    QList<TZipFileInfo> list;
    QCOMPARE(ReadZipDirectory(writeFile("t.kmz", bytes), list), TZipDirStatus::Ok);
    QCOMPARE(Names(list), QStringList({"a.kml", "b.kml"}));
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(list[i].Offset, z.localOffsets[i]);
        QCOMPARE(list[i].Attrib, quint32(0));
        QCOMPARE(list[i].CmpSize, z.cmpSizes[i]);
        QCOMPARE(list[i].Crc, z.crcs[i]);
        QCOMPARE(list[i].Date, SampleDays);
    }
}
