#include "waypoints/waypoint_add.h"

#include "waypoints/alarm_radius.h"

#include "waypoints/off_globe_points.h"

#include <QCoreApplication>

#include <array>
#include <utility>
#include <vector>

namespace {

// Each message is one sentence with the node's text in its place, for the window's
// translations (their word order and quotation marks differ).
TMessage folderMessage(const QString& nodeText) {
    return InformationMessage(
        QCoreApplication::translate("Waypoints",
                                    "The folder \"%1\" does not have waypoints, cannot continue.")
            .arg(nodeText));
}

TMessage trackMessage(const QString& nodeText) {
    return InformationMessage(
        QCoreApplication::translate("Waypoints",
                                    "The track \"%1\" does not have waypoints, cannot continue.")
            .arg(nodeText));
}

// The messages of a drop come without a caption.
TMessage droppedMessage(const char* text, const QString& nodeText) {
    return TMessage{
        .text = QCoreApplication::translate("Waypoints", text).arg(nodeText),
        .extra = QCoreApplication::translate("Waypoints", "Please verify and try it again..."),
        .caption = QString()};
}

// Announces a batch to the list's observer and closes it whatever happens inside.
class AppendBatch {
public:
    AppendBatch(TWaypointList& list, qsizetype count, qsizetype row = kAtEnd) : m_list(list) {
        list.beginInsert(row, count);
    }
    ~AppendBatch() { m_list.endAppend(); }
    AppendBatch(const AppendBatch&) = delete;
    AppendBatch& operator=(const AppendBatch&) = delete;

private:
    TWaypointList& m_list;
};

// A path point's name in a buffer of its own (RtePointName without the string).
struct PointName {
    char text[kRtePointNameSize];
    int size = 0;
    void set(quint64 n) { size = WriteRtePointName(text, n); }
    TWptText view() const { return QLatin1StringView(text, size); }
};

// One point item under its unique name, with its type and radius (an alarm point read from a
// route file comes back an alarm point) and, for a point placemark, its mark.
void appendItem(TWaypointList& list, const TKmlItem& item, const QString& fallbackName) {
    const QString& name = item.Name.isEmpty() ? fallbackName : item.Name;
    TWptExtras extras;
    extras.pointType = item.PointType;
    // A radius from another program's file that no watch can read becomes the default.
    const QString radius = item.PointType == 1 ? FileAlarmRadius(item.Radius) : item.Radius;
    extras.radius = radius;
    if (item.Kind == TKind::KndPoint)
        extras.flags = WptFromPlacemark;
    list.appendUniquePoint(item.Point.Lat, item.Point.Lon, name, item.Point.Alt, extras);
}

// Calls run(from, to) for each run of consecutive points that lie on the globe, in order.
template <class Run> void forEachOnGlobeRun(const TPointList& points, Run run) {
    qsizetype from = 0;
    for (const qsizetype off : points.offGlobe()) {
        if (off > from)
            run(from, off);
        from = off + 1;
    }
    if (points.size() > from)
        run(from, points.size());
}

// The points of a path that lie on the globe, named as their items are ("Point N" unless a
// point has a name of its own), straight from the point list: a track of a million points
// makes no item and no string per point. The next name's index entry is fetched while the
// current point is stored.
void appendPathPoints(TWaypointList& list, const TPointList& points) {
    if (points.size() == 0)
        return;
    if (points.hasOwnTexts()) {
        // Some points have names, texts or types of their own: each as its item gives it.
        forEachOnGlobeRun(points, [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i)
                appendItem(list, MakeRtePointItem(points, i), QString());
        });
        return;
    }
    if (list.beginNamedApart()) {
        // "Point 1" ... "Point N" into an empty list: no name can clash.
        PointName name;
        forEachOnGlobeRun(points, [&](qsizetype from, qsizetype to) {
            for (qsizetype i = from; i < to; ++i) {
                name.set(quint64(i) + 1);
                list.appendPointNamedApart(points.lat(i), points.lon(i), name.view(),
                                           points.alt(i));
            }
        });
        return;
    }
    forEachOnGlobeRun(points, [&](qsizetype from, qsizetype to) {
        PointName names[2];
        names[0].set(quint64(from) + 1);
        quint32 hash = FoldedNameHash(names[0].view());
        for (qsizetype i = from; i < to; ++i) {
            const PointName& current = names[(i - from) & 1];
            quint32 nextHash = 0;
            if (i + 1 < to) {
                PointName& next = names[(i + 1 - from) & 1];
                next.set(quint64(i) + 2);
                nextHash = FoldedNameHash(next.view());
                list.prefetchName(nextHash);
            }
            list.appendUniquePoint(points.lat(i), points.lon(i), current.view(), points.alt(i),
                                   hash);
            hash = nextHash;
        }
    });
}

