/*
 * Collects one result per point, in the order given. Each TerrainElevations overload makes a
 * TFill, hands it the points one by one and ends with finish; TFill asks the terrain model for a
 * height, rounds it and counts what became of the point. The counts filled, onVoid, outside and
 * unreadable therefore add up to the size of metres.
 */
#include "route/terrain_elevations.h"

#include "sdf/sdf_numbers.h"

namespace {

// How many points ahead the samples are asked for: enough to cover the memory's latency.
constexpr size_t kAhead = 8;

class TFill {
public:
    TFill(TTerrainModel& terrain, size_t n) : m_terrain(terrain) { m_fill.metres.reserve(n); }

    void add(const TLatLon& p, bool readable) {
        qint32 metres = kKeepElevation;
        // Tested before the model is asked: heightAt answers Outside for a point off the globe,
        // which would then be counted there.
        if (!readable || !IsOnGlobe(p)) {
            ++m_fill.unreadable;
        } else {
            const TTerrainModel::TSample s = m_terrain.heightAt(p);
            qint64 whole = 0;
            switch (s.where) {
            case TTerrainModel::TWhere::Height:
                // Within the samples' 16-bit range, so the rounding always succeeds.
                RoundHalfEven(static_cast<long double>(s.metres), whole);
                metres = qint32(whole);
                ++m_fill.filled;
                break;
            case TTerrainModel::TWhere::Void:
                ++m_fill.onVoid;
                break;
            case TTerrainModel::TWhere::Outside:
                ++m_fill.outside;
                break;
            }
        }
        m_fill.metres.push_back(metres);
    }

    // Call once, after the last add: tile problems arise while points are looked up, and the
    // result is moved out.
    TTerrainFill finish() {
        m_fill.problems = m_terrain.problems();
        m_fill.folderReadable = m_terrain.isReadable();
        return std::move(m_fill);
    }

private:
    TTerrainModel& m_terrain;
    TTerrainFill m_fill;
};

} // namespace

TTerrainFill TerrainElevations(std::span<const TLatLon> points, TTerrainModel& terrain) {
    TFill fill(terrain, points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        if (i + kAhead < points.size())
            terrain.prefetch(points[i + kAhead]);
        fill.add(points[i], true);
    }
    return fill.finish();
}

TTerrainFill TerrainElevations(const TWaypointList& list, TTerrainModel& terrain) {
    TFill fill(terrain, size_t(list.count()));
    ReadLatLonBlocks(list, [&](qsizetype, std::span<const TLatLon> points) {
        // A row that does not read is off the globe (NaN).
        for (size_t i = 0; i < points.size(); ++i) {
            // The look-ahead stops at the end of the block, as later points are not in this span.
            if (i + kAhead < points.size())
                terrain.prefetch(points[i + kAhead]);
            fill.add(points[i], true);
        }
    });
    return fill.finish();
}

TTerrainFill TerrainElevations(const TWaypointList& list, std::span<const qsizetype> rows,
                               TTerrainModel& terrain) {
    TFill fill(terrain, rows.size());
    for (qsizetype row : rows) {
        TLatLon p;
        // The range test comes first so that view is not called with a row outside the list; such
        // a row counts as unreadable and still takes its place in metres.
        const bool readable = row >= 0 && row < list.count() && ReadLatLon(list.view(row), p);
        fill.add(p, readable);
    }
    return fill.finish();
}

QString ElevationText(qint32 metres) {
    return QString::number(metres);
}
