// Builds small ZIP archives in memory for the tests, with every field open to tampering.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#include <optional>

// Raw deflate data (no zlib wrapper), as ZIP stores it.
QByteArray RawDeflate(const QByteArray& data, int level = 6);

// "2020-05-17 12:34:56" in MS-DOS form.
inline constexpr quint16 SampleDosDate = ((2020 - 1980) << 9) | (5 << 5) | 17;
inline constexpr quint16 SampleDosTime = (12 << 11) | (34 << 5) | (56 / 2);

struct ZipBuilderEntry {
    QByteArray name; // raw bytes as stored
    QByteArray data; // uncompressed
    quint16 method = 8;
    quint16 flags = 0;
    quint16 date = SampleDosDate;
    quint16 time = SampleDosTime;
    quint32 extAttr = 0x20;
    QByteArray extra;
    QByteArray comment;
    std::optional<quint32> crc;       // stored CRC instead of the real one
    std::optional<QByteArray> stored; // bytes stored instead of the compressed data
};

struct ZipBuilt {
    QByteArray bytes;
    QList<quint32> localOffsets;
    QList<quint32> centralOffsets;
    QList<quint32> cmpSizes;
    QList<quint32> crcs;
    quint32 cdOffset = 0;
    quint32 ecdOffset = 0;
};

struct ZipBuilder {
    QList<ZipBuilderEntry> entries;
    QByteArray comment;
    std::optional<quint32> cdOffset; // end record's directory offset instead of the real one
    quint16 countFields = 0xFFFF;    // 0xFFFF: the real entry count
    std::optional<quint32> cdSize;
    quint16 disk = 0;
    QByteArray trailing; // bytes after the end record and its comment

    ZipBuilder& add(const QByteArray& name, const QByteArray& data, quint16 method = 8) {
        ZipBuilderEntry e;
        e.name = name;
        e.data = data;
        e.method = method;
        entries.append(e);
        return *this;
    }
    ZipBuilt build() const;
};

// The 22-byte end record alone (and its comment).
QByteArray EndRecord(quint32 cdOffset, quint16 count = 0, quint32 cdSize = 0,
                     const QByteArray& comment = QByteArray());

void PutLe16(QByteArray& bytes, qsizetype at, quint16 value);
void PutLe32(QByteArray& bytes, qsizetype at, quint32 value);

// A KML document of about 1.5 MB: many deflate windows.
QByteArray LargeKml();
