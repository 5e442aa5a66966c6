/*
 * Recognises height tiles by file name and byte size, and reads heights from a memory mapping of
 * the file. THgtTile::open returns either a mapped tile or null with a problem text. Afterwards
 * prefetch and heightAt both go through cellOf, which turns a place into a cell of four samples,
 * so they address the same memory. A tile is not told its own key: the caller passes it with each
 * place.
 */
#include "route/terrain_tile.h"

#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSizes[] = {1201, 3601};

// ASCII digits only: QChar::isDigit would also accept digits of other scripts, which digits()
// cannot convert.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int digits(QStringView s) {
    int v = 0;
    for (QChar c : s)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

} // namespace

bool IsTileKey(const TTileKey& key) {
    return key.lat >= -90 && key.lat <= 89 && key.lon >= -180 && key.lon <= 179;
}

QString TileName(const TTileKey& key) {
    return QStringLiteral("%1%2%3%4")
        .arg(QChar(key.lat < 0 ? u'S' : u'N'))
        .arg(std::abs(key.lat), 2, 10, QChar(u'0'))
        .arg(QChar(key.lon < 0 ? u'W' : u'E'))
        .arg(std::abs(key.lon), 3, 10, QChar(u'0'));
}

// The length test comes first so that the fixed positions below exist. key and zipped can be
// written even when the result is false, so use them only after true. "s05w070.hgt" gives latitude
// -5, longitude -70, not zipped.
bool ParseTileFileName(QStringView name, TTileKey& key, bool& zipped) {
    // NddEdddd.hgt is 11 characters, with .zip 15.
    if (name.size() != 11 && name.size() != 15)
        return false;
    zipped = name.size() == 15;
    if (zipped && name.sliced(11).compare(u".zip", Qt::CaseInsensitive) != 0)
        return false;
    if (name.sliced(7, 4).compare(u".hgt", Qt::CaseInsensitive) != 0)
        return false;
    const QChar ns = name[0].toUpper(), ew = name[3].toUpper();
    if ((ns != u'N' && ns != u'S') || (ew != u'E' && ew != u'W'))
        return false;
    for (qsizetype i : {1, 2, 4, 5, 6}) {
        if (!isDigit(name[i]))
            return false;
    }
    const int lat = digits(name.sliced(1, 2)), lon = digits(name.sliced(4, 3));
    key = TTileKey{ns == u'S' ? -lat : lat, ew == u'W' ? -lon : lon};
    // "S00" and "W000" name no tile: the tile south of the equator is S01.
    return IsTileKey(key) && !(ns == u'S' && lat == 0) && !(ew == u'W' && lon == 0);
}

// The size must match exactly, at two bytes a sample: 1201 * 1201 * 2 = 2884802 bytes gives 1201.
// Other sizes give 0, as does the -1 that open passes for a file it could not open.
int HgtSamplesForSize(qint64 bytes) {
    for (int s : kSizes) {
        if (bytes == qint64(s) * s * 2)
            return s;
    }
    return 0;
}

// Offsets are in degrees from the south-west corner, both edges included. The turn of 360 joins
// the two sides of the antimeridian: longitude 180 in the tile at -180 gives 360, then 0;
// longitude -180 in the tile at 179 gives -359, then 1.
bool OffsetInTile(const TTileKey& key, double lat, double lon, double& dLat, double& dLon) {
    dLat = lat - key.lat;
    dLon = lon - key.lon;
    if (dLon > 180.0)
        dLon -= 360.0;
    else if (dLon < -180.0)
        dLon += 360.0;
    return dLat >= 0.0 && dLat <= 1.0 && dLon >= 0.0 && dLon <= 1.0;
}

