// "Open Google Earth" and "Load My Places": the two commands behind the main window's "+"
// button, without the window. Each returns what the window has to do: show a message, or
// (Load My Places) open a file.
#pragma once

#include "core/message.h"
#include "desktop/desktop.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

// The type of Google Earth's own files; whatever opens it is taken to be Google Earth.
inline QString GoogleEarthMimeType() {
    return QStringLiteral("application/vnd.google-earth.kmz");
}
// The My Places file inside Google Earth's folder.
inline QString MyPlacesFileName() {
    return QStringLiteral("myplaces.kml");
}

inline QString GeNotInstalledText() {
    return QCoreApplication::translate("Desktop", "Error, Google Earth seems to be not installed.");
}
inline QString GeNotFoundText() {
    return QCoreApplication::translate("Desktop", "Error, Google Earth wasn't found.");
}
inline QString GeMyPlacesText() {
    return QCoreApplication::translate("Desktop", "Error, Cannot open My Places.");
}

struct TGeOutcome {
    // The message to show: an error with the message caption, no extra text and the OK
    // button alone.
    std::optional<TMessage> message;
    // Load My Places: the file to open in the KML tree, without changing the remembered open
    // path. Empty otherwise.
    QString openPath;
};

class TGoogleEarthCommands {
public:
    explicit TGoogleEarthCommands(TDesktop& desktop) : m_desktop(desktop) {}

    // Starts the program registered for Google Earth's files, without a document; whether it
    // really starts is not awaited.
    TGeOutcome OpenGoogleEarth() const;
    // Finds Google Earth's My Places file.
    TGeOutcome LoadMyPlaces() const;

private:
    TDesktop& m_desktop;
};
