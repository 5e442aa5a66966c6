#include "kml/kml_parser.h"

#include "core/convert_error.h"
#include "core/html_convert.h"
#include "kml/kml_links.h"
#include "kml/kml_names.h"
#include "kml/kml_readers.h"
#include "kml/track_reader.h"

namespace {

// The texts and times every item takes from its element: name, times, description, snippet,
// open and visibility, read in this order (the first that cannot be read gives the reason).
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
        if (KmlNameIs(c, lowerName))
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
        const int name = KmlNameIndex(y, {"track", "point", "linestring", "polygon", "model"});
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
    return KmlNameIndex(x, {"coord", "when"}) >= 0 && KmlNameIs(x.parent(), "track");
}

// What one walk over a document carries down its levels.
struct TWalk {
    TKmlTree& tree;
    const TKmlTrackReader* tracks;
    TKmlLinkFollower* links;
};

void addNodes(const TWalk& walk, const TXmlNode& node, TKmlNode* parent);

// The href of a NetworkLink's Link (Url in KML 2.0), trimmed; empty when there is none, and
// when it cannot be read (an entity reference): such a link is looked through as before.
QString linkHref(const TXmlNode& networkLink) {
    TXmlNode link = networkLink.firstChildElement("Link");
    if (link.isNull())
        link = networkLink.firstChildElement("Url");
    if (link.isNull())
        return {};
    try {
        return ChildText("href", link);
    } catch (const EConvertError&) {
        return {};
    }
}

// A NetworkLink x under parent: its own node when the follower follows it, with what x holds
// looked through into it (the linked document comes later, after it); false when it is not
// followed.
bool addFollowedLink(const TWalk& walk, const TXmlNode& x, TKmlNode* parent) {
    const QString href = linkHref(x);
    if (href.isEmpty() || !walk.links->follows(href))
        return false;
    auto item = std::make_unique<TKmlItem>();
    item->Kind = TKind::KndFolder;
    try {
        readTexts(x, *item);
    } catch (const EConvertError&) {
        // Texts that cannot be read never cost the link its content.
        *item = TKmlItem();
        item->Kind = TKind::KndFolder;
    }
    if (item->Name.isEmpty())
        item->Name = href;
    TKmlNode* node = addItemNode(walk.tree, parent, TNodeImage::Link, std::move(item));
    walk.links->linkNode(node);
    addNodes(walk, x.firstChild(), node);
    return true;
}

void addNodes(const TWalk& walk, const TXmlNode& node, TKmlNode* parent) {
    // Siblings in a loop, content by recursion: one level of recursion per level of element
    // nesting, which TXmlDocument bounds (MaxDepth).
    TKmlTree& tree = walk.tree;
    for (TXmlNode x = node; !x.isNull(); x = x.nextSibling()) {
        if (!x.hasChildNodes())
            continue;
        const int name = KmlNameIndex(x, {"document", "folder", "placemark", "groundoverlay",
                                          "screenoverlay", "update", "networklink"});
        if (name == 0 || name == 1) {
            const bool document = name == 0;
            TKmlNode* added = addItemNode(
                tree, parent, document ? TNodeImage::Document : TNodeImage::Folder,
                readItem(x, document ? TKind::KndDocument : TKind::KndFolder, "noname"));
            addNodes(walk, x.firstChild(), added);
        } else if (name == 2) {
            addPlacemark(tree, x, parent, walk.tracks);
        } else if (name == 3) {
            addItemNode(tree, parent, TNodeImage::Overlay,
                        readItem(x, TKind::KndNotsupported, "noname (GroundOverlay)"));
        } else if (name == 4) {
            addItemNode(tree, parent, TNodeImage::Overlay,
                        readItem(x, TKind::KndNotsupported, "noname (ScreenOverlay)"));
        } else if (name == 5) {
            // An Update's placemarks are instructions that change another file's features,
            // not features of this one: skipped with all they hold.
            continue;
        } else if (name == 6 && walk.links && addFollowedLink(walk, x, parent)) {
            continue;
        } else if (!isTrackText(x)) {
            // Unrecognised elements are looked through: their content joins parent's level.
            addNodes(walk, x.firstChild(), parent);
        }
    }
}

} // namespace

void AddKmlNode(TKmlTree& tree, const TXmlNode& node, TKmlNode* parent,
                const TKmlTrackReader* tracks, TKmlLinkFollower* links) {
    addNodes(TWalk{tree, tracks, links}, node, parent);
}

namespace {

// parse(doc, tracks) parses the text into doc, reading the tracks' points with tracks; the
// document's nodes go under parent. Nodes made before a failure stay.
template <typename Parse>
TParseResult parseKmlWith(TKmlTree& tree, TKmlNode* parent, TKmlLinkFollower* links, Parse parse) {
    return CatchReadFailures([&] {
        TParseResult result;
        TKmlTrackReader tracks; // reads the tracks' points as they are parsed
        TXmlDocument doc;       // freed when the walk ends, before the caller goes on
        if (!parse(doc, tracks))
            return NotXmlResult(doc.error());
        const TXmlNode root = doc.documentElement();
        if (root.isNull())
            return result;
        result.status = TParseStatus::NoItems;
        if (root.hasChildNodes()) {
            AddKmlNode(tree, root.firstChild(), parent, &tracks, links);
            result.status = TParseStatus::Ok;
        }
        return result;
    });
}

} // namespace

// Files in the wild use prefixes they never declare (xsi:schemaLocation).
TParseResult ParseKml(const TKmlLines& lines, TKmlTree& tree) {
    return parseKmlWith(tree, nullptr, nullptr, [&](TXmlDocument& doc, TKmlTrackReader& tracks) {
        return doc.parse(lines.utf8, true, &tracks);
    });
}

TParseResult ParseKml(TKmlLines&& lines, TKmlTree& tree, TKmlNode* parent,
                      TKmlLinkFollower* links) {
    return parseKmlWith(tree, parent, links, [&](TXmlDocument& doc, TKmlTrackReader& tracks) {
        return doc.parseConsuming(std::move(lines.utf8), true, &tracks);
    });
}

TReadResult ReadKmlFile(const QString& textPath, TKmlTree& tree, TKmlNode* parent,
                        TKmlLinkFollower* links) {
    TKmlLines lines;
    TReadResult read;
    read.load = LoadKmlLines(textPath, lines, &read.loadDetail);
    if (read.load == TLoadStatus::Ok)
        read.parse = ParseKml(std::move(lines), tree, parent, links);
    return read;
}

TParseResult TKmlFileReader::parse(TKmlLines&& lines, const TReadSource&, TKmlTree& tree) const {
    return ParseKml(std::move(lines), tree);
}