// The points of a path that an add takes.
qsizetype onGlobeCount(const TPointList& points) {
    return points.size() - qsizetype(points.offGlobe().size());
}

// Whether an item's point goes into the list; one that does not is noted in offGlobe.
bool takesItem(const TKmlItem& item, const QString& fallbackName, TOffGlobePoints& offGlobe) {
    if (IsItemOnGlobe(item))
        return true;
    offGlobe.add(item.Name.isEmpty() ? fallbackName : item.Name, item.Point);
    return false;
}

void noteOffGlobe(TAddResult& result, const TOffGlobePoints& offGlobe) {
    result.offGlobe = offGlobe.count();
    result.offGlobeMessage = offGlobe.message();
}

// Where the waypoints of an add at row begin.
qsizetype firstRowOf(const TWaypointList& list, qsizetype row) {
    return row < 0 || row > list.count() ? list.count() : row;
}

void announceWait(TAddResult& result, qint64 count, const TWaitNotice& waitNotice) {
    if (!WaitNoticeNeeded(count))
        return;
    result.waitNotice = true;
    if (waitNotice)
        waitNotice();
}

} // namespace

TAddResult AddPointNode(TWaypointList& list, const TKmlTree& tree, const TKmlNodeRef& node,
                        qsizetype row) {
    TAddResult result;
    result.firstRow = firstRowOf(list, row);
    if (!tree.hasItem(node))
        return result;
    const TKmlItem item = tree.item(node);
    TOffGlobePoints offGlobe;
    if (!takesItem(item, tree.text(node), offGlobe)) {
        noteOffGlobe(result, offGlobe);
        return result;
    }
    {
        AppendBatch batch(list, 1, row);
        appendItem(list, item, tree.text(node));
    }
    result.added = 1;
    return result;
}

TAddResult AddFolderPoints(TWaypointList& list, const TKmlTree& tree, const TKmlNodeRef& folderNode,
                           const TWaitNotice& waitNotice, qsizetype row) {
    TAddResult result;
    result.firstRow = firstRowOf(list, row);
    if (!folderNode.isValid())
        return result;
    // A derived node (a path point or a detail line) has only detail lines below it.
    const TKmlNode* folder = folderNode.isStored() ? folderNode.node : nullptr;
    qint64 count = 0;
    TOffGlobePoints offGlobe;
    std::vector<const TKmlNode*> taken;
    if (folder) {
        for (const auto& child : folder->children()) {
            if (child->item && IsPointKind(child->item->Kind)) {
                ++count;
                if (takesItem(*child->item, child->text, offGlobe))
                    taken.push_back(child.get());
            }
        }
        count += PathPointCount(folder);
        if (PathPointCount(folder) > 0)
            offGlobe.addPathPoints(folder->item->DataSet->Points);
    }
    if (count == 0) {
        result.message = folderMessage(tree.text(folderNode));
        return result;
    }
    noteOffGlobe(result, offGlobe);
    const qint64 adding = count - offGlobe.count();
    if (adding == 0)
        return result;
    announceWait(result, adding, waitNotice);
    {
        AppendBatch batch(list, qsizetype(adding), row);
        for (const TKmlNode* child : taken)
            appendItem(list, *child->item, child->text);
        if (PathPointCount(folder) > 0)
            appendPathPoints(list, folder->item->DataSet->Points);
    }
    result.added = qsizetype(adding);
    return result;
}

