// The route operations on a million waypoints, against the writer's summary of the same
// list (SummariseSdf, what every save computes), in ms:
//   thinning  - reading the list and thinning it to 1,000 points (trailbeam-convert's
//               --max-points), for a hike-like walk and for the straight walk of sdf_bench
//   ranking   - the one-time ranking behind the dialog's live count, and then one answer per
//               keystroke: the remaining count and largest distance for an N or a tolerance
//   terrain   - elevations for every waypoint over 4 one arc-second tiles (26 MB each), plain
//               and zipped, with the growth of the resident memory over the tiles touched;
//               listing a folder of 10,000 other files
//   names     - the watch file's names of a million names that fit, and of a million that
//               need converting
//
//   route_bench [points]     (default 1000000)
#include "bench_util.h"
#include "route/terrain_elevations.h"
#include "route/thinning.h"
#include "route/watch_names.h"
#include "sdf/sdf_summary.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace {

// A day's hike as preview_bench walks it: a slow loop with short wiggles, ~3 m a point.
void fillHike(TWaypointList& list, qint64 points) {
    char lat[32], lon[32], ele[32], name[32];
    list.beginAppend(points);
    for (qint64 i = 0; i < points; ++i) {
        const double a = 2.0 * M_PI * double(i) / double(points);
        const double wiggle = 0.0004 * std::sin(double(i) * 0.05);
        const int nl = std::snprintf(lat, sizeof lat, "%.7f", 46.0 + 0.2 * std::sin(a) + wiggle);
        const int no =
            std::snprintf(lon, sizeof lon, "%.7f", 7.0 + 0.3 * std::cos(a) + wiggle * 0.7);
        const int ne = std::snprintf(ele, sizeof ele, "%.1f", 1500.0 + 800.0 * std::sin(3.0 * a));
        const int nn = std::snprintf(name, sizeof name, "P%lld", static_cast<long long>(i));
        list.appendPoint(QLatin1StringView(lat, nl), QLatin1StringView(lon, no),
                         QLatin1StringView(name, nn), QLatin1StringView(ele, ne));
    }
    list.endAppend();
}

// sdf_bench's path: north-east at about 3 m a point, in a straight line.
void fillStraight(TWaypointList& list, qint64 points) {
    char lat[32], lon[32], alt[32], name[32];
    list.beginAppend(points);
    for (qint64 i = 0; i < points; ++i) {
        const int nl = std::snprintf(lat, sizeof lat, "%.7f", 46.0 + double(i) * 0.00002);
        const int no = std::snprintf(lon, sizeof lon, "%.7f", 7.0 + double(i) * 0.00003);
        const int na = std::snprintf(alt, sizeof alt, "%.1f", 1200.0 + double(i % 2000) * 0.7);
        const int nn = std::snprintf(name, sizeof name, "Point %lld", static_cast<long long>(i));
        list.appendPoint(QLatin1StringView(lat, nl), QLatin1StringView(lon, no),
                         QLatin1StringView(name, nn), QLatin1StringView(alt, na));
    }
    list.endAppend();
}

// A wander over the four tiles N46E013 ... N47E014, bouncing off their outer edges.
void fillWander(TWaypointList& list, qint64 points) {
    QRandomGenerator random(17);
    char lat[32], lon[32];
    double y = 47.0, x = 14.0, heading = 0.4;
    list.beginAppend(points);
    for (qint64 i = 0; i < points; ++i) {
        heading += (random.generateDouble() - 0.5) * 0.2;
        y += 0.0002 * std::cos(heading);
        x += 0.0003 * std::sin(heading);
        if (y < 46.0 || y > 48.0) {
            y = std::clamp(y, 46.0, 48.0);
            heading = M_PI - heading;
        }
        if (x < 13.0 || x > 15.0) {
            x = std::clamp(x, 13.0, 15.0);
            heading = -heading;
        }
        const int nl = std::snprintf(lat, sizeof lat, "%.7f", y);
        const int no = std::snprintf(lon, sizeof lon, "%.7f", x);
        list.appendPoint(QLatin1StringView(lat, nl), QLatin1StringView(lon, no),
                         QLatin1StringView("W"), QLatin1StringView("0"));
    }
    list.endAppend();
}

