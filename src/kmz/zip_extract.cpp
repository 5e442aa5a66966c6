#include "kmz/zip_extract.h"

#include "kmz/archive_file.h"
#include "kmz/crc32_stream.h"
#include "kmz/work_file.h"
#include "kmz/zip_directory.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <cerrno>
#include <climits>
#include <functional>
#include <memory>
#include <new>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr int WindowSize = 32 * 1024;

// Free space left on the work file's volume when a deflate bomb has been stopped.
constexpr qint64 DiskReserve = qint64(16) * 1024 * 1024;

// A work-file name can be taken by another process between drawing and creating it.
constexpr int MaxNameDraws = 100;

struct InflateState {
    const unsigned char* next = nullptr;
    qint64 left = 0;
    QIODevice* out = nullptr;
    qint64 written = 0;
    qint64 maxOutput = 0;
};

unsigned InflateInput(void* desc, z_const unsigned char** buf) {
    // The whole block at the first call (in pieces only past 4 GiB); nothing after.
    auto* state = static_cast<InflateState*>(desc);
    const unsigned n = unsigned(qMin<qint64>(state->left, UINT_MAX));
    *buf = const_cast<unsigned char*>(state->next);
    state->next += n;
    state->left -= n;
    return n;
}

int InflateOutput(void* desc, unsigned char* buf, unsigned len) {
    auto* state = static_cast<InflateState*>(desc);
    if (state->written + qint64(len) > state->maxOutput)
        return 1;
    const qint64 put = state->out->write(reinterpret_cast<const char*>(buf), len);
    if (put != qint64(len))
        return 1;
    state->written += put;
    return 0;
}

// The cap on the inflated size: MaxInflatedSize, or less when the volume holding the output
// (open at fd) would otherwise be filled to its last bytes. One system call: an archive whose
// links lead to thousands of entries extracts each of them.
qint64 OutputLimit(int fd) {
    struct statvfs st;
    if (::fstatvfs(fd, &st) != 0)
        return MaxInflatedSize;
    const qint64 available = qint64(st.f_bavail) * qint64(st.f_frsize);
    return qMax<qint64>(0, qMin(MaxInflatedSize, available - DiskReserve));
}

// Copies the count bytes at the archive's position into out, piece by piece, and gives their
// CRC-32. False when they cannot all be read or written, or pass maxOutput bytes.
bool CopyToFile(TArchiveFile& archive, qint64 count, QIODevice& out, qint64 maxOutput,
                quint32& crc) {
    if (count > maxOutput)
        return false;
    constexpr qint64 Piece = 1 << 20;
    std::unique_ptr<char[]> buffer(new (std::nothrow) char[size_t(qMin(count, Piece)) + 1]);
    if (!buffer)
        return false;
    quint32 value = 0xFFFFFFFF;
    for (qint64 left = count; left > 0;) {
        const qint64 n = qMin(left, Piece);
        if (!archive.readExact(buffer.get(), n) || out.write(buffer.get(), n) != n)
            return false;
        value = Crc32Update(buffer.get(), n, value);
        left -= n;
    }
    crc = ~value;
    return true;
}

// Creates the output file and reports its path; returns a descriptor or -1.
using OutputCreator = std::function<int(QString& path)>;

TExtractStatus ExtractWith(const QString& archivePath, const TZipFileInfo* entry, bool haveOutput,
                           const OutputCreator& create, QString& outputPath,
                           qint64 maxOutput = MaxInflatedSize) {
    if (!QFileInfo(archivePath).isFile())
        return TExtractStatus::ArchiveNotFound;
    if (!entry || !haveOutput)
        return TExtractStatus::NoEntry;
    TArchiveFile archive;
    if (!archive.open(archivePath))
        return TExtractStatus::CannotOpen;

    // The whole local header is read before anything is tested; what lies past the end of
    // the file reads as zeros.
    unsigned char h[ZipLfhFixedSize] = {};
    archive.seek(entry->Offset);
    archive.read(h, ZipLfhFixedSize);
    const quint16 nameLen = LoadLe16(h + 26);
    const quint16 extraLen = LoadLe16(h + 28);
    archive.skip(nameLen);
    archive.skip(extraLen);

    if (LoadLe32(h) != ZipLfhSignature)
        return TExtractStatus::UnknownHeader;
    if (entry->Attrib == 0x10 || entry->Name.isEmpty())
        return TExtractStatus::NotAFile;
    const quint16 method = LoadLe16(h + 8);
    if (method != ZipMethodStored && method != ZipMethodDeflated)
        return TExtractStatus::MethodUnsupported;

    const int fd = create(outputPath);
    if (fd < 0)
        return TExtractStatus::CannotCreate;
    QFile output;
    // Unbuffered: zlib hands over pieces of up to 32 KiB, each goes out in one write, and a
    // full disk shows at the write that failed.
    if (!output.open(fd, QIODevice::ReadWrite | QIODevice::Unbuffered,
                     QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        QFile::remove(outputPath);
        return TExtractStatus::CannotCreate;
    }

    TExtractStatus result = TExtractStatus::CannotDecompress;
    // An archive cut short inside the compressed data, or a size that lies, fails here
    // before any memory is taken for it.
    const qint64 cmpSize = entry->CmpSize;
    if (method == ZipMethodStored) {
        // Stored data are the entry itself: their size is the uncompressed size.
        quint32 crc = 0;
        if (cmpSize == qint64(entry->Size) && cmpSize <= archive.size() - archive.pos() &&
            CopyToFile(archive, cmpSize, output, qMin(maxOutput, OutputLimit(fd)), crc))
            result = crc == entry->Crc ? TExtractStatus::Ok : TExtractStatus::CrcError;
    } else if (cmpSize > 0 && cmpSize <= archive.size() - archive.pos()) {
        std::unique_ptr<unsigned char[]> block(new (std::nothrow) unsigned char[size_t(cmpSize)]);
        if (block && archive.readExact(block.get(), cmpSize)) {
            const QByteArrayView view(block.get(), cmpSize);
            if (InflateToFile(view, output, qMin(maxOutput, OutputLimit(fd))))
                result = FileCrcMatches(output, entry->Crc) ? TExtractStatus::Ok
                                                            : TExtractStatus::CrcError;
        }
    }
    archive.close();
    output.close();
    if (result != TExtractStatus::Ok)
        QFile::remove(outputPath);
    return result;
}

} // namespace

