// The on-disk records of a ZIP archive as the KMZ reader holds them, and the directory entry
// it hands to its callers. All numbers in an archive are little-endian.
#pragma once

#include <QString>
#include <QtGlobal>

inline constexpr quint32 ZipEcdSignature = 0x06054B50; // "PK\5\6"
inline constexpr quint32 ZipCfhSignature = 0x02014B50; // "PK\1\2"
inline constexpr quint32 ZipLfhSignature = 0x04034B50; // "PK\3\4"

// The compression methods the reader extracts; every other one is refused.
inline constexpr quint16 ZipMethodStored = 0;
inline constexpr quint16 ZipMethodDeflated = 8;

inline constexpr int ZipEcdFixedSize = 22;
inline constexpr int ZipCfhFixedSize = 46;
inline constexpr int ZipLfhFixedSize = 30;

// End of central directory: 22 fixed bytes, then the archive comment.
struct TZipECD {
    quint32 Signature = 0;
    quint16 Disk = 0;
    quint16 CenDisk = 0;
    quint16 EntryNumDisk = 0;
    quint16 EntryNumCen = 0;
    quint32 CenSize = 0;
    quint32 Ofst = 0; // offset of the first central header
    quint16 CmtLen = 0;
    QString Cmt;
};

// Central file header: 46 fixed bytes, then name, extra field and entry comment.
struct TZipCFH {
    quint32 Signature = 0;
    quint8 VerMade = 0;
    quint8 Os = 0;
    quint8 VerNeed = 0;
    quint8 OsVerNeed = 0;
    quint16 GenFlag = 0;
    quint16 Method = 0;
    quint16 Time = 0;
    quint16 Date = 0;
    quint32 Crc = 0;
    quint32 Size = 0;  // compressed size
    quint32 UnCmp = 0; // uncompressed size
    quint16 FnamLen = 0;
    quint16 XtraLen = 0;
    quint16 CmtLen = 0;
    quint16 DiskSta = 0;
    quint16 IntAttr = 0;
    quint32 ExtAttr = 0;
    quint32 Ofst = 0; // offset of the entry's local header
    QString FileName;
    const void* Xtra = nullptr; // the extra field is skipped, never kept
    QString Cmt;
};

// Local file header: 30 fixed bytes, then name and extra field.
struct TZipLFH {
    quint32 Signature = 0;
    quint16 VerNeed = 0;
    quint16 GenFlag = 0;
    quint16 Method = 0;
    quint16 Time = 0;
    quint16 Date = 0;
    quint32 Crc = 0;
    quint32 Size = 0;  // compressed size
    quint32 UnCmp = 0; // uncompressed size
    quint16 FnamLen = 0;
    quint16 XtraLen = 0;
    QString FileName;
    const void* Xtra = nullptr; // the extra field is skipped, never kept
};

// One entry of an archive as ReadZipDirectory lists it.
struct TZipFileInfo {
    QString Name;        // file name without its folders; empty for a folder entry
    QString Path;        // folder with "\" separators and a trailing "\"; "\" at the root
    quint32 Size = 0;    // uncompressed size
    double Date = 0.0;   // local date-time, days since 1899-12-30 00:00
    quint32 Attrib = 0;  // external attributes; 0 when listed from local headers
    quint32 Crc = 0;     // CRC-32 of the uncompressed data
    quint32 Offset = 0;  // offset of the local header
    quint32 CmpSize = 0; // compressed size
};
