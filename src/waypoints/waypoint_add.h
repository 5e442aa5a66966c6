// Adding points of the KML tree to the waypoint list: the popup commands ("Add this
// Waypoint", "Add all Waypoints ...") and dropping a KML tree node on the list.
//
// The operations show nothing: a message for the user comes back in the result. Before a
// batch of more than 300 waypoints is added, waitNotice (when given) is called once, so the
// window can show WaitPanel and let it paint; the list itself announces each batch to its
// observer as one append.
#pragma once

#include "core/message.h"
#include "kml/kml_tree.h"
#include "waypoints/waypoint_list.h"

#include <functional>
#include <optional>

struct TAddResult {
    qsizetype added = 0;     // waypoints appended
    bool waitNotice = false; // the batch was large enough for the wait notice
    // A notice with OK alone.
    std::optional<TMessage> message;
};

using TWaitNotice = std::function<void()>;

// More than this many points added at once, or nodes deleted at once, get the wait notice.
constexpr qint64 kWaitNoticeThreshold = 300;
inline bool WaitNoticeNeeded(qint64 count) {
    return count > kWaitNoticeThreshold;
}

// The point item of node (KndPoint or KndRtePoint) as one waypoint; nothing when node
// carries no item.
TAddResult AddWaypoint(TWaypointList& list, const KmlTree& tree, const KmlNodeRef& node);

// Every point item among the direct children of folderNode (a folder, or a path whose
// points are its children). Deeper levels are never visited.
TAddResult AddFolderWaypoints(TWaypointList& list, const KmlTree& tree,
                              const KmlNodeRef& folderNode, const TWaitNotice& waitNotice = {});

// Every point of every path or polygon member of a multi-geometry (KndRouteSegments) node.
TAddResult AddTrkSegAllWays(TWaypointList& list, const KmlTree& tree,
                            const KmlNodeRef& nodeSelected, const TWaitNotice& waitNotice = {});

// Whether the list accepts node dropped on it: a folder, point, track, path or path point.
bool CanDropKmlItem(const KmlTree& tree, const KmlNodeRef& node);

// What dropping node on the list does; the waypoints always go to the end of the list.
TAddResult AddDroppedItem(TWaypointList& list, const KmlTree& tree, const KmlNodeRef& node,
                          const TWaitNotice& waitNotice = {});

// Every point node of the tree (item KndPoint or KndRtePoint) in pre-order, each added as
// AddWaypoint adds it: what trailbeam-convert does with a whole file. The points of a path
// go straight from its point list, so a million-point track costs no item per point.
TAddResult AddAllTreePoints(TWaypointList& list, const KmlTree& tree,
                            const TWaitNotice& waitNotice = {});

// The nodes on node's level under its parent; without a node, the top-level nodes.
qint64 CountSiblings(const KmlTree& tree, const KmlNodeRef& node);
// The waypoint list's top level: its number of waypoints.
qint64 CountSiblings(const TWaypointList& list);