long statusKb(const char* field) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Forgets the peak so far, so that VmHWM then tells the peak of what follows.
void resetPeak() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void thinning(const char* label, const TWaypointList& list) {
    const double route = bestOf(3, [&] { (void)SummariseSdf(list, TSdfMode::Route); });
    const double track = bestOf(3, [&] { (void)SummariseSdf(list, TSdfMode::Track); });
    TThinResult r;
    const double read = bestOf(3, [&] { (void)ReadThinInput(list); });
    const double thin = bestOf(3, [&] { r = ThinToMaxPoints(ReadThinInput(list), 1000); });
    std::printf("%-10s summary route %7.1f  track %7.1f | read %7.1f  thin to 1000 %7.1f "
                "(%.2fx route summary; %lld remain, %.1f m off)\n",
                label, route, track, read, thin, thin / route, qlonglong(r.answer.remaining),
                r.answer.maxDeviation);

    const TThinInput input = ReadThinInput(list);
    std::optional<TThinRanking> ranking;
    const double rank = timeMs([&] { ranking.emplace(input); });
    // The dialog's keystrokes: an answer for each of many N and tolerances.
    constexpr int queries = 200000;
    qsizetype sink = 0;
    const double perN = bestOf(3, [&] {
        for (int q = 0; q < queries; ++q)
            sink += ranking->forMaxPoints(2 + (q * 7919) % list.count()).remaining;
    });
    const double perTolerance = bestOf(3, [&] {
        for (int q = 0; q < queries; ++q)
            sink += ranking->forTolerance(0.001 * double((q * 7919) % 100000)).remaining;
    });
    const TThinAnswer a = ranking->forMaxPoints(1000);
    std::vector<qsizetype> rows;
    const double remove = bestOf(3, [&] { rows = ranking->rowsToRemove(a); });
    std::printf("%-10s full ranking %7.1f (depth %d) | answer per N %.3f us, per tolerance "
                "%.3f us | rows to remove %6.1f (%zu)%s\n",
                label, rank, ranking->depth(), perN * 1000.0 / queries,
                perTolerance * 1000.0 / queries, remove, rows.size(), sink ? "" : " ");
}

void terrain(qint64 points) {
    TWaypointList list;
    fillWander(list, points);
    const double route = bestOf(3, [&] { (void)SummariseSdf(list, TSdfMode::Route); });
    QTemporaryDir plain, zipped, others;
    const QByteArray tile = [] {
        constexpr int s = 3601;
        QByteArray b(qsizetype(s) * s * 2, Qt::Uninitialized);
        for (int r = 0; r < s; ++r) {
            for (int c = 0; c < s; ++c) {
                const quint16 v = quint16(qint16(500 + (r * 7 + c * 3) % 2000));
                b[2 * (qsizetype(r) * s + c)] = char(v >> 8);
                b[2 * (qsizetype(r) * s + c) + 1] = char(v);
            }
        }
        return b;
    }();
    for (const char* name : {"N46E013", "N46E014", "N47E013", "N47E014"}) {
        QFile f(plain.filePath(QString::fromLatin1(name) + QStringLiteral(".hgt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(tile) != tile.size())
            std::printf("cannot write the tiles\n");
    }
    for (int i = 0; i < 10000; ++i) {
        QFile f(others.filePath(QStringLiteral("IMG_%1.jpg").arg(i)));
        if (f.open(QIODevice::WriteOnly))
            f.write("x");
    }
    const double listing = bestOf(3, [&] { TTerrainModel m(others.path()); });

    const long before = statusKb("VmRSS:");
    resetPeak();
    TTerrainFill fill;
    const double fillMs = timeMs([&] {
        TTerrainModel model(plain.path());
        fill = TerrainElevations(list, model);
    });
    const long peak = statusKb("VmHWM:");
    const double again = bestOf(3, [&] {
        TTerrainModel model(plain.path());
        fill = TerrainElevations(list, model);
    });
    std::printf("terrain    summary route %7.1f | fill %lld points over 4 tiles: first %7.1f, "
                "then %7.1f (%.2fx route summary); %lld filled, %lld outside\n",
                route, qlonglong(points), fillMs, again, again / route, qlonglong(fill.filled),
                qlonglong(fill.outside));
    std::printf("terrain    resident growth at the peak %6.1f MB (tiles %.1f MB, result %.1f MB; "
                "goal tiles + 10 MB)\n",
                double(peak - before) / 1024.0, 4.0 * double(tile.size()) / 1048576.0,
                double(fill.metres.size() * sizeof(qint32)) / 1048576.0);
    std::printf("terrain    listing a folder of 10,000 other files: %.2f ms\n", listing);
}

void names(qint64 points) {
    TWaypointList fit;
    fillStraight(fit, points);
    std::vector<TWatchNameChange> changes;
    const double fitting = bestOf(3, [&] { changes = WatchNames(fit); });
    TWaypointList chinese;
    chinese.beginAppend(points);
    const QString base = QString::fromUtf8("北京站 ");
    for (qint64 i = 0; i < points; ++i)
        chinese.appendPoint(QLatin1StringView("46"), QLatin1StringView("7"),
                            base + QString::number(i), QLatin1StringView("0"));
    chinese.endAppend();
    const double converting = timeMs([&] { changes = WatchNames(chinese); });
    std::printf("names      %lld names that fit %7.1f | %lld Chinese names %7.1f (%zu changed, "
                "last \"%s\")\n",
                qlonglong(points), fitting, qlonglong(points), converting, changes.size(),
                changes.empty() ? "" : qPrintable(changes.back().to));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const qint64 points = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    {
        TWaypointList hike;
        fillHike(hike, points);
        thinning("hike", hike);
    }
    {
        TWaypointList straight;
        fillStraight(straight, points);
        thinning("straight", straight);
    }
    terrain(points);
    names(points);
    return 0;
}
