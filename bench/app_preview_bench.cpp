// The preview panel in the window with a million points, offscreen: every point of the
// million-point path in the list (as trailbeam-convert adds them), then with the panel shown
//   show      - "Show preview" until the whole picture is painted (every row read, in slices
//               between other events; the longest pass is printed too)
//   delete    - "Delete this item" on a waypoint in the middle, and the repaint
//   select    - another waypoint selected in the list, and the repaint
//   resize    - the window made wider, and the repaint
//   hidden    - a deletion with the panel hidden (it follows nothing then)
// in milliseconds, each best of three but the first.
//   app_preview_bench [FILE.kml]   (default bench/out/line_1m.kml, from make_inputs.py)
#include "app/kml_tree_commands.h"
#include "app/main_form.h"
#include "app/preview_area.h"
#include "app/preview_panel.h"
#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "bench_prompts.h"
#include "bench_util.h"
#include "waypoints/waypoint_add.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(TRAILBEAM_BENCH_OUT "/line_1m.kml");
    if (!QFile::exists(file)) {
        std::fprintf(stderr, "%s is missing: run bench/make_inputs.py first\n", qPrintable(file));
        return 1;
    }
    QTemporaryDir state;
    KeepStateIn(state.path());
    TBenchPrompts prompts;
    TMainForm form(prompts);
    form.show();
    form.OpenKmlFile(file);
    TWaypointListArea& area = form.waypointList();
    TWaypointList& waypoints = area.waypoints();
    AddAllTreePoints(waypoints, form.kmlTree().tree());
    area.UpdateWaypointCount();
    TPreviewPanel* panel = form.preview().PreviewPanel;
    QAction* toggle = form.preview().PreviewBt;
    const TWaypointListModel* model = area.model();
    TSuuntoTreeView* list = area.SuuntoTree;
    std::printf("app_preview_bench: %lld waypoints\n", static_cast<long long>(waypoints.count()));

    // Shown, the panel reads the list in slices between other events: the time until the
    // whole picture is there, and the longest single pass of the event loop meanwhile.
    double longest = 0.0;
    int passes = 0;
    const double show = timeMs([&] {
        toggle->trigger();
        do {
            longest = std::max(longest, timeMs([&] {
                                   panel->repaint();
                                   QCoreApplication::processEvents();
                               }));
            ++passes;
        } while (panel->isReading());
    });
    std::printf("show: %d passes, the longest %.1f ms\n", passes, longest);
    const double del = bestOf(3, [&] {
        list->setCurrentIndex(model->waypointIndex(waypoints.count() / 2));
        area.DelItemBtClick();
        panel->repaint();
    });
    qsizetype row = 10;
    const double select = bestOf(3, [&] {
        list->setCurrentIndex(model->waypointIndex(row += 1000));
        panel->repaint();
    });
    int extra = 0;
    const double resize = bestOf(3, [&] {
        form.resize(form.width() + (++extra % 2 ? 40 : -40), form.height());
        panel->repaint();
    });
    toggle->trigger();
    const double hidden = bestOf(3, [&] {
        list->setCurrentIndex(model->waypointIndex(waypoints.count() / 2));
        area.DelItemBtClick();
    });
    // The parts of a deletion: the list and the window, the panel's data, its painting.
    toggle->trigger();
    do {
        panel->repaint();
        QCoreApplication::processEvents();
    } while (panel->isReading());
    const double delList = bestOf(3, [&] {
        list->setCurrentIndex(model->waypointIndex(waypoints.count() / 2));
        area.DelItemBtClick();
    });
    const double delData = timeMs([&] { (void)panel->picture(); });
    const double paint = bestOf(3, [&] { panel->repaint(); });
    std::printf("delete: list %.1f ms, panel data %.1f ms; panel paint %.1f ms\n", delList, delData,
                paint);
    std::printf("%-8s %9s %9s %9s %9s %9s\n", "", "show", "delete", "select", "resize", "hidden");
    std::printf("%-8s %9.1f %9.1f %9.1f %9.1f %9.1f\n", "ms", show, del, select, resize, hidden);
    return 0;
}
