// The KMZ reader on arbitrary bytes: list the archive, extract its first entries into work
// files, open it as the window does (its document and the entries its NetworkLinks name),
// inflate the bytes as raw deflate data. Properties: every result is a documented code; an
// extraction that succeeds leaves exactly one file whose CRC-32 is the entry's; any other
// result leaves none; opening leaves no work file; nothing is ever written beside the archive
// or by entry name; a followed link is a folder node, within the limits of depth and count.
#include "fuzz_util.h"

#include "kmz/work_file.h"
#include "kmz/zip_directory.h"
#include "kmz/zip_extract.h"
#include "open/archive_links.h"
#include "open/open_file.h"

#include <QBuffer>

#include <zlib.h>

#include <vector>

namespace {

// Each extraction may legitimately inflate a thousandfold; a few per input keep a run fast.
constexpr int MaxExtractions = 4;
constexpr qint64 InflateCap = 1 << 20;

quint32 FileCrc(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        FuzzFail("reading back the work file", path);
    uLong crc = crc32(0, nullptr, 0);
    for (;;) {
        const QByteArray piece = f.read(1 << 16);
        if (piece.isEmpty())
            break;
        crc = crc32(crc, reinterpret_cast<const Bytef*>(piece.constData()), uInt(piece.size()));
    }
    return quint32(crc);
}

void CheckExtraction(const QString& archive, const TZipFileInfo& entry, int index,
                     const QString& outDir) {
    QString made;
    TExtractStatus result;
    if (index % 2 == 0) {
        result = ExtractZipEntryToWorkFile(archive, &entry, made, outDir);
        FUZZ_CHECK(result == TExtractStatus::Ok || made.isEmpty(), made);
    } else {
        made = outDir + QStringLiteral("/fixed.dat");
        result = ExtractZipEntry(archive, &entry, made);
    }
    FUZZ_CHECK(result == TExtractStatus::Ok || (int(result) >= int(TExtractStatus::UnknownHeader) &&
                                                int(result) <= int(TExtractStatus::CrcError)),
               QString::number(int(result)));
    const QStringList left = ListTree(outDir);
    if (result != TExtractStatus::Ok) {
        FUZZ_CHECK(left.isEmpty(), left.join(u' '));
        return;
    }
    FUZZ_CHECK(left == QStringList{QFileInfo(made).fileName()}, left.join(u' '));
    FUZZ_CHECK(!entry.Name.isEmpty() && entry.Attrib != 0x10, entry.Name);
    FUZZ_CHECK(FileCrc(made) == entry.Crc, entry.Name);
    QFile::remove(made);
}

// Files (not folders) directly in dir.
QStringList FilesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Opens the archive as the window does and checks the tree it gives, without recursion
// (linked documents nest documents): navigation agrees with itself, each followed link is a
// folder within the depth limit, and there are no more of them than entries and the limit.
void CheckOpen(const QString& archive, qsizetype entryCount) {
    const QString temp = WorkFileDir();
    const QStringList before = FilesIn(temp);
    TKmlTree tree;
    const TOpenOutcome outcome = OpenInputFile(archive, tree);
    FUZZ_CHECK(outcome.recognised, archive);
    FUZZ_CHECK(FilesIn(temp) == before, FilesIn(temp).join(u' '));
    int linkMessages = 0;
    for (const TMessage& m : outcome.messages) {
        FUZZ_CHECK(m.severity == TMessageSeverity::Error ||
                       m.severity == TMessageSeverity::Information,
                   m.text);
        linkMessages += m.text.contains(QStringLiteral("network link")) ? 1 : 0;
    }
    FUZZ_CHECK(linkMessages <= 1, QString::number(linkMessages));

    struct TAt {
        TKmlNodeRef ref;
        int links; // link nodes from the top down to ref, ref included
    };
    std::vector<TAt> stack{{TKmlNodeRef(), 0}};
    qint64 nodes = 0;
    qsizetype links = 0;
    while (!stack.empty()) {
        const TAt at = stack.back();
        stack.pop_back();
        const int n = tree.childCount(at.ref);
        for (int row = 0; row < n; ++row) {
            const TKmlNodeRef c = tree.child(at.ref, row);
            ++nodes;
            FUZZ_CHECK(c.isValid() && tree.parent(c) == at.ref && tree.row(c) == row, tree.text(c));
            FUZZ_CHECK(tree.refFromId(tree.refId(c)) == c, tree.text(c));
            const bool link = tree.image(c) == TNodeImage::Link;
            if (link) {
                ++links;
                FUZZ_CHECK(tree.hasItem(c) && tree.kind(c) == TKind::KndFolder, tree.text(c));
                FUZZ_CHECK(at.links < TArchiveLinks::MaxDepth, QString::number(at.links));
            }
            if (c.isStored())
                stack.push_back({c, at.links + (link ? 1 : 0)});
            else
                nodes += tree.descendantCount(c);
        }
    }
    FUZZ_CHECK(nodes == tree.nodeCount(), QString::number(nodes));
    FUZZ_CHECK(links <= entryCount && links <= TArchiveLinks::MaxEntries, QString::number(links));
    FreeKmlItems(tree);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString archiveDir = ScratchDir(QStringLiteral("archive"));
    static const QString outDir = ScratchDir(QStringLiteral("out"));
    const QString archive = archiveDir + QStringLiteral("/in.kmz");
    WriteFileOrDie(archive, data, size);

    QList<TZipFileInfo> entries;
    const TZipDirStatus listed = ReadZipDirectory(archive, entries);
    FUZZ_CHECK(listed == TZipDirStatus::Ok || listed == TZipDirStatus::StructureError,
               QString::number(int(listed)));
    FUZZ_CHECK((listed == TZipDirStatus::Ok) == !entries.isEmpty(),
               QString::number(entries.size()));
    for (const TZipFileInfo& e : entries) {
        FUZZ_CHECK(e.Path.endsWith(u'\\'), e.Path);
        FUZZ_CHECK(!e.Name.contains(u'\\') && !e.Name.contains(u'/') && !e.Name.contains(u':'),
                   e.Name);
    }
    for (int i = 0; i < entries.size() && i < MaxExtractions; ++i)
        CheckExtraction(archive, entries[i], i, outDir);
    CheckOpen(archive, entries.size());

    const QStringList beside = ListTree(archiveDir);
    FUZZ_CHECK(beside == QStringList{QStringLiteral("in.kmz")}, beside.join(u' '));
    QFile::remove(archive);

    // The same bytes as raw deflate data, under a small output cap.
    QBuffer out;
    out.open(QIODevice::ReadWrite);
    const bool inflated = InflateToFile(
        QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)), out, InflateCap);
    FUZZ_CHECK(out.size() <= InflateCap, QString::number(out.size()));
    FUZZ_CHECK(!inflated || out.pos() == 0, QString::number(out.pos()));
    return 0;
}
