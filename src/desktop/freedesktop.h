// The desktop layer on a freedesktop.org desktop: file associations from mimeapps.list and
// .desktop entries, programs from the search path, detached starts, and the URL opener it is
// given (the window gives Qt's, which needs QtGui: this layer links QtCore alone).
#pragma once

#include "desktop/desktop.h"

#include <QProcessEnvironment>

#include <functional>

// The folders the layer reads. FromEnvironment follows the XDG base directory rules; a test
// names folders of its own.
struct TDesktopPlaces {
    QString home;
    QString configHome;     // XDG_CONFIG_HOME, default ~/.config
    QStringList configDirs; // XDG_CONFIG_DIRS, default /etc/xdg
    QString dataHome;       // XDG_DATA_HOME, default ~/.local/share
    QStringList dataDirs;   // XDG_DATA_DIRS, default /usr/local/share:/usr/share
    QStringList desktops;   // XDG_CURRENT_DESKTOP, lower case ("gnome", "kde")
    QStringList searchPath; // PATH

    static TDesktopPlaces
    FromEnvironment(const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());
    // A home with the default folders below it, and no system folders.
    static TDesktopPlaces ForHome(const QString& home);

    // The mimeapps.list files, most important first.
    QStringList MimeAppsLists() const;
    // The applications/ folders where desktop entries live, most important first.
    QStringList ApplicationFolders() const;
};

// Whether an application entry is to be passed over (see FindAssociation).
using TEntryTest = std::function<bool(const TDesktopEntry& entry)>;

// The entry that opens mimeType, by the freedesktop association rules: the first installed
// entry among the [Default Applications] of the mimeapps.list files in order; else the first
// of their [Added Associations] and then of the entries whose MimeType lists the type, less
// the [Removed Associations] of the files read so far. An entry that passOver (when given)
// holds true of is taken as not there at all: it neither opens the type nor registers it.
// passOver is asked of each entry the lists name first with its ID alone (so that an ID may be
// passed over whether its entry is installed or not), then of the entry as read.
TAssociation FindAssociation(const TDesktopPlaces& places, const QString& mimeType,
                             const TEntryTest& passOver = {});

// This program as the desktop may know it: the ID of its desktop entry and its program file.
struct TThisProgram {
    QString entryId;     // "io.github.trailbeam.Trailbeam.desktop"
    QString programFile; // the running program's file, its links resolved

    // The running program.
    static TThisProgram Running();
};

// Opens an address with the desktop's program for it; whether one took it.
using TUrlOpener = std::function<bool(const QUrl& url)>;

class TFreedesktop : public TDesktop {
public:
    // Without openUrl, OpenUrl opens nothing and says so (false).
    explicit TFreedesktop(TDesktopPlaces places = TDesktopPlaces::FromEnvironment(),
                          TUrlOpener openUrl = {},
                          TThisProgram thisProgram = TThisProgram::Running());

    const TDesktopPlaces& places() const { return m_places; }

    // Passes over every entry that starts this program (IsThisProgram).
    TAssociation GetAssociatedCommand(const QString& mimeType) const override;
    // An entry starts this program when it is this program's own entry (by its ID), when its
    // command's program is this program's file, or when that program's file has this
    // program's file name (another copy of it: "trailbeam" installed beside the one running).
    bool IsThisProgram(const TDesktopEntry& entry) const;
    QString FindProgram(const QString& program) const override;
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) override;
    QString GoogleEarthFolder() const override;
    bool OpenUrl(const QUrl& url) override;

private:
    TDesktopPlaces m_places;
    TUrlOpener m_openUrl;
    TThisProgram m_thisProgram;
};
