#include "route/thinning.h"

#include "route/sphere_arc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

constexpr quint32 kStays = std::numeric_limits<quint32>::max();
constexpr quint32 kUnranked = kStays - 1;

} // namespace

int SplitDepthLimit(qsizetype n) {
    // Real lines (tracks, drawn routes, their noise) split a few times log2 n deep; this
    // leaves them alone and stops spirals and the like.
    return 2 * int(std::bit_width(quint64(qMax<qsizetype>(n, 1)))) + 16;
}

// Makes a ranking: the points that must stay form the first line, then every step adds
// the point farthest from it (see thinning.h).
class TThinRanker {
public:
    TThinRanker(const TThinInput& input, TThinRanking& out);

    // Ranks the next point; false when every Free point is ranked.
    bool step();
    // The largest distance of an unranked point from the current line; 0 when none is left.
    double topDeviation() const { return m_heap.empty() ? 0.0 : m_heap.front().deviation; }
    qsizetype ranked() const { return m_ranked; }
    // After a partial ranking: the distance that holds for the points ranked so far.
    void closePartial() { m_out.m_deviation.push_back(topDeviation()); }
    // After a full ranking: the running minimum the tolerance search needs.
    void closeFull();

    // One answer, ranking only up to its cut.
    static TThinResult thinToMaxPoints(const TThinInput& input, qint64 n);
    static TThinResult thinToTolerance(const TThinInput& input, double metres);

private:
    // A part of the current line: its anchors (indices into m_geo), the point at which it
    // is to be split, and the largest distance of its inner points from it.
    struct Part {
        double deviation = 0.0;
        quint32 first = 0;
        quint32 last = 0;
        quint32 split = 0;
        quint32 depth = 0;
    };
    static bool lower(const Part& a, const Part& b) {
        // A max-heap by distance; equal distances in line order, so results never depend
        // on the heap's inner order.
        return a.deviation < b.deviation || (a.deviation == b.deviation && a.first > b.first);
    }
    void measure(quint32 first, quint32 last, quint32 depth);

    TThinRanking& m_out;
    std::vector<TUnitVector> m_geo; // the rows whose point reads, in row order
    std::vector<quint32> m_rowOfGeo;
    std::vector<Part> m_heap;
    qsizetype m_ranked = 0;
    quint32 m_depthLimit = 0;
};

TThinRanker::TThinRanker(const TThinInput& input, TThinRanking& out) : m_out(out) {
    const size_t n = input.points.size();
    m_out.m_rankOfRow.assign(n, kStays);
    std::vector<char> anchor;
    m_geo.reserve(n);
    m_rowOfGeo.reserve(n);
    anchor.reserve(n);
    for (size_t row = 0; row < n; ++row) {
        const TThinRole role = row < input.roles.size() ? input.roles[row] : TThinRole::Free;
        const TLatLon& p = input.points[row];
        const bool placed = IsOnGlobe(p);
        if (role != TThinRole::Outside)
            ++m_out.m_thinned;
        if (role == TThinRole::Kept || (role == TThinRole::Free && !placed))
            ++m_out.m_kept;
        if (!placed)
            continue;
        m_geo.push_back(UnitVector(p));
        m_rowOfGeo.push_back(quint32(row));
        anchor.push_back(role != TThinRole::Free);
        if (role == TThinRole::Free) {
            m_out.m_rankOfRow[row] = kUnranked;
            ++m_out.m_free;
        }
    }
    // The line's ends stay whatever their role.
    for (size_t end : {size_t(0), m_geo.size() - 1}) {
        if (m_geo.empty() || anchor[end])
            continue;
        anchor[end] = true;
        m_out.m_rankOfRow[m_rowOfGeo[end]] = kStays;
        ++m_out.m_kept;
        --m_out.m_free;
    }
    m_depthLimit = quint32(SplitDepthLimit(qsizetype(m_geo.size())));
    m_out.m_deviation.reserve(size_t(m_out.m_free) + 1);
    quint32 previous = 0;
    for (size_t i = 1; i < m_geo.size(); ++i) {
        if (!anchor[i])
            continue;
        if (i - previous > 1)
            measure(previous, quint32(i), 0);
        previous = quint32(i);
    }
}

void TThinRanker::measure(quint32 first, quint32 last, quint32 depth) {
    const TArcDistance arc(m_geo[first], m_geo[last]);
    const TArcDistance::TFarthest f = arc.farthest(m_geo.data(), first + 1, last);
    Part part;
    part.deviation = f.metres;
    part.first = first;
    part.last = last;
    part.depth = depth;
    part.split = depth < m_depthLimit ? quint32(f.index) : first + (last - first) / 2;
    m_out.m_depth = std::max(m_out.m_depth, int(depth));
    m_heap.push_back(part);
    std::push_heap(m_heap.begin(), m_heap.end(), lower);
}

bool TThinRanker::step() {
    if (m_heap.empty())
        return false;
    std::pop_heap(m_heap.begin(), m_heap.end(), lower);
    const Part part = m_heap.back();
    m_heap.pop_back();
    m_out.m_rankOfRow[m_rowOfGeo[part.split]] = quint32(m_ranked);
    m_out.m_deviation.push_back(part.deviation);
    ++m_ranked;
    if (part.split - part.first > 1)
        measure(part.first, part.split, part.depth + 1);
    if (part.last - part.split > 1)
        measure(part.split, part.last, part.depth + 1);
    return true;
}

