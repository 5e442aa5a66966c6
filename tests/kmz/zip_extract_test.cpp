/*
 * Checks extraction: an entry's data are read from the archive, inflated or copied, checked
 * against its CRC and written either to a named file or to a work file with a random name. Entries
 * are described by hand through EntryOf, not taken from the directory listing, so single fields
 * can be made to lie while the archive stays intact. Results are compared with exact status codes,
 * and the folder's contents are compared afterwards, since a failed extraction must leave nothing
 * behind. The last tests feed randomly damaged archives through listing and extraction together
 * and check the status messages.
 */
#include "test_kmz.h"

#include "kmz/work_file.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"
#include "zip_builder.h"

#include <QBuffer>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// 51 bytes long; the size caps below are counted from this length.
const QByteArray SmallKml = "<kml><Placemark><name>Hut</name></Placemark></kml>\n";

// Describes entry i from what the builder knows, with the name split as the listing would do it.
// No compression method is set here, so the extraction has to take it from the archive itself.
TZipFileInfo EntryOf(const ZipBuilder& b, const ZipBuilt& z, int i) {
    TZipFileInfo e;
    SplitZipEntryName(QString::fromLatin1(b.entries[i].name), e.Name, e.Path);
    e.Size = quint32(b.entries[i].data.size());
    e.Attrib = b.entries[i].extAttr;
    e.Crc = z.crcs[i];
    e.Offset = z.localOffsets[i];
    e.CmpSize = z.cmpSizes[i];
    return e;
}

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    // The marker keeps a file that can't be opened apart from an empty one, which is a valid
    // result for an empty entry.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Records the size of every write; refuses bytes beyond a limit.
class PieceDevice : public QIODevice {
public:
    // Opened on construction, so a test can pass it on at once.
    explicit PieceDevice(qint64 limit) : m_limit(limit) { open(QIODevice::ReadWrite); }
    QList<qint64> writes;
    qint64 total = 0;

protected:
    // Nothing can be read back: the device counts bytes and doesn't keep them.
    qint64 readData(char*, qint64) override { return 0; }
    qint64 writeData(const char*, qint64 len) override {
        writes.append(len);
        // A write that crosses the limit is accepted in part, as on a full disk. With limit 100000
        // and pieces of 32768, three fit, the fourth gets 1696 bytes and later ones 0.
        const qint64 put = qMin(len, m_limit - total);
        total += put;
        return put;
    }

private:
    qint64 m_limit;
};

} // namespace

