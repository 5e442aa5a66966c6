/*
 * Holds the CRC-32 routines to known values and to a slow bitwise reference, and checks how work
 * files are named, created and removed. Each checksum is computed in one go, in two pieces and
 * through a device, and all must agree. The device tests also pin down where reading starts and
 * where it leaves the position. The file tests work in the fixture's own folder, whose contents
 * show at the end what was removed.
 */
#include "test_kmz.h"

#include "kmz/crc32_stream.h"
#include "kmz/work_file.h"
#include "zip_builder.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <stdexcept>

#include <cerrno>
#include <unistd.h>

namespace {

// Bit by bit, straight from the polynomial: the reference the zlib-backed CRC is held to.
quint32 SlowCrc32(const QByteArray& data) {
    // Starting from all ones and inverting at the end are part of CRC-32. Crc32Update does
    // neither, so its callers below do both.
    quint32 crc = 0xFFFFFFFFu;
    for (char c : data) {
        // Without the cast a signed char such as 0xC3 would widen to 0xFFFFFFC3 and disturb the
        // upper 24 bits.
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
    }
    return ~crc;
}

} // namespace

void TestKmz::crc32Values_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<quint32>("crc");
    // No bytes leave the start value untouched, and its inverse is 0.
    QTest::newRow("empty") << QByteArray() << 0u;
    QTest::newRow("check value") << QByteArray("123456789") << 0xCBF43926u;
    QTest::newRow("one byte") << QByteArray("a") << 0xE8B7BE43u;
    const QByteArray large = LargeKml();
    QTest::newRow("large") << large << SlowCrc32(large);
    QByteArray bytes(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    QTest::newRow("every byte value") << bytes << SlowCrc32(bytes);
}

void TestKmz::crc32Values() {
    QFETCH(QByteArray, data);
    QFETCH(quint32, crc);
    // The reference is first proven against the fixed values of the table, since the last two rows
    // rely on it for their expected result.
    QCOMPARE(SlowCrc32(data), crc);
    QCOMPARE(~Crc32Update(data.constData(), data.size(), 0xFFFFFFFFu), crc);
    // Running values carry over between pieces.
    const qsizetype cut = data.size() / 3;
    // The running value goes in uninverted. Nine bytes split into 3 and 6; with one byte or none
    // the first piece is empty and must change nothing.
    quint32 value = Crc32Update(data.constData(), cut, 0xFFFFFFFFu);
    value = Crc32Update(data.constData() + cut, data.size() - cut, value);
    QCOMPARE(~value, crc);

    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    QCOMPARE(StreamCrc32(buf), crc);
    QCOMPARE(buf.pos(), data.size());
    QVERIFY(FileCrcMatches(buf, crc));
    QCOMPARE(buf.pos(), qint64(0));
    // A single differing bit has to be enough for a mismatch.
    QVERIFY(!FileCrcMatches(buf, crc ^ 0x80000000u));
}

void TestKmz::streamCrcCountsFromCurrentPosition() {
    QByteArray data = "skip123456789";
    QBuffer buf(&data);
    QVERIFY(buf.open(QIODevice::ReadOnly));
    // Skips the four letters of "skip", leaving the digits whose checksum is known.
    QVERIFY(buf.seek(4));
    QCOMPARE(StreamCrc32(buf), 0xCBF43926u);
    QVERIFY(buf.seek(4));
    // FileCrcMatches always starts from the beginning.
    QVERIFY(!FileCrcMatches(buf, 0xCBF43926u));
    // The position returns to the start after a mismatch too, not only after a match.
    QCOMPARE(buf.pos(), qint64(0));
    QVERIFY(FileCrcMatches(buf, SlowCrc32(data)));
}

void TestKmz::randomTextAndWorkFileNames() {
    QCOMPARE(RandomText(0), QString());
    const QRegularExpression alnum("^[A-Za-z0-9]*$");
    QSet<QChar> seen;
    for (int i = 0; i < 500; ++i) {
        const QString text = RandomText(8);
        QCOMPARE(text.size(), 8);
        QVERIFY2(alnum.match(text).hasMatch(), qPrintable(text));
        for (QChar c : text)
            seen.insert(c);
    }
    // 26 capitals, 26 small letters and 10 digits. With 4000 even draws, the chance of missing any
    // one of them is below 1 in 10^26.
    QCOMPARE(seen.size(), 62);

    // The folder is escaped because a dot or plus in its path would otherwise act as a pattern.
    const QRegularExpression form("^" + QRegularExpression::escape(dir()) +
                                  "/[A-Za-z0-9]{8}\\.dat$");
    // A trailing slash on the folder must not be doubled in the name.
    for (const QString& folder : {dir(), dir() + "/"}) {
        const QString name = MakeWorkFileName(folder);
        QVERIFY2(form.match(name).hasMatch(), qPrintable(name));
        QVERIFY(!QFileInfo::exists(name));
    }

    const QString path = MakeWorkFileName(dir());
    const int fd = CreateExclusiveFile(path);
    QVERIFY(fd >= 0);
    ::close(fd);
    // Only the owner may read or write the file.
    QCOMPARE(FileMode(path), 0600);
    // A second creation must refuse the existing file, not open it.
    QCOMPARE(CreateExclusiveFile(path), -1);
    QCOMPARE(errno, EEXIST);
    QVERIFY(QFile::remove(path));
}

// The remover takes the work file whose path its watched text names when it goes, also when
// the path was set after it was made and when the reading threw; an empty path removes nothing.
void TestKmz::workFileRemover() {
    const QString keep = writeFile("keep.dat", "k");
    {
        QString path;
        // The remover refers to the text, so the text must be declared first: it is then destroyed
        // last and still readable when the remover goes.
        const TWorkFileRemover remover(path);
        path = writeFile("a.dat", "a");
    }
    try {
        QString path = writeFile("b.dat", "b");
        const TWorkFileRemover remover(path);
        throw std::runtime_error("reading failed");
    } catch (const std::runtime_error&) {
    }
    {
        const QString none;
        const TWorkFileRemover remover(none);
    }
    QCOMPARE(files(), QStringList{"keep.dat"});
    QVERIFY(QFile::exists(keep));
}
