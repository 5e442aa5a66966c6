// When a long operation shows the wait notice first: freeing, counting or expanding more than
// this many tree nodes, adding or deleting more than this many waypoints, saving a list of
// more than this many nodes.
#pragma once

#include <QtGlobal>

constexpr qint64 kWaitNoticeThreshold = 300;

constexpr bool WaitNoticeNeeded(qint64 count) {
    return count > kWaitNoticeThreshold;
}