void TestKmz::extractionResults_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TZipFileInfo>("entry");
    QTest::addColumn<TExtractStatus>("result");
    QTest::addColumn<QByteArray>("content");

    // Extracts the first entry of the archive. The change is applied after building and touches
    // the description alone; it gets the built archive as well, for rows that need a real offset.
    // Failing rows carry a content too, which isn't compared.
    auto row = [](const char* name, const ZipBuilder& b, TExtractStatus result,
                  void (*change)(TZipFileInfo&, const ZipBuilt&) = nullptr) {
        const ZipBuilt z = b.build();
        TZipFileInfo e = EntryOf(b, z, 0);
        if (change)
            change(e, z);
        QTest::newRow(name) << z.bytes << e << result << b.entries[0].data;
    };
    auto one = [](const QByteArray& data, quint16 method = 8) {
        ZipBuilder b;
        // The second entry puts valid bytes behind the first, so reading too far doesn't simply
        // hit the end of the file.
        b.add("doc.kml", data, method).add("other.kml", SmallKml);
        return b;
    };

    row("deflated", one(SmallKml), TExtractStatus::Ok);
    row("large: many windows", one(LargeKml()), TExtractStatus::Ok);
    // Deflating nothing still gives a few bytes of stream, unlike the row with CmpSize 0 below.
    // The CRC-32 of no data is 0.
    row("empty entry, CRC 0", one(QByteArray()), TExtractStatus::Ok);
    // Stored entries (method 0): the same checks as deflated ones.
    row("stored (method 0)", one(SmallKml, 0), TExtractStatus::Ok);
    row("stored, large: many pieces", one(LargeKml(), 0), TExtractStatus::Ok);
    row("stored, empty entry", one(QByteArray(), 0), TExtractStatus::Ok);
    row("stored, altered CRC", one(SmallKml, 0), TExtractStatus::CrcError,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Crc ^= 1; });
    // Stored data take the same space in both forms, so 50 against 51 bytes is a contradiction and
    // is refused.
    row("stored, sizes differ", one(SmallKml, 0), TExtractStatus::CannotDecompress,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Size -= 1; });
    row("stored, archive cut short inside the data", one(SmallKml, 0),
        TExtractStatus::CannotDecompress, [](TZipFileInfo& e, const ZipBuilt&) {
            // Both sizes grow by the same 1048576 bytes. Raising one alone would fail as a size
            // mismatch and not reach the end of the file.
            e.CmpSize += 1 << 20;
            e.Size += 1 << 20;
        });
    // Nearly 4 GB claimed for 51 bytes, with equal sizes so that they don't contradict each other.
    // The claim must end in a status code, whatever the archive really holds.
    row("stored, a size that lies", one(SmallKml, 0), TExtractStatus::CannotDecompress,
        [](TZipFileInfo& e, const ZipBuilt&) { e.CmpSize = e.Size = 0xFFFFFFF0; });
    row("other method", one(SmallKml, 12), TExtractStatus::MethodUnsupported);
    row("method 9 (deflate64)", one(SmallKml, 9), TExtractStatus::MethodUnsupported);
    row("altered CRC", one(SmallKml), TExtractStatus::CrcError,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Crc ^= 1; });

    ZipBuilder b = one(SmallKml);
    // The lowest three bits of 0xFF announce a last block of type 3, which deflate doesn't define,
    // so inflating fails at the start.
    b.entries[0].stored = QByteArray(40, '\xFF');
    row("damaged deflate data", b, TExtractStatus::CannotDecompress);
    b.entries[0].stored = RawDeflate(LargeKml()).left(5000);
    row("deflate stream cut", b, TExtractStatus::CannotDecompress);
    // The stream marks its own end, so what follows within the compressed size is ignored and the
    // CRC still matches.
    b.entries[0].stored = RawDeflate(SmallKml) + "trailing bytes";
    row("bytes after the stream", b, TExtractStatus::Ok);

    // The deflate stream itself is complete here. What fails is the claimed size, which reaches
    // past the end of the file.
    row("archive cut short inside the data", one(LargeKml()), TExtractStatus::CannotDecompress,
        [](TZipFileInfo& e, const ZipBuilt&) { e.CmpSize += 1 << 20; });
    row("size that lies", one(SmallKml), TExtractStatus::CannotDecompress,
        [](TZipFileInfo& e, const ZipBuilt&) { e.CmpSize = 0xFFFFFFF0; });
    row("CmpSize 0", one(SmallKml), TExtractStatus::CannotDecompress,
        [](TZipFileInfo& e, const ZipBuilt&) { e.CmpSize = 0; });
    row("folder attribute", one(SmallKml), TExtractStatus::NotAFile,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Attrib = 0x10; });
    row("empty name", one(SmallKml), TExtractStatus::NotAFile,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Name.clear(); });
    // 0x30 is the folder bit 0x10 together with 0x20. With a name present this is extracted, so
    // the folder bit alone isn't enough to refuse an entry.
    row("folder and archive bits with a name", one(SmallKml), TExtractStatus::Ok,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Attrib = 0x30; });
    // Skips the 30-byte header, the 7 bytes of "doc.kml" and 3 bytes of data, where no local
    // header signature stands.
    row("offset inside compressed data", one(SmallKml), TExtractStatus::UnknownHeader,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Offset += 30 + 7 + 3; });
    // A directory header does start there, but its signature isn't the one of a local header.
    row("offset at the central directory", one(SmallKml), TExtractStatus::UnknownHeader,
        [](TZipFileInfo& e, const ZipBuilt& z) { e.Offset = z.cdOffset; });
    row("offset past the end", one(SmallKml), TExtractStatus::UnknownHeader,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Offset = 0xFFFFFFF0; });
    row("ZIP64 marker offset", one(SmallKml), TExtractStatus::UnknownHeader,
        [](TZipFileInfo& e, const ZipBuilt&) { e.Offset = 0xFFFFFFFF; });
}

