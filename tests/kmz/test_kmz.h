// Tests of the KMZ archive reader: the directory listing, the document entry and the
// extraction.
#pragma once

#include "kmz/zip_records.h"

#include <QObject>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

Q_DECLARE_METATYPE(TZipFileInfo)

// The permission bits of path itself (links not followed), -1 when it does not exist.
int FileMode(const QString& path);

class TestKmz : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString dir() const { return m_dir->path(); }
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    // File names in the test's folder, sorted.
    QStringList files() const;

private Q_SLOTS:
    void init();
    void cleanup();

    // Directory listing.
    void listsEntriesThroughCentralDirectory();
    void splitsEntryNames_data();
    void splitsEntryNames();
    void convertsDosDates_data();
    void convertsDosDates();
    void findsEndRecord_data();
    void findsEndRecord();
    void endSearchMatchesByteByByteSearch();
    void nearestEndRecordWins_data();
    void nearestEndRecordWins();
    void refusesWhatIsNoArchive_data();
    void refusesWhatIsNoArchive();
    void refusesUnreadableFile();
    void keepsEntriesBeforeDamagedHeader_data();
    void keepsEntriesBeforeDamagedHeader();
    void walksLocalHeadersWithoutEndRecord_data();
    void walksLocalHeadersWithoutEndRecord();

    // The document entry.
    void choosesDocumentEntry_data();
    void choosesDocumentEntry();

    // Where links lead.
    void resolvesArchiveLinks_data();
    void resolvesArchiveLinks();
    void archivePathsOfEntries();

    // Extraction.
    void extractionResults_data();
    void extractionResults();
    void refusesMissingInputs();
    void neverReplacesOrFollowsExistingOutput();
    void workFileLivesInTemporaryFolder();
    void workFileOutputCapped_data();
    void workFileOutputCapped();
    void inflateToFile_data();
    void inflateToFile();
    void inflateStopsOnFailedWrite();
    void crc32Values_data();
    void crc32Values();
    void streamCrcCountsFromCurrentPosition();
    void randomTextAndWorkFileNames();
    void workFileRemover();
    void mangledArchivesGiveCodes();
    void statusTexts_data();
    void statusTexts();
};
