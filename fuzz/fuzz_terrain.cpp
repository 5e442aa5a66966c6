// Height tiles of arbitrary bytes. The first byte chooses what the rest becomes after the
// points: the file N46E013.hgt as it is, the file N46E013.hgt.zip as it is, or a 3
// arc-second tile whose samples repeat the bytes (a tile of the right size, to reach every
// sample). Points: up to 64 of 4 bytes each (latitude and longitude within the tile and a
// little beyond, the edges exactly), then fixed ones on the tile's corners, at the poles
// and the antimeridian, off the globe.
// Properties: no crash or read out of bounds; a point outside the tile is outside; a
// height is what bilinear interpolation of the file's own bytes gives (computed here with
// bounds checks) or a void where one of its samples is; a file of a wrong size is named
// once; no work file is left behind.
#include "fuzz_util.h"

#include "route/terrain_elevations.h"
#include "route/terrain_model.h"

#include <cmath>
#include <cstring>

namespace {

struct TReference {
    bool ambiguous = false; // a void sample with a weight too small to call either way
    std::optional<double> height;
};

// The height a tile file's bytes give at a point of N46E013, by the textbook formula and
// with every byte index checked: nothing when a weighted sample is void.
TReference referenceHeight(const QByteArray& file, int s, double lat, double lon) {
    TReference ref;
    const long double y = (47.0L - lat) * (s - 1), x = (lon - 13.0L) * (s - 1);
    int r = int(std::floor(y)), c = int(std::floor(x));
    r = std::min(std::max(r, 0), s - 2);
    c = std::min(std::max(c, 0), s - 2);
    const long double fy = y - r, fx = x - c;
    long double sum = 0;
    for (int dr = 0; dr < 2; ++dr) {
        for (int dc = 0; dc < 2; ++dc) {
            const long double w = (dr ? fy : 1 - fy) * (dc ? fx : 1 - fx);
            const qsizetype at = 2 * (qsizetype(r + dr) * s + (c + dc));
            if (at < 0 || at + 1 >= file.size())
                FuzzFail("reference index", QString::number(at));
            const qint16 h = qint16(quint16(quint8(file[at]) << 8 | quint8(file[at + 1])));
            if (w == 0)
                continue;
            if (h == -32768) {
                // Where a point lies on a sample line, rounding may give the line beside
                // it a weight of next to nothing.
                ref.ambiguous = ref.ambiguous || w < 1e-9L;
                if (w >= 1e-9L)
                    return ref;
                continue;
            }
            sum += w * h;
        }
    }
    ref.height = double(sum);
    return ref;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    const int mode = data[0] % 3;
    const size_t count = std::min<size_t>(data[1] % 65, (size - 2) / 4);
    std::vector<TLatLon> points;
    for (size_t i = 0; i < count; ++i) {
        quint16 a, b;
        std::memcpy(&a, data + 2 + 4 * i, 2);
        std::memcpy(&b, data + 4 + 4 * i, 2);
        // 0 and 60000 are the tile's edges exactly; the rest reaches a little past them.
        points.push_back({46.0 + double(a) / 60000.0, 13.0 + double(b) / 60000.0});
    }
    for (const TLatLon& p : std::initializer_list<TLatLon>{{46, 13},
                                                           {47, 14},
                                                           {46, 14},
                                                           {47, 13},
                                                           {46.5, 13},
                                                           {90, 0},
                                                           {-90, 0},
                                                           {0, 180},
                                                           {46.5, 193.5},
                                                           {NAN, 13}})
        points.push_back(p);
    const uint8_t* rest = data + 2 + 4 * count;
    const size_t restSize = size - 2 - 4 * count;

    const QString folder = ScratchDir(QStringLiteral("tiles"));
    const QString work = ScratchDir(QStringLiteral("work"));
    QByteArray file;
    QString name = QStringLiteral("N46E013.hgt");
    if (mode == 2) {
        constexpr int s = 1201;
        file.resize(qsizetype(s) * s * 2);
        for (qsizetype i = 0; i < file.size(); ++i)
            file[i] = restSize ? char(rest[size_t(i) % restSize]) : '\0';
    } else {
        file = QByteArray(reinterpret_cast<const char*>(rest), qsizetype(restSize));
        if (mode == 1)
            name += QStringLiteral(".zip");
    }
    const QString path = folder + u'/' + name;
    WriteFileOrDie(path, reinterpret_cast<const uint8_t*>(file.constData()), size_t(file.size()));

    TTerrainModel terrain(folder, work, 2);
    const TTerrainFill fill = TerrainElevations(points, terrain);
    FUZZ_CHECK(fill.metres.size() == points.size(), QString::number(points.size()));
    FUZZ_CHECK(fill.problems.size() <= 1, QString::number(fill.problems.size()));
    const int samples = HgtSamplesForSize(file.size());
    const bool plainTile = mode != 1 && samples > 0;
    if (mode != 1)
        FUZZ_CHECK(fill.problems.empty() == plainTile,
                   fill.problems.empty() ? QString() : fill.problems[0].reason);
    for (size_t i = 0; i < points.size(); ++i) {
        const TLatLon& p = points[i];
        const qint32 m = fill.metres[i];
        const bool inTile = p.lat >= 46 && p.lat <= 47 && p.lon >= 13 && p.lon <= 14;
        if (!inTile) {
            FUZZ_CHECK(m == kKeepElevation, QStringLiteral("%1 %2").arg(p.lat).arg(p.lon));
            continue;
        }
        FUZZ_CHECK(m == kKeepElevation || (m >= -32767 && m <= 32767), QString::number(m));
        if (!plainTile)
            continue;
        const TReference ref = referenceHeight(file, samples, p.lat, p.lon);
        if (ref.ambiguous)
            continue;
        const std::optional<double>& h = ref.height;
        FUZZ_CHECK(
            h.has_value() == (m != kKeepElevation),
            QStringLiteral("%1 %2: %3").arg(p.lat, 0, 'g', 17).arg(p.lon, 0, 'g', 17).arg(m));
        // Rounding of the two ways may differ at a half.
        if (h)
            FUZZ_CHECK(std::fabs(*h - m) <= 0.5 + 1e-6,
                       QStringLiteral("%1 %2: %3 against %4").arg(p.lat).arg(p.lon).arg(m).arg(*h));
    }
    QFile::remove(path);
    const QStringList left = ListTree(work);
    FUZZ_CHECK(left.isEmpty(), left.join(u' '));
    return 0;
}