void TThinRanker::closeFull() {
    std::vector<double>& lowest = m_out.m_lowestDeviation;
    lowest.resize(m_out.m_deviation.size());
    double low = std::numeric_limits<double>::infinity();
    for (size_t r = 0; r < lowest.size(); ++r)
        lowest[r] = low = std::min(low, m_out.m_deviation[r]);
}

TThinRanking::TThinRanking(const TThinInput& input) {
    TThinRanker ranker(input, *this);
    while (ranker.step()) {
    }
    ranker.closeFull();
}

TThinAnswer TThinRanking::answerFor(qsizetype rankCut, TThinStatus status) const {
    TThinAnswer a;
    a.status = status;
    a.rankCut = rankCut;
    a.remaining = m_kept + rankCut;
    a.removed = m_thinned - a.remaining;
    a.maxDeviation = rankCut < qsizetype(m_deviation.size()) ? m_deviation[size_t(rankCut)] : 0.0;
    if (a.removed == 0)
        a.maxDeviation = 0.0;
    return a;
}

TThinAnswer TThinRanking::forMaxPoints(qint64 n) const {
    if (n < 0)
        return answerFor(m_free, TThinStatus::InvalidLimit);
    if (n < m_kept)
        return answerFor(0, TThinStatus::KeptExceedLimit);
    return answerFor(qsizetype(std::min<qint64>(n - m_kept, m_free)), TThinStatus::Ok);
}

TThinAnswer TThinRanking::forTolerance(double metres) const {
    if (!(metres >= 0.0))
        return answerFor(m_free, TThinStatus::InvalidLimit);
    // The running minimum falls with the rank: the first rank at or below the tolerance.
    const auto it = std::partition_point(m_lowestDeviation.begin(), m_lowestDeviation.end(),
                                         [metres](double d) { return d > metres; });
    return answerFor(qsizetype(it - m_lowestDeviation.begin()), TThinStatus::Ok);
}

std::vector<qsizetype> TThinRanking::rowsToRemove(const TThinAnswer& answer) const {
    std::vector<qsizetype> rows;
    rows.reserve(size_t(qMax<qsizetype>(answer.removed, 0)));
    const quint32 cut = quint32(answer.rankCut);
    for (size_t row = 0; row < m_rankOfRow.size(); ++row) {
        const quint32 rank = m_rankOfRow[row];
        if (rank != kStays && rank >= cut)
            rows.push_back(qsizetype(row));
    }
    return rows;
}

TThinResult TThinRanker::thinToMaxPoints(const TThinInput& input, qint64 n) {
    TThinRanking ranking;
    TThinRanker ranker(input, ranking);
    TThinStatus status = TThinStatus::Ok;
    qsizetype cut = 0;
    if (n < 0) {
        status = TThinStatus::InvalidLimit;
        cut = ranking.m_free;
    } else if (n < ranking.m_kept) {
        status = TThinStatus::KeptExceedLimit;
    } else {
        cut = qsizetype(std::min<qint64>(n - ranking.m_kept, ranking.m_free));
    }
    if (status != TThinStatus::InvalidLimit) {
        while (ranker.ranked() < cut)
            ranker.step();
        ranker.closePartial();
    }
    TThinResult result;
    result.answer = ranking.answerFor(cut, status);
    if (status != TThinStatus::InvalidLimit)
        result.removeRows = ranking.rowsToRemove(result.answer);
    return result;
}

TThinResult TThinRanker::thinToTolerance(const TThinInput& input, double metres) {
    TThinRanking ranking;
    TThinRanker ranker(input, ranking);
    TThinResult result;
    if (!(metres >= 0.0)) {
        result.answer = ranking.answerFor(ranking.m_free, TThinStatus::InvalidLimit);
        return result;
    }
    // The first time the farthest unranked point lies within the tolerance is the first
    // rank whose removed points all do.
    while (ranker.topDeviation() > metres)
        ranker.step();
    ranker.closePartial();
    result.answer = ranking.answerFor(ranker.ranked(), TThinStatus::Ok);
    result.removeRows = ranking.rowsToRemove(result.answer);
    return result;
}

TThinResult ThinToMaxPoints(const TThinInput& input, qint64 n) {
    return TThinRanker::thinToMaxPoints(input, n);
}

TThinResult ThinToTolerance(const TThinInput& input, double metres) {
    return TThinRanker::thinToTolerance(input, metres);
}

TThinInput ReadThinInput(const TWaypointList& list) {
    TThinInput input;
    input.points = ReadLatLons(list);
    input.roles.reserve(input.points.size());
    for (TWaypointList::Id id : list.ids())
        input.roles.push_back(list.viewOf(id).PointType == 1 ? TThinRole::Kept : TThinRole::Free);
    return input;
}

TThinInput ReadThinInput(const TWaypointList& list, std::span<const qsizetype> rows) {
    TThinInput input = ReadThinInput(list);
    const std::vector<bool> selected = RowMask(list.count(), rows);
    for (size_t row = 0; row < selected.size(); ++row) {
        if (!selected[row])
            input.roles[row] = TThinRole::Outside;
    }
    return input;
}
