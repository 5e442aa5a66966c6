// The desktop layer: what the program asks of the user's desktop. TFreedesktop is the real one;
// tests put a double in its place.
#pragma once

#include "desktop/desktop_entry.h"

#include <QString>
#include <QStringList>
#include <QUrl>

// What the desktop's file associations say about one MIME type.
struct TAssociation {
    // Some association names the type: a default, an added association or an entry's MimeType.
    bool registered = false;
    // The entry that opens the type; its path is empty when none of the named ones can be read.
    TDesktopEntry entry;
};

class TDesktop {
public:
    virtual ~TDesktop() = default;

    // The application registered to open files of mimeType, other than this program itself.
    virtual TAssociation GetAssociatedCommand(const QString& mimeType) const = 0;
    // The program file that a command names: an absolute path as it is, a bare name looked up
    // on the search path; empty when there is no such executable file.
    virtual QString FindProgram(const QString& program) const = 0;
    // Starts program with its arguments as a separate process, not waited for and never
    // through a shell. workingFolder may be empty.
    virtual bool StartDetached(const QString& program, const QStringList& arguments,
                               const QString& workingFolder) = 0;
    // Google Earth's own folder in the user's home (it need not exist).
    virtual QString GoogleEarthFolder() const = 0;
    // Opens an address with the desktop's browser (or the program for its kind of file).
    virtual bool OpenUrl(const QUrl& url) = 0;
};