TAddResult AddTrackPoints(TWaypointList& list, const TKmlTree& tree,
                          const TKmlNodeRef& nodeSelected, const TWaitNotice& waitNotice,
                          qsizetype row) {
    TAddResult result;
    result.firstRow = firstRowOf(list, row);
    const TKmlItem* item = tree.storedItem(nodeSelected);
    if (!item || !item->DataSet)
        return result;
    qint64 count = 0;
    qint64 toAdd = 0;
    TOffGlobePoints offGlobe;
    for (const TKmlItem* member : item->DataSet->Members) {
        if (!member || !member->DataSet)
            continue;
        for (const TKmlItem* entry : member->DataSet->Members) {
            if (entry && IsPointKind(entry->Kind))
                ++count;
        }
        count += member->DataSet->Points.size();
        if (member->Kind == TKind::KndRoutePoints) {
            toAdd += onGlobeCount(member->DataSet->Points);
            offGlobe.addPathPoints(member->DataSet->Points);
        }
    }
    if (count == 0) {
        result.message = trackMessage(tree.text(nodeSelected));
        return result;
    }
    noteOffGlobe(result, offGlobe);
    announceWait(result, count, waitNotice);
    {
        AppendBatch batch(list, qsizetype(toAdd), row);
        for (const TKmlItem* member : item->DataSet->Members) {
            if (member && member->Kind == TKind::KndRoutePoints && member->DataSet)
                appendPathPoints(list, member->DataSet->Points);
        }
    }
    result.added = qsizetype(toAdd);
    return result;
}

bool CanDropKmlItem(const TKmlTree& tree, const TKmlNodeRef& node) {
    if (!tree.hasItem(node))
        return false;
    switch (tree.kind(node)) {
    case TKind::KndFolder:
    case TKind::KndPoint:
    case TKind::KndRouteSegments:
    case TKind::KndRoutePoints:
    case TKind::KndRtePoint:
        return true;
    case TKind::KndDocument:
    case TKind::KndNotsupported:
        break;
    }
    return false;
}

TAddResult AddDroppedItem(TWaypointList& list, const TKmlTree& tree, const TKmlNodeRef& node,
                          const TWaitNotice& waitNotice, qsizetype row) {
    TAddResult result;
    result.firstRow = firstRowOf(list, row);
    if (!tree.hasItem(node))
        return result;
    switch (tree.kind(node)) {
    case TKind::KndFolder:
        if (tree.hasChildren(node))
            return AddFolderPoints(list, tree, node, waitNotice, row);
        result.message =
            droppedMessage(QT_TRANSLATE_NOOP("Waypoints", "Folder \"%1\" does not have waypoints."),
                           tree.text(node));
        break;
    case TKind::KndPoint:
    case TKind::KndRtePoint:
        return AddPointNode(list, tree, node, row);
    case TKind::KndRouteSegments:
        if (tree.hasChildren(node))
            return AddTrackPoints(list, tree, node, waitNotice, row);
        result.message =
            droppedMessage(QT_TRANSLATE_NOOP("Waypoints", "Track \"%1\" does not have waypoints."),
                           tree.text(node));
        break;
    case TKind::KndRoutePoints:
        if (tree.hasChildren(node))
            return AddFolderPoints(list, tree, node, waitNotice, row);
        result.message =
            droppedMessage(QT_TRANSLATE_NOOP("Waypoints", "Track \"%1\" does not have waypoints."),
                           tree.text(node));
        break;
    case TKind::KndDocument:
    case TKind::KndNotsupported:
        break;
    }
    return result;
}

