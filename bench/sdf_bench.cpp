// The waypoint list and the SDF writer on a track of a million points: adding every point
// of one path, renaming and deleting a few waypoints at both ends and in the middle (which
// must cost the same whatever the list's length), and writing the list as a track.
//
//   sdf_bench [points]     (default 1000000)
//   sdf_bench --kml FILE   end to end: open FILE, add every point, write a track SDF
//
// Run under /usr/bin/time -v for the peak memory of the whole run; the program prints its
// own peak resident size too.
#include "doc/kml_tree.h"
#include "open/open_file.h"
#include "sdf/sdf_summary.h"
#include "sdf/sdf_writer.h"
#include "waypoints/waypoint_add.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

long peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// A path node as the KML builder makes it: one item whose point list holds the texts.
TKmlNode* syntheticPath(TKmlTree& tree, qint64 points) {
    auto item = std::make_unique<TKmlItem>();
    item->Kind = TKind::KndRoutePoints;
    item->DataSet = std::make_shared<TDataSet>();
    item->DataSet->Points.reserve(points);
    char lat[32], lon[32], alt[32];
    for (qint64 i = 0; i < points; ++i) {
        // A walk north-east at about 3 m per point, climbing and falling.
        const int nl = std::snprintf(lat, sizeof lat, "%.7f", 46.0 + double(i) * 0.00002);
        const int no = std::snprintf(lon, sizeof lon, "%.7f", 7.0 + double(i) * 0.00003);
        const int na = std::snprintf(alt, sizeof alt, "%.1f", 1200.0 + double(i % 2000) * 0.7);
        item->DataSet->Points.append(QLatin1StringView(lat, nl), QLatin1StringView(lon, no),
                                     QLatin1StringView(alt, na));
    }
    item->Name = QStringLiteral("Path (%1 points)").arg(points);
    const QString text = item->Name;
    return tree.addNode(nullptr, text, TNodeImage::Path, std::move(item));
}

// The totals a view of the list shows, without writing.
void timeSummary(const TWaypointList& list) {
    QElapsedTimer t;
    t.start();
    const std::optional<TSdfSummary> s = SummariseSdf(list, TSdfMode::Track);
    std::printf("SummariseSdf as track:       %9.1f ms  (%s, %.0f m)\n", msSince(t),
                s ? "ok" : "FAILED", s ? double(s->distance) : 0.0);
}

// Microseconds for renaming and then deleting the first, middle and last waypoint.
void timeEdits(TWaypointList& list, const char* label) {
    QElapsedTimer t;
    double rename = 0, remove = 0;
    for (int round = 0; round < 3; ++round) {
        const qsizetype rows[] = {0, list.count() / 2, list.count() - 1};
        for (qsizetype row : rows) {
            t.start();
            list.rename(row, u"Point 1");
            rename += double(t.nsecsElapsed()) / 1e3;
        }
        for (qsizetype row : rows) {
            t.start();
            list.removeAt(qMin(row, list.count() - 1));
            remove += double(t.nsecsElapsed()) / 1e3;
        }
    }
    std::printf("%-28s rename %8.2f us  delete %8.2f us  (mean of 9, %lld waypoints)\n", label,
                rename / 9, remove / 9, qlonglong(list.count()));
}

// The whole conversion of one file, as trailbeam-convert --track does it.
int endToEnd(const QString& kml) {
    QElapsedTimer all;
    all.start();
    QElapsedTimer t;
    t.start();
    TKmlTree tree;
    const TOpenOutcome opened = OpenInputFile(kml, tree);
    if (opened.hasError()) {
        std::printf("cannot open %s\n", qPrintable(kml));
        return 1;
    }
    std::printf("open and parse:              %9.1f ms\n", msSince(t));
    t.start();
    TWaypointList list;
    const TAddResult added = AddAllTreePoints(list, tree);
    std::printf("adding %lld points:       %9.1f ms\n", qlonglong(added.added), msSince(t));
    QTemporaryDir dir;
    const QString out = dir.filePath("track.sdf");
    t.start();
    const bool ok = WriteSdf(list, TSdfMode::Track, QDateTime::currentDateTime(), out).ok();
    std::printf("WriteSdf as track:           %9.1f ms  (%s, %lld bytes)\n", msSince(t),
                ok ? "ok" : "FAILED", qlonglong(QFileInfo(out).size()));
    std::printf("end to end:                  %9.1f ms, peak resident %ld MB\n", msSince(all),
                peakRssMb());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--kml")
        return endToEnd(QString::fromLocal8Bit(argv[2]));
    const qint64 points = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    QElapsedTimer t;

    {
        TKmlTree small;
        TKmlNode* p = syntheticPath(small, 1000);
        TWaypointList list;
        AddFolderPoints(list, small, TKmlNodeRef{p});
        timeEdits(list, "edits, short list:");
    }

    t.start();
    TKmlTree tree;
    TKmlNode* path = syntheticPath(tree, points);
    std::printf("building the path node:      %9.1f ms\n", msSince(t));

    TWaypointList list;
    t.start();
    const TAddResult added = AddFolderPoints(list, tree, TKmlNodeRef{path});
    std::printf("adding %lld points:       %9.1f ms  (wait notice: %s)\n", qlonglong(added.added),
                msSince(t), added.waitNotice ? "yes" : "no");
    std::printf("peak resident so far:        %9ld MB\n", peakRssMb());

    timeEdits(list, "edits, long list:");

    timeSummary(list);
    QTemporaryDir dir;
    const QString out = dir.filePath("track.sdf");
    t.start();
    const bool ok = WriteSdf(list, TSdfMode::Track, QDateTime::currentDateTime(), out).ok();
    std::printf("WriteSdf as track:           %9.1f ms  (%s, %lld bytes)\n", msSince(t),
                ok ? "ok" : "FAILED", qlonglong(QFileInfo(out).size()));

    t.start();
    const TAddResult again = AddFolderPoints(list, tree, TKmlNodeRef{path});
    std::printf("adding the path again:       %9.1f ms  (%lld names with a suffix)\n", msSince(t),
                qlonglong(again.added));

    t.start();
    list.clear();
    std::printf("deleting all:                %9.1f ms\n", msSince(t));

    // One name over and over: every add finds the next free suffix through the index.
    TKmlTree one;
    auto hut = std::make_unique<TKmlItem>();
    hut->Kind = TKind::KndPoint;
    hut->Name = QStringLiteral("Hut");
    hut->Point = TCoord{QStringLiteral("46.5"), QStringLiteral("7.25"), QStringLiteral("1200")};
    const TKmlNode* hutNode =
        one.addNode(nullptr, QStringLiteral("Hut"), TNodeImage::Point, std::move(hut));
    t.start();
    for (int i = 0; i < 100000; ++i)
        AddPointNode(list, one, TKmlNodeRef{hutNode});
    std::printf("adding one point 100000 times: %7.1f ms  (last: %s)\n", msSince(t),
                qPrintable(list.name(list.count() - 1)));

    std::printf("peak resident:               %9ld MB\n", peakRssMb());
    return ok ? 0 : 1;
}
