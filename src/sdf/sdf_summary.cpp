#include "sdf/sdf_summary.h"

#include "sdf/geodesy.h"
#include "sdf/sdf_numbers.h"

#include <thread>

bool ReadSdfRow(const TWptView& w, TSdfRow& row) {
    long double lat, lon;
    if (!ParseSdfNumber(w.Lat, lat) || !ParseSdfNumber(w.Lon, lon) ||
        !ParseSdfNumber(w.Ele, row.ele) || !RoundHalfEven(row.ele, row.roundedEle))
        return false;
    row.geo = GeoPoint(lat, lon);
    row.lat = double(lat);
    row.lon = double(lon);
    return true;
}

TSdfSummaryFold::TSdfSummaryFold(TSdfMode mode, size_t rows) : m_track(mode == TSdfMode::Track) {
    m_s.rowDistances.reserve(rows);
    m_s.rowElevations.reserve(rows);
    if (m_track)
        m_s.rowHeadings.reserve(rows);
}

void TSdfSummaryFold::add(const TSdfRow& row, float distance, float heading) {
    const long double e = row.ele;
    m_s.rowElevations.push_back(row.roundedEle);
    if (m_s.rowDistances.empty()) { // the first row
        m_lowest = m_highest = e;
        m_s.rowDistances.push_back(0.0f);
        if (m_track)
            m_s.rowHeadings.push_back(0.0f);
    } else {
        // The new elevation as parsed against the previous one as stored.
        if (e > m_prevEle)
            m_s.ascent = float(m_s.ascent + (e - m_prevEle));
        else if (e < m_prevEle)
            m_s.descent = float(m_s.descent + (m_prevEle - e));
        if (e < m_lowest)
            m_lowest = e;
        if (e > m_highest)
            m_highest = e;
        m_s.rowDistances.push_back(distance);
        m_s.distance = float(m_s.distance + distance);
        if (m_track)
            m_s.rowHeadings.push_back(heading);
    }
    m_prevEle = float(e);
}

std::optional<TSdfSummary> TSdfSummaryFold::finish() {
    m_s.minAltitude = float(m_lowest);
    m_s.maxAltitude = float(m_highest);
    if (m_track && !RoundHalfEven(Widen(m_s.distance) / kSdfTrackSpeed, m_s.durationSeconds))
        return std::nullopt;
    return std::move(m_s);
}

namespace {

// The list is summarised in blocks of this many rows. Within a block the reading of the
// rows (numbers, sines and cosines) and then the distances and bearings (most of a track's
// time) run on two threads, each over one half of the block; the fold then takes the rows
// on one thread in row order, so every float is rounded in the same order as by a single
// pass. The extra memory is a block's rows whatever the list.
constexpr size_t kBlock = size_t(1) << 14;
// Lists shorter than this are summarised on one thread: starting one costs more.
constexpr size_t kTwoThreadsFrom = size_t(1) << 12;

// Runs part(half, from, to) over [0, n): half 1 (the second half) on a thread of its own
// when twoThreads, else everything as half 0.
template <typename Part> void split(size_t n, bool twoThreads, Part part) {
    if (!twoThreads) {
        part(0, size_t(0), n);
        return;
    }
    const size_t middle = n / 2;
    std::thread other([&] { part(1, middle, n); });
    part(0, size_t(0), middle);
    other.join();
}

} // namespace

std::optional<TSdfSummary> SummariseSdf(const TWaypointList& list, TSdfMode mode) {
    const bool track = mode == TSdfMode::Track;
    const size_t n = size_t(list.count());
    const bool twoThreads = n >= kTwoThreadsFrom && std::thread::hardware_concurrency() > 1;
    TSdfSummaryFold fold(mode, n);
    const size_t blockSize = std::min(n, kBlock);
    std::vector<TWaypointList::Id> ids;
    ids.reserve(blockSize);
    std::vector<TSdfRow> rows(blockSize);
    std::vector<float> distances(blockSize), headings(blockSize);
    TSdfRow before;   // the last row of the previous block
    size_t first = 0; // the list row of the block's first row
    auto it = list.ids().begin();
    const auto end = list.ids().end();
    while (first < n) {
        ids.clear();
        for (; it != end && ids.size() < kBlock; ++it)
            ids.push_back(*it);
        const size_t count = ids.size();

        bool read[2] = {true, true};
        split(count, twoThreads, [&](int half, size_t from, size_t to) {
            for (size_t i = from; i < to && read[half]; ++i)
                read[half] = ReadSdfRow(list.viewOf(ids[i]), rows[i]);
        });
        if (!read[0] || !read[1])
            return std::nullopt;
        split(count, twoThreads, [&](int, size_t from, size_t to) {
            for (size_t i = from; i < to; ++i) {
                if (first + i == 0)
                    continue; // the first row has no previous one
                const TSdfRow& prev = i == 0 ? before : rows[i - 1];
                distances[i] = GreatCircleDistance(prev.geo, rows[i].geo);
                if (track)
                    headings[i] = InitialBearing(prev.geo, rows[i].geo);
            }
        });
        // The fold takes no distance or heading for the first row, and no heading in a route.
        for (size_t i = 0; i < count; ++i)
            fold.add(rows[i], distances[i], headings[i]);
        before = rows[count - 1];
        first += count;
    }
    return fold.finish();
}