namespace {

// Every point node below roots, each root included, in pre-order, each added as AddPointNode
// adds it (a path's points as AddFolderPoints adds them), in one batch before the waypoint at
// row (kAtEnd: at the end). A node's stored children come before its derived ones (detail
// lines, which carry no item, and path points), as the tree orders them. One walk counts, one
// adds: linear in the nodes below the roots.
TAddResult addPointsInPreOrder(TWaypointList& list, const std::vector<const TKmlNode*>& roots,
                               const TWaitNotice& waitNotice, qsizetype row) {
    TAddResult result;
    result.firstRow = firstRowOf(list, row);
    std::vector<const TKmlNode*> stack;
    const auto walk = [&](const auto& visit) {
        stack.assign(roots.rbegin(), roots.rend());
        while (!stack.empty()) {
            const TKmlNode* node = stack.back();
            stack.pop_back();
            visit(node);
            for (auto it = node->children().rbegin(); it != node->children().rend(); ++it)
                stack.push_back(it->get());
        }
    };
    // The path points follow all stored descendants of their path, so they are added when
    // the walk leaves the path's subtree; a path with stored children is unheard of, but
    // the order stays true with them.
    qint64 count = 0;
    TOffGlobePoints offGlobe;
    walk([&](const TKmlNode* node) {
        if (node->item && IsPointKind(node->item->Kind) &&
            takesItem(*node->item, node->text, offGlobe))
            ++count;
        if (PathPointCount(node) > 0) {
            const TPointList& points = node->item->DataSet->Points;
            count += onGlobeCount(points);
            offGlobe.addPathPoints(points);
        }
    });
    noteOffGlobe(result, offGlobe);
    if (count == 0)
        return result;
    announceWait(result, count, waitNotice);
    AppendBatch batch(list, qsizetype(count), row);
    std::vector<std::pair<const TKmlNode*, const TKmlNode*>> pendingPaths; // path, last descendant
    const auto lastDescendant = [](const TKmlNode* node) {
        while (!node->children().empty())
            node = node->children().back().get();
        return node;
    };
    const auto flushPaths = [&](const TKmlNode* justVisited) {
        while (!pendingPaths.empty() && pendingPaths.back().second == justVisited) {
            appendPathPoints(list, pendingPaths.back().first->item->DataSet->Points);
            pendingPaths.pop_back();
        }
    };
    walk([&](const TKmlNode* node) {
        if (node->item && IsPointKind(node->item->Kind) && IsItemOnGlobe(*node->item))
            appendItem(list, *node->item, node->text);
        if (PathPointCount(node) > 0)
            pendingPaths.emplace_back(node, lastDescendant(node));
        flushPaths(node);
    });
    result.added = qsizetype(count);
    return result;
}

} // namespace

TAddResult AddPointsBelow(TWaypointList& list, const TKmlTree& tree, const TKmlNodeRef& node,
                          const TWaitNotice& waitNotice, qsizetype row) {
    if (!tree.hasItem(node)) {
        TAddResult none;
        none.firstRow = firstRowOf(list, row);
        return none;
    }
    if (!node.isStored())
        return AddPointNode(list, tree, node, row); // a path point: its own subtree is itself
    TAddResult result = addPointsInPreOrder(list, {node.node}, waitNotice, row);
    const QString text = tree.text(node);
    if (result.added == 0) {
        switch (tree.kind(node)) {
        case TKind::KndDocument:
            result.message = InformationMessage(
                QCoreApplication::translate(
                    "Waypoints", "The document \"%1\" does not have waypoints, cannot continue.")
                    .arg(text));
            break;
        case TKind::KndRouteSegments:
        case TKind::KndRoutePoints:
            result.message = trackMessage(text);
            break;
        default:
            result.message = folderMessage(text);
            break;
        }
    } else {
        result.message = InformationMessage(AddedBelowText(result.added, text));
    }
    return result;
}

QString AddedBelowText(qsizetype added, const QString& nodeText) {
    // English has a text of its own for one; the count's text takes the plural forms of the
    // other languages (%Ln: in the locale's digit grouping). Qt's plural forms count in int:
    // far more points than memory could hold.
    if (added == 1)
        return QCoreApplication::translate("Waypoints", "1 waypoint added from \"%1\".")
            .arg(nodeText);
    return QCoreApplication::translate("Waypoints", "%Ln waypoints added from \"%1\".", nullptr,
                                       int(added))
        .arg(nodeText);
}

TAddResult AddAllTreePoints(TWaypointList& list, const TKmlTree& tree,
                            const TWaitNotice& waitNotice) {
    std::vector<const TKmlNode*> roots;
    roots.reserve(tree.topLevel().size());
    for (const auto& top : tree.topLevel())
        roots.push_back(top.get());
    return addPointsInPreOrder(list, roots, waitNotice, kAtEnd);
}
