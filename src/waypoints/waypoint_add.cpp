#include "waypoint_add.h"

#include <array>

namespace {

bool isPointKind(TKind k) {
    return k == TKind::KndPoint || k == TKind::KndRtePoint;
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

TListMessage folderMessage(const QString& nodeText) {
    return TListMessage{MessageCaption(),
                        QStringLiteral("The folder ") + quoted(nodeText) +
                            QStringLiteral(" does not have waypoints, cannot continue."),
                        {}};
}

TListMessage trackMessage(const QString& nodeText) {
    return TListMessage{MessageCaption(),
                        QStringLiteral("The track ") + quoted(nodeText) +
                            QStringLiteral(" does not have waypoints, cannot continue."),
                        {}};
}

TListMessage droppedMessage(const char* what, const QString& nodeText) {
    return TListMessage{{},
                        QLatin1String(what) + QLatin1Char(' ') + quoted(nodeText) +
                            QStringLiteral(" does not have waypoints."),
                        QStringLiteral("Please verify and try it again...")};
}

// Announces a batch to the list's observer and closes it whatever happens inside.
class AppendBatch {
public:
    AppendBatch(TWaypointList& list, qsizetype count) : m_list(list) { list.beginAppend(count); }
    ~AppendBatch() { m_list.endAppend(); }
    AppendBatch(const AppendBatch&) = delete;
    AppendBatch& operator=(const AppendBatch&) = delete;

private:
    TWaypointList& m_list;
};

void appendUnique(TWaypointList& list, TWptText lat, TWptText lon, TWptText name, TWptText ele) {
    if (!list.containsName(name)) {
        list.appendPoint(lat, lon, name, ele);
        return;
    }
    const QString text = name.toString();
    list.appendPoint(lat, lon, list.MakeUniqueName(text), ele);
}

// The points of a path, named "Point N" as their items are, straight from the point list:
// a track of a million points makes no item and no string per point.
void appendPathPoints(TWaypointList& list, const TPointList& points) {
    std::array<char, 32> name{'P', 'o', 'i', 'n', 't', ' '};
    constexpr int prefix = 6;
    for (qsizetype i = 0; i < points.size(); ++i) {
        std::array<char, 24> digits;
        int n = 0;
        for (quint64 v = quint64(i) + 1; v; v /= 10)
            digits[size_t(n++)] = char('0' + v % 10);
        for (int d = 0; d < n; ++d)
            name[size_t(prefix + d)] = digits[size_t(n - 1 - d)];
        appendUnique(list, points.lat(i), points.lon(i), QLatin1StringView(name.data(), prefix + n),
                     points.alt(i));
    }
}

void appendItem(TWaypointList& list, const TKmlItem& item, const QString& fallbackName) {
    const QString& name = item.Name.isEmpty() ? fallbackName : item.Name;
    appendUnique(list, item.Point.Lat, item.Point.Lon, name, item.Point.Alt);
}

void announceWait(TAddResult& result, qint64 count, const TWaitNotice& waitNotice) {
    if (!WaitNoticeNeeded(count))
        return;
    result.waitNotice = true;
    if (waitNotice)
        waitNotice();
}

} // namespace

TAddResult AddWaypoint(TWaypointList& list, const KmlTree& tree, const KmlNodeRef& node) {
    TAddResult result;
    if (!tree.hasItem(node))
        return result;
    const TKmlItem item = tree.item(node);
    appendItem(list, item, tree.text(node));
    result.added = 1;
    return result;
}

TAddResult AddFolderWaypoints(TWaypointList& list, const KmlTree& tree,
                              const KmlNodeRef& folderNode, const TWaitNotice& waitNotice) {
    TAddResult result;
    if (!folderNode.isValid())
        return result;
    // A derived node (a path point or a detail line) has only detail lines below it.
    const KmlNode* folder = folderNode.isStored() ? folderNode.node : nullptr;
    qint64 count = 0;
    if (folder) {
        for (const auto& child : folder->children()) {
            if (child->item && isPointKind(child->item->Kind))
                ++count;
        }
        count += PathPointCount(folder);
    }
    if (count == 0) {
        result.message = folderMessage(tree.text(folderNode));
        return result;
    }
    announceWait(result, count, waitNotice);
    {
        AppendBatch batch(list, qsizetype(count));
        for (const auto& child : folder->children()) {
            if (child->item && isPointKind(child->item->Kind))
                appendItem(list, *child->item, child->text);
        }
        if (PathPointCount(folder) > 0)
            appendPathPoints(list, folder->item->DataSet->Points);
    }
    result.added = qsizetype(count);
    return result;
}

TAddResult AddTrkSegAllWays(TWaypointList& list, const KmlTree& tree,
                            const KmlNodeRef& nodeSelected, const TWaitNotice& waitNotice) {
    TAddResult result;
    const TKmlItem* item = tree.storedItem(nodeSelected);
    if (!item || !item->DataSet)
        return result;
    qint64 count = 0;
    qint64 toAdd = 0;
    for (const TKmlItem* member : item->DataSet->Members) {
        if (!member || !member->DataSet)
            continue;
        for (const TKmlItem* entry : member->DataSet->Members) {
            if (entry && isPointKind(entry->Kind))
                ++count;
        }
        count += member->DataSet->Points.size();
        if (member->Kind == TKind::KndRoutePoints)
            toAdd += member->DataSet->Points.size();
    }
    if (count == 0) {
        result.message = trackMessage(tree.text(nodeSelected));
        return result;
    }
    announceWait(result, count, waitNotice);
    {
        AppendBatch batch(list, qsizetype(toAdd));
        for (const TKmlItem* member : item->DataSet->Members) {
            if (member && member->Kind == TKind::KndRoutePoints && member->DataSet)
                appendPathPoints(list, member->DataSet->Points);
        }
    }
    result.added = qsizetype(toAdd);
    return result;
}

bool CanDropKmlItem(const KmlTree& tree, const KmlNodeRef& node) {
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

TAddResult AddDroppedItem(TWaypointList& list, const KmlTree& tree, const KmlNodeRef& node,
                          const TWaitNotice& waitNotice) {
    TAddResult result;
    if (!tree.hasItem(node))
        return result;
    switch (tree.kind(node)) {
    case TKind::KndFolder:
        if (tree.hasChildren(node))
            return AddFolderWaypoints(list, tree, node, waitNotice);
        result.message = droppedMessage("Folder", tree.text(node));
        break;
    case TKind::KndPoint:
    case TKind::KndRtePoint:
        return AddWaypoint(list, tree, node);
    case TKind::KndRouteSegments:
        if (tree.hasChildren(node))
            return AddTrkSegAllWays(list, tree, node, waitNotice);
        result.message = droppedMessage("Track", tree.text(node));
        break;
    case TKind::KndRoutePoints:
        if (tree.hasChildren(node))
            return AddFolderWaypoints(list, tree, node, waitNotice);
        result.message = droppedMessage("Track", tree.text(node));
        break;
    case TKind::KndDocument:
    case TKind::KndNotsupported:
        break;
    }
    return result;
}

qint64 CountSiblings(const KmlTree& tree, const KmlNodeRef& node) {
    return tree.childCount(node.isValid() ? tree.parent(node) : KmlNodeRef{});
}

qint64 CountSiblings(const TWaypointList& list) {
    return list.count();
}
