// The waypoint list in the window with a million-point path, offscreen: "Add all Waypoints
// on this Segment", saving the list as a track, "Delete all items" with its undo and redo,
// moving 1,000 selected rows spread over the list and its undo, reversing it, the recovery
// file (the window's part: the snapshot; the worker's: the write), "Add all Waypoints below
// this node" on the document; each step's time next to the command-line conversion of the
// same file to a track (trailbeam-convert --track, which loads the file, adds every point and
// writes the SDF file), as a ratio.
//   app_list_bench [FILE.kml]      (default bench/out/line_1m.kml, from make_inputs.py)
// The conversion runs in fresh processes, best of three; the window's steps in this process.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_view.h"
#include "app/list_recovery.h"
#include "app/list_undo.h"
#include "app/main_form.h"
#include "app/prompts.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_add_area.h"
#include "app/waypoint_list_area.h"
#include "bench_prompts.h"
#include "bench_util.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>

namespace {

const char* const StartText = "2024-07-14T10:00:00.000";

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(TRAILBEAM_BENCH_OUT "/line_1m.kml");
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "missing %s (run bench/make_inputs.py)\n", qPrintable(path));
        return 2;
    }
    QTemporaryDir dir;
    // One file name in two folders: the name goes into the file's header.
    QDir(dir.path()).mkdir(QStringLiteral("cli"));
    const QString cliOut = dir.filePath(QStringLiteral("cli/line.sdf"));
    const QString windowOut = dir.filePath(QStringLiteral("line.sdf"));

    double convert = 1e300;
    for (int i = 0; i < 3; ++i) {
        QProcess cli;
        QElapsedTimer t;
        t.start();
        cli.start(QStringLiteral(TRAILBEAM_CONVERT),
                  {QStringLiteral("--track"), QStringLiteral("--start"), QLatin1String(StartText),
                   path, QStringLiteral("-o"), cliOut});
        if (!cli.waitForFinished(-1) || cli.exitCode() != 0) {
            std::fprintf(stderr, "the conversion failed\n");
            return 1;
        }
        convert = qMin(convert, double(t.nsecsElapsed()) / 1e6);
    }

    KeepStateIn(dir.filePath(QStringLiteral("state")));
    TBenchPrompts prompts;
    prompts.save = {windowOut, 2};
    prompts.replace = true;
    TMainForm form(prompts);
    TWaypointListArea& area = form.waypointList();
    form.saving().setClock(
        [] { return QDateTime::fromString(QLatin1String(StartText), Qt::ISODateWithMs); });
    form.show();
    QApplication::processEvents();
    QTreeView* list = area.SuuntoTree;
    const auto painted = [&] {
        list->viewport()->repaint();
        QApplication::processEvents();
    };
    form.OpenKmlFile(path);
    TKmlTreeView* view = form.kmlTree().view();
    // The path is the first node under the document.
    view->setCurrentIndex(form.kmlTree().model()->index(0, 0, view->firstNode()));
    painted();

    struct Row {
        const char* step;
        double ms;
    };
    std::vector<Row> rows;
    rows.push_back({"add all (segment)", timeMs([&] {
                        form.adding().UtilsAddAllWayOnSegBtClick();
                        painted();
                    })});
    const qsizetype added = area.waypoints().count();
    area.TrackRadio->setChecked(true);
    rows.push_back({"save as track", timeMs([&] {
                        form.saving().SaveSdfFile();
                        painted();
                    })});
    QFile a(cliOut), b(windowOut);
    const bool same =
        a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && a.readAll() == b.readAll();
    // One more point and one deletion at the head of the long list.
    const QModelIndex pathIndex = view->currentIndex();
    view->expand(pathIndex);
    view->setCurrentIndex(form.kmlTree().model()->index(0, 0, pathIndex));
    rows.push_back({"add this waypoint (one)", timeMs([&] {
                        form.adding().UtilsAddWayBtClick();
                        painted();
                    })});
    list->setCurrentIndex(list->model()->index(0, 0));
    rows.push_back({"delete this item (first)", timeMs([&] {
                        area.DelItemBtClick();
                        painted();
                    })});
    rows.push_back({"delete all items", timeMs([&] {
                        area.DelAllItemsBtClick();
                        painted();
                    })});
    const QString deleted = prompts.lastText;
    rows.push_back({"undo delete all", timeMs([&] {
                        area.undo().undo();
                        painted();
                    })});
    rows.push_back({"redo delete all", timeMs([&] {
                        area.undo().redo();
                        painted();
                    })});
    area.undo().undo();
    painted();
    const qsizetype restored = area.waypoints().count();
    // Every thousandth waypoint selected, then moved down a row.
    QItemSelection spread;
    for (int row = 0; row < list->model()->rowCount(); row += 1000) {
        const QModelIndex at = list->model()->index(row, 0);
        spread.select(at, at);
    }
    list->selectionModel()->select(spread, QItemSelectionModel::ClearAndSelect);
    const qsizetype selected = qsizetype(area.selectedRows().size());
    rows.push_back({"move 1,000 selected down", timeMs([&] {
                        area.MoveDownCmdClick();
                        painted();
                    })});
    rows.push_back({"undo the move", timeMs([&] {
                        area.undo().undo();
                        painted();
                    })});
    list->selectionModel()->clear();
    rows.push_back({"reverse the list", timeMs([&] {
                        area.ReverseCmdClick();
                        painted();
                    })});
    rows.push_back({"recovery: snapshot", timeMs([&] { form.recovery().tick(); })});
    const std::optional<TRecoveryWriteOutcome> wrote = form.recovery().store().wait();
    rows.push_back({"recovery: write (worker)", wrote ? wrote->milliseconds : -1.0});
    // Every point below the document, into the emptied list: the same path, found by walking
    // the tree below it.
    area.DelAllItemsBtClick();
    painted();
    view->setCurrentIndex(view->firstNode());
    rows.push_back({"add all below (document)", timeMs([&] {
                        form.adding().UtilsAddAllWayBelowBtClick();
                        painted();
                    })});
    const qsizetype below = area.waypoints().count();
    if (!deleted.startsWith(QLatin1String("Are you sure")) || !same || restored != added ||
        selected != (added + 999) / 1000 || !wrote || !wrote->ok || below != added) {
        std::fprintf(
            stderr, "unexpected: %s; files %s; %lld restored, %lld selected, %lld added below\n",
            qPrintable(deleted), same ? "equal" : "differ", static_cast<long long>(restored),
            static_cast<long long>(selected), static_cast<long long>(below));
        return 1;
    }
    std::printf("%s: %lld waypoints added; the window's track file equals the tool's\n",
                qPrintable(path), static_cast<long long>(added));
    std::printf("%-28s %10.0f ms\n", "trailbeam-convert --track", convert);
    for (const Row& r : rows)
        std::printf("%-28s %10.0f ms %7.2fx\n", r.step, r.ms, r.ms / convert);
    return 0;
}
