// The About box's own texts and the four addresses it opens, kept in one place. Trailbeam has
// no web site: the addresses lead to its documentation on the user's own disk.
#pragma once

#include <QString>
#include <QUrl>

// The product name; the same text is the caption of the program's message boxes.
inline QString AboutProductName() {
    return QStringLiteral("Trailbeam");
}
inline QString AboutFirstText() {
    return QStringLiteral("KML/KMZ to Suunto SDF converter");
}
inline QString AboutSecondText() {
    return QStringLiteral("Help: README.md");
}

struct TAboutLinks {
    QUrl maker;    // QuillLabel; the label shows it without its first seven characters
    QUrl home;     // HomeBt
    QUrl contact;  // ContactBt
    QUrl gpsUtils; // GpsUtilsBt
};

// The folder that holds Trailbeam's README.md: the installed documentation
// (<prefix>/share/doc/trailbeam, beside <prefix>/bin) when it is there, else the source tree
// the program was built from.
QString AboutDocFolder();
// The folder itself for the maker and the GPS utilities, its README.md for home and contact.
TAboutLinks AboutLinks(const QString& docFolder);

// The version this program was built as ("1.0.0").
QString ProgramVersion();
// "version 1.0.0 (build 010000)": the build number is two digits each of major, minor, patch.
QString VersionText(const QString& version);
