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

// The entry that opens mimeType, by the freedesktop association rules: the first installed
// entry among the [Default Applications] of the mimeapps.list files in order; else the first
// of their [Added Associations] and then of the entries whose MimeType lists the type, less
// the [Removed Associations] of the files read so far.
TAssociation FindAssociation(const TDesktopPlaces& places, const QString& mimeType);

// Opens an address with the desktop's program for it; whether one took it.
using TUrlOpener = std::function<bool(const QUrl& url)>;

class TFreedesktop : public TDesktop {
public:
    // Without openUrl, OpenUrl opens nothing and says so (false).
    explicit TFreedesktop(TDesktopPlaces places = TDesktopPlaces::FromEnvironment(),
                          TUrlOpener openUrl = {});

    const TDesktopPlaces& places() const { return m_places; }

    TAssociation GetAssociatedCommand(const QString& mimeType) const override;
    QString FindProgram(const QString& program) const override;
    bool StartDetached(const QString& program, const QStringList& arguments,
                       const QString& workingFolder) override;
    QString GoogleEarthFolder() const override;
    bool OpenUrl(const QUrl& url) override;

private:
    TDesktopPlaces m_places;
    TUrlOpener m_openUrl;
};
