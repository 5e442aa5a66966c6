// What the benchmarks share: timing a step.
#pragma once

#include <QElapsedTimer>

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

// One run of step, in milliseconds.
inline double timeMs(const std::function<void()>& step) {
    return bestOf(1, step);
}
