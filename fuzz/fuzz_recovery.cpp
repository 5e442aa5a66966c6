// The recovery file's reader on arbitrary bytes. The first byte chooses: odd, the rest is
// read as it is; even, its header's body length and both CRCs are first made to fit, so
// that mutated records get past the checks to the record reader. Properties: a file that
// reads gives as many waypoints as its header says, and writing the list read back gives
// the very same bytes (the reader took every record as it was); any other status leaves the
// list empty and says why.
#include "fuzz_util.h"

#include "kmz/crc32_stream.h"
#include "waypoints/recovery_file.h"

#include <QBuffer>
#include <QtEndian>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if ((data[0] & 1) == 0 && bytes.size() >= 40) {
        char* p = bytes.data();
        qToLittleEndian<quint64>(quint64(bytes.size() - 40), p + 24);
        qToLittleEndian<quint32>(~Crc32Update(p + 40, bytes.size() - 40, 0xFFFFFFFFu), p + 32);
        qToLittleEndian<quint32>(~Crc32Update(p, 36, 0xFFFFFFFFu), p + 36);
    }
    TWaypointList list;
    const TRecoveryContents read = ReadRecoveryBytes(bytes, list);
    if (read.status != TRecoveryReadStatus::Ok) {
        FUZZ_CHECK(list.isEmpty(), QString());
        FUZZ_CHECK(!read.reason.isEmpty(), QString());
        return 0;
    }
    FUZZ_CHECK(read.count == list.count(), QString());
    for (qsizetype row = 0; row < list.count(); ++row)
        FUZZ_CHECK(list.rowOf(list.idAt(row)) == row, QString());
    QBuffer again;
    again.open(QIODevice::WriteOnly);
    const TListSnapshot shot = list.snapshot();
    FUZZ_CHECK(WriteRecoveryFile(shot, read.mode, again), QString());
    FUZZ_CHECK(again.data() == bytes, QStringLiteral("%1 bytes").arg(bytes.size()));
    return 0;
}
