/*
 * Presents a KML document to a view as one tree in which only some rows exist in memory. Stored
 * nodes are owned by their parent's child list; the points of a path and the latitude, longitude
 * and altitude lines under a point are made up on request from the node's item. A ref names any
 * row: node alone for a stored row, point set for a path point, detail set for a coordinate line,
 * and no node for the invisible root. childCount, child, parent and row must agree on one order,
 * stored children first and computed rows after them. refId and refFromId turn a ref into a number
 * and back through the serial given by addNode.
 */
#include "kml/kml_tree.h"

namespace {

// Details run from 0 to 2, so detail + 1 is at most 3 and just fills its two id bits; a fourth
// line would need a wider field.
constexpr int kDetailLines = 3;

// Id layout: serial (30 bits) | point + 1 (32 bits) | detail + 1 (2 bits).
constexpr int kDetailBits = 2;
constexpr int kPointBits = 32;

} // namespace

// Zero for anything but a path with a data set. child() makes a point ref only for a row below
// this count, which is why text() and pointCoord() use DataSet without testing it.
qsizetype PathPointCount(const KmlNode* node) {
    if (!node || !node->item || node->item->Kind != TKind::KndRoutePoints || !node->item->DataSet)
        return 0;
    return node->item->DataSet->Points.size();
}

KmlNode* KmlTree::addNode(KmlNode* parent, QString text, TNodeImage image,
                          std::unique_ptr<TKmlItem> item) {
    auto node = std::make_unique<KmlNode>();
    node->text = std::move(text);
    node->image = image;
    node->item = std::move(item);
    node->m_parent = parent;
    auto& siblings = parent ? parent->m_children : m_top;
    // Taken before the push, so it is the index the node is about to get. It stays right because
    // siblings are only appended.
    node->m_row = int(siblings.size());
    // The table holds plain pointers, which survive growth of the child lists since those move
    // only the owning pointers. Serial is index + 1, leaving 0 for no node.
    m_bySerial.push_back(node.get());
    node->m_serial = quint32(m_bySerial.size());
    siblings.push_back(std::move(node));
    return siblings.back().get();
}

// Serials start at 1 again afterwards, so an id kept from before may name a different node.
void KmlTree::clear() {
    m_top.clear();
    m_bySerial.clear();
}

int KmlTree::storedChildCount(const KmlNode* node) {
    return int(node->m_children.size());
}

int KmlTree::childCount(const KmlNodeRef& ref) const {
    if (!ref.node)
        return int(m_top.size());
    if (ref.detail >= 0)
        return 0;
    if (ref.point >= 0)
        return kDetailLines;
    const KmlNode* n = ref.node;
    int count = storedChildCount(n);
    if (n->item) {
        if (n->item->Kind == TKind::KndPoint)
            count += kDetailLines;
        count += int(PathPointCount(n));
    }
    return count;
}

KmlNodeRef KmlTree::child(const KmlNodeRef& ref, qint64 row) const {
    if (row < 0)
        return {};
    if (!ref.node)
        return row < qint64(m_top.size()) ? KmlNodeRef{m_top[size_t(row)].get()} : KmlNodeRef{};
    if (ref.detail >= 0)
        return {};
    if (ref.point >= 0)
        return row < kDetailLines ? KmlNodeRef{ref.node, ref.point, qint8(row)} : KmlNodeRef{};
    const KmlNode* n = ref.node;
    const qint64 stored = storedChildCount(n);
    if (row < stored)
        return KmlNodeRef{n->m_children[size_t(row)].get()};
    // From here row counts computed rows: with 2 stored children, row 6 of a path is point 4, and
    // row() adds the 2 back.
    row -= stored;
    if (n->item && n->item->Kind == TKind::KndPoint)
        return row < kDetailLines ? KmlNodeRef{n, -1, qint8(row)} : KmlNodeRef{};
    if (row < PathPointCount(n))
        return KmlNodeRef{n, row, -1};
    return {};
}

KmlNodeRef KmlTree::parent(const KmlNodeRef& ref) const {
    if (!ref.node)
        return {};
    // With point at -1 this is the stored point node itself, otherwise the path point.
    if (ref.detail >= 0)
        return KmlNodeRef{ref.node, ref.point, -1};
    if (ref.point >= 0)
        return KmlNodeRef{ref.node};
    return ref.node->m_parent ? KmlNodeRef{ref.node->m_parent} : KmlNodeRef{};
}

