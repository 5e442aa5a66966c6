#include "kmz/crc32_stream.h"

#include <zlib.h>

#include <climits>

quint32 Crc32Update(const void* data, qint64 count, quint32 value) {
    // zlib's crc32() is the same CRC with the start value and the final complement built
    // in, so the running value is complemented on the way in and out.
    uLong crc = ~value & 0xFFFFFFFFu;
    const Bytef* p = static_cast<const Bytef*>(data);
    while (count > 0) {
        const uInt n = uInt(qMin<qint64>(count, UINT_MAX));
        crc = crc32(crc, p, n);
        p += n;
        count -= n;
    }
    return ~quint32(crc);
}

quint32 StreamCrc32(QIODevice& stream) {
    // Pieces of 64 KiB rather than 4 KiB: the work file is read unbuffered.
    constexpr qint64 Piece = 64 * 1024;
    char buf[Piece];
    quint32 value = 0xFFFFFFFFu;
    qint64 left = stream.isSequential() ? stream.bytesAvailable() : stream.size() - stream.pos();
    while (left > 0) {
        const qint64 got = stream.read(buf, qMin(left, Piece));
        if (got <= 0)
            break;
        value = Crc32Update(buf, got, value);
        left -= got;
    }
    return ~value;
}

bool FileCrcMatches(QIODevice& file, quint32 expected) {
    if (!file.seek(0))
        return false;
    const quint32 actual = StreamCrc32(file);
    const bool rewound = file.seek(0);
    return rewound && actual == expected;
}
