// The window with a large file, offscreen: opening it, expanding everything, contracting,
// counting, scrolling to the end, closing; each step's time next to the plain load of the
// same file (OpenInputFile, what trailbeam-convert does), as a ratio.
//   app_open_bench [FILE.kml]      (default bench/out/line_1m.kml, from make_inputs.py)
// The plain load runs in fresh processes (app_open_bench --plain FILE), best of three, as
// the command-line tool would load the file; the window's steps run in this process.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_view.h"
#include "app/main_form.h"
#include "app/prompts.h"
#include "bench_prompts.h"
#include "bench_util.h"
#include "open/open_file.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Finds the line starting with "VmHWM:" in /proc/self/status, this process's peak resident size in
// kB. From "VmHWM:  204800 kB", mid(6) drops the label, trimming leaves "204800 kB" and the first
// word gives 204800. The result is 0 if the file can't be opened or has no such line.
qint64 peakKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // Read in one go because files under /proc report a size of 0, which makes atEnd() unreliable
    // as a loop condition.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // The child side of the plain load, taken before any window application is made. Its output,
    // milliseconds then node count separated by one space, is what the parent splits below, so the
    // two must change together. An empty tree gives exit code 1, which stops the parent.
    if (argc == 3 && qstrcmp(argv[1], "--plain") == 0) {
        QCoreApplication app(argc, argv);
        TKmlTree tree;
        const double ms = timeMs([&] { OpenInputFile(QString::fromLocal8Bit(argv[2]), tree); });
        std::printf("%.1f %lld\n", ms, static_cast<long long>(tree.nodeCount()));
        return tree.isEmpty() ? 1 : 0;
    }
    // Has to come before QApplication is constructed, since the platform plugin is chosen there; a
    // value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(TRAILBEAM_BENCH_OUT "/line_1m.kml");
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "missing %s (run bench/make_inputs.py)\n", qPrintable(path));
        return 2;
    }

    double load = 1e300;
    qint64 nodes = 0;
    for (int i = 0; i < 3; ++i) {
        QProcess plain;
        // Starts this same executable again. The child times the load itself, so process start-up
        // is not in the figure.
        plain.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--plain"), path});
        // -1 waits without a time limit; a child that could not be started also gives false here.
        if (!plain.waitForFinished(-1) || plain.exitCode() != 0) {
            std::fprintf(stderr, "the plain load failed\n");
            return 1;
        }
        const QList<QByteArray> out = plain.readAllStandardOutput().trimmed().split(' ');
        load = qMin(load, out.value(0).toDouble());
        nodes = out.value(1).toLongLong();
    }

    // Declared before the form, so the folder is removed only after the window has been destroyed.
    QTemporaryDir state;
    KeepStateIn(state.path());
    TBenchPrompts prompts;
    prompts.answer = TMessageAnswer::Ok;
    TMainForm form(prompts);
    form.show();
    QApplication::processEvents();
    TKmlTreeCommands& kml = form.kmlTree();
    TKmlTreeView* view = form.kmlTree().view();
    // Called inside the timed steps: repaint() paints at once instead of queuing an update, so
    // each figure includes the drawing.
    const auto painted = [&] {
        view->viewport()->repaint(); // lays out the rows that changed, then paints
        QApplication::processEvents();
    };

    struct Row {
        const char* step;
        double ms;
    };
    std::vector<Row> rows;
    rows.push_back({"open in the window", timeMs([&] {
                        form.OpenKmlFile(path);
                        painted();
                    })});
    // The ratios mean something only if both sides loaded the same tree, so the node counts must
    // agree and no message may have been shown.
    if (kml.tree().nodeCount() != nodes || !prompts.lastText.isEmpty()) {
        std::fprintf(stderr, "the window did not load the file: %s\n",
                     qPrintable(prompts.lastText));
        return 1;
    }
    rows.push_back({"expand items (all)", timeMs([&] {
                        kml.UtilsExpandClick();
                        painted();
                    })});
    rows.push_back({"scroll to the end", timeMs([&] {
                        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
                        painted();
                    })});
    rows.push_back({"contract items (all)", timeMs([&] {
                        kml.UtilsContractClick();
                        painted();
                    })});
    // The steps build on each other: the path is made current only after the whole-tree steps, so
    // the same two commands are timed again on it.
    const QModelIndex first = view->firstNode();
    const QModelIndex pathNode = kml.model()->index(0, 0, first);
    view->setCurrentIndex(pathNode);
    rows.push_back({"expand items (the path)", timeMs([&] {
                        kml.UtilsExpandClick();
                        painted();
                    })});
    rows.push_back({"contract items (the path)", timeMs([&] {
                        kml.UtilsContractClick();
                        painted();
                    })});
    // Clears the current index as well as the selection, so the path is no longer current when
    // counting.
    view->selectionModel()->clear();
    rows.push_back({"count waypoints", timeMs([&] { kml.UtilsCountClick(); })});
    // Copied now because a message shown while closing would overwrite lastText.
    const QString counted = prompts.lastText;
    rows.push_back({"close", timeMs([&] { form.close(); })});

    std::printf("%s: %lld nodes; %s\n", qPrintable(path), static_cast<long long>(nodes),
                qPrintable(counted));
    std::printf("%-28s %10.0f ms\n", "plain load (fresh process)", load);
    // With a plain load of 800 ms, a step of 1200 ms prints as 1.50x.
    for (const Row& r : rows)
        std::printf("%-28s %10.0f ms %7.2fx\n", r.step, r.ms, r.ms / load);
    // Covers this process alone; the plain loads ran in children and do not add to it.
    std::printf("peak resident memory %lld MB\n", static_cast<long long>(peakKb() / 1024));
    return 0;
}