qint64 KmlTree::row(const KmlNodeRef& ref) const {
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

QString KmlTree::text(const KmlNodeRef& ref) const {
    if (!ref.node)
        return {};
    if (ref.detail >= 0) {
        // Dropping the detail leaves the owner of the line: a path point, or the node's own
        // coordinate when point is -1.
        const TCoord c = pointCoord(KmlNodeRef{ref.node, ref.point, -1});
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
        // Unnamed points are numbered from 1, so point 0 is passed as 1.
        return name.isEmpty() ? RtePointName(ref.point + 1) : name;
    }
    return ref.node->text;
}

TNodeImage KmlTree::image(const KmlNodeRef& ref) const {
    if (!ref.node)
        return TNodeImage::Document;
    if (ref.detail >= 0)
        return ref.detail == 2 ? TNodeImage::DetailLast : TNodeImage::Detail;
    if (ref.point >= 0)
        return TNodeImage::PathPoint;
    return ref.node->image;
}

bool KmlTree::hasItem(const KmlNodeRef& ref) const {
    if (!ref.node || ref.detail >= 0)
        return false;
    return ref.point >= 0 || ref.node->item != nullptr;
}

TKind KmlTree::kind(const KmlNodeRef& ref) const {
    if (ref.node && ref.detail < 0 && ref.point >= 0)
        return TKind::KndRtePoint;
    if (const TKmlItem* it = storedItem(ref))
        return it->Kind;
    return TKind::KndNotsupported;
}

const TKmlItem* KmlTree::storedItem(const KmlNodeRef& ref) const {
    return ref.isStored() ? ref.node->item.get() : nullptr;
}

TKmlItem KmlTree::item(const KmlNodeRef& ref) const {
    if (const TKmlItem* it = storedItem(ref))
        return *it;
    if (ref.node && ref.detail < 0 && ref.point >= 0)
        return MakeRtePointItem(ref.node->item->DataSet->Points, ref.point);
    return {};
}

TCoord KmlTree::pointCoord(const KmlNodeRef& ref) const {
    if (!ref.node)
        return {};
    if (ref.point >= 0)
        return ref.node->item->DataSet->Points.coord(ref.point);
    if (ref.node->item && IsPointKind(ref.node->item->Kind))
        return ref.node->item->Point;
    return {};
}

qint64 KmlTree::descendantCount(const KmlNodeRef& ref) const {
    if (!ref.node) {
        qint64 total = 0;
        for (const auto& top : m_top)
            total += 1 + descendantCount(KmlNodeRef{top.get()});
        return total;
    }
    if (ref.detail >= 0)
        return 0;
    if (ref.point >= 0)
        return kDetailLines;
    // Iterative walk: documents nest as deep as the parser allows.
    qint64 total = 0;
    // The starting node is not counted, only what lies below it.
    std::vector<const KmlNode*> stack{ref.node};
    while (!stack.empty()) {
        const KmlNode* n = stack.back();
        stack.pop_back();
        if (n->item && n->item->Kind == TKind::KndPoint)
            total += kDetailLines;
        // Each path point is a row with its three lines: 2 points add 8.
        total += qint64(PathPointCount(n)) * (1 + kDetailLines);
        total += qint64(n->m_children.size());
        for (const auto& c : n->m_children)
            stack.push_back(c.get());
    }
    return total;
}

qint64 KmlTree::nodeCount() const {
    return descendantCount(KmlNodeRef{});
}

// Point 4, detail 2 gives low bits (5 << 2) | 3 = 23 under the serial. Adding 1 lets -1 be stored
// as 0; point + 1 must fit 32 bits or it would run into the serial.
quint64 KmlTree::refId(const KmlNodeRef& ref) const {
    if (!ref.node)
        return 0;
    return (quint64(ref.node->m_serial) << (kPointBits + kDetailBits)) |
           (quint64(ref.point + 1) << kDetailBits) | quint64(ref.detail + 1);
}

KmlNodeRef KmlTree::refFromId(quint64 id) const {
    const quint64 serial = id >> (kPointBits + kDetailBits);
    // Serial 0 is the root's id, and a serial past the table names no node; both give the null
    // ref.
    if (serial == 0 || serial > m_bySerial.size())
        return {};
    KmlNodeRef ref;
    ref.node = m_bySerial[size_t(serial - 1)];
    ref.point = qint64((id >> kDetailBits) & ((quint64(1) << kPointBits) - 1)) - 1;
    ref.detail = qint8(int(id & 3) - 1);
    return ref;
}
