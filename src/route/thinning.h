// Thinning the list: removing waypoints so that at most N remain, or so that no removed one
// lies further than a tolerance from the line that remains, keeping the line's shape.
//
// The method is Douglas-Peucker on the sphere, refined greedily: the line starts as the
// points that must stay, and each step adds the point that lies farthest from the current
// line (in metres, see TArcDistance). That order ranks every point once; thinning to N is
// the first N of the ranking, and the largest distance of a removed point from the thinned
// line is known for every N as the ranking is made. A tolerance gives the fewest points of
// the ranking whose removed points all lie within it.
//
// The ranking costs O(n log n): each step is one heap operation, and each point is measured
// once per level of the split tree above it. Plain Douglas-Peucker goes n levels deep on
// inputs such as spirals or points spaced ever closer (O(n^2)); here a part of the line more
// than kSplitDepthLimit(n) levels deep is split at its middle point instead of its farthest
// one, which bounds the depth by that limit plus log2 n. The distances reported stay exact;
// only the choice of point in those deep parts departs from the farthest.
#pragma once

#include "route/route_points.h"

#include <QtGlobal>

#include <span>
#include <vector>

// What thinning may do with a row.
enum class TThinRole : quint8 {
    Free,    // may be removed
    Kept,    // stays and counts among the thinned rows (alarm points, renamed waypoints...)
    Outside, // not among the rows being thinned (an unselected row): stays, does not count
};

struct TThinInput {
    std::vector<TLatLon> points; // one per row of the list; rows that do not read: NaN
    std::vector<TThinRole> roles;
};

// The whole list to be thinned: every row Free but alarm points (Kept), which stay. The
// caller marks further rows Kept (renamed waypoints, points added from point placemarks).
TThinInput ReadThinInput(const TWaypointList& list);
// Only the given rows are thinned: the others are Outside, so they stay and hold the line
// where the selection meets them; N then counts the given rows that remain.
TThinInput ReadThinInput(const TWaypointList& list, std::span<const qsizetype> rows);

enum class TThinStatus {
    Ok,
    // The rows that must stay are already more than N: all of them stay, nothing else.
    KeptExceedLimit,
    // A negative N, or a tolerance that is negative or not a number: nothing is removed.
    InvalidLimit,
};

// The outcome of one N or tolerance.
struct TThinAnswer {
    TThinStatus status = TThinStatus::Ok;
    qsizetype remaining = 0; // thinned rows (all but Outside) that stay
    qsizetype removed = 0;
    // The largest distance in metres of a removed point from the segment of the thinned
    // line that replaces it (between the remaining points before and after it); 0 when
    // nothing is removed.
    double maxDeviation = 0.0;
    qsizetype rankCut = 0; // how many Free points of the ranking stay
};

// The ranking of a list, made once; each N or tolerance is then answered in O(log n).
class TThinRanking {
public:
    explicit TThinRanking(const TThinInput& input);

    qsizetype rowCount() const { return qsizetype(m_rankOfRow.size()); }
    qsizetype thinnedRows() const { return m_thinned; }
    // Thinned rows that always stay: the first and last point, Kept rows, and rows whose
    // coordinates do not read (nothing can say where they lie).
    qsizetype keptRows() const { return m_kept; }

    TThinAnswer forMaxPoints(qint64 n) const;
    TThinAnswer forTolerance(double metres) const;
    // The rows the answer removes, in row order.
    std::vector<qsizetype> rowsToRemove(const TThinAnswer& answer) const;

    // The deepest level of the split tree (for tests and benchmarks).
    int depth() const { return m_depth; }

private:
    friend class TThinRanker;
    TThinRanking() = default;
    TThinAnswer answerFor(qsizetype rankCut, TThinStatus status) const;

    // Per row: its rank among the Free points, kUnranked, or kStays.
    std::vector<quint32> m_rankOfRow;
    // By rank r: the largest distance of a point not yet ranked from the line of the points
    // ranked before r and the kept ones; its running minimum for the tolerance search.
    std::vector<double> m_deviation;
    std::vector<double> m_lowestDeviation;
    qsizetype m_thinned = 0;
    qsizetype m_kept = 0;
    qsizetype m_free = 0;
    int m_depth = 0;
};

// One thinning, ranking only as far as the answer needs (trailbeam-convert's --max-points
// and --tolerance): the same rows as TThinRanking gives.
struct TThinResult {
    TThinAnswer answer;
    std::vector<qsizetype> removeRows; // in row order
};
TThinResult ThinToMaxPoints(const TThinInput& input, qint64 n);
TThinResult ThinToTolerance(const TThinInput& input, double metres);

// The depth from which a part of the line is split at its middle, for n points.
int SplitDepthLimit(qsizetype n);
