/*
 * Links are accepted while a document is being parsed, but the entries they name are read only
 * afterwards, from a queue that grows as those entries bring links of their own. For each accepted
 * link the order is follows, then linkNode, and readLinked drains the queue once the first
 * document is done. The current folder and depth are shared state: read sets them, and follows
 * resolves and counts against them.
 */
#include "open/archive_links.h"

#include "doc/read_status.h"
#include "kml/kml_parser.h"
#include "kmz/work_file.h"

#include <QCoreApplication>
#include <QFileInfo>

// Claims compare record addresses, so document must be the very record the index resolves to; a
// copy would not be recognised as read already.
TArchiveLinks::TArchiveLinks(const QString& archivePath, const QList<TZipFileInfo>& entries,
                             const TZipFileInfo& document, const QString& workDir)
    : m_archivePath(archivePath), m_workDir(workDir), m_index(entries), m_folder(document.Path) {
    // The document is read already: a link back to it is a cycle.
    m_claimed.insert(&document);
}

void TArchiveLinks::refuse(const QString& href, const QString& reason) {
    if (m_unfollowed.size() < MessageLinks)
        m_unfollowed.append({href, reason});
    ++m_unfollowedCount;
}

bool TArchiveLinks::follows(const QString& href) {
    const TArchiveLink link = m_index.resolve(href, m_folder);
    if (link.kind == TArchiveLinkKind::Outside) {
        refuse(href, QCoreApplication::translate("ArchiveLinks", "outside the archive"));
        return false;
    }
    if (link.kind == TArchiveLinkKind::Missing) {
        refuse(href, QCoreApplication::translate("ArchiveLinks", "no such entry in the archive"));
        return false;
    }
    if (m_claimed.contains(link.entry)) {
        refuse(href, QCoreApplication::translate("ArchiveLinks", "read already"));
        return false;
    }
    if (m_depth >= MaxDepth) {
        refuse(
            href,
            QCoreApplication::translate("ArchiveLinks", "more than %1 links deep").arg(MaxDepth));
        return false;
    }
    if (qsizetype(m_queue.size()) >= MaxEntries) {
        refuse(href, QCoreApplication::translate("ArchiveLinks", "more than %1 linked entries")
                         .arg(MaxEntries));
        return false;
    }
    // Sizes here are the declared ones. With 1.5 GiB claimed, an entry declaring 600 MiB is
    // refused without being claimed, so a smaller one may still fit.
    if (m_claimedBytes + qint64(link.entry->Size) > MaxBytes) {
        refuse(href, QCoreApplication::translate("ArchiveLinks", "linked entries past %1 bytes")
                         .arg(MaxBytes));
        return false;
    }
    m_claimed.insert(link.entry);
    m_claimedBytes += qint64(link.entry->Size);
    m_queue.push_back(TQueued{link.entry, href, m_depth + 1, nullptr});
    return true;
}

// Must follow directly on a follows that returned true: the node goes to the last queued entry,
// and after a refusal it would overwrite an earlier link's node.
void TArchiveLinks::linkNode(TKmlNode* node) {
    if (!m_queue.empty())
        m_queue.back().node = node;
}

void TArchiveLinks::readLinked(TKmlTree& tree) {
    // The queue grows while it is read: by index, and each entry copied before it is read.
    for (size_t i = 0; i < m_queue.size(); ++i) {
        // Reading may append to the queue and move its elements, so a reference into it could
        // dangle.
        const TQueued queued = m_queue[i];
        read(tree, queued);
    }
}

void TArchiveLinks::read(TKmlTree& tree, const TQueued& queued) {
    if (!queued.node)
        return;
    QString workPath;
    // Declared after workPath, so it is destroyed first, while the string it refers to still
    // exists.
    const TWorkFileRemover remover(workPath);
    // Declared sizes can lie, so the output is also capped by what the real sizes read so far
    // leave of MaxBytes.
    const TExtractStatus extracted = ExtractZipEntryToWorkFile(
        m_archivePath, queued.entry, workPath, m_workDir, MaxBytes - m_readBytes);
    if (extracted != TExtractStatus::Ok) {
        refuse(queued.href, StatusText(extracted));
        return;
    }
    m_readBytes += QFileInfo(workPath).size();
    // Folder and depth must be set before the parse, which may call follows.
    m_folder = queued.entry->Path;
    m_depth = queued.depth;
    const TReadResult read = ReadKmlFile(workPath, tree, queued.node, this);
    // Links queued before a failure stay queued and are still read.
    if (read.load != TLoadStatus::Ok) {
        refuse(queued.href, StatusText(read.load));
    } else if (read.parse && read.parse->status == TParseStatus::NotXml) {
        const QString detail = DetailText(*read.parse);
        refuse(queued.href,
               detail.isEmpty()
                   ? QCoreApplication::translate("ArchiveLinks", "not a valid XML file")
                   : QCoreApplication::translate("ArchiveLinks", "not a valid XML file (%1)")
                         .arg(detail));
    }
}

std::optional<TMessage> UnfollowedLinksMessage(const QList<TUnfollowedLink>& links,
                                               qsizetype count) {
    if (count <= 0)
        return std::nullopt;
    TMessage message = InformationMessage(
        count == 1 ? QCoreApplication::translate("ArchiveLinks",
                                                 "A network link of the archive was not followed.")
                   : QCoreApplication::translate(
                         "ArchiveLinks", "%1 network links of the archive were not followed.")
                         .arg(count));
    QStringList lines;
    for (const TUnfollowedLink& link : links)
        lines << link.href + QStringLiteral(": ") + link.reason;
    // With 12 refusals and 10 kept, the last line says "and 2 more".
    if (count > links.size())
        lines
            << QCoreApplication::translate("ArchiveLinks", "and %1 more").arg(count - links.size());
    message.extra = lines.join(u'\n');
    return message;
}
