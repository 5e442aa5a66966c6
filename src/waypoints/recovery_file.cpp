/*
 * Turns a snapshot of the waypoint list into one checksummed byte stream and back. Writing
 * reserves the header's place, streams the records in chunks while it sums their length and CRC,
 * then seeks back to fill the header in. Reading goes the other way: magic, version, header CRC,
 * length and body CRC are checked in that order before a record is looked at, so each step relies
 * on fields the earlier ones vouched for. Records are gathered in a list of their own and handed
 * to the caller's list once the whole body has been read.
 */
#include "waypoints/recovery_file.h"

#include "kmz/crc32_stream.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QtEndian>

#include <cstring>

namespace {

constexpr char kMagic[8] = {'\x89', 'T', 'B', 'L', '\r', '\n', '\x1a', '\n'};
constexpr qsizetype kHeaderSize = 40;
constexpr qsizetype kRecordMin = 3 + 6; // flags, type, and the texts of empty fields
// What the writer gathers before it hands bytes to the device.
constexpr qsizetype kChunk = 1 << 20;

// Takes and returns the running value, not the finished CRC, so a body can be summed chunk by
// chunk. The start value is all ones, and callers invert the last result with ~ to get the value
// that is stored.
quint32 Crc32(const char* data, qint64 n, quint32 running = 0xFFFFFFFFu) {
    return Crc32Update(data, n, running);
}

constexpr bool kBigEndian = QSysInfo::ByteOrder == QSysInfo::BigEndian;

// The list packs UTF-16 in the machine's order; the file holds it little-endian.
void SwapWideUnits(char* blob, size_t size) {
    // The first byte tells the encoding: 1 is UTF-16, and Latin-1 texts have no byte order to
    // change.
    if (size == 0 || blob[0] != 1)
        return;
    // The lengths before the characters are stored byte by byte and read alike on every machine,
    // so the record can be unpacked whichever order its characters are in. The first text's start
    // is then where the 16-bit units begin, past any padding byte.
    TWptTexts texts = UnpackWptBlob(blob);
    const char* start = reinterpret_cast<const char*>(texts[0].utf16().data());
    for (char* p = blob + (start - blob); p + 1 < blob + size; p += 2)
        std::swap(p[0], p[1]);
}

// bodyCrc comes in already inverted. The header's own CRC is made last, over bytes 0 to 35, so
// every field before it must be in place by then.
QByteArray Header(TListMode mode, quint64 count, quint64 bodyLength, quint32 bodyCrc) {
    QByteArray h(kHeaderSize, '\0');
    char* p = h.data();
    std::memcpy(p, kMagic, 8);
    qToLittleEndian<quint32>(kRecoveryVersion, p + 8);
    qToLittleEndian<quint32>(quint32(mode), p + 12);
    qToLittleEndian<quint64>(count, p + 16);
    qToLittleEndian<quint64>(bodyLength, p + 24);
    qToLittleEndian<quint32>(bodyCrc, p + 32);
    qToLittleEndian<quint32>(~Crc32(p, 36), p + 36);
    return h;
}

TRecoveryContents Damaged(QString reason) {
    TRecoveryContents c;
    c.status = TRecoveryReadStatus::Damaged;
    c.reason = std::move(reason);
    return c;
}

} // namespace

// The device must be able to seek, because the header goes in after the body. The snapshot's rows
// are read through their blob pointers, so it has to stay alive until this returns.
bool WriteRecoveryFile(const TListSnapshot& snapshot, TListMode mode, QIODevice& device,
                       QString* error, const std::atomic<bool>* cancel) {
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    // The header is written last, when the body's length and CRC are known.
    if (device.write(QByteArray(kHeaderSize, '\0')) != kHeaderSize)
        return fail(device.errorString());
    QByteArray chunk;
    // A chunk is flushed after the record that takes it past kChunk, so it overshoots by part of a
    // record; the extra 4096 bytes spare a reallocation for records up to that size.
    chunk.reserve(kChunk + 4096);
    quint32 crc = 0xFFFFFFFFu;
    quint64 length = 0;
    const auto flush = [&] {
        // The sum is taken over the bytes as they go to the device, after any byte swap, since the
        // reader checks the file's bytes before it swaps them back.
        crc = Crc32(chunk.constData(), chunk.size(), crc);
        length += quint64(chunk.size());
        const bool ok = device.write(chunk) == chunk.size();
        chunk.resize(0);
        return ok;
    };
    for (const TListSnapshot::Row& row : snapshot.rows) {
        const size_t bytes = WptBlobBytes(row.blob);
        const qsizetype at = chunk.size();
        chunk.resize(at + 3 + qsizetype(bytes));
        // Taken after the resize, which may have moved the buffer.
        char* p = chunk.data() + at;
        p[0] = char(row.flags);
        qToLittleEndian<qint16>(row.pointType, p + 1);
        std::memcpy(p + 3, row.blob, bytes);
        if constexpr (kBigEndian)
            SwapWideUnits(p + 3, bytes);
        // Cancelling is looked at when a chunk is full, so a body smaller than kChunk is written
        // to its end even if cancel turns true meanwhile.
        if (chunk.size() >= kChunk) {
            if (cancel && cancel->load(std::memory_order_relaxed))
                return fail(QStringLiteral("cancelled"));
            if (!flush())
                return fail(device.errorString());
        }
    }
    if (!chunk.isEmpty() && !flush())
        return fail(device.errorString());
    const QByteArray header = Header(mode, quint64(snapshot.rows.size()), length, ~crc);
    if (!device.seek(0) || device.write(header) != kHeaderSize)
        return fail(device.errorString());
    return true;
}

