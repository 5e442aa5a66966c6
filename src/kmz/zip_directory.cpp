#include "kmz/zip_directory.h"

#include "core/cp1252.h"
#include "kmz/archive_file.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QTime>

#include <cstring>
#include <vector>

namespace {

// Reads up to count bytes (fewer at the end of the file) and decodes them as Windows-1252.
QString ReadText(TArchiveFile& file, quint16 count) {
    if (count == 0)
        return QString();
    QByteArray buf(count, Qt::Uninitialized);
    const qint64 got = file.read(buf.data(), count);
    return DecodeCp1252(QByteArrayView(buf.constData(), got));
}

TZipFileInfo MakeEntry(const QString& fileName, quint16 date, quint16 time, quint32 crc,
                       quint32 cmpSize, quint32 unCmp) {
    TZipFileInfo info;
    SplitZipEntryName(fileName, info.Name, info.Path);
    info.Date = DosDateTimeToDays(date, time);
    info.Size = unCmp;
    info.Crc = crc;
    info.CmpSize = cmpSize;
    return info;
}

bool ReadEndRecord(TArchiveFile& file, qint64 pos, TZipECD& ecd) {
    unsigned char h[ZipEcdFixedSize];
    file.seek(pos);
    if (!file.readExact(h, ZipEcdFixedSize))
        return false;
    ecd.Signature = LoadLe32(h);
    ecd.Disk = LoadLe16(h + 4);
    ecd.CenDisk = LoadLe16(h + 6);
    ecd.EntryNumDisk = LoadLe16(h + 8);
    ecd.EntryNumCen = LoadLe16(h + 10);
    ecd.CenSize = LoadLe32(h + 12);
    ecd.Ofst = LoadLe32(h + 16);
    ecd.CmtLen = LoadLe16(h + 20);
    ecd.Cmt = ReadText(file, ecd.CmtLen);
    return true;
}

// Only the signatures bound the walk: the end record's counts and directory size are
// ignored, as archivers in the wild get them wrong.
void WalkCentralDirectory(TArchiveFile& file, quint32 offset, QList<TZipFileInfo>& list) {
    file.seek(offset);
    for (;;) {
        unsigned char h[ZipCfhFixedSize];
        if (!file.readExact(h, 4) || LoadLe32(h) != ZipCfhSignature)
            break;
        // A header cut inside its fixed part would only yield made-up fields.
        if (!file.readExact(h + 4, ZipCfhFixedSize - 4))
            break;
        TZipCFH cfh;
        cfh.Signature = LoadLe32(h);
        cfh.VerMade = h[4];
        cfh.Os = h[5];
        cfh.VerNeed = h[6];
        cfh.OsVerNeed = h[7];
        cfh.GenFlag = LoadLe16(h + 8);
        cfh.Method = LoadLe16(h + 10);
        cfh.Time = LoadLe16(h + 12);
        cfh.Date = LoadLe16(h + 14);
        cfh.Crc = LoadLe32(h + 16);
        cfh.Size = LoadLe32(h + 20);
        cfh.UnCmp = LoadLe32(h + 24);
        cfh.FnamLen = LoadLe16(h + 28);
        cfh.XtraLen = LoadLe16(h + 30);
        cfh.CmtLen = LoadLe16(h + 32);
        cfh.DiskSta = LoadLe16(h + 34);
        cfh.IntAttr = LoadLe16(h + 36);
        cfh.ExtAttr = LoadLe32(h + 38);
        cfh.Ofst = LoadLe32(h + 42);
        // A name or comment that runs past the end is kept as far as it goes; the next
        // signature read then fails and ends the walk.
        cfh.FileName = ReadText(file, cfh.FnamLen);
        file.skip(cfh.XtraLen);
        cfh.Cmt = ReadText(file, cfh.CmtLen);

        TZipFileInfo info =
            MakeEntry(cfh.FileName, cfh.Date, cfh.Time, cfh.Crc, cfh.Size, cfh.UnCmp);
        info.Attrib = cfh.ExtAttr;
        info.Offset = cfh.Ofst;
        list.append(std::move(info));
    }
}

void WalkLocalHeaders(TArchiveFile& file, QList<TZipFileInfo>& list) {
    file.seek(0);
    for (;;) {
        const qint64 at = file.pos();
        unsigned char h[ZipLfhFixedSize];
        if (!file.readExact(h, 4) || LoadLe32(h) != ZipLfhSignature)
            break;
        if (!file.readExact(h + 4, ZipLfhFixedSize - 4))
            break;
        TZipLFH lfh;
        lfh.Signature = LoadLe32(h);
        lfh.VerNeed = LoadLe16(h + 4);
        lfh.GenFlag = LoadLe16(h + 6);
        lfh.Method = LoadLe16(h + 8);
        lfh.Time = LoadLe16(h + 10);
        lfh.Date = LoadLe16(h + 12);
        lfh.Crc = LoadLe32(h + 14);
        lfh.Size = LoadLe32(h + 18);
        lfh.UnCmp = LoadLe32(h + 22);
        lfh.FnamLen = LoadLe16(h + 26);
        lfh.XtraLen = LoadLe16(h + 28);
        lfh.FileName = ReadText(file, lfh.FnamLen);
        file.skip(lfh.XtraLen);
        file.skip(lfh.Size);

        TZipFileInfo info =
            MakeEntry(lfh.FileName, lfh.Date, lfh.Time, lfh.Crc, lfh.Size, lfh.UnCmp);
        info.Attrib = 0;
        info.Offset = quint32(at);
        list.append(std::move(info));
    }
}

} // namespace