void TestKmz::extractionResults() {
    QFETCH(QByteArray, bytes);
    QFETCH(TZipFileInfo, entry);
    QFETCH(TExtractStatus, result);
    QFETCH(QByteArray, content);
    const QString archive = writeFile("t.kmz", bytes);

    // A leftover value shows whether a failed call clears the path; a caller could otherwise take
    // an old path for a new work file.
    QString work = "stale";
    QCOMPARE(ExtractZipEntryToWorkFile(archive, &entry, work, dir()), result);
    if (result == TExtractStatus::Ok) {
        QCOMPARE(QFileInfo(work).absolutePath(), QFileInfo(dir()).absoluteFilePath());
        QCOMPARE(ReadAll(work), content);
        // Readable and writable for the owner alone, since the temporary folder may be shared with
        // other users.
        QCOMPARE(FileMode(work), 0600);
        // The test removes the successful result itself, so the listing below expects the same
        // single file for success and failure.
        QVERIFY(QFile::remove(work));
    } else {
        QCOMPARE(work, QString());
    }
    QCOMPARE(files(), QStringList({"t.kmz"}));

    const QString out = m_dir->filePath("out.kml");
    // The same entry goes to a named file and must give the same status, as both functions share
    // their rules.
    QCOMPARE(ExtractZipEntry(archive, &entry, out), result);
    if (result == TExtractStatus::Ok) {
        QCOMPARE(ReadAll(out), content);
        QVERIFY(QFile::remove(out));
    }
    QCOMPARE(files(), QStringList({"t.kmz"}));
}

void TestKmz::refusesMissingInputs() {
    ZipBuilder b;
    b.add("doc.kml", SmallKml);
    const ZipBuilt z = b.build();
    const TZipFileInfo entry = EntryOf(b, z, 0);
    const QString archive = writeFile("t.kmz", z.bytes);
    const QString out = m_dir->filePath("out.kml");
    QString work;

    QCOMPARE(ExtractZipEntry(m_dir->filePath("none.kmz"), &entry, out),
             TExtractStatus::ArchiveNotFound);
    // The archive is checked before the entry: with both missing, the archive's status is
    // reported.
    QCOMPARE(ExtractZipEntry(m_dir->filePath("none.kmz"), nullptr, out),
             TExtractStatus::ArchiveNotFound);
    QCOMPARE(ExtractZipEntry(dir(), &entry, out), TExtractStatus::ArchiveNotFound);
    QCOMPARE(ExtractZipEntry(archive, nullptr, out), TExtractStatus::NoEntry);
    // An empty output path gives the same status as a missing entry, not CannotCreate.
    QCOMPARE(ExtractZipEntry(archive, &entry, QString()), TExtractStatus::NoEntry);
    QCOMPARE(ExtractZipEntryToWorkFile(archive, nullptr, work, dir()), TExtractStatus::NoEntry);
    // Missing folders on the way to the output aren't created.
    QCOMPARE(ExtractZipEntry(archive, &entry, m_dir->filePath("no/such/folder/out.kml")),
             TExtractStatus::CannotCreate);
    QCOMPARE(ExtractZipEntryToWorkFile(archive, &entry, work, m_dir->filePath("no/such")),
             TExtractStatus::CannotCreate);
    QCOMPARE(work, QString());
    QCOMPARE(files(), QStringList({"t.kmz"}));
}