TRecoveryContents ReadRecoveryBytes(const QByteArray& bytes, TWaypointList& list) {
    Q_ASSERT(list.isEmpty());
    const char* p = bytes.constData();
    const qsizetype size = bytes.size();
    // Twelve bytes cover the magic and the version, the least needed to tell files apart. A
    // shorter file that agrees with the magic as far as it goes counts as cut short: 5 matching
    // bytes do, and so does an empty file, where nothing is compared.
    if (size < 12 || std::memcmp(p, kMagic, 8) != 0)
        return Damaged(size < 12 &&
                               std::memcmp(p, kMagic, size_t(std::min<qsizetype>(size, 8))) == 0
                           ? QCoreApplication::translate("Waypoints", "the file is cut short")
                           : QCoreApplication::translate("Waypoints", "not a recovery file"));
    const quint32 version = qFromLittleEndian<quint32>(p + 8);
    // Decided before the header's size and CRC are checked, because a later version may lay those
    // out differently and would otherwise be reported as damaged.
    if (version > kRecoveryVersion) {
        TRecoveryContents c;
        c.status = TRecoveryReadStatus::NewerVersion;
        c.reason = QStringLiteral("version %1").arg(version);
        return c;
    }
    if (version == 0)
        return Damaged(QStringLiteral("version 0"));
    if (size < kHeaderSize)
        return Damaged(QCoreApplication::translate("Waypoints", "the file is cut short"));
    if (qFromLittleEndian<quint32>(p + 36) != ~Crc32(p, 36))
        return Damaged(QCoreApplication::translate("Waypoints", "its header is altered"));
    const quint32 mode = qFromLittleEndian<quint32>(p + 12);
    const quint64 count = qFromLittleEndian<quint64>(p + 16);
    const quint64 length = qFromLittleEndian<quint64>(p + 24);
    // size is at least kHeaderSize here, so the subtraction cannot wrap. A 100-byte file must
    // state a length of 60: 70 means it was cut short, 50 that something follows its end.
    if (length != quint64(size - kHeaderSize))
        return Damaged(length > quint64(size - kHeaderSize)
                           ? QCoreApplication::translate("Waypoints", "the file is cut short")
                           : QCoreApplication::translate("Waypoints", "bytes after its end"));
    if (qFromLittleEndian<quint32>(p + 32) != ~Crc32(p + kHeaderSize, qint64(length)))
        return Damaged(QCoreApplication::translate("Waypoints", "its contents are altered"));
    // A record takes at least 9 bytes, so a 90-byte body can hold 10 at most. This bounds count by
    // the file's real size before it is passed to beginAppend.
    if (mode > quint32(TListMode::Track) || count > length / kRecordMin)
        return Damaged(
            QCoreApplication::translate("Waypoints", "its header does not fit its contents"));

    // The checks above make a damaged file unlikely to come this far; the records are read
    // with every bound checked all the same.
    std::vector<char> wide; // a UTF-16 record put into the machine's order
    // Filled instead of list, so that a bad record halfway leaves the caller's list empty.
    TWaypointList read;
    read.beginAppend(qsizetype(count));
    qsizetype at = kHeaderSize;
    bool sound = true;
    for (quint64 i = 0; i < count && sound; ++i) {
        const qsizetype left = size - at;
        if (left < 3) {
            sound = false;
            break;
        }
        const quint8 flags = quint8(p[at]);
        const qint16 type = qFromLittleEndian<qint16>(p + at + 1);
        // Given the bytes that are left, so a record whose lengths point past the end of the file
        // yields 0 and ends the loop.
        const size_t blob = CheckedWptBlobBytes(p + at + 3, size_t(left - 3));
        if (blob == 0 || (flags & ~kKnownWptFlags) != 0) {
            sound = false;
            break;
        }
        // Copied as they are: the list's copy lies where UTF-16 may be read, whatever the
        // record's place in the file.
        const char* texts = p + at + 3;
        if (kBigEndian && texts[0] == 1) {
            wide.assign(texts, texts + blob);
            SwapWideUnits(wide.data(), blob);
            texts = wide.data();
        }
        read.appendPacked(texts, blob, type, flags);
        at += 3 + qsizetype(blob);
    }
    read.endAppend();
    // Bytes left over after the last counted record are damage too: count and body must come out
    // even.
    if (!sound || at != size)
        return Damaged(QCoreApplication::translate("Waypoints", "a waypoint in it does not read"));
    list.takeFrom(read);
    TRecoveryContents c;
    c.status = TRecoveryReadStatus::Ok;
    c.mode = TListMode(mode);
    c.count = list.count();
    return c;
}

TRecoveryContents ReadRecoveryFile(const QString& path, TWaypointList& list) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TRecoveryContents c;
        c.status = TRecoveryReadStatus::Unreadable;
        c.reason = file.errorString();
        return c;
    }
    const QByteArray bytes = file.readAll();
    // readAll returns what it got before an error. Without this check a failing disk would look
    // like a truncated file, and TakeRecoveryOffer would rename a file that may be whole.
    if (file.error() != QFileDevice::NoError) {
        TRecoveryContents c;
        c.status = TRecoveryReadStatus::Unreadable;
        c.reason = file.errorString();
        return c;
    }
    return ReadRecoveryBytes(bytes, list);
}