qint64 FindZipEndRecord(const TArchiveFile& file) {
    static const char signature[4] = {'P', 'K', 5, 6};
    // Positions from (size - 22) down to 1, nearest the end first, read a block at a time;
    // each block carries the three bytes after its last position so that a signature that
    // straddles two blocks is seen whole. The last match within a block wins; memmem keeps
    // a file of nothing but "P" or "K" bytes from costing a comparison per position.
    qint64 hi = file.size() - ZipEcdFixedSize;
    std::vector<char> buf;
    while (hi >= 1) {
        const qint64 lo = qMax<qint64>(1, hi - TArchiveFile::BlockSize + 1);
        const qint64 want = hi - lo + 1 + 3;
        buf.resize(size_t(want));
        const qint64 got = file.readAt(lo, buf.data(), want);
        if (got < 4)
            return -1; // the file shrank under us
        const char* const begin = buf.data();
        const char* const end = begin + got;
        const char* last = nullptr;
        for (const char* from = begin;;) {
            const void* hit = ::memmem(from, size_t(end - from), signature, 4);
            if (!hit)
                break;
            last = static_cast<const char*>(hit);
            from = last + 4; // the signature cannot overlap itself
        }
        if (last)
            return lo + (last - begin);
        hi = lo - 1;
    }
    return -1;
}

void SplitZipEntryName(const QString& decodedName, QString& name, QString& path) {
    QString full = decodedName;
    full.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const qsizetype cut =
        qMax(full.lastIndexOf(QLatin1Char('\\')), full.lastIndexOf(QLatin1Char(':')));
    if (cut < 0) {
        name = full;
        path = QStringLiteral("\\");
        return;
    }
    name = full.mid(cut + 1);
    path = full.left(cut + 1);
    if (!path.endsWith(QLatin1Char('\\')))
        path += QLatin1Char('\\');
}

double DosDateTimeToDays(quint16 date, quint16 time) {
    static const QDate epoch(1899, 12, 30);
    if (date != 0) {
        const QDate d(1980 + (date >> 9), (date >> 5) & 0x0F, date & 0x1F);
        const int hour = time >> 11;
        const int minute = (time >> 5) & 0x3F;
        const int second = (time & 0x1F) * 2;
        if (d.isValid() && QTime::isValid(hour, minute, second, 0))
            return double(epoch.daysTo(d)) + (hour * 3600 + minute * 60 + second) / 86400.0;
    }
    const QDateTime now = QDateTime::currentDateTime();
    return double(epoch.daysTo(now.date())) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

QString StatusText(TZipDirStatus status) {
    switch (status) {
    case TZipDirStatus::Ok:
        return {};
    case TZipDirStatus::FileNotFound:
        return QCoreApplication::translate("Kmz", "KMZ file not found");
    case TZipDirStatus::CannotOpen:
        return QCoreApplication::translate("Kmz", "Cannot open KMZ file");
    case TZipDirStatus::StructureError:
        return QCoreApplication::translate("Kmz", "KMZ structure error");
    }
    return {};
}

TZipDirStatus ReadZipDirectory(const QString& path, QList<TZipFileInfo>& list) {
    if (!QFileInfo(path).isFile())
        return TZipDirStatus::FileNotFound;
    TArchiveFile file;
    if (!file.open(path))
        return TZipDirStatus::CannotOpen;

    const qsizetype before = list.size();
    TZipECD ecd;
    const qint64 ecdPos = FindZipEndRecord(file);
    const bool found = ecdPos >= 0 && ReadEndRecord(file, ecdPos, ecd);
    if (found && ecd.Ofst != 0)
        WalkCentralDirectory(file, ecd.Ofst, list);
    else
        WalkLocalHeaders(file, list);
    file.close();
    return list.size() > before ? TZipDirStatus::Ok : TZipDirStatus::StructureError;
}
