// The list's edits and their undo steps on a list of a million waypoints, and the recovery
// file of it against saving it as SDF.
//
//   list_edit_bench [points]     (default 1000000)
//
// Each edit is timed with its undo and its redo; its memory is the peak resident size
// during the three (Linux resets the peak through /proc/self/clear_refs) over the list's own
// memory. Targets: each at most 300 ms, and a peak of at most 1.5x the list. The recovery
// file: the whole write at most as long as WriteSdf of the same list, and the part on the
// calling (GUI) thread at most 50 ms.
#include "sdf/sdf_writer.h"
#include "waypoints/list_operations.h"
#include "waypoints/recovery_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

namespace {

double msSince(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

// A field of /proc/self/status in kB.
long statusKb(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(key.size()));
    return -1;
}

void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A walk north-east at about 3 m per point, climbing and falling, named "Point N".
void fill(TWaypointList& list, qint64 points) {
    char lat[32], lon[32], alt[32], name[32];
    list.beginAppend(points);
    const bool apart = list.beginNamedApart();
    for (qint64 i = 0; i < points; ++i) {
        const int nl = std::snprintf(lat, sizeof lat, "%.7f", 46.0 + double(i) * 0.00002);
        const int no = std::snprintf(lon, sizeof lon, "%.7f", 7.0 + double(i) * 0.00003);
        const int na = std::snprintf(alt, sizeof alt, "%.1f", 1200.0 + double(i % 2000) * 0.7);
        const int nn = std::snprintf(name, sizeof name, "Point %lld", qlonglong(i + 1));
        const auto t = [](const char* s, int n) { return TWptText(QLatin1StringView(s, n)); };
        if (apart)
            list.appendPointNamedApart(t(lat, nl), t(lon, no), t(name, nn), t(alt, na));
        else
            list.appendUniquePoint(t(lat, nl), t(lon, no), t(name, nn), t(alt, na));
    }
    list.endAppend();
}

struct Figures {
    double edit = 0, undo = 0, redo = 0;
    double peakRatio = 0;
};

long g_listKb = 0;
long g_withoutListKb = 0;

// edit, then undo and redo of its step, each timed; the peak of the three.
Figures measure(TWaypointList& list, const std::function<TListEditPtr()>& edit) {
    Figures f;
    resetPeak();
    QElapsedTimer t;
    t.start();
    TListEditPtr step = edit();
    f.edit = msSince(t);
    t.start();
    const bool undone = step && step->undo(list);
    f.undo = msSince(t);
    t.start();
    const bool redone = undone && step->redo(list);
    f.redo = msSince(t);
    if (!redone)
        std::printf("  (the step did not undo and redo)\n");
    f.peakRatio = double(statusKb("VmHWM") - g_withoutListKb) / double(g_listKb);
    // Back to the million for the next edit.
    if (step)
        step->undo(list);
    return f;
}

void show(const char* what, const Figures& f) {
    const double worst = std::max({f.edit, f.undo, f.redo});
    std::printf("%-34s %8.1f %8.1f %8.1f ms  peak %.2fx  %s\n", what, f.edit, f.undo, f.redo,
                f.peakRatio, worst <= 300 && f.peakRatio <= 1.5 ? "ok" : "OVER (300 ms, 1.5x)");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const qint64 points = argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000;

    const long before = statusKb("VmRSS");
    TWaypointList list;
    QElapsedTimer t;
    t.start();
    fill(list, points);
    list.MakeUniqueName(u"x"); // the index, as a window that shows the list has it
    std::printf("a list of %lld waypoints:  %.1f ms\n", qlonglong(list.count()), msSince(t));
    g_withoutListKb = before;
    g_listKb = statusKb("VmRSS") - before;
    std::printf("the list's own memory:     %.1f MB (%.0f bytes a waypoint)\n\n",
                double(g_listKb) / 1024, double(g_listKb) * 1024 / double(points));

    std::printf("%-34s %8s %8s %8s\n", "", "edit", "undo", "redo");
    TRowSet thousand, thousandRun;
    for (qsizetype r = 0; r < 1000; ++r) {
        thousand.push_back(r * (points / 1000) + 17);
        thousandRun.push_back(points / 3 + r);
    }
    show("move up 1000 scattered rows", measure(list, [&] { return MoveRowsUp(list, thousand); }));
    show("move down 1000 scattered rows",
         measure(list, [&] { return MoveRowsDown(list, thousand); }));
    show("drag 1000 scattered rows to 0",
         measure(list, [&] { return MoveRowsTo(list, thousand, 0); }));
    show("drag 1000 rows in a run to the end",
         measure(list, [&] { return MoveRowsTo(list, thousandRun, list.count()); }));
    show("reverse all", measure(list, [&] { return ReverseList(list); }));
    show("reverse 1000 scattered rows", measure(list, [&] { return ReverseRows(list, thousand); }));
    show("keep up to the middle", measure(list, [&] { return KeepUpTo(list, points / 2); }));
    show("keep from the middle", measure(list, [&] { return KeepFrom(list, points / 2); }));
    show("keep from the last", measure(list, [&] { return KeepFrom(list, points - 1); }));
    show("delete 1000 scattered rows", measure(list, [&] { return DeleteRows(list, thousand); }));
    show("delete all items", measure(list, [&] { return DeleteAll(list); }));
    TRowSet thinned;
    for (qsizetype r = 0; r < points; ++r)
        if (r % 10 != 0)
            thinned.push_back(r);
    show("thinning: remove 9 of every 10",
         measure(list, [&] { return RemoveThinnedRows(list, thinned); }));
    std::printf("\n");

    // The recovery file against the SDF file, both of the million.
    QTemporaryDir dir;
    const QString sdf = dir.filePath(QStringLiteral("track.sdf"));
    t.start();
    const bool saved = WriteSdf(list, TSdfMode::Track, QDateTime::currentDateTime(), sdf).ok();
    const double sdfMs = msSince(t);
    std::printf("WriteSdf as track:                %8.1f ms  (%s, %.1f MB)\n", sdfMs,
                saved ? "ok" : "FAILED", double(QFileInfo(sdf).size()) / 1048576);
    TRecoveryStore store(dir.filePath(QStringLiteral("state")));
    double startMs = 0, longestPoll = 0;
    double totalMs = 0;
    for (int round = 0; round < 3; ++round) {
        list.rename(0, QStringLiteral("Round %1").arg(round)); // a change to keep
        t.start();
        QElapsedTimer whole;
        whole.start();
        store.startWrite(list, TListMode::Track);
        startMs = std::max(startMs, msSince(t));
        std::optional<TRecoveryWriteOutcome> outcome;
        while (!outcome) {
            // The window polls from a timer; each poll is GUI-thread time too.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            t.start();
            outcome = store.poll();
            longestPoll = std::max(longestPoll, msSince(t));
        }
        totalMs = msSince(whole);
        if (!outcome->ok)
            std::printf("recovery write FAILED: %s\n", qPrintable(outcome->error));
    }
    std::printf("recovery file, whole write:       %8.1f ms  (%.1f MB; %.2fx WriteSdf: %s)\n",
                totalMs, double(QFileInfo(store.filePath()).size()) / 1048576, totalMs / sdfMs,
                totalMs <= sdfMs ? "ok" : "OVER");
    std::printf("  on the GUI thread, longest:     %8.1f ms  (snapshot; a poll %.2f ms: %s)\n",
                startMs, longestPoll, std::max(startMs, longestPoll) <= 50 ? "ok" : "OVER 50 ms");
    TWaypointList back;
    t.start();
    const TRecoveryContents read = ReadRecoveryFile(store.filePath(), back);
    std::printf("reading it back (the restore):    %8.1f ms  (%lld waypoints%s)\n", msSince(t),
                qlonglong(read.count), read.status == TRecoveryReadStatus::Ok ? "" : ", FAILED");
    store.markSaved(list);
    std::printf("peak resident:                    %8ld MB\n", statusKb("VmHWM") / 1024);
    return 0;
}
