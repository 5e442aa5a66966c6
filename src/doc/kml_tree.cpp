/*
 * Keeps a tree in which some nodes are stored and the rest are computed on request from a stored
 * node's item. A reference of node, point and detail numbers names either sort. childCount, child
 * and row all assume one order of children, stored ones first, then detail lines or path points,
 * so a change of order has to reach all three. Ids pack the same three numbers and lead back
 * through the list of nodes by serial.
 */
#include "doc/kml_tree.h"

namespace {

// detail + 1 runs from 0 to 3 and just fills the two detail bits of an id; a fourth line would
// spill into the point bits.
constexpr int kDetailLines = 3;

// Id layout: serial (30 bits) | point + 1 (32 bits) | detail + 1 (2 bits).
constexpr int kDetailBits = 2;
constexpr int kPointBits = 32;

} // namespace

// A path item without a DataSet counts as having no points, so a positive result also proves that
// item and DataSet are there to read.
qsizetype PathPointCount(const TKmlNode* node) {
    if (!node || !node->item || node->item->Kind != TKind::KndRoutePoints || !node->item->DataSet)
        return 0;
    return node->item->DataSet->Points.size();
}

// The vectors move only the owning pointers when they grow, so the node's address, kept in
// m_parent and m_bySerial and returned here, stays good until clear().
TKmlNode* TKmlTree::addNode(TKmlNode* parent, QString text, TNodeImage image,
                            std::unique_ptr<TKmlItem> item) {
    auto node = std::make_unique<TKmlNode>();
    node->text = std::move(text);
    node->image = image;
    node->item = std::move(item);
    node->m_parent = parent;
    auto& siblings = parent ? parent->m_children : m_top;
    // Read before the push, so the first sibling gets row 0. Nodes are only appended, so rows need
    // no renumbering.
    node->m_row = int(siblings.size());
    m_bySerial.push_back(node.get());
    // Taken after the push, so serials start at 1 and id 0 stays free for no node.
    node->m_serial = quint32(m_bySerial.size());
    siblings.push_back(std::move(node));
    return siblings.back().get();
}

void TKmlTree::clear() {
    // Each node's children are taken from it before it goes, so no destructor recurses.
    std::vector<std::unique_ptr<TKmlNode>> pending = std::move(m_top);
    m_top.clear();
    while (!pending.empty()) {
        std::unique_ptr<TKmlNode> node = std::move(pending.back());
        pending.pop_back();
        for (std::unique_ptr<TKmlNode>& child : node->m_children)
            pending.push_back(std::move(child));
        node->m_children.clear();
    }
    // These pointers own nothing and their nodes are gone. Serials restart at 1, so an id from
    // before can name a different node later.
    m_bySerial.clear();
}

int TKmlTree::storedChildCount(const TKmlNode* node) {
    return int(node->m_children.size());
}

int TKmlTree::childCount(const TKmlNodeRef& ref) const {
    if (!ref.node)
        return int(m_top.size());
    if (ref.detail >= 0)
        return 0;
    if (ref.point >= 0)
        return kDetailLines;
    const TKmlNode* n = ref.node;
    int count = storedChildCount(n);
    if (n->item) {
        if (n->item->Kind == TKind::KndPoint)
            count += kDetailLines;
        count += int(PathPointCount(n));
    }
    return count;
}

TKmlNodeRef TKmlTree::child(const TKmlNodeRef& ref, qint64 row) const {
    if (row < 0)
        return {};
    if (!ref.node)
        return row < qint64(m_top.size()) ? TKmlNodeRef{m_top[size_t(row)].get()} : TKmlNodeRef{};
    if (ref.detail >= 0)
        return {};
    if (ref.point >= 0)
        return row < kDetailLines ? TKmlNodeRef{ref.node, ref.point, qint8(row)} : TKmlNodeRef{};
    const TKmlNode* n = ref.node;
    const qint64 stored = storedChildCount(n);
    if (row < stored)
        return TKmlNodeRef{n->m_children[size_t(row)].get()};
    // From here row counts derived children: with 2 stored children and 5 points, row 3 becomes 1
    // and gives point 1, for which row() returns 2 + 1 = 3.
    row -= stored;
    if (n->item && n->item->Kind == TKind::KndPoint)
        return row < kDetailLines ? TKmlNodeRef{n, -1, qint8(row)} : TKmlNodeRef{};
    if (row < PathPointCount(n))
        return TKmlNodeRef{n, row, -1};
    return {};
}