void TestKmz::neverReplacesOrFollowsExistingOutput() {
    ZipBuilder b;
    b.add("doc.kml", SmallKml);
    const ZipBuilt z = b.build();
    const TZipFileInfo entry = EntryOf(b, z, 0);
    const QString archive = writeFile("t.kmz", z.bytes);

    // An existing file is refused with its content untouched, so a caller who wants to replace one
    // has to remove it first.
    const QString existing = writeFile("existing.kml", "keep");
    QCOMPARE(ExtractZipEntry(archive, &entry, existing), TExtractStatus::CannotCreate);
    QCOMPARE(ReadAll(existing), QByteArray("keep"));

    // Links planted under the name the extraction is about to use.
    const QString victim = writeFile("victim.txt", "precious");
    const QString toVictim = m_dir->filePath("link.kml");
    // Opening this path in the ordinary way would follow the link and overwrite the victim.
    QVERIFY(QFile::link(victim, toVictim));
    QCOMPARE(ExtractZipEntry(archive, &entry, toVictim), TExtractStatus::CannotCreate);
    QCOMPARE(ReadAll(victim), QByteArray("precious"));

    const QString dangling = m_dir->filePath("dangling.kml");
    // QFile::exists() follows links and reports this one as missing, so a check of that kind
    // before an ordinary open would let the extraction create the target. The listing below would
    // then show created-through-link.txt.
    QVERIFY(QFile::link(m_dir->filePath("created-through-link.txt"), dangling));
    QCOMPARE(ExtractZipEntry(archive, &entry, dangling), TExtractStatus::CannotCreate);
    QCOMPARE(files(),
             QStringList({"dangling.kml", "existing.kml", "link.kml", "t.kmz", "victim.txt"}));
}

void TestKmz::workFileLivesInTemporaryFolder() {
    ZipBuilder b;
    b.add("doc.kml", SmallKml);
    const ZipBuilt z = b.build();
    const TZipFileInfo entry = EntryOf(b, z, 0);
    const QString archive = writeFile("t.kmz", z.bytes);

    const QByteArray oldTmp = qgetenv("TMPDIR");
    // Needed besides the value: qgetenv() gives an empty array both for an unset variable and for
    // one set to nothing, and these are restored differently.
    const bool hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(dir()));
    const QString folder = WorkFileDir();
    QString work;
    // No folder is passed, so the default one is used. The result is kept and compared after
    // TMPDIR is restored, because a failing QCOMPARE returns at once and would leave the changed
    // variable to the tests that follow.
    const TExtractStatus result = ExtractZipEntryToWorkFile(archive, &entry, work);
    if (hadTmp)
        qputenv("TMPDIR", oldTmp);
    else
        qunsetenv("TMPDIR");

    QCOMPARE(folder, dir() + "/");
    QCOMPARE(result, TExtractStatus::Ok);
    // The folder is escaped because its path may hold characters with a meaning in patterns, such
    // as a dot.
    const QRegularExpression form("^" + QRegularExpression::escape(folder) +
                                  "[A-Za-z0-9]{8}\\.dat$");
    QVERIFY2(form.match(work).hasMatch(), qPrintable(work));
    QCOMPARE(ReadAll(work), SmallKml);
    QVERIFY(QFile::remove(work));
}

// A cap on the work file's size: data past it fail as a deflate bomb does, leaving nothing.
void TestKmz::workFileOutputCapped_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<qint64>("cap"); // less SmallKml's size
    QTest::addColumn<TExtractStatus>("result");
    // A cap of 50 for 51 bytes. The next row allows exactly 51, so the cap is the largest size
    // accepted, not the first one refused.
    QTest::newRow("deflated, one byte short")
        << 8 << qint64(-1) << TExtractStatus::CannotDecompress;
    QTest::newRow("deflated, exact") << 8 << qint64(0) << TExtractStatus::Ok;
    QTest::newRow("stored, one byte short") << 0 << qint64(-1) << TExtractStatus::CannotDecompress;
    QTest::newRow("stored, exact") << 0 << qint64(0) << TExtractStatus::Ok;
}

void TestKmz::workFileOutputCapped() {
    QFETCH(int, method);
    QFETCH(qint64, cap);
    QFETCH(TExtractStatus, result);
    ZipBuilder b;
    b.add("doc.kml", SmallKml, quint16(method));
    const ZipBuilt z = b.build();
    const TZipFileInfo entry = EntryOf(b, z, 0);
    const QString archive = writeFile("t.kmz", z.bytes);
    // A folder apart from the archive's, so the number of files in it is the number of work files
    // left.
    QTemporaryDir out;
    QString work;
    QCOMPARE(ExtractZipEntryToWorkFile(archive, &entry, work, out.path(), SmallKml.size() + cap),
             result);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(), result == TExtractStatus::Ok ? 1 : 0);
    QCOMPARE(work.isEmpty(), result != TExtractStatus::Ok);
}

