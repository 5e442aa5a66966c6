// Small KML trees built in code, as ParseKml would build them.
#pragma once

#include "doc/kml_tree.h"

#include <memory>

namespace fixture {

// Each builder makes an item, fills in what its kind needs and moves it into addNode, so the
// caller keeps only a plain node pointer, valid as long as the node is.
inline std::unique_ptr<TKmlItem> item(TKind kind, const QString& name) {
    auto it = std::make_unique<TKmlItem>();
    it->Kind = kind;
    it->Name = name;
    return it;
}

inline TKmlNode* folder(TKmlTree& tree, TKmlNode* parent, const QString& name) {
    return tree.addNode(parent, name, TNodeImage::Folder, item(TKind::KndFolder, name));
}

// The coordinates are stored as the text given, unchecked; the node shows the name unless another
// text is passed.
inline TKmlNode* point(TKmlTree& tree, TKmlNode* parent, const QString& name, const QString& lat,
                       const QString& lon, const QString& alt, const QString& text = {}) {
    auto it = item(TKind::KndPoint, name);
    it->Point = TCoord{lat, lon, alt};
    return tree.addNode(parent, text.isEmpty() ? name : text, TNodeImage::Point, std::move(it));
}

// A path of n points at lat 46.<i>, lon 7.<i>, alt <i>.
inline TKmlNode* path(TKmlTree& tree, TKmlNode* parent, int n) {
    auto it = item(TKind::KndRoutePoints, QStringLiteral("Path (%1 points)").arg(n));
    it->DataSet = std::make_shared<TDataSet>();
    for (int i = 0; i < n; ++i) {
        // The index is appended as digits: point 10 gets "46.10", equal in value to point 1's
        // "46.1" but different as text.
        const QByteArray lat = "46." + QByteArray::number(i + 1);
        const QByteArray lon = "7." + QByteArray::number(i + 1);
        const QByteArray alt = QByteArray::number(i + 1);
        it->DataSet->Points.append(QLatin1StringView(lat), QLatin1StringView(lon),
                                   QLatin1StringView(alt));
    }
    // Copied first, since the item is moved away in the call below.
    const QString text = it->Name;
    return tree.addNode(parent, text, TNodeImage::Path, std::move(it));
}

// A multi-geometry placemark; members are added with member().
inline TKmlNode* track(TKmlTree& tree, TKmlNode* parent, const QString& name) {
    auto it = item(TKind::KndRouteSegments, name);
    it->DataSet = std::make_shared<TDataSet>();
    return tree.addNode(parent, name, TNodeImage::Segments, std::move(it));
}

// The track must already have a DataSet, as track() gives it. It stores a bare pointer, so the
// member's node must outlive its use.
inline void member(TKmlNode* track, TKmlNode* memberNode) {
    track->item->DataSet->Members.push_back(memberNode->item.get());
}

} // namespace fixture