TKmlNodeRef TKmlTree::parent(const TKmlNodeRef& ref) const {
    if (!ref.node)
        return {};
    // Under a stored point ref.point is -1, so this yields the stored node itself; otherwise it
    // yields the path point.
    if (ref.detail >= 0)
        return TKmlNodeRef{ref.node, ref.point, -1};
    if (ref.point >= 0)
        return TKmlNodeRef{ref.node};
    return ref.node->m_parent ? TKmlNodeRef{ref.node->m_parent} : TKmlNodeRef{};
}

qint64 TKmlTree::row(const TKmlNodeRef& ref) const {
    if (!ref.node)
        return -1;
    if (ref.detail >= 0) {
        if (ref.point >= 0)
            return ref.detail;
        return storedChildCount(ref.node) + ref.detail;
    }
    if (ref.point >= 0)
        return storedChildCount(ref.node) + ref.point;
    return ref.node->m_row;
}

QString TKmlTree::text(const TKmlNodeRef& ref) const {
    if (!ref.node)
        return {};
    if (ref.detail >= 0) {
        const TCoord c = pointCoord(TKmlNodeRef{ref.node, ref.point, -1});
        switch (ref.detail) {
        case 0:
            return QStringLiteral("Lat: ") + c.Lat;
        case 1:
            return QStringLiteral("Lon: ") + c.Lon;
        default:
            return QStringLiteral("Alt: ") + c.Alt;
        }
    }
    if (ref.point >= 0) {
        QString name = ref.node->item->DataSet->Points.name(ref.point);
        return name.isEmpty() ? RtePointName(ref.point + 1) : name;
    }
    return ref.node->text;
}

// The string views in out own nothing, so use them before the points change. Detail lines of a
// stored point have ref.point -1 and are left to text().
bool TKmlTree::derivedText(const TKmlNodeRef& ref, TDerivedText& out) const {
    if (!ref.node || ref.point < 0)
        return false;
    const TPointList& points = ref.node->item->DataSet->Points;
    if (ref.detail >= 0) {
        if (points.isWide(ref.point))
            return false;
        switch (ref.detail) {
        case 0:
            out = {QLatin1StringView("Lat: "), points.lat(ref.point), 0};
            break;
        case 1:
            out = {QLatin1StringView("Lon: "), points.lon(ref.point), 0};
            break;
        default:
            out = {QLatin1StringView("Alt: "), points.alt(ref.point), 0};
        }
        return true;
    }
    if (points.hasName(ref.point))
        return false;
    out = {{}, {}, ref.point + 1};
    return true;
}

TNodeImage TKmlTree::image(const TKmlNodeRef& ref) const {
    if (!ref.node)
        return TNodeImage::Document;
    if (ref.detail >= 0)
        return ref.detail == 2 ? TNodeImage::DetailLast : TNodeImage::Detail;
    if (ref.point >= 0)
        return TNodeImage::PathPoint;
    return ref.node->image;
}

bool TKmlTree::hasItem(const TKmlNodeRef& ref) const {
    if (!ref.node || ref.detail >= 0)
        return false;
    return ref.point >= 0 || ref.node->item != nullptr;
}

TKind TKmlTree::kind(const TKmlNodeRef& ref) const {
    if (ref.node && ref.detail < 0 && ref.point >= 0)
        return TKind::KndRtePoint;
    if (const TKmlItem* it = storedItem(ref))
        return it->Kind;
    return TKind::KndNotsupported;
}

