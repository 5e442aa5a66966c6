// Tests of the desktop integration: command-line texts, desktop entries and associations, the
// Google Earth commands and the About box's texts (the box itself is the window's: test_app).
#pragma once

#include "desktop/freedesktop.h"

#include <QObject>
#include <QTemporaryDir>

#include <memory>

class TestDesktop : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;

    QString dir() const { return m_dir->path(); }
    // Writes text to a file below the test's folder, making the folders it needs.
    QString writeFile(const QString& relativePath, const QByteArray& text) const;
    // A home, a system and a search path of the test's own, all below its folder.
    TDesktopPlaces places() const;

private Q_SLOTS:
    void init();
    void cleanup();

    // The MIME type of Suunto files (mime_type_test.cpp).
    void suuntoMimeType_data();
    void suuntoMimeType();

    // Windows command lines of file associations.
    void expandEnvironmentText_data();
    void expandEnvironmentText();
    void findInSystemFolders_data();
    void findInSystemFolders();
    void extractProgramPath_data();
    void extractProgramPath();
    void buildLaunchCommand_data();
    void buildLaunchCommand();

    // Key files, desktop entries and Exec lines.
    void unescapesValues_data();
    void unescapesValues();
    void splitsListValues_data();
    void splitsListValues();
    void readsDesktopEntry();
    void refusesWhatIsNoApplication_data();
    void refusesWhatIsNoApplication();
    void parsesExecLines_data();
    void parsesExecLines();

    // Where the desktop keeps its associations, and which application they choose.
    void placesFromEnvironment();
    void mimeAppsListsInOrder();
    void findsAssociation_data();
    void findsAssociation();
    void findsPrograms();
    void opensUrlsThroughItsOpener();

    // "Open Google Earth" and "Load My Places".
    void openGoogleEarthOutcomes_data();
    void openGoogleEarthOutcomes();
    void startsRegisteredProgramWithoutShell();
    void startsProgramFromSearchPath();
    void openGoogleEarthFailsOnFakeHome();
    void openGoogleEarthPassesOverThisProgram_data();
    void openGoogleEarthPassesOverThisProgram();
    void thisProgramIsTheRunningOne();
    void loadMyPlacesFindsFixture();
    void loadMyPlacesFailures_data();
    void loadMyPlacesFailures();

    // The About box's texts and links.
    void versionText_data();
    void versionText();
    void addressText_data();
    void addressText();
    void aboutLinksLeadToDocumentation();
};
