// The window's "Thin..." dialog on a million waypoints, offscreen, with the preview shown:
// the ranking made when the dialog opens, and each keystroke's answer (the count, the rows to
// remove and the preview's line over the list's, painted), against its goal of 100 ms.
//   app_thin_bench [points]     (default 1000000)
#include "app/main_form.h"
#include "app/preview_area.h"
#include "app/preview_panel.h"
#include "app/thin_dialog.h"
#include "app/waypoint_list_area.h"
#include "bench_prompts.h"
#include "bench_util.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cmath>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype points = argc > 1 ? QString::fromLocal8Bit(argv[1]).toLongLong() : 1000000;
    TBenchPrompts prompts;
    TMainForm form(prompts);
    TWaypointList& list = form.waypointList().waypoints();
    list.beginAppend(points);
    char lat[32], lon[32];
    for (qsizetype i = 0; i < points; ++i) {
        // A winding walk north-east at about 3 m per point.
        const int nl = std::snprintf(lat, sizeof lat, "%.7f",
                                     46.0 + double(i) * 0.00002 + 0.001 * std::sin(double(i) / 50));
        const int no = std::snprintf(lon, sizeof lon, "%.7f", 7.0 + double(i) * 0.00003);
        list.appendPointNamedApart(QLatin1StringView(lat, nl), QLatin1StringView(lon, no),
                                   QLatin1StringView("P"), QLatin1StringView("1000"));
    }
    list.endAppend();
    form.waypointList().UpdateWaypointCount();
    form.show();
    form.preview().PreviewBt->trigger();
    TPreviewPanel* panel = form.preview().PreviewPanel;
    while (panel->isReading() || !panel->picture().data())
        QApplication::processEvents();

    QElapsedTimer t;
    t.start();
    TThinDialog dialog(list, {}, panel, {}, &form);
    const double opening = double(t.nsecsElapsed()) / 1e6;
    dialog.show();
    QApplication::processEvents();

    double worst = 0.0, total = 0.0;
    int keys = 0;
    const auto type = [&](QLineEdit* edit, const QString& text) {
        t.start();
        edit->setText(text); // one keystroke's change of the field
        panel->repaint();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        worst = std::max(worst, ms);
        total += ms;
        ++keys;
    };
    for (const char* text : {"1", "10", "100", "1000", "10000", "100000", "1000000"})
        type(dialog.MaxPointsEdit, QLatin1String(text));
    dialog.ToleranceRadio->setChecked(true);
    for (const char* text : {"1", "10", "100", "1000", "5", "0.5"})
        type(dialog.ToleranceEdit, QLatin1String(text));
    std::printf("%lld waypoints: dialog opens in %.1f ms (the ranking); per keystroke %.1f ms "
                "mean, %.1f ms worst (goal 100 ms: %s)\n",
                qlonglong(points), opening, total / keys, worst, worst <= 100.0 ? "met" : "MISSED");
    std::printf("last answer: %s\n", qPrintable(dialog.CountLabel->text()));
    return 0;
}