const TKmlItem* TKmlTree::storedItem(const TKmlNodeRef& ref) const {
    return ref.isStored() ? ref.node->item.get() : nullptr;
}

TKmlItem TKmlTree::item(const TKmlNodeRef& ref) const {
    if (const TKmlItem* it = storedItem(ref))
        return *it;
    if (ref.node && ref.detail < 0 && ref.point >= 0)
        return MakeRtePointItem(ref.node->item->DataSet->Points, ref.point);
    return {};
}

TCoord TKmlTree::pointCoord(const TKmlNodeRef& ref) const {
    if (!ref.node)
        return {};
    if (ref.point >= 0)
        return ref.node->item->DataSet->Points.coord(ref.point);
    if (ref.node->item && IsPointKind(ref.node->item->Kind))
        return ref.node->item->Point;
    return {};
}

qint64 TKmlTree::descendantCount(const TKmlNodeRef& ref) const {
    if (!ref.node) {
        qint64 total = 0;
        // The recursion is one level deep, since each of these calls has a node and walks with the
        // stack below.
        for (const auto& top : m_top)
            total += 1 + descendantCount(TKmlNodeRef{top.get()});
        return total;
    }
    if (ref.detail >= 0)
        return 0;
    if (ref.point >= 0)
        return kDetailLines;
    // Iterative walk: documents nest as deep as the parser allows.
    qint64 total = 0;
    std::vector<const TKmlNode*> stack{ref.node};
    while (!stack.empty()) {
        const TKmlNode* n = stack.back();
        stack.pop_back();
        if (n->item && n->item->Kind == TKind::KndPoint)
            total += kDetailLines;
        // Each path point brings itself and its three lines: 10 points add 10 * 4 = 40. Widening
        // comes before the product, which could overflow a 32-bit qsizetype.
        total += qint64(PathPointCount(n)) * (1 + kDetailLines);
        total += qint64(n->m_children.size());
        for (const auto& c : n->m_children)
            stack.push_back(c.get());
    }
    return total;
}

qint64 TKmlTree::nodeCount() const {
    return descendantCount(TKmlNodeRef{});
}

// Serial 5, point 2, detail 1 gives 5 << 34 | 3 << 2 | 2 = 85899345934. Adding 1 turns the -1 of
// an absent part into 0, so no field is negative when shifted.
quint64 TKmlTree::refId(const TKmlNodeRef& ref) const {
    if (!ref.node)
        return 0;
    return (quint64(ref.node->m_serial) << (kPointBits + kDetailBits)) |
           (quint64(ref.point + 1) << kDetailBits) | quint64(ref.detail + 1);
}

// Undoes refId: 85899345934 gives serial 5, point 3 - 1 = 2 and detail 2 - 1 = 1. Only the serial
// is checked against the tree, so the id has to come from refId on the same, unchanged tree.
TKmlNodeRef TKmlTree::refFromId(quint64 id) const {
    const quint64 serial = id >> (kPointBits + kDetailBits);
    if (serial == 0 || serial > m_bySerial.size())
        return {};
    TKmlNodeRef ref;
    ref.node = m_bySerial[size_t(serial - 1)];
    ref.point = qint64((id >> kDetailBits) & ((quint64(1) << kPointBits) - 1)) - 1;
    ref.detail = qint8(int(id & 3) - 1);
    return ref;
}

// Works in two passes: the items go while all nodes still stand, then clear() removes the nodes.
// The explicit stack keeps deep nesting off the call stack.
void FreeKmlItems(TKmlTree& tree) {
    std::vector<TKmlNode*> stack;
    for (const auto& top : tree.topLevel())
        stack.push_back(top.get());
    while (!stack.empty()) {
        TKmlNode* node = stack.back();
        stack.pop_back();
        if (node->item) {
            // DataSet lists refer to items of other nodes; only the list goes here.
            node->item->DataSet.reset();
            node->item.reset();
        }
        for (const auto& child : node->children())
            stack.push_back(child.get());
    }
    tree.clear();
}
