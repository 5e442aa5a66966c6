#include "kml/kml_parser.h"

#include "core/convert_error.h"
#include "core/html_convert.h"
#include "kml/kml_readers.h"
#include "kml/track_reader.h"

#include <QCoreApplication>

#include <new>

namespace {

// The texts and times every item takes from its element (a geometry's from its placemark or
// multi-geometry), in this order: name, times, description, snippet, open, visibility.
void readTexts(const TXmlNode& element, TKmlItem& item) {
    item.Name = ChildText("name", element);
    item.Time = ReadTimes(element);
    item.Description = HtmlToText(ChildText("description", element), TBadCharRef::Keep);
    item.Snippet = ChildText("Snippet", element);
    item.Open = ChildText("open", element);
    item.Visibility = ChildText("visibility", element);
}

// The item of a document, folder, overlay or model.
std::unique_ptr<TKmlItem> readItem(const TXmlNode& element, TKind kind, const char* defaultName) {
    auto item = std::make_unique<TKmlItem>();
    item->Kind = kind;
    readTexts(element, *item);
    if (item->Name.isEmpty())
        item->Name = QString::fromLatin1(defaultName);
    return item;
}

TKmlNode* addItemNode(TKmlTree& tree, TKmlNode* parent, TNodeImage image,
                      std::unique_ptr<TKmlItem> item) {
    QString text = item->Name;
    return tree.addNode(parent, std::move(text), image, std::move(item));
}

// One Point, LineString, Polygon or track child y of container (the placemark, or its
// multi-geometry), added under geometryParent; segments is the multi-geometry's item.
void addGeometry(TKmlTree& tree, const TXmlNode& y, const TXmlNode& container,
                 TKmlNode* geometryParent, TKmlItem* segments, const TKmlTrackReader* tracks) {
    auto owned = std::make_unique<TKmlItem>();
    TKmlItem& item = *owned;
    readTexts(container, item);
    item.StyleUrl = ChildText("styleUrl", container);
    item.Kind = TKind::KndNotsupported;
    TKmlNode* node =
        tree.addNode(geometryParent, QString(), TNodeImage::NoPoints, std::move(owned));
    if (segments)
        segments->DataSet->Members.push_back(&item);

    const int shape = ReadGeometry(y, item, tracks);
    switch (item.Kind) {
    case TKind::KndPoint:
        if (item.Name.isEmpty())
            item.Name = QStringLiteral("Point");
        node->image = TNodeImage::Point;
        break;
    case TKind::KndRoutePoints: {
        // The points themselves are the node's derived children (TKmlTree).
        const qsizetype n = item.DataSet ? item.DataSet->Points.size() : 0;
        const bool polygon = shape == ShapePolygon;
        if (item.Name.isEmpty()) {
            const QString kind = polygon               ? QStringLiteral("Polygon (")
                                 : shape == ShapeTrack ? QStringLiteral("Track (")
                                                       : QStringLiteral("Path (");
            item.Name = kind + QString::number(n) + QStringLiteral(" points)");
        }
        node->image = polygon ? TNodeImage::Polygon : TNodeImage::Path;
        break;
    }
    default:
        if (item.Name.isEmpty())
            item.Name = QStringLiteral("noname");
        node->image = TNodeImage::NoPoints;
        break;
    }
    node->text = item.Name;
}

// The first child element of x whose compared name is lowerName.
TXmlNode firstChildCompared(const TXmlNode& x, const char* lowerName) {
    for (TXmlNode c = x.firstChild(); !c.isNull(); c = c.nextSibling()) {
        if (c.comparedNameIs(lowerName))
            return c;
    }
    return {};
}

void addPlacemark(TKmlTree& tree, const TXmlNode& x, TKmlNode* parent,
                  const TKmlTrackReader* tracks) {
    TXmlNode multi = x.firstChildElement("GeometryCollection");
    if (multi.isNull())
        multi = x.firstChildElement("MultiGeometry");
    // A multi-track's members are its tracks alone.
    bool tracksOnly = false;
    if (multi.isNull()) {
        multi = firstChildCompared(x, "multitrack");
        tracksOnly = !multi.isNull();
    }
    TXmlNode container = x;
    TKmlNode* geometryParent = parent;
    TKmlItem* segments = nullptr;
    if (!multi.isNull()) {
        auto item = readItem(x, TKind::KndRouteSegments, "noname");
        item->StyleUrl = ChildText("styleUrl", x);
        item->DataSet = std::make_shared<TDataSet>();
        segments = item.get();
        geometryParent = addItemNode(tree, parent, TNodeImage::Segments, std::move(item));
        container = multi;
    }
    for (TXmlNode y = container.firstChild(); !y.isNull(); y = y.nextSibling()) {
        const int name = y.comparedNameIndex({"track", "point", "linestring", "polygon", "model"});
        if (name == 0 || (!tracksOnly && name >= 1 && name <= 3)) {
            addGeometry(tree, y, container, geometryParent, segments, tracks);
        } else if (!tracksOnly && name == 4) {
            // Beside the placemark's node, never under its multi-geometry.
            addItemNode(tree, parent, TNodeImage::Model,
                        readItem(x, TKind::KndNotsupported, "noname (3D model)"));
        }
    }
}

// A track's coords and whens are texts of its points, never looked through (a parse with
// TKmlTrackReader frees them as it reads them).
bool isTrackText(const TXmlNode& x) {
    return x.comparedNameIndex({"coord", "when"}) >= 0 && x.parent().comparedNameIs("track");
}

} // namespace

