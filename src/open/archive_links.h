// Following the NetworkLinks of a KMZ archive's document into the archive's other entries. A
// common way to pack a large file is a doc.kml that holds only a NetworkLink to another KML
// entry of the same archive; Google Earth follows it, and so does the reader here, but only
// within the archive: never to a path outside it, an absolute path, a URL or the network. A
// plain .kml file's links are never followed.
//
// Each entry is read at most once, at the first link that names it (level by level, in
// document order within a level); a link back to an entry read already (itself, its own
// document, one linking it in turn) is not followed, which ends every cycle. Entries are
// read one after another once the document that links them has been read and freed, each
// through a work file of its own that goes as soon as it is read: one document in memory
// and one work file on disk at a time, however many links there are.
#pragma once

#include "core/message.h"
#include "kml/kml_links.h"
#include "kmz/kmz_links.h"
#include "kmz/zip_extract.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

class TKmlTree;

// A link that was not followed, and why.
struct TUnfollowedLink {
    QString href;
    QString reason;
    bool operator==(const TUnfollowedLink&) const = default;
};

class TArchiveLinks final : public TKmlLinkFollower {
public:
    // Links lead at most this many documents deep below the archive's document: archives in
    // the wild nest two or three; the bound keeps the tree's depth within what its views
    // and the freeing of a tree take in their stride.
    static constexpr int MaxDepth = 16;
    // At most this many entries are read through links, and their data together at most as
    // large as one document may be (MaxInflatedSize): however an archive links its entries,
    // opening it costs no more than a large document does.
    static constexpr qsizetype MaxEntries = 10000;
    static constexpr qint64 MaxBytes = MaxInflatedSize;

    // The archive at archivePath with its entries as listed (they must outlive this), of
    // which document has been chosen as its document. Work files go to workDir (empty:
    // WorkFileDir()).
    TArchiveLinks(const QString& archivePath, const QList<TZipFileInfo>& entries,
                  const TZipFileInfo& document, const QString& workDir = QString());

    bool follows(const QString& href) override;
    void linkNode(TKmlNode* node) override;

    // Reads each entry that a followed link names into the link's node, then the entries
    // their own links name, until none is left. Whatever fails is noted in unfollowed().
    void readLinked(TKmlTree& tree);

    // The first links not followed, or whose entry could not be read, in the order met (at
    // most MessageLinks of them: a document of a million broken links keeps ten), and how
    // many there were in all.
    static constexpr qsizetype MessageLinks = 10;
    const QList<TUnfollowedLink>& unfollowed() const { return m_unfollowed; }
    qsizetype unfollowedCount() const { return m_unfollowedCount; }
    // Entries read through links (or to be read, before readLinked).
    qsizetype followedCount() const { return qsizetype(m_queue.size()); }

private:
    struct TQueued {
        const TZipFileInfo* entry = nullptr;
        QString href;
        int depth = 0; // 1 for an entry the archive's document links
        TKmlNode* node = nullptr;
    };
    void refuse(const QString& href, const QString& reason);
    void read(TKmlTree& tree, const TQueued& queued);

    QString m_archivePath;
    QString m_workDir;
    TKmzEntryIndex m_index;
    QSet<const TZipFileInfo*> m_claimed; // read, or to be read
    std::vector<TQueued> m_queue;
    qint64 m_claimedBytes = 0; // the declared sizes of the claimed entries
    qint64 m_readBytes = 0;    // the bytes their extraction gave so far
    // The document being read: its folder and depth.
    QString m_folder;
    int m_depth = 0;
    QList<TUnfollowedLink> m_unfollowed;
    qsizetype m_unfollowedCount = 0;
};

// The message about count links that were not followed, naming the first of them (links)
// with their reasons under it; none when count is 0.
std::optional<TMessage> UnfollowedLinksMessage(const QList<TUnfollowedLink>& links,
                                               qsizetype count);
