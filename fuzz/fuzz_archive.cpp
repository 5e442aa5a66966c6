// The KMZ reader on arbitrary bytes: list the archive, extract its first entries into work
// files, inflate the bytes as raw deflate data. Properties: every result is a documented
// code; an extraction that succeeds leaves exactly one file whose CRC-32 is the entry's;
// any other result leaves none; nothing is ever written beside the archive or by entry name.
#include "fuzz_util.h"

#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"

#include <QBuffer>

#include <zlib.h>

namespace {

// Each extraction may legitimately inflate a thousandfold; a few per input keep a run fast.
constexpr int MaxExtractions = 4;
constexpr qint64 InflateCap = 1 << 20;

quint32 FileCrc(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        FuzzFail("reading back the work file", path);
    uLong crc = crc32(0, nullptr, 0);
    for (;;) {
        const QByteArray piece = f.read(1 << 16);
        if (piece.isEmpty())
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.constData()), uInt(piece.size()));
    }
    return quint32(crc);
}

void CheckExtraction(const QString& archive, const TZipFileInfo& entry, int index,
                     const QString& outDir) {
    QString made;
    TExtractStatus result;
    if (index % 2 == 0) {
        result = ExtractZipEntryToWorkFile(archive, &entry, made, outDir);
        FUZZ_CHECK(result == TExtractStatus::Ok || made.isEmpty(), made);
    } else {
        made = outDir + QStringLiteral("/fixed.dat");
        result = ExtractZipEntry(archive, &entry, made);
    }
    FUZZ_CHECK(result == TExtractStatus::Ok || (int(result) >= int(TExtractStatus::UnknownHeader) &&
                                                int(result) <= int(TExtractStatus::CrcError)),
               QString::number(int(result)));
    const QStringList left = ListTree(outDir);
    if (result != TExtractStatus::Ok) {
        FUZZ_CHECK(left.isEmpty(), left.join(u' '));
        return;
    }
    FUZZ_CHECK(left == QStringList{QFileInfo(made).fileName()}, left.join(u' '));
    FUZZ_CHECK(!entry.Name.isEmpty() && entry.Attrib != 0x10, entry.Name);
    FUZZ_CHECK(FileCrc(made) == entry.Crc, entry.Name);
    QFile::remove(made);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString archiveDir = ScratchDir(QStringLiteral("archive"));
    static const QString outDir = ScratchDir(QStringLiteral("out"));
    const QString archive = archiveDir + QStringLiteral("/in.kmz");
    WriteFileOrDie(archive, data, size);

    QList<TZipFileInfo> entries;
    const TZipDirStatus listed = ReadZipDirectory(archive, entries);
    FUZZ_CHECK(listed == TZipDirStatus::Ok || listed == TZipDirStatus::StructureError,
               QString::number(int(listed)));
    FUZZ_CHECK((listed == TZipDirStatus::Ok) == !entries.isEmpty(),
               QString::number(entries.size()));
    for (const TZipFileInfo& e : entries) {
        FUZZ_CHECK(e.Path.endsWith(u'\\'), e.Path);
        FUZZ_CHECK(!e.Name.contains(u'\\') && !e.Name.contains(u'/') && !e.Name.contains(u':'),
                   e.Name);
    }
    for (int i = 0; i < entries.size() && i < MaxExtractions; ++i)
        CheckExtraction(archive, entries[i], i, outDir);

    const QStringList beside = ListTree(archiveDir);
    FUZZ_CHECK(beside == QStringList{QStringLiteral("in.kmz")}, beside.join(u' '));
    QFile::remove(archive);

    // The same bytes as raw deflate data, under a small output cap.
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    const bool inflated = InflateToFile(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), out, InflateCap);
    FUZZ_CHECK(out.size() <= InflateCap, QString::number(out.size()));
    FUZZ_CHECK(!inflated || out.pos() == 0, QString::number(out.pos()));
    return 0;
}