void AddKmlNode(TKmlTree& tree, const TXmlNode& node, TKmlNode* parent,
                const TKmlTrackReader* tracks) {
    // Siblings in a loop, content by recursion: one level of recursion per level of element
    // nesting, which TXmlDocument bounds (MaxDepth).
    for (TXmlNode x = node; !x.isNull(); x = x.nextSibling()) {
        if (!x.hasChildNodes())
            continue;
        const int name = x.comparedNameIndex(
            {"document", "folder", "placemark", "groundoverlay", "screenoverlay"});
        if (name == 0 || name == 1) {
            const bool document = name == 0;
            TKmlNode* added = addItemNode(
                tree, parent, document ? TNodeImage::Document : TNodeImage::Folder,
                readItem(x, document ? TKind::KndDocument : TKind::KndFolder, "noname"));
            AddKmlNode(tree, x.firstChild(), added, tracks);
        } else if (name == 2) {
            addPlacemark(tree, x, parent, tracks);
        } else if (name == 3) {
            addItemNode(tree, parent, TNodeImage::Overlay,
                        readItem(x, TKind::KndNotsupported, "noname (GroundOverlay)"));
        } else if (name == 4) {
            addItemNode(tree, parent, TNodeImage::Overlay,
                        readItem(x, TKind::KndNotsupported, "noname (ScreenOverlay)"));
        } else if (!isTrackText(x)) {
            // Unrecognised elements are looked through: their content joins parent's level.
            AddKmlNode(tree, x.firstChild(), parent, tracks);
        }
    }
}

QString StatusText(TParseStatus status) {
    switch (status) {
    case TParseStatus::Ok:
        return {};
    case TParseStatus::NotXml:
        return QCoreApplication::translate("Kml", "Selected file is not a valid XML file.");
    case TParseStatus::WrongType:
        return QCoreApplication::translate("Kml", "Selected file is not a valid KMZ/KML file.");
    case TParseStatus::NoItems:
        return QCoreApplication::translate("Kml", "No items found.");
    }
    return {};
}

namespace {

// parse(doc, tracks) parses the text into doc, reading the tracks' points with tracks.
template <typename Parse> TParseResult parseKmlWith(TKmlTree& tree, Parse parse) {
    TParseResult result;
    try {
        TKmlTrackReader tracks; // reads the tracks' points as they are parsed
        TXmlDocument doc;       // freed when the walk ends, before the caller goes on
        if (!parse(doc, tracks))
            return result;
        const TXmlNode root = doc.documentElement();
        if (root.isNull())
            return result;
        result.status = TParseStatus::NoItems;
        if (root.hasChildNodes()) {
            AddKmlNode(tree, root.firstChild(), nullptr, &tracks);
            result.status = TParseStatus::Ok;
        }
    } catch (const EConvertError& e) {
        result = TParseResult{TParseStatus::NotXml, e.message()};
    } catch (const std::bad_alloc&) {
        // A document too large for memory fails like one that cannot be read.
        result = TParseResult{TParseStatus::NotXml, {}};
    }
    return result;
}

} // namespace

// Files in the wild use prefixes they never declare (xsi:schemaLocation).
TParseResult ParseKml(const TKmlLines& lines, TKmlTree& tree) {
    return parseKmlWith(tree, [&](TXmlDocument& doc, TKmlTrackReader& tracks) {
        return doc.parse(lines.utf8, true, &tracks);
    });
}

TParseResult ParseKml(TKmlLines&& lines, TKmlTree& tree) {
    return parseKmlWith(tree, [&](TXmlDocument& doc, TKmlTrackReader& tracks) {
        return doc.parseConsuming(std::move(lines.utf8), true, &tracks);
    });
}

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
