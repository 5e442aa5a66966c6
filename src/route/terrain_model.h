// A folder of height tiles as one terrain model. The folder's names are listed once (no
// file is opened for that, so a folder of thousands of other files costs little); a tile
// is opened when the first point falls in it, and at most a few stay open, so memory holds
// only the tiles the points touch.
#pragma once

#include "route/route_points.h"
#include "route/terrain_tile.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class TTerrainModel {
public:
    // workDir: where zipped tiles are extracted (empty: the shared temporary folder).
    explicit TTerrainModel(const QString& folder, const QString& workDir = QString(),
                           int openTiles = 8);
    ~TTerrainModel();
    TTerrainModel(const TTerrainModel&) = delete;
    TTerrainModel& operator=(const TTerrainModel&) = delete;

    // Whether the folder could be listed.
    bool isReadable() const { return m_readable; }
    // Tile files found in the folder.
    qsizetype tileFiles() const { return m_files.size(); }

    enum class TWhere {
        Height,  // metres holds the height
        Void,    // the tile has no height there
        Outside, // no usable tile holds the point
    };
    struct TSample {
        TWhere where = TWhere::Outside;
        double metres = 0.0;
    };
    // The height at a point on the globe. A point on a tile's edge or corner lies in up to
    // four tiles; it takes the one whose south-west corner is at or below it (rounding the
    // latitude and longitude down), else the first usable one of the others: the edge
    // samples of neighbours are the same heights. Longitude 180 is -180.
    TSample heightAt(const TLatLon& p);
    // Starts loading the samples for a point ahead (only in the tile of the last point, the
    // tile of nearly every next one); heightAt then finds them at hand.
    void prefetch(const TLatLon& p) const {
        if (m_last)
            m_last->prefetch(m_lastTile, p.lat, p.lon);
    }

    // The tiles that were met but could not be used, each once, in the order met.
    const std::vector<TTileProblem>& problems() const { return m_problems; }
    // Tiles opened so far (each time one is opened again counts).
    qsizetype tilesOpened() const { return m_opened; }

private:
    struct TFile {
        QString path;
        QString name;
        bool zipped = false;
    };
    struct TOpen {
        int key = 0;
        std::unique_ptr<THgtTile> tile;
        quint64 lastUse = 0;
    };
    static int keyIndex(const TTileKey& key) { return (key.lat + 90) * 360 + (key.lon + 180); }
    // The open tile of key, opening it (and closing the least recently used) if need be;
    // null when there is no usable one.
    const THgtTile* tile(const TTileKey& key);

    QString m_workDir;
    bool m_readable = false;
    QHash<int, TFile> m_files;
    QHash<int, bool> m_failed;
    std::vector<TOpen> m_open;
    size_t m_openLimit = 8;
    quint64 m_clock = 0;
    qsizetype m_opened = 0;
    std::vector<TTileProblem> m_problems;
    // The tile of the previous point, which is nearly always the next one's.
    int m_lastKey = -1;
    TTileKey m_lastTile;
    const THgtTile* m_last = nullptr;
};
