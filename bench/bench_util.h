// What the benchmarks share: timing a step, and the window's recovery files kept apart.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <functional>

// The shortest of runs runs of step, in milliseconds.
inline double bestOf(int runs, const std::function<void()>& step) {
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        step();
        best = std::min(best, double(t.nsecsElapsed()) / 1e6);
    }
    return best;
}

// The window's recovery files in folder ($XDG_STATE_HOME, read when a window is made): a
// benchmark's window neither offers the user's files nor leaves its own among them.
inline void KeepStateIn(const QString& folder) {
    qputenv("XDG_STATE_HOME", QFile::encodeName(QDir(folder).absolutePath()));
}

// One run of step, in milliseconds.
inline double timeMs(const std::function<void()>& step) {
    return bestOf(1, step);
}
