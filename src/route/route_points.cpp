/*
 * Reads the coordinate texts of a waypoint list into numbers, either for one row or for the whole
 * list in blocks. ReadLatLons merely gathers the blocks of ReadLatLonBlocks into one vector. Rows
 * that do not read are filled with NaN and not skipped, so an index into the points is still the
 * row's number.
 */
#include "route/route_points.h"

#include "core/globe_coordinate.h"
#include "sdf/sdf_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

bool IsOnGlobe(const TLatLon& p) {
    return IsOnGlobe(p.lat, p.lon);
}

bool ReadLatLon(const TWptView& w, TLatLon& p) {
    long double lat, lon;
    if (!ParseSdfNumber(w.Lat, lat) || !ParseSdfNumber(w.Lon, lon))
        return false;
    // Already stored when the globe check fails, so callers must go by the return value and not by
    // p.
    p = TLatLon{double(lat), double(lon)};
    return IsOnGlobe(p);
}

namespace {

// Rows per block, and the shortest list worth a second thread (as in the summary).
constexpr size_t kBlock = size_t(1) << 14;
constexpr size_t kTwoThreadsFrom = size_t(1) << 12;

} // namespace

void ReadLatLonBlocks(const TWaypointList& list,
                      const std::function<void(qsizetype, std::span<const TLatLon>)>& take) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const size_t n = size_t(list.count());
    const bool twoThreads = n >= kTwoThreadsFrom && std::thread::hardware_concurrency() > 1;
    // The ids are copied out first, so the list's iterator is advanced on the calling thread alone
    // and both readers can go by index.
    std::vector<TWaypointList::Id> ids;
    ids.reserve(std::min(n, kBlock));
    std::vector<TLatLon> points(std::min(n, kBlock));
    const auto read = [&](size_t from, size_t to) {
        for (size_t i = from; i < to; ++i) {
            if (!ReadLatLon(list.viewOf(ids[i]), points[i]))
                points[i] = TLatLon{nan, nan};
        }
    };
    auto it = list.ids().begin();
    const auto end = list.ids().end();
    for (size_t first = 0; first < n;) {
        ids.clear();
        for (; it != end && ids.size() < kBlock; ++it)
            ids.push_back(*it);
        const size_t count = ids.size();
        if (twoThreads) {
            // The two halves do not overlap, so no lock is needed; the join must come before take,
            // which reads the whole block.
            std::thread other([&] { read(count / 2, count); });
            read(0, count / 2);
            other.join();
        } else {
            read(0, count);
        }
        // The span points into a buffer that the next block overwrites, so take must copy what it
        // wants to keep.
        take(qsizetype(first), std::span<const TLatLon>(points.data(), count));
        first += count;
    }
}

std::vector<TLatLon> ReadLatLons(const TWaypointList& list) {
    std::vector<TLatLon> points;
    points.reserve(size_t(list.count()));
    ReadLatLonBlocks(list, [&](qsizetype, std::span<const TLatLon> block) {
        points.insert(points.end(), block.begin(), block.end());
    });
    return points;
}

std::vector<bool> RowMask(qsizetype count, std::span<const qsizetype> rows) {
    std::vector<bool> mask(size_t(qMax<qsizetype>(count, 0)), false);
    for (qsizetype row : rows) {
        if (row >= 0 && row < count)
            mask[size_t(row)] = true;
    }
    return mask;
}
