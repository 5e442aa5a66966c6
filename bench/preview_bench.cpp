// The preview of the output list on lists of 100,000 and 1,000,000 points, offscreen (ms):
//   first    - the first showing: every row read, every pair through the writer's geodesy
//   change   - a waypoint deleted in the middle and one appended, the data worked out again
//   draw     - painting prepared data (a resize, a new selection) at 1200x800, and at the
//   draw_pnl   window panel's 480x416
//   redraw   - change and draw at 1200x800: what the panel does after each change
//   summary  - SummariseSdf alone, as a save computes it (for comparison)
// Best of five runs each (first: one), next to the targets for redraw (50 ms for 100k,
// 200 ms for 1M).
//
//   preview_bench [points]...      (default 100000 1000000)
#include "bench_util.h"
#include "preview/preview_data.h"
#include "preview_paint/preview_picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>

namespace {

// A track that wanders like a day's hike: a slow loop with short wiggles, and an elevation
// that climbs, falls and jitters; about 3 m per point.
void fillTrack(TWaypointList& list, qint64 points) {
    char lat[32], lon[32], ele[32], name[32];
    list.beginAppend(points);
    for (qint64 i = 0; i < points; ++i) {
        const double t = double(i) / double(points);
        const double a = 2.0 * M_PI * t;
        const double wiggle = 0.0004 * std::sin(double(i) * 0.05);
        const int nl = std::snprintf(lat, sizeof lat, "%.7f", 46.0 + 0.2 * std::sin(a) + wiggle);
        const int no =
            std::snprintf(lon, sizeof lon, "%.7f", 7.0 + 0.3 * std::cos(a) + wiggle * 0.7);
        const int ne = std::snprintf(ele, sizeof ele, "%.1f",
                                     1500.0 + 800.0 * std::sin(3.0 * a) +
                                         20.0 * std::sin(double(i) * 0.01) + double(i % 7));
        const int nn = std::snprintf(name, sizeof name, "P%lld", static_cast<long long>(i));
        list.appendPoint(QLatin1StringView(lat, nl), QLatin1StringView(lon, no),
                         QLatin1StringView(name, nn), QLatin1StringView(ele, ne));
    }
    list.endAppend();
}

void draw(const TPreviewPicture& picture, QImage& image) {
    QPainter p(&image);
    picture.paint(p);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QList<qint64> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.append(QByteArray(argv[i]).toLongLong());
    if (sizes.isEmpty())
        sizes = {100000, 1000000};

    std::printf("%-9s %9s %9s %9s %9s %9s %9s %7s\n", "points", "first", "change", "draw",
                "draw_pnl", "redraw", "summary", "target");
    for (qint64 n : sizes) {
        TWaypointList list;
        fillTrack(list, n);
        // The writer's own summary of the list, for comparison: what a save computes.
        const double summary = bestOf(3, [&] { (void)SummariseSdf(list, TSdfMode::Track); });

        // The first showing: every row read, every pair through the geodesy.
        TPreviewSource source;
        std::shared_ptr<const TPreviewData> data;
        const double first = bestOf(1, [&] {
            data = std::make_shared<const TPreviewData>(source.prepare(list, TSdfMode::Track));
        });
        TPreviewPicture big;
        big.setSize(QSize(1200, 800));
        big.setData(data);
        big.setSelectedRow(n / 3);
        QImage bigImage(big.size(), QImage::Format_RGB32);
        const double drawBig = bestOf(5, [&] { draw(big, bigImage); });
        TPreviewPicture panel;
        panel.setSize(QSize(480, 416));
        panel.setData(data);
        QImage panelImage(panel.size(), QImage::Format_RGB32);
        const double drawPanel = bestOf(5, [&] { draw(panel, panelImage); });

        // A change as the window makes them: a waypoint deleted in the middle, then one
        // appended; the data worked out again, and the whole redraw after it.
        qint64 serial = 0;
        auto change = [&] {
            const qsizetype middle = list.count() / 2;
            list.removeAt(middle);
            source.rowsRemoved(middle, 1);
            const QByteArray name = "N" + QByteArray::number(serial++);
            list.appendPoint(QLatin1StringView("46.1"), QLatin1StringView("7.1"),
                             QLatin1StringView(name), QLatin1StringView("1400"));
            source.rowsInserted(list, list.count() - 1, 1);
        };
        const double prepare = bestOf(5, [&] {
            change();
            data = std::make_shared<const TPreviewData>(source.prepare(list, TSdfMode::Track));
        });
        const double redraw = bestOf(5, [&] {
            change();
            big.setData(
                std::make_shared<const TPreviewData>(source.prepare(list, TSdfMode::Track)));
            draw(big, bigImage);
        });
        const double target = n <= 100000 ? 50.0 : 200.0;
        std::printf("%-9lld %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %7.0f %s\n",
                    static_cast<long long>(n), first, prepare, drawBig, drawPanel, redraw, summary,
                    target, redraw <= target ? "ok" : "OVER");
    }
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    std::printf("peak resident: %ld MB\n", u.ru_maxrss / 1024);
    return 0;
}
