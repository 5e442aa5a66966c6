/*
 * Sorts and filters row numbers so that one pass can group neighbours into runs.
 */
#include "waypoints/row_set.h"

#include <algorithm>

TRowSet NormalizedRows(TRowSet rows, qsizetype count) {
    std::erase_if(rows, [count](qsizetype r) { return r < 0 || r >= count; });
    std::sort(rows.begin(), rows.end());
    // unique drops only adjacent repeats, hence the sort first.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

std::vector<TRowRun> RowRuns(const TRowSet& rows) {
    std::vector<TRowRun> runs;
    for (const qsizetype r : rows) {
        // Rows 2, 3, 4, 7 give {2, 3}, {7, 1}; a repeat would start an overlapping run.
        if (!runs.empty() && runs.back().end() == r)
            ++runs.back().count;
        else
            runs.push_back(TRowRun{r, 1});
    }
    return runs;
}
