// SRTM-style height tiles: one degree of latitude and longitude each, named after the
// south-west corner ("N46E013.hgt" covers 46-47 N, 13-14 E; "S01W072.hgt" 1-0 S, 72-71 W),
// heights in metres as big-endian signed 16-bit samples, rows from north to south and
// columns from west to east, 1201 x 1201 samples (3 arc-seconds) or 3601 x 3601
// (1 arc-second). The outer rows and columns lie on the tile's edges, so neighbours share
// them. -32768 marks a void (no height measured). A tile may come zipped
// ("N46E013.hgt.zip", holding the .hgt file).
#pragma once

#include <QFile>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <memory>
#include <optional>

inline constexpr qint16 kHgtVoid = -32768;

// A tile by its south-west corner: lat -90 ... 89, lon -180 ... 179.
struct TTileKey {
    int lat = 0;
    int lon = 0;
    friend bool operator==(const TTileKey&, const TTileKey&) = default;
};

bool IsTileKey(const TTileKey& key);
// "N46E013", "S01W072".
QString TileName(const TTileKey& key);
// A tile file's name: the tile's name (letters in any case) and ".hgt" or ".hgt.zip".
bool ParseTileFileName(QStringView fileName, TTileKey& key, bool& zipped);

// The samples per side for a file of that many bytes; 0 for any other size.
int HgtSamplesForSize(qint64 bytes);

// What became of a tile file that could not be used; empty for none.
struct TTileProblem {
    QString file;   // the file's name in its folder
    QString reason; // "wrong size (1000 bytes)", ...
};

// An open tile: its samples mapped from the file, read where a point needs them.
class THgtTile {
public:
    // Opens the file at path (a zipped one through a work file in workDir, empty for the
    // shared temporary folder, deleted again once mapped). Nothing, with the reason in
    // problem, when it is not a tile of one of the two sizes or cannot be read.
    static std::unique_ptr<THgtTile> open(const QString& path, bool zipped, QString& problem,
                                          const QString& workDir = QString());
    ~THgtTile();
    THgtTile(const THgtTile&) = delete;
    THgtTile& operator=(const THgtTile&) = delete;

    int samples() const { return m_samples; }
    // 0 <= row, col < samples().
    qint16 sample(int row, int col) const;

    // The height at a point of the tile (the corner key), interpolated bilinearly between the
    // four samples around it; nothing when one of them that has a weight is void. The point
    // must lie within the tile, its edges included: latitude key.lat ... key.lat + 1,
    // longitude key.lon ... key.lon + 1 (taken across the antimeridian where that is nearer).
    std::optional<double> heightAt(const TTileKey& key, double lat, double lon) const;
    // Starts loading the samples heightAt will read for a point of the tile, so that a loop
    // over points can hide the memory's latency behind the points before it.
    void prefetch(const TTileKey& key, double lat, double lon) const;

private:
    // The sample cell of a point in the tile: its north-west sample and the weights.
    struct TCell {
        int row = 0;
        int col = 0;
        double fy = 0.0;
        double fx = 0.0;
    };
    bool cellOf(const TTileKey& key, double lat, double lon, TCell& cell) const;

    THgtTile() = default;
    QFile m_file;
    const uchar* m_data = nullptr;
    int m_samples = 0;
};

// Where a point falls in a tile whose south-west corner is key: the offsets in degrees from
// the corner, dLat northwards and dLon eastwards, with dLon taken across the antimeridian
// where that is nearer. True when both lie in [0, 1].
bool OffsetInTile(const TTileKey& key, double lat, double lon, double& dLat, double& dLon);
