/*
 * Indexes a folder's tile files by their place and answers heights from them, opening tiles on
 * demand. The constructor fills m_files from names alone; heightAt works out which tiles can hold
 * a point and asks tile() for them in turn. tile() keeps the open tiles, the failed ones and its
 * last answer, so a lookup changes the model even when it finds nothing.
 */
#include "route/terrain_model.h"

#include <QDir>
#include <QDirIterator>

#include <cmath>

TTerrainModel::TTerrainModel(const QString& folder, const QString& workDir, int openTiles)
    : m_workDir(workDir), m_openLimit(size_t(qMax(openTiles, 1))) {
    const QDir dir(folder);
    m_readable = !folder.isEmpty() && dir.exists() && dir.isReadable();
    if (!m_readable)
        return;
    // Names only: the iterator takes each entry's type from the directory listing itself.
    QDirIterator it(folder, QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QString name = it.fileName();
        TTileKey key;
        bool zipped = false;
        if (!ParseTileFileName(name, key, zipped))
            continue;
        TFile file{it.filePath(), name, zipped};
        auto found = m_files.find(keyIndex(key));
        if (found == m_files.end()) {
            m_files.insert(keyIndex(key), file);
            continue;
        }
        // A plain tile before a zipped one, then the first name in code-unit order, so that
        // the folder's listing order never decides.
        const TFile& had = found.value();
        // false sorts before true, so N46E013.hgt wins over N46E013.hgt.zip whichever is listed
        // first.
        if (std::make_pair(zipped, name) < std::make_pair(had.zipped, had.name))
            found.value() = file;
    }
}

TTerrainModel::~TTerrainModel() = default;

// The tile returned is owned by m_open, so the pointer holds only until a later call evicts that
// tile.
const THgtTile* TTerrainModel::tile(const TTileKey& key) {
    const int index = keyIndex(key);
    if (index == m_lastKey)
        return m_last;
    const THgtTile* found = nullptr;
    bool known = false;
    for (TOpen& o : m_open) {
        if (o.key == index) {
            o.lastUse = ++m_clock;
            found = o.tile.get();
            known = true;
            break;
        }
    }
    if (!known && !m_failed.contains(index)) {
        const auto file = m_files.constFind(index);
        if (file != m_files.constEnd()) {
            QString problem;
            std::unique_ptr<THgtTile> opened =
                THgtTile::open(file->path, file->zipped, problem, m_workDir);
            if (!opened) {
                // A failed tile is remembered, so it is neither tried again nor reported twice.
                m_failed.insert(index, true);
                m_problems.push_back(TTileProblem{file->name, problem});
            } else {
                ++m_opened;
                if (m_open.size() >= m_openLimit) {
                    // Evicting before the push keeps at most m_openLimit tiles open; the limit is
                    // at least 1, so m_open is not empty here.
                    auto oldest = std::min_element(
                        m_open.begin(), m_open.end(),
                        [](const TOpen& a, const TOpen& b) { return a.lastUse < b.lastUse; });
                    m_open.erase(oldest);
                }
                found = opened.get();
                m_open.push_back(TOpen{index, std::move(opened), ++m_clock});
            }
        }
    }
    // A null answer is remembered too, so a run of points over a missing tile searches once.
    // m_last cannot dangle after an eviction, as the call that evicts also replaces it here.
    m_lastKey = index;
    m_lastTile = key;
    m_last = found;
    return found;
}

TTerrainModel::TSample TTerrainModel::heightAt(const TLatLon& p) {
    TSample s;
    if (!IsOnGlobe(p))
        return s;
    const double latFloor = std::floor(p.lat), lonFloor = std::floor(p.lon);
    const int lat = int(latFloor);
    const int lon = int(lonFloor) == 180 ? -180 : int(lonFloor);
    // The tile below and west of the point first; on an edge its neighbours too.
    const bool onParallel = p.lat == latFloor;
    const bool onMeridian = p.lon == lonFloor;
    // At exactly latitude 46, longitude 13 these are N46E013, N45E013, N46E012 and N45E012; west
    // of -180 comes 179.
    const TTileKey candidates[4] = {
        {lat, lon},
        {lat - 1, lon},
        {lat, lon - 1 < -180 ? 179 : lon - 1},
        {lat - 1, lon - 1 < -180 ? 179 : lon - 1},
    };
    const bool use[4] = {true, onParallel, onMeridian, onParallel && onMeridian};
    for (int i = 0; i < 4; ++i) {
        // At latitude 90 the first candidate is no tile key, so the tile at 89 answers through
        // onParallel.
        if (!use[i] || !IsTileKey(candidates[i]))
            continue;
        const THgtTile* t = tile(candidates[i]);
        if (!t)
            continue;
        const std::optional<double> h = t->heightAt(candidates[i], p.lat, p.lon);
        // A void ends the search: a neighbour stands in for a missing or unusable tile, not for a
        // void.
        s.where = h ? TWhere::Height : TWhere::Void;
        s.metres = h.value_or(0.0);
        return s;
    }
    return s;
}