void TestKmz::inflateToFile_data() {
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<qint64>("maxOutput");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("content");

    const QByteArray large = LargeKml();
    const QByteArray zeros(1 << 20, '\0');
    const qint64 cap = MaxInflatedSize;
    // No bytes at all is an error, while a stream that encodes no bytes, two rows down, succeeds
    // with empty output.
    QTest::newRow("empty block") << QByteArray() << cap << false << QByteArray();
    QTest::newRow("whole stream") << RawDeflate(large) << cap << true << large;
    QTest::newRow("empty stream") << RawDeflate(QByteArray()) << cap << true << QByteArray();
    QTest::newRow("bytes after the stream")
        << RawDeflate(SmallKml) + "PK\3\4junk" << cap << true << SmallKml;
    QTest::newRow("stream cut short") << RawDeflate(large).chopped(10) << cap << false << large;
    QTest::newRow("invalid block type")
        << QByteArray("\xFF\xFF\xFF") << cap << false << QByteArray();
    // Read as raw deflate, the byte 0x78 opens a stored block, and the bytes after it don't pass
    // that block's length check.
    const QByteArray wrapped = QByteArray::fromHex("789c") + RawDeflate(SmallKml);
    QTest::newRow("zlib wrapper is not raw deflate") << wrapped << cap << false << QByteArray();
    // 1 MB of zeros packs into a tiny stream, so the cap has to be applied to the output as it
    // grows; the input size gives no warning.
    QTest::newRow("output over the cap")
        << RawDeflate(zeros) << qint64(64 * 1024) << false << zeros;
    QTest::newRow("output exactly at the cap")
        << RawDeflate(zeros) << qint64(zeros.size()) << true << zeros;
}

void TestKmz::inflateToFile() {
    QFETCH(QByteArray, block);
    QFETCH(qint64, maxOutput);
    QFETCH(bool, ok);
    QFETCH(QByteArray, content);
    QBuffer out;
    QVERIFY(out.open(QIODevice::ReadWrite));
    QCOMPARE(InflateToFile(block, out, maxOutput), ok);
    if (ok) {
        // After success the device is back at its start, so the caller can read the content
        // without seeking.
        QCOMPARE(out.pos(), qint64(0));
        QCOMPARE(out.data(), content);
    } else {
        // After a failure part of the output may already be written; what is required is that it
        // stays within the cap.
        QVERIFY(out.size() <= maxOutput);
    }
}

void TestKmz::inflateStopsOnFailedWrite() {
    const QByteArray large = LargeKml();
    const QByteArray block = RawDeflate(large);

    // The limit equals the document's size, so every write is accepted. This run gives the normal
    // number of pieces to compare the failing run with.
    PieceDevice open(large.size());
    QVERIFY(InflateToFile(block, open));
    QCOMPARE(open.total, qint64(large.size()));
    // The document goes out in pieces no larger than the window, never whole.
    QVERIFY(open.writes.size() > 1);
    for (qint64 n : open.writes)
        QVERIFY(n <= 32 * 1024);

    PieceDevice full(100000);
    QVERIFY(!InflateToFile(block, full));
    // The accepted part of the failing write counts too, so the total reaches the limit exactly.
    QCOMPARE(full.total, qint64(100000));
    QVERIFY(full.writes.size() < open.writes.size()); // stopped at the failed write
}

