// The KML loader on arbitrary bytes: decode them as a file's text (the encoding decided by
// the first bytes; the same from a file and from memory), parse and build the tree, then walk every
// node of the tree as the views do. Properties: a documented result; the tree's navigation agrees
// with itself everywhere (parent of child, row of child, ids, counts).
#include "fuzz_tree.h"

#include "kml/kml_parser.h"
#include "support/reference_readers.h"
#include "xml/text_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const quint8 code = DetectTextEncoding(QByteArrayView(bytes).first(qMin<qsizetype>(4, size)));
    FUZZ_CHECK(code <= EncUtf32Be, QString::number(code));

    TKmlLines lines;
    const TLoadStatus loaded = DecodeKmlBytes(bytes, lines);
    FUZZ_CHECK(loaded == TLoadStatus::Ok || loaded == TLoadStatus::EncodingUnsupported,
               QString::number(int(loaded)));
    FUZZ_CHECK(loaded == TLoadStatus::Ok || lines.isEmpty(), QString::number(lines.utf8.size()));

    // The same bytes read from a file.
    static const QString file = ScratchDir(QStringLiteral("kml")) + QStringLiteral("/in.kml");
    WriteFileOrDie(file, data, size);
    TKmlLines fromFile;
    FUZZ_CHECK(LoadKmlLines(file, fromFile) == loaded, QString::number(int(loaded)));
    FUZZ_CHECK(fromFile.utf8 == lines.utf8, QString::number(fromFile.utf8.size()));
    if (loaded != TLoadStatus::Ok)
        return 0;
    FUZZ_CHECK(!lines.utf8.contains('\0'), QString());
    for (const QString& line : KmlLinesToList(lines))
        FUZZ_CHECK(!line.contains(u'\r') && !line.contains(u'\n'), line);

    TKmlTree tree;
    const TParseResult parsed = ParseKml(lines, tree);
    FUZZ_CHECK(parsed.status == TParseStatus::Ok || parsed.status == TParseStatus::NotXml ||
                   parsed.status == TParseStatus::NoItems,
               QString::number(int(parsed.status)));
    FUZZ_CHECK(parsed.status != TParseStatus::NoItems || tree.isEmpty(), QString());
    FUZZ_CHECK(parsed.status == TParseStatus::NotXml || parsed.detail.isEmpty(), parsed.detail);
    FUZZ_CHECK(WalkTree(tree, TKmlNodeRef()) == tree.nodeCount(),
               QString::number(tree.nodeCount()));
    FreeKmlItems(tree);
    FUZZ_CHECK(tree.isEmpty(), QString());
    return 0;
}
