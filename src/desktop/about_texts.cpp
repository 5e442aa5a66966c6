/*
 * Builds the About box's link addresses and version line from build-time constants and the folder
 * the program runs in. AboutLinks takes the folder that AboutDocFolder finds, and an empty one
 * sends its README links to the web page instead. AddressText and NoProgramText then turn an
 * address into text for display.
 */
#include "desktop/about_texts.h"

#include "core/version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString ReadmeName = QStringLiteral("README.md");

} // namespace

QUrl ProjectPage() {
    return QUrl(QStringLiteral(TRAILBEAM_HOMEPAGE));
}

QString AboutDocFolder(const QString& programFolder) {
    const QString folder =
        QDir::cleanPath(programFolder + u'/' + QStringLiteral(TRAILBEAM_DOC_FROM_PROGRAM));
    return QFileInfo(folder + u'/' + ReadmeName).isFile() ? folder : QString();
}

QString AboutDocFolder() {
    return AboutDocFolder(QCoreApplication::applicationDirPath());
}

TAboutLinks AboutLinks(const QString& docFolder) {
    TAboutLinks links;
    links.maker = ProjectPage();
    links.home =
        docFolder.isEmpty() ? ProjectPage() : QUrl::fromLocalFile(docFolder + u'/' + ReadmeName);
    links.contact = links.home;
    links.gpsUtils = links.maker;
    return links;
}

QString AddressText(const QUrl& url) {
    if (url.isLocalFile())
        return url.toLocalFile();
    // Without its scheme a web address still begins with the "//" before the host, so that is cut
    // separately.
    QString text = url.toDisplayString(QUrl::RemoveScheme);
    if (text.startsWith(QStringLiteral("//")))
        text.remove(0, 2);
    if (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

QString NoProgramText(const QUrl& url) {
    return QCoreApplication::translate("Desktop", "No program could open %1.")
        .arg(url.toDisplayString(QUrl::PreferLocalFile));
}

QString ProgramVersion() {
    return QStringLiteral(TRAILBEAM_VERSION);
}

QString VersionText(const QString& version) {
    const QStringList parts = version.split(u'.');
    QString build;
    for (int i = 0; i < 3; ++i) {
        // A missing or non-numeric part counts as 0, and the clamp to 99 keeps each part two
        // digits wide: "1.12.150" gives 011299.
        const int n = i < parts.size() ? parts[i].toInt() : 0;
        build += QString::number(qBound(0, n, 99)).rightJustified(2, u'0');
    }
    return QCoreApplication::translate("Desktop", "version %1 (build %2)").arg(version, build);
}
