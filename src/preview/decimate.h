// Thinning a long path down to what a raster of pixel columns can show. Consecutive points
// that fall in the same pixel column draw one vertical stroke from their lowest to their
// highest pixel; keeping the first, the lowest, the highest and the last of each such run
// (in their order along the path) draws the same pixels, and never drops an extreme.
#pragma once

#include <QtGlobal>

#include <cmath>
#include <vector>

// The indices (ascending) of the points of 0..n-1 worth drawing. project(i, x, y) sets the
// device position of point i. At most four points per run of one column; linear in n.
template <class Project> std::vector<qsizetype> DecimateByColumn(qsizetype n, Project project) {
    std::vector<qsizetype> kept;
    if (n <= 0)
        return kept;
    double x = 0.0, y = 0.0;
    project(0, x, y);
    double column = std::floor(x);
    qsizetype first = 0, low = 0, high = 0;
    double lowY = y, highY = y;
    auto closeRun = [&](qsizetype last) {
        // Indices in path order, each once.
        qsizetype run[4] = {first, low < high ? low : high, low < high ? high : low, last};
        for (qsizetype i : run)
            if (kept.empty() || kept.back() < i)
                kept.push_back(i);
    };
    for (qsizetype i = 1; i < n; ++i) {
        project(i, x, y);
        const double c = std::floor(x);
        if (c != column) {
            closeRun(i - 1);
            column = c;
            first = low = high = i;
            lowY = highY = y;
            continue;
        }
        if (y < lowY) {
            lowY = y;
            low = i;
        } else if (y > highY) {
            highY = y;
            high = i;
        }
    }
    closeRun(n - 1);
    return kept;
}

// The indices (ascending) of the points of 0..n-1 that lie at least one pixel (in x or y)
// from the point kept before them, with the first and the last point and every index that
// mustKeep(i) names (the plan's outermost points) kept whatever their place. Dropped points
// lie within a pixel of a drawn corner, inside the stroke of any pen a pixel wide or more.
template <class Project, class MustKeep>
std::vector<qsizetype> DecimateByPixel(qsizetype n, Project project, MustKeep mustKeep) {
    std::vector<qsizetype> kept;
    if (n <= 0)
        return kept;
    double lastX = 0.0, lastY = 0.0;
    project(0, lastX, lastY);
    kept.push_back(0);
    for (qsizetype i = 1; i < n; ++i) {
        double x, y;
        project(i, x, y);
        if (std::fabs(x - lastX) >= 1.0 || std::fabs(y - lastY) >= 1.0 || mustKeep(i) ||
            i == n - 1) {
            kept.push_back(i);
            lastX = x;
            lastY = y;
        }
    }
    return kept;
}
