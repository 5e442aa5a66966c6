// Adding points of the KML tree to the waypoint list: the work behind the window's add
// commands (AddWaypoint, AddFolderWaypoints, AddTrkSegAllWays, which add the messages and the
// widget updates) and behind dropping a KML tree node on the list.
//
// The operations show nothing: a message for the user comes back in the result. Before a
// batch of more than kWaitNoticeThreshold waypoints is added, waitNotice (when given) is called
// once, so the window can show WaitPanel and let it paint; the list itself announces each batch to
// its observer as one insertion.
//
// The waypoints go to the end of the list, or, given a row, before the waypoint at that row in
// their order (a drop between two waypoints). A point placemark's waypoint carries
// WptFromPlacemark. For an undo step, the window records the call (TListEditRecorder).
//
// A point whose latitude or longitude is not a number or lies beyond +-90 / +-180 degrees is
// left out (the path's other points keep their names, "Point 4" after a "Point 3" left out),
// and the result names it: such a point would put thousands of kilometres into the file.
#pragma once

#include "core/message.h"
#include "core/wait_notice.h"
#include "doc/kml_tree.h"
#include "waypoints/waypoint_list.h"

#include <functional>
#include <optional>

// The row argument for adding at the end.
constexpr qsizetype kAtEnd = -1;

struct TAddResult {
    qsizetype added = 0;     // waypoints added
    qsizetype firstRow = 0;  // the row of the first of them
    bool waitNotice = false; // the batch was large enough for the wait notice
    // A notice with OK alone.
    std::optional<TMessage> message;
    // The points left out because their latitude or longitude is not a number or lies off
    // the globe, and the notice that names them (OK alone, shown after message); none when
    // every point lay on the globe.
    qsizetype offGlobe = 0;
    std::optional<TMessage> offGlobeMessage;
};

using TWaitNotice = std::function<void()>;

// AddWaypoint: the point item of node (KndPoint or KndRtePoint) as one waypoint; nothing
// when node carries no item.
TAddResult AddPointNode(TWaypointList& list, const TKmlTree& tree, const TKmlNodeRef& node,
                        qsizetype row = kAtEnd);

// AddFolderWaypoints: every point item among the direct children of folderNode (a folder, or a path
// whose points are its children). Deeper levels are never visited.
TAddResult AddFolderPoints(TWaypointList& list, const TKmlTree& tree, const TKmlNodeRef& folderNode,
                           const TWaitNotice& waitNotice = {}, qsizetype row = kAtEnd);

// AddTrkSegAllWays: every point of every path or polygon member of a multi-geometry
// (KndRouteSegments) node.
TAddResult AddTrackPoints(TWaypointList& list, const TKmlTree& tree,
                          const TKmlNodeRef& nodeSelected, const TWaitNotice& waitNotice = {},
                          qsizetype row = kAtEnd);

// Whether the list accepts node dropped on it: a folder, point, track, path or path point.
bool CanDropKmlItem(const TKmlTree& tree, const TKmlNodeRef& node);

// What dropping node on the list does: before the waypoint at row (a drop between two
// waypoints), or at the end (kAtEnd: a drop below the last waypoint or on empty space).
TAddResult AddDroppedItem(TWaypointList& list, const TKmlTree& tree, const TKmlNodeRef& node,
                          const TWaitNotice& waitNotice = {}, qsizetype row = kAtEnd);

// "Add all Waypoints below this node" (offered for documents and folders): every point node
// below node (item KndPoint or KndRtePoint; node included), in pre-order, each added as
// AddPointNode adds it, so that the list gains what "Count waypoints" on node counts: the
// points of its folders at every depth, of its paths, and of its multi-geometries (their path
// members' points and their point members), in one batch before the waypoint at row (a drop
// between two waypoints) or at the end. The message says how many were added
// (AddedBelowText), or, with none, that node has none (the folder or track message, or the
// same for a document).
TAddResult AddPointsBelow(TWaypointList& list, const TKmlTree& tree, const TKmlNodeRef& node,
                          const TWaitNotice& waitNotice = {}, qsizetype row = kAtEnd);
// "12 waypoints added from "My Places".": the count in the locale's digit grouping.
QString AddedBelowText(qsizetype added, const QString& nodeText);

// Every point node of the tree (item KndPoint or KndRtePoint) in pre-order, each added as
// AddPointNode adds it: what trailbeam-convert does with a whole file. The points of a path
// go straight from its point list, so a million-point track costs no item per point.
TAddResult AddAllTreePoints(TWaypointList& list, const TKmlTree& tree,
                            const TWaitNotice& waitNotice = {});
