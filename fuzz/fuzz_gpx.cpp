// The GPX reader on arbitrary bytes: decode them as a file's text, read them into the tree,
// then walk every node as the views do. Properties: a documented result; a failed read leaves
// the tree empty and a successful one gives one document node holding waypoints, routes and
// tracks with points whose coordinates are numbers; the streamed parse agrees with the whole
// document parse on what is well-formed; the tree's navigation agrees with itself.
#include "fuzz_tree.h"

#include "gpx/gpx_reader.h"
#include "xml/text_loader.h"
#include "xml/xml_document.h"

namespace {

void CheckPoint(const TCoord& c, const QString& where) {
    FUZZ_CHECK(IsGpxCoordinate(c.Lat.toLatin1(), 90.0), where + u' ' + c.Lat);
    FUZZ_CHECK(IsGpxCoordinate(c.Lon.toLatin1(), 180.0), where + u' ' + c.Lon);
    FUZZ_CHECK(!c.Alt.isEmpty(), where);
}

void CheckPath(const TKmlTree& tree, const TKmlNodeRef& path) {
    const TKmlItem* item = tree.storedItem(path);
    FUZZ_CHECK(item && item->Kind == TKind::KndRoutePoints && item->DataSet, tree.text(path));
    const qsizetype n = item->DataSet->Points.size();
    FUZZ_CHECK(n > 0 && tree.childCount(path) == n, tree.text(path));
    for (qsizetype i = 0; i < n; ++i)
        CheckPoint(item->DataSet->Points.coord(i), tree.text(path));
}

// One document node; under it waypoints, routes with points, tracks with segments.
void CheckShape(const TKmlTree& tree) {
    FUZZ_CHECK(tree.childCount({}) == 1, QString::number(tree.childCount({})));
    const TKmlNodeRef doc = tree.child({}, 0);
    FUZZ_CHECK(tree.kind(doc) == TKind::KndDocument && tree.childCount(doc) > 0, tree.text(doc));
    for (int row = 0; row < tree.childCount(doc); ++row) {
        const TKmlNodeRef node = tree.child(doc, row);
        const TKmlItem* item = tree.storedItem(node);
        FUZZ_CHECK(item && !item->Name.isEmpty(), tree.text(node));
        switch (item->Kind) {
        case TKind::KndPoint:
            CheckPoint(item->Point, item->Name);
            break;
        case TKind::KndRoutePoints:
            CheckPath(tree, node);
            break;
        case TKind::KndRouteSegments: {
            const int segments = tree.childCount(node);
            FUZZ_CHECK(segments > 0 && item->DataSet &&
                           item->DataSet->Members.size() == size_t(segments),
                       item->Name);
            for (int s = 0; s < segments; ++s) {
                const TKmlNodeRef segment = tree.child(node, s);
                FUZZ_CHECK(item->DataSet->Members[size_t(s)] == tree.storedItem(segment),
                           item->Name);
                CheckPath(tree, segment);
            }
            break;
        }
        default:
            FuzzFail("kind under the document", KindName(item->Kind));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    TKmlLines lines;
    if (DecodeKmlBytes(bytes, lines) != TLoadStatus::Ok)
        return 0;

    TKmlTree tree;
    const TParseResult parsed = ParseGpx(lines, tree, QStringLiteral("fuzz"));
    FUZZ_CHECK(parsed.status == TParseStatus::Ok || parsed.status == TParseStatus::NotXml ||
                   parsed.status == TParseStatus::WrongType ||
                   parsed.status == TParseStatus::NoItems,
               QString::number(int(parsed.status)));
    FUZZ_CHECK(parsed.status == TParseStatus::NotXml || parsed.detail.isEmpty(), parsed.detail);
    FUZZ_CHECK(parsed.status == TParseStatus::Ok || tree.isEmpty(), QString());
    FUZZ_CHECK(!StatusText(parsed.status, TFileType::Gpx).isEmpty() ||
                   parsed.status == TParseStatus::Ok,
               QString());

    // The whole document parse (the KML reader's) and the streamed one agree on what is
    // well-formed: a text the former refuses is refused, and one it takes is refused only
    // for a text the reader could not convert.
    TXmlDocument whole;
    const bool wellFormed = whole.parse(lines.utf8);
    whole.clear();
    if (!wellFormed)
        FUZZ_CHECK(parsed.status == TParseStatus::NotXml, QString::number(int(parsed.status)));
    else if (parsed.status == TParseStatus::NotXml)
        FUZZ_CHECK(!parsed.detail.isEmpty(), QStringLiteral("refused without a reason"));

    if (parsed.status == TParseStatus::Ok)
        CheckShape(tree);
    FUZZ_CHECK(WalkTree(tree, TKmlNodeRef()) == tree.nodeCount(),
               QString::number(tree.nodeCount()));
    return 0;
}
