// When a long operation shows the wait notice first: freeing or counting more than this many
// tree nodes, adding or deleting more than this many waypoints, saving a list of more than
// this many nodes.
#pragma once

#include <QtGlobal>

constexpr qint64 kWaitNoticeThreshold = 300;

constexpr bool WaitNoticeNeeded(qint64 count) {
    return count > kWaitNoticeThreshold;
}

// Expanding or contracting the KML tree ("Expand items", "Contract items") shows it only for
// a tree of more than this many nodes.
constexpr qint64 kBranchWaitNoticeThreshold = 1000;

constexpr bool BranchWaitNoticeNeeded(qint64 nodes) {
    return nodes > kBranchWaitNoticeThreshold;
}
