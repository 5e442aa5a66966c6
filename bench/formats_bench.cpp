// The file formats on a million points: opening an SDF track against writing it, and saving
// the list as GPX and KML against saving it as SDF (goals: opening at most the time of
// writing; GPX and KML at most 1.5 times SDF). Each figure is the best of three runs, the
// file written to a temporary folder and read back from it.
//
//   formats_bench [points]     (default 1000000)
#include "bench_util.h"
#include "open/file_readers.h"
#include "open/file_writers.h"
#include "waypoints/waypoint_list.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <sys/resource.h>

namespace {

long peakRssMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// A walk north-east at about 3 m per point, climbing and falling, as a track logs it.
void fillWalk(TWaypointList& list, qint64 points) {
    char lat[32], lon[32], alt[32], name[32];
    list.beginAppend(qsizetype(points));
    for (qint64 i = 0; i < points; ++i) {
        const int nl = std::snprintf(lat, sizeof lat, "%.7f", 46.0 + double(i) * 0.00002);
        const int no = std::snprintf(lon, sizeof lon, "%.7f", 7.0 + double(i) * 0.00003);
        const int na = std::snprintf(alt, sizeof alt, "%.1f", 1200.0 + double(i % 2000) * 0.7);
        const int nn = std::snprintf(name, sizeof name, "Point %lld", qlonglong(i + 1));
        list.appendPoint(QLatin1StringView(lat, nl), QLatin1StringView(lon, no),
                         QLatin1StringView(name, nn), QLatin1StringView(alt, na));
    }
    list.endAppend();
}

void ratio(const char* what, double value, double base, double goal) {
    std::printf("%-44s %6.2fx  (goal <= %.1fx: %s)\n", what, value / base, goal,
                value <= base * goal ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const qint64 points = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;
    TWaypointList list;
    fillWalk(list, points);
    QTemporaryDir dir;
    const QDateTime start(QDate(2026, 6, 1), QTime(8, 0));
    bool ok = true;

    for (const TSdfMode mode : {TSdfMode::Track, TSdfMode::Route}) {
        const char* name = mode == TSdfMode::Track ? "track" : "route";
        // Saving as the window and trailbeam-convert save: the type's writer into the file.
        const auto save = [&](TFileType type, const QString& path) {
            return bestOf(3, [&] {
                ok = SaveListFile(*WriterFor(type), list, {mode, start, {}}, path).ok() && ok;
            });
        };
        const QString sdf = dir.filePath(QStringLiteral("walk.sdf"));
        const double writeSdf = save(TFileType::Sdf, sdf);
        std::printf("%s: saving as SDF                    %9.1f ms  (%lld bytes)\n", name, writeSdf,
                    qlonglong(QFileInfo(sdf).size()));
        qsizetype read = 0;
        const double open = bestOf(3, [&] {
            TKmlTree tree;
            const TReadResult r = ReaderFor(TFileType::Sdf)->read({sdf, sdf}, tree);
            ok = ok && r.parse && r.parse->status == TParseStatus::Ok;
            read = ok ? PathPointCount(tree.topLevel()[0]->children()[0].get()) : 0;
        });
        std::printf("%s: reading it (the SDF reader)      %9.1f ms  (%lld points)\n", name, open,
                    qlonglong(read));
        ratio(mode == TSdfMode::Track ? "opening the SDF track / writing it:"
                                      : "opening the SDF route / writing it:",
              open, writeSdf, 1.0);
        const QString gpx = dir.filePath(QStringLiteral("walk.gpx"));
        const double writeGpx = save(TFileType::Gpx, gpx);
        std::printf("%s: saving as GPX                    %9.1f ms  (%lld bytes)\n", name, writeGpx,
                    qlonglong(QFileInfo(gpx).size()));
        ratio("saving as GPX / saving as SDF:", writeGpx, writeSdf, 1.5);
        const QString kml = dir.filePath(QStringLiteral("walk.kml"));
        const double writeKml = save(TFileType::Kml, kml);
        std::printf("%s: saving as KML                    %9.1f ms  (%lld bytes)\n", name, writeKml,
                    qlonglong(QFileInfo(kml).size()));
        ratio("saving as KML / saving as SDF:", writeKml, writeSdf, 1.5);
    }
    std::printf("peak resident:                          %9ld MB\n", peakRssMb());
    return ok ? 0 : 1;
}
