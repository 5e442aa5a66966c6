/*
 * Assembles ZIP archives in memory, field by field. build() writes the local headers with their
 * payloads while noting offsets, sizes and CRCs, repeats these in the central directory, and
 * closes with the end record and the trailing bytes. Overrides of the end record change only what
 * is written; ZipBuilt still reports where the directory and the record really lie, so a test can
 * falsify a field and know the true layout.
 */
#include "zip_builder.h"

#include <zlib.h>

namespace {

void Le16(QByteArray& out, quint16 v) {
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void Le32(QByteArray& out, quint32 v) {
    Le16(out, quint16(v & 0xFFFF));
    Le16(out, quint16(v >> 16));
}

} // namespace

// Overwrites two bytes in place, low byte first, so the length and all later offsets stay as they
// are.
void PutLe16(QByteArray& bytes, qsizetype at, quint16 value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8);
}

void PutLe32(QByteArray& bytes, qsizetype at, quint32 value) {
    PutLe16(bytes, at, quint16(value & 0xFFFF));
    PutLe16(bytes, at + 2, quint16(value >> 16));
}

QByteArray RawDeflate(const QByteArray& data, int level) {
    z_stream strm = {};
    // Window bits of -15 ask zlib for a 32 KB window without the zlib header and checksum trailer.
    deflateInit2(&strm, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so a single deflate call with Z_FINISH has room to
    // complete; total_out then trims the buffer.
    QByteArray out(qsizetype(deflateBound(&strm, uLong(data.size()))), Qt::Uninitialized);
    strm.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    strm.avail_in = uInt(data.size());
    strm.next_out = reinterpret_cast<Bytef*>(out.data());
    strm.avail_out = uInt(out.size());
    deflate(&strm, Z_FINISH);
    out.resize(qsizetype(strm.total_out));
    deflateEnd(&strm);
    return out;
}

QByteArray EndRecord(quint32 cdOffset, quint16 count, quint32 cdSize, const QByteArray& comment) {
    QByteArray out;
    Le32(out, 0x06054B50);
    Le16(out, 0);
    Le16(out, 0);
    // The count goes in twice: entries on this disk, then entries in the whole archive.
    Le16(out, count);
    Le16(out, count);
    Le32(out, cdSize);
    Le32(out, cdOffset);
    Le16(out, quint16(comment.size()));
    out += comment;
    return out;
}

ZipBuilt ZipBuilder::build() const {
    ZipBuilt built;
    QByteArray& out = built.bytes;
    for (const ZipBuilderEntry& e : entries) {
        const QByteArray payload = e.stored        ? *e.stored
                                   : e.method == 8 ? RawDeflate(e.data)
                                                   : e.data;
        // The CRC covers the uncompressed data, even when e.stored replaces the payload.
        const quint32 crc =
            e.crc ? *e.crc
                  : quint32(crc32(0, reinterpret_cast<const Bytef*>(e.data.constData()),
                                  uInt(e.data.size())));
        built.localOffsets.append(quint32(out.size()));
        built.cmpSizes.append(quint32(payload.size()));
        built.crcs.append(crc);
        Le32(out, 0x04034B50);
        Le16(out, 20);
        Le16(out, e.flags);
        Le16(out, e.method);
        Le16(out, e.time);
        Le16(out, e.date);
        Le32(out, crc);
        Le32(out, quint32(payload.size()));
        Le32(out, quint32(e.data.size()));
        Le16(out, quint16(e.name.size()));
        Le16(out, quint16(e.extra.size()));
        out += e.name;
        out += e.extra;
        out += payload;
    }
    built.cdOffset = quint32(out.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const ZipBuilderEntry& e = entries[i];
        built.centralOffsets.append(quint32(out.size()));
        Le32(out, 0x02014B50);
        // Version 2.0 made by host 0 (MS-DOS), which marks extAttr as DOS attributes, then version
        // 2.0 needed to extract.
        out.append(char(20));
        out.append(char(0));
        out.append(char(20));
        out.append(char(0));
        Le16(out, e.flags);
        Le16(out, e.method);
        Le16(out, e.time);
        Le16(out, e.date);
        Le32(out, built.crcs[i]);
        Le32(out, built.cmpSizes[i]);
        Le32(out, quint32(e.data.size()));
        Le16(out, quint16(e.name.size()));
        Le16(out, quint16(e.extra.size()));
        Le16(out, quint16(e.comment.size()));
        Le16(out, 0);
        Le16(out, 0);
        Le32(out, e.extAttr);
        Le32(out, built.localOffsets[i]);
        out += e.name;
        out += e.extra;
        out += e.comment;
    }
    const quint32 size = quint32(out.size()) - built.cdOffset;
    built.ecdOffset = quint32(out.size());
    const quint16 count = countFields == 0xFFFF ? quint16(entries.size()) : countFields;
    QByteArray ecd =
        EndRecord(cdOffset ? *cdOffset : built.cdOffset, count, cdSize ? *cdSize : size, comment);
    // EndRecord writes disk number 0 straight after its 4-byte signature, so the wanted number is
    // patched in at offset 4.
    PutLe16(ecd, 4, disk);
    out += ecd;
    out += trailing;
    return built;
}

// The text depends only on the loop counter, so separate calls return identical bytes. Each of the
// 20000 lines takes about 104 bytes.
QByteArray LargeKml() {
    QByteArray text = "<kml><Document>\n";
    for (int i = 0; i < 20000; ++i)
        text += "<Placemark><name>Point " + QByteArray::number(i) + "</name><Point><coordinates>" +
                QByteArray::number(8 + i * 1e-5, 'f', 6) +
                ",46.5,0</coordinates></Point></Placemark>\n";
    return text + "</Document></kml>\n";
}
