// A selection of rows of the waypoint list, as the edits take it: rows in ascending order,
// none twice. Most edits work on its runs (the stretches of consecutive rows), so that a
// selection of a thousand neighbours costs what one block of them costs.
#pragma once

#include <QtGlobal>

#include <vector>

using TRowSet = std::vector<qsizetype>;

struct TRowRun {
    qsizetype row = 0;
    qsizetype count = 0;
    qsizetype end() const { return row + count; }
    bool operator==(const TRowRun&) const = default;
};

// rows sorted, without repeats and without rows outside [0, count).
TRowSet NormalizedRows(TRowSet rows, qsizetype count);

// The runs of rows (which must be normalized), in ascending order.
std::vector<TRowRun> RowRuns(const TRowSet& rows);
