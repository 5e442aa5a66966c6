// The About box's own texts and the four addresses it opens, kept in one place. The addresses
// are the project's page and the README installed with the program; a build folder is never
// one of them (it is gone or stale once the program is installed elsewhere).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The product name; the same text is the caption of the program's message boxes.
inline QString AboutProductName() {
    return QStringLiteral("Trailbeam");
}
inline QString AboutFirstText() {
    return QCoreApplication::translate("Desktop", "KML/KMZ/GPX to Suunto SDF converter");
}
inline QString AboutSecondText() {
    return QCoreApplication::translate("Desktop", "Help: README.md");
}

struct TAboutLinks {
    QUrl maker;    // QuillLabel; the label shows it without its scheme (AddressText)
    QUrl home;     // HomeBt
    QUrl contact;  // ContactBt
    QUrl gpsUtils; // GpsUtilsBt
};

// The project's page on the web.
QUrl ProjectPage();
// The installed documentation folder (<prefix>/share/doc/trailbeam) seen from the folder that
// holds the program, when it holds README.md; empty otherwise, as in a build folder.
QString AboutDocFolder(const QString& programFolder);
// The same for the running program.
QString AboutDocFolder();
// The project's page for the maker and the GPS utilities; the README in docFolder for home
// and contact, or the project's page when there is no docFolder.
TAboutLinks AboutLinks(const QString& docFolder);
// The address as the address line shows it: a file's path, or a web address without its
// scheme and trailing slash ("trailbeam.github.io").
QString AddressText(const QUrl& url);
// What the box says when no program on the desktop opened url.
QString NoProgramText(const QUrl& url);

// The version this program was built as ("1.0.0"), the project's version.
QString ProgramVersion();
// "version 1.0.0 (build 010000)": the build number is two digits each of major, minor, patch.
QString VersionText(const QString& version);
