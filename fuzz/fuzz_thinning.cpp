// Thinning arbitrary lines. The first byte chooses how points are read from the rest: small
// offsets around a place (its size set by the second byte) near the Alps, a pole or the
// antimeridian, or raw doubles (NaN, infinities, points off the globe). Each point has a
// role byte: Free, Kept or Outside. The last bytes give N and a tolerance.
// Properties, for the live ranking and the one-shot thinning alike: the first and last point
// that read, every Kept and Outside row and every row that does not read stay; the result
// never exceeds N unless the rows that must stay alone do (and is reported so); removed rows
// come in row order; the largest distance reported is the one the removed rows have from the
// thinned line, and within a tolerance asked for; both ways remove the same rows.
#include "fuzz_util.h"

#include "route/sphere_arc.h"
#include "route/thinning.h"

#include <cmath>
#include <cstring>

namespace {

struct TReader {
    const uint8_t* p;
    size_t left;
    bool take(void* out, size_t n) {
        if (left < n)
            return false;
        std::memcpy(out, p, n);
        p += n;
        left -= n;
        return true;
    }
};

// The largest distance of a removed point from the segment of the kept points around it,
// measured point by point; -1 when an end was removed.
double deviation(const TThinInput& in, const std::vector<qsizetype>& removed) {
    std::vector<bool> gone(in.points.size(), false);
    for (qsizetype r : removed)
        gone[size_t(r)] = true;
    std::vector<size_t> placed;
    for (size_t i = 0; i < in.points.size(); ++i) {
        if (IsOnGlobe(in.points[i]))
            placed.push_back(i);
    }
    double worst = 0.0;
    long before = -1;
    for (size_t k = 0; k < placed.size(); ++k) {
        if (!gone[placed[k]]) {
            before = long(placed[k]);
            continue;
        }
        size_t next = k + 1;
        while (next < placed.size() && gone[placed[next]])
            ++next;
        if (before < 0 || next == placed.size())
            return -1.0;
        const TArcDistance arc(UnitVector(in.points[size_t(before)]),
                               UnitVector(in.points[placed[next]]));
        worst = std::max(worst, arc.metres(UnitVector(in.points[placed[k]])));
    }
    return worst;
}

void check(const TThinInput& in, const TThinRanking& ranking, const TThinAnswer& a,
           const std::vector<qsizetype>& removed, qint64 n, double tolerance) {
    const QString info = QStringLiteral("%1 rows, N %2, tolerance %3, remaining %4")
                             .arg(in.points.size())
                             .arg(n)
                             .arg(tolerance)
                             .arg(a.remaining);
    FUZZ_CHECK(std::is_sorted(removed.begin(), removed.end()) &&
                   std::adjacent_find(removed.begin(), removed.end()) == removed.end(),
               info);
    FUZZ_CHECK(qsizetype(removed.size()) == a.removed, info);
    FUZZ_CHECK(a.remaining + a.removed == ranking.thinnedRows(), info);
    for (qsizetype r : removed) {
        FUZZ_CHECK(r >= 0 && r < qsizetype(in.points.size()), info);
        FUZZ_CHECK(in.roles[size_t(r)] == TThinRole::Free && IsOnGlobe(in.points[size_t(r)]), info);
    }
    const double measured = deviation(in, removed);
    FUZZ_CHECK(measured >= 0.0, info + QStringLiteral(" (an end was removed)"));
    FUZZ_CHECK(std::fabs(measured - a.maxDeviation) <= 1e-6 + 1e-9 * measured,
               info +
                   QStringLiteral(": %1 reported, %2 measured").arg(a.maxDeviation).arg(measured));
    if (n >= 0) {
        FUZZ_CHECK((a.status == TThinStatus::KeptExceedLimit) == (n < ranking.keptRows()), info);
        FUZZ_CHECK(a.remaining <= std::max<qint64>(n, ranking.keptRows()), info);
        FUZZ_CHECK(a.remaining == std::min<qint64>(std::max<qint64>(n, ranking.keptRows()),
                                                   ranking.thinnedRows()),
                   info);
    }
    if (tolerance >= 0.0)
        FUZZ_CHECK(a.maxDeviation <= tolerance, info);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 12)
        return 0;
    // The limits first, from the end, so that the points may take all the rest.
    qint32 n32;
    float tol;
    std::memcpy(&n32, data + size - 8, 4);
    std::memcpy(&tol, data + size - 4, 4);
    TReader in{data, size - 8};
    uint8_t mode = 0, scale = 0;
    in.take(&mode, 1);
    in.take(&scale, 1);
    // A place and a size: up to a degree and a half around it, down to millimetres.
    static const TLatLon places[] = {
        {46.4, 13.8}, {89.9999, 0.0}, {-89.99, 45.0}, {0.0, 179.999}, {-33.0, -180.0}};
    const TLatLon centre = places[mode % 5];
    const double span = 1.5 * std::pow(0.5, scale % 32);
    const bool raw = (mode / 5) % 4 == 3;

    TThinInput input;
    while (input.points.size() < 3000) {
        uint8_t role;
        TLatLon p;
        if (raw) {
            if (!in.take(&p.lat, 8) || !in.take(&p.lon, 8) || !in.take(&role, 1))
                break;
        } else {
            qint16 dy, dx;
            if (!in.take(&dy, 2) || !in.take(&dx, 2) || !in.take(&role, 1))
                break;
            p.lat = std::clamp(centre.lat + span * dy / 32768.0, -90.0, 90.0);
            p.lon = centre.lon + span * dx / 32768.0;
            if (p.lon > 180.0)
                p.lon -= 360.0;
            if (p.lon < -180.0)
                p.lon += 360.0;
        }
        input.points.push_back(p);
        input.roles.push_back(role % 8 == 0   ? TThinRole::Kept
                              : role % 8 == 1 ? TThinRole::Outside
                                              : TThinRole::Free);
    }

    const TThinRanking ranking(input);
    const qint64 count = qint64(input.points.size());
    for (qint64 n : {qint64(n32), qint64(0), qint64(1), qint64(2), count / 3, count, count + 1}) {
        const TThinAnswer a = ranking.forMaxPoints(n);
        const std::vector<qsizetype> removed = ranking.rowsToRemove(a);
        check(input, ranking, a, removed, n, -1.0);
        const TThinResult once = ThinToMaxPoints(input, n);
        FUZZ_CHECK(once.removeRows == removed, QString::number(n));
        FUZZ_CHECK(once.answer.maxDeviation == a.maxDeviation, QString::number(n));
    }
    for (double t : {double(tol), 0.0, 1.0, 1e9}) {
        const TThinAnswer a = ranking.forTolerance(t);
        const std::vector<qsizetype> removed = ranking.rowsToRemove(a);
        if (!(t >= 0.0)) {
            FUZZ_CHECK(a.status == TThinStatus::InvalidLimit && removed.empty(),
                       QString::number(t));
            continue;
        }
        check(input, ranking, a, removed, -1, t);
        FUZZ_CHECK(ThinToTolerance(input, t).removeRows == removed, QString::number(t));
    }
    return 0;
}