QString StatusText(TExtractStatus status) {
    switch (status) {
    case TExtractStatus::Ok:
        return {};
    // The archive itself missing or locked reads as it does when it is listed.
    case TExtractStatus::ArchiveNotFound:
        return StatusText(TZipDirStatus::FileNotFound);
    case TExtractStatus::CannotOpen:
        return StatusText(TZipDirStatus::CannotOpen);
    case TExtractStatus::NoEntry:
        return QCoreApplication::translate("Kmz",
                                           "Information about the file to extract not found");
    case TExtractStatus::UnknownHeader:
        return QCoreApplication::translate("Kmz", "Unknown KMZ header");
    case TExtractStatus::NotAFile:
        return QCoreApplication::translate("Kmz", "Not a valid file");
    case TExtractStatus::MethodUnsupported:
        return QCoreApplication::translate("Kmz", "Compression method not supported");
    case TExtractStatus::CannotCreate:
        return QCoreApplication::translate("Kmz", "Cannot create output file");
    case TExtractStatus::CannotDecompress:
        return QCoreApplication::translate("Kmz", "Cannot decompress file");
    case TExtractStatus::CrcError:
        return QCoreApplication::translate("Kmz", "CRC error");
    }
    return {};
}

bool InflateToFile(QByteArrayView block, QIODevice& out, qint64 maxOutput) {
    if (block.isEmpty())
        return false;
    InflateState state;
    state.next = reinterpret_cast<const unsigned char*>(block.data());
    state.left = block.size();
    state.out = &out;
    state.maxOutput = maxOutput;

    std::unique_ptr<unsigned char[]> window(new (std::nothrow) unsigned char[WindowSize]);
    if (!window)
        return false;
    z_stream strm = {};
    // The macro passes the version of the zlib we were built with (the Windows program
    // named its own "1.2.5"); window bits 15 and no wrapper: ZIP stores raw deflate data.
    if (inflateBackInit(&strm, 15, window.get()) != Z_OK)
        return false;
    strm.next_in = Z_NULL;
    strm.avail_in = 0;
    const int rc = inflateBack(&strm, InflateInput, &state, InflateOutput, &state);
    inflateBackEnd(&strm);
    const bool rewound = out.seek(0);
    return rc == Z_STREAM_END && rewound;
}

TExtractStatus ExtractZipEntry(const QString& archivePath, const TZipFileInfo* entry,
                               const QString& outputPath) {
    QString made;
    return ExtractWith(
        archivePath, entry, !outputPath.isEmpty(),
        [&](QString& path) {
            path = outputPath;
            return CreateExclusiveFile(outputPath);
        },
        made);
}

TExtractStatus ExtractZipEntryToWorkFile(const QString& archivePath, const TZipFileInfo* entry,
                                         QString& workPath, const QString& dir, qint64 maxOutput) {
    QString made;
    const TExtractStatus result = ExtractWith(
        archivePath, entry, true,
        [&](QString& path) {
            for (int draw = 0; draw < MaxNameDraws; ++draw) {
                path = MakeWorkFileName(dir);
                const int fd = CreateExclusiveFile(path);
                if (fd >= 0 || errno != EEXIST)
                    return fd;
            }
            return -1;
        },
        made, maxOutput);
    workPath = result == TExtractStatus::Ok ? made : QString();
    return result;
}