namespace {

QString wrongSize(qint64 bytes) {
    return QCoreApplication::translate("Route", "wrong size (%1 bytes)").arg(bytes);
}

// The .hgt entry of a zipped tile: the one named after the tile, else the only one there is.
const TZipFileInfo* tileEntry(const QList<TZipFileInfo>& entries, const QString& zipName) {
    // The result points into entries, so that list must outlive it.
    const QString wanted = zipName.left(zipName.size() - 4); // without ".zip"
    const TZipFileInfo* only = nullptr;
    int count = 0;
    for (const TZipFileInfo& e : entries) {
        if (!e.Name.endsWith(u".hgt", Qt::CaseInsensitive))
            continue;
        if (e.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return &e;
        only = &e;
        ++count;
    }
    return count == 1 ? only : nullptr;
}

} // namespace

std::unique_ptr<THgtTile> THgtTile::open(const QString& path, bool zipped, QString& problem,
                                         const QString& workDir) {
    problem.clear();
    QString file = path;
    QString workFile;
    if (zipped) {
        QList<TZipFileInfo> entries;
        if (ReadZipDirectory(path, entries) != TZipDirStatus::Ok) {
            problem = QCoreApplication::translate("Route", "not a readable ZIP archive");
            return nullptr;
        }
        const TZipFileInfo* entry = tileEntry(entries, QFileInfo(path).fileName());
        if (!entry) {
            problem = QCoreApplication::translate("Route", "holds no height tile");
            return nullptr;
        }
        // The directory's size says whether the entry can be a tile before anything is
        // inflated.
        if (HgtSamplesForSize(entry->Size) == 0) {
            problem = wrongSize(entry->Size);
            return nullptr;
        }
        const TExtractStatus status = ExtractZipEntryToWorkFile(path, entry, workFile, workDir);
        if (status != TExtractStatus::Ok) {
            problem = QCoreApplication::translate("Route", "cannot be extracted (%1)")
                          .arg(StatusText(status));
            return nullptr;
        }
        file = workFile;
    }
    std::unique_ptr<THgtTile> tile(new THgtTile);
    tile->m_file.setFileName(file);
    const bool opened = tile->m_file.open(QIODevice::ReadOnly);
    // A failed open ends up with 0 samples as well, so the checks below ask for opened first;
    // otherwise it would be reported as a wrong size.
    const qint64 size = opened ? tile->m_file.size() : -1;
    tile->m_samples = HgtSamplesForSize(size);
    if (opened && tile->m_samples > 0)
        tile->m_data = tile->m_file.map(0, size);
    // The mapping outlives the work file's name: it goes now, whatever happens next.
    if (!workFile.isEmpty())
        QFile::remove(workFile);
    if (!opened) {
        problem = QCoreApplication::translate("Route", "cannot be read");
        return nullptr;
    }
    if (tile->m_samples == 0) {
        problem = wrongSize(size);
        return nullptr;
    }
    if (!tile->m_data) {
        problem = QCoreApplication::translate("Route", "cannot be read");
        return nullptr;
    }
    return tile;
}

THgtTile::~THgtTile() {
    if (m_data)
        m_file.unmap(const_cast<uchar*>(m_data));
}

// Samples lie row by row from the north, two bytes each, high byte first: 0x01 0x2C is 300, 0xFF
// 0xFE is -2. row and col must lie in [0, m_samples); they are not checked here.
qint16 THgtTile::sample(int row, int col) const {
    const uchar* p = m_data + 2 * (qsizetype(row) * m_samples + col);
    return qint16(quint16(p[0] << 8 | p[1]));
}

bool THgtTile::cellOf(const TTileKey& key, double lat, double lon, TCell& cell) const {
    double dLat, dLon;
    if (!OffsetInTile(key, lat, lon, dLat, dLon))
        return false;
    const int last = m_samples - 1;
    // Sample coordinates from the north-west corner; the last cell takes the far edges.
    const double y = (1.0 - dLat) * last;
    const double x = dLon * last;
    // Stopping at last - 1 keeps row + 1 and col + 1 inside the tile. On the south edge of a 1201
    // tile y is 1200, so row becomes 1199 and fy 1, which puts the full weight on the last row.
    cell.row = std::clamp(int(std::floor(y)), 0, last - 1);
    cell.col = std::clamp(int(std::floor(x)), 0, last - 1);
    cell.fy = std::clamp(y - cell.row, 0.0, 1.0);
    cell.fx = std::clamp(x - cell.col, 0.0, 1.0);
    return true;
}

void THgtTile::prefetch(const TTileKey& key, double lat, double lon) const {
    TCell c;
    if (!cellOf(key, lat, lon, c))
        return;
    const uchar* p = m_data + 2 * (qsizetype(c.row) * m_samples + c.col);
    __builtin_prefetch(p);
    // The same column one row further south, the lower pair of the cell.
    __builtin_prefetch(p + 2 * m_samples);
}

std::optional<double> THgtTile::heightAt(const TTileKey& key, double lat, double lon) const {
    TCell c;
    if (!cellOf(key, lat, lon, c))
        return std::nullopt;
    const double fx = c.fx, fy = c.fy;
    // The weights add up to 1, in the order of h: north-west, north-east, south-west, south-east.
    // With fx 0.25 and fy 0.5 they are 0.375, 0.125, 0.375 and 0.125; heights 100, 200, 100, 200
    // then give 125.
    const double w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const qint16 h[4] = {sample(c.row, c.col), sample(c.row, c.col + 1), sample(c.row + 1, c.col),
                         sample(c.row + 1, c.col + 1)};
    double sum = 0.0;
    for (int i = 0; i < 4; ++i) {
        // A corner without weight is skipped before the void test, so a point exactly on a sample
        // keeps its height even when the samples beside it are void.
        if (w[i] == 0.0)
            continue;
        if (h[i] == kHgtVoid)
            return std::nullopt;
        sum += w[i] * h[i];
    }
    return sum;
}