// Damages one good archive in 400 ways and asks for valid status codes and a clean folder, not for
// particular results. The entries cover deflated, stored and folder cases, one of them larger than
// a 32 KB window.
void TestKmz::mangledArchivesGiveCodes() {
    ZipBuilder b;
    b.add("doc.kml", SmallKml).add("files/big.kml", LargeKml().left(60000));
    b.add("stored.kml", SmallKml, 0);
    ZipBuilderEntry folder;
    folder.name = "images/";
    folder.method = 0;
    folder.extAttr = 0x10;
    b.entries.append(folder);
    b.comment = "PK archive comment";
    const QByteArray base = b.build().bytes;

    // A fixed seed makes the rounds repeatable, and the round number in the failure message tells
    // which one to look at.
    QRandomGenerator rng(7);
    const QString archive = m_dir->filePath("t.kmz");
    // Extremes, the byte P four times, the three record signatures, the archive's size and one
    // past it: values likely to hit a limit when they land in an offset or length field.
    const quint32 values[] = {
        0,          0xFFFFFFFF, 0x50505050,           0x06054B50,
        0x02014B50, 0x04034B50, quint32(base.size()), quint32(base.size()) + 1};
    for (int round = 0; round < 400; ++round) {
        QByteArray bytes = base;
        switch (rng.bounded(3)) {
        case 0:
            // One to eight bytes, since the upper bound of bounded() is excluded. The same place
            // may be hit twice.
            for (int k = rng.bounded(1, 9); k > 0; --k)
                bytes[rng.bounded(int(bytes.size()))] = char(rng.bounded(256));
            break;
        case 1:
            bytes.truncate(rng.bounded(int(bytes.size())));
            break;
        default:
            // Leaving out the last three positions keeps the four bytes inside the archive. Any
            // other position may be hit, so a value can also straddle two fields.
            PutLe32(bytes, rng.bounded(int(bytes.size()) - 3), values[rng.bounded(8)]);
            break;
        }
        writeFile("t.kmz", bytes);
        QList<TZipFileInfo> list;
        const TZipDirStatus listed = ReadZipDirectory(archive, list);
        // The file exists and can be opened, so the other two listing statuses would be wrong
        // here.
        QVERIFY2(listed == TZipDirStatus::Ok || listed == TZipDirStatus::StructureError,
                 qPrintable(QString::number(round)));
        // Damage may change how many entries are listed; the limit keeps the time for a round
        // bounded.
        for (qsizetype i = 0; i < qMin<qsizetype>(list.size(), 8); ++i) {
            QString work;
            const TExtractStatus result = ExtractZipEntryToWorkFile(archive, &list[i], work, dir());
            QVERIFY(int(result) >= int(TExtractStatus::Ok) &&
                    int(result) <= int(TExtractStatus::CrcError));
            QCOMPARE(work.isEmpty(), result != TExtractStatus::Ok);
            if (result == TExtractStatus::Ok)
                QVERIFY(QFile::remove(work));
        }
        QCOMPARE(files(), QStringList({"t.kmz"}));
    }
}

// Each status by its documented number, and the message the open flow shows for it.
void TestKmz::statusTexts_data() {
    // The two status types number their cases differently: 2 is an archive that can't be opened
    // for the listing but a missing entry for the extraction, where the unopened archive is 3.
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("listing");    // ReadZipDirectory's, for 0 to 3
    QTest::addColumn<QString>("extraction"); // ExtractZipEntry's
    QTest::newRow("0") << 0 << ""
                       << "";
    QTest::newRow("1") << 1 << "KMZ file not found"
                       << "KMZ file not found";
    QTest::newRow("2") << 2 << "Cannot open KMZ file"
                       << "Information about the file to extract not found";
    QTest::newRow("3") << 3 << "KMZ structure error"
                       << "Cannot open KMZ file";
    QTest::newRow("4") << 4 << ""
                       << "Unknown KMZ header";
    QTest::newRow("5") << 5 << ""
                       << "Not a valid file";
    QTest::newRow("6") << 6 << ""
                       << "Compression method not supported";
    QTest::newRow("7") << 7 << ""
                       << "Cannot create output file";
    QTest::newRow("8") << 8 << ""
                       << "Cannot decompress file";
    QTest::newRow("9") << 9 << ""
                       << "CRC error";
}

void TestKmz::statusTexts() {
    QFETCH(int, code);
    QFETCH(QString, listing);
    QFETCH(QString, extraction);
    // The listing has the statuses 0 to 3; for higher codes its column is left empty and isn't
    // compared.
    if (code <= 3)
        QCOMPARE(StatusText(TZipDirStatus(code)), listing);
    QCOMPARE(StatusText(TExtractStatus(code)), extraction);
}
