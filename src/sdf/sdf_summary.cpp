#include "sdf/sdf_summary.h"

#include "sdf/geodesy.h"
#include "sdf/sdf_numbers.h"

#include <thread>

namespace {

// The list is summarised in blocks of this many rows. Within a block the parsing, the
// sines and cosines and the distances and bearings (most of a track's time) run on two
// threads, each over one half of the block; the totals then add up on one thread in row
// order, so every float is rounded in the same order as by a single pass. A block's
// buffers stay in the cache and the extra memory is a few megabytes whatever the list.
constexpr size_t kBlock = size_t(1) << 14;
// Lists shorter than this are summarised on one thread: starting one costs more.
constexpr size_t kTwoThreadsFrom = size_t(1) << 12;

struct TBlock {
    std::vector<TWaypointList::Id> ids;
    std::vector<TGeoPoint> geo;
    std::vector<long double> elevations;
};

// Parses rows [from, to) of the block: its elevations (extended and rounded) and points.
bool parseRows(const TWaypointList& list, TBlock& b, size_t first, size_t from, size_t to,
               TSdfSummary& s) {
    for (size_t i = from; i < to; ++i) {
        const TWptView w = list.viewOf(b.ids[i]);
        long double lat, lon, e;
        qint64 rounded;
        if (!ParseSdfNumber(w.Lat, lat) || !ParseSdfNumber(w.Lon, lon) ||
            !ParseSdfNumber(w.Ele, e) || !RoundHalfEven(e, rounded))
            return false;
        s.rowElevations[first + i] = rounded;
        b.elevations[i] = e;
        b.geo[i] = GeoPoint(lat, lon);
    }
    return true;
}

// Distances (and for a track bearings) of rows [from, to) of the block from their previous
// row; before is the point of the row before the block (row 0 of the list has none).
void measureRows(const TBlock& b, size_t first, size_t from, size_t to, const TGeoPoint& before,
                 bool track, TSdfSummary& s) {
    for (size_t i = from; i < to; ++i) {
        const size_t row = first + i;
        if (row == 0)
            continue; // 0 for the first row
        const TGeoPoint& prev = i == 0 ? before : b.geo[i - 1];
        s.rowDistances[row] = GreatCircleDistance(prev, b.geo[i]);
        if (track)
            s.rowHeadings[row] = InitialBearing(prev, b.geo[i]);
    }
}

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
    TSdfSummary s;
    s.rowDistances.assign(n, 0.0f);
    s.rowElevations.assign(n, 0);
    if (track)
        s.rowHeadings.assign(n, 0.0f);

    TBlock b;
    const size_t blockSize = std::min(n, kBlock);
    b.ids.reserve(blockSize);
    b.geo.resize(blockSize);
    b.elevations.resize(blockSize);

    // The file's lowest altitude is a float that a lower elevation replaces, and its
    // highest starts from that lowest; since narrowing to a float keeps the order of
    // values, both come out as the narrowed extremes of the extended values.
    long double lowest = 0.0L;
    long double highest = 0.0L;
    float prevEle = 0.0f;
    TGeoPoint before;
    size_t first = 0; // the list row of the block's first row
    auto it = list.ids().begin();
    const auto end = list.ids().end();
    while (first < n) {
        b.ids.clear();
        for (; it != end && b.ids.size() < kBlock; ++it)
            b.ids.push_back(*it);
        const size_t count = b.ids.size();

        bool parsed[2] = {true, true};
        split(count, twoThreads, [&](int half, size_t from, size_t to) {
            parsed[half] = parseRows(list, b, first, from, to, s);
        });
        if (!parsed[0] || !parsed[1])
            return std::nullopt;
        split(count, twoThreads, [&](int, size_t from, size_t to) {
            measureRows(b, first, from, to, before, track, s);
        });

        for (size_t i = 0; i < count; ++i) {
            const long double e = b.elevations[i];
            if (first + i == 0) {
                lowest = highest = e;
            } else {
                // The new elevation as parsed against the previous one as stored.
                if (e > prevEle)
                    s.ascent = float(s.ascent + (e - prevEle));
                else if (e < prevEle)
                    s.descent = float(s.descent + (prevEle - e));
                if (e < lowest)
                    lowest = e;
                if (e > highest)
                    highest = e;
                s.distance = float(s.distance + s.rowDistances[first + i]);
            }
            prevEle = float(e);
        }
        before = b.geo[count - 1];
        first += count;
    }
    s.minAltitude = float(lowest);
    s.maxAltitude = float(highest);
    if (track && !RoundHalfEven((long double)s.distance / kSdfTrackSpeed, s.durationSeconds))
        return std::nullopt;
    return s;
}
