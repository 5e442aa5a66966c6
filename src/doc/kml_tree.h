// The KML tree: what the KML tree view shows, as plain data. Every reader (KML, GPX) builds
// this one tree, so the add operations, the views and the writers never ask where a node came
// from.
//
// Stored nodes stand for documents, folders, placemark geometries, multi-geometry
// placemarks, overlays, models and followed links (folders of their own picture), and own
// their TKmlItem. Two kinds of nodes are not
// stored but derived, because a track of a million points would otherwise cost a node
// object and an item per point and per detail line:
//   - the points of a path or polygon (a KndRoutePoints node): one per entry of the
//     item's DataSet->Points, text "Point N", picture PathPoint, kind KndRtePoint;
//   - the detail lines "Lat: ", "Lon: " (picture Detail) and "Alt: " (DetailLast) under
//     every point.
// Both count as nodes wherever nodes are counted, and TKmlNodeRef addresses every node alike.
#pragma once

#include "core/records.h"

#include <QString>

#include <memory>
#include <vector>

class TKmlTree;

// The node pictures, indexes into the picture list that the KML tree and the waypoint list
// share. The numbers are part of trailbeam-convert's --tree and --json output.
enum class TNodeImage : quint8 {
    Document = 0,
    Folder = 1,
    Point = 2,
    JoinedDots = 3, // drawn, but no node shows it
    Segments = 4,   // a placemark with a multi-geometry; a waypoint's track
    PathPoint = 5,  // a path's point; a waypoint
    Path = 6,
    NoPoints = 7,   // a geometry that gave no point
    Detail = 8,     // "Lat: ", "Lon: " (and the waypoint's "Ele: ")
    DetailLast = 9, // "Alt: " (and the waypoint's "Type: ")
    Polygon = 10,
    Overlay = 11,
    Model = 12,
    Link = 13, // a NetworkLink followed to another document of the archive
};
constexpr int NodeImageCount = 14;

class TKmlNode {
public:
    QString text;
    TNodeImage image = TNodeImage::Document;
    std::unique_ptr<TKmlItem> item;

    TKmlNode* parent() const { return m_parent; }
    int row() const { return m_row; }
    const std::vector<std::unique_ptr<TKmlNode>>& children() const { return m_children; }
    quint32 serial() const { return m_serial; }

private:
    friend class TKmlTree;
    TKmlNode* m_parent = nullptr;
    int m_row = 0;
    quint32 m_serial = 0;
    std::vector<std::unique_ptr<TKmlNode>> m_children;
};

// Any node of the tree, stored or derived. The default value is "no node".
struct TKmlNodeRef {
    const TKmlNode* node = nullptr; // the stored node, or the one the derived node hangs under
    qint64 point = -1;              // >= 0: the point-th point of node (a path node)
    qint8 detail = -1;              // >= 0: detail line 0 Lat, 1 Lon, 2 Alt of the point

    bool isValid() const { return node != nullptr; }
    bool isStored() const { return node && point < 0 && detail < 0; }
    bool operator==(const TKmlNodeRef&) const = default;
};

class TKmlTree {
public:
    TKmlTree() = default;
    ~TKmlTree() { clear(); }
    TKmlTree(const TKmlTree&) = delete;
    TKmlTree& operator=(const TKmlTree&) = delete;

    // Building. The new node goes after parent's existing children (top level when parent
    // is null). Its derived children follow from its item (points, detail lines).
    TKmlNode* addNode(TKmlNode* parent, QString text, TNodeImage image,
                      std::unique_ptr<TKmlItem> item);

    // Removes every node, without recursion: documents nest as deep as the parser allows,
    // and an archive's links put documents inside documents.
    void clear();
    bool isEmpty() const { return m_top.empty(); }

    const std::vector<std::unique_ptr<TKmlNode>>& topLevel() const { return m_top; }

    // Navigation over all nodes; child(TKmlNodeRef(), row) is a top-level node.
    int childCount(const TKmlNodeRef& ref) const;
    TKmlNodeRef child(const TKmlNodeRef& ref, qint64 row) const;
    TKmlNodeRef parent(const TKmlNodeRef& ref) const;
    qint64 row(const TKmlNodeRef& ref) const;
    bool hasChildren(const TKmlNodeRef& ref) const { return childCount(ref) > 0; }

    QString text(const TKmlNodeRef& ref) const;
    // The text of a derived node without building it: a detail line of a point whose texts
    // are Latin-1 is prefix ("Lat: " ...) and text; a path point without a name of its own
    // is "Point " and pointNumber. False for every other node (use text).
    struct TDerivedText {
        QLatin1StringView prefix;
        QLatin1StringView text;
        qint64 pointNumber = 0;
    };
    bool derivedText(const TKmlNodeRef& ref, TDerivedText& out) const;
    TNodeImage image(const TKmlNodeRef& ref) const; // Document for no node

    // Detail lines carry no item; every other node does.
    bool hasItem(const TKmlNodeRef& ref) const;
    TKind kind(const TKmlNodeRef& ref) const; // meaningful only when hasItem
    // The stored item, or null for a derived node.
    const TKmlItem* storedItem(const TKmlNodeRef& ref) const;
    // The node's item as a value (a derived path point's is made here); an empty item when
    // the node has none.
    TKmlItem item(const TKmlNodeRef& ref) const;
    // The coordinate of a point node (stored KndPoint or derived KndRtePoint).
    TCoord pointCoord(const TKmlNodeRef& ref) const;

    // All nodes of all levels, detail lines included. Linear in the stored nodes.
    qint64 nodeCount() const;
    // Nodes in the subtree below ref (not counting ref itself).
    qint64 descendantCount(const TKmlNodeRef& ref) const;

    // A number that names a node for as long as the tree is unchanged (item-model ids).
    quint64 refId(const TKmlNodeRef& ref) const;
    TKmlNodeRef refFromId(quint64 id) const;

private:
    static int storedChildCount(const TKmlNode* node);
    std::vector<std::unique_ptr<TKmlNode>> m_top;
    std::vector<TKmlNode*> m_bySerial; // serial - 1 -> node
};

// Count of points of a path node's item (0 for other nodes).
qsizetype PathPointCount(const TKmlNode* node);

// Releases every item and DataSet list of the tree and removes its nodes.
void FreeKmlItems(TKmlTree& tree);
