#include "desktop/about_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString ReadmeName = QStringLiteral("README.md");

} // namespace

QString AboutDocFolder() {
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/../share/doc/trailbeam"));
    if (QFileInfo(installed + u'/' + ReadmeName).isFile())
        return installed;
    const QString source = QStringLiteral(TRAILBEAM_SOURCE_DIR);
    if (QFileInfo(source + u'/' + ReadmeName).isFile())
        return QDir::cleanPath(source);
    return installed;
}

TAboutLinks AboutLinks(const QString& docFolder) {
    TAboutLinks links;
    links.maker = QUrl::fromLocalFile(docFolder);
    links.home = QUrl::fromLocalFile(docFolder + u'/' + ReadmeName);
    links.contact = links.home;
    links.gpsUtils = links.maker;
    return links;
}

QString ProgramVersion() {
    return QStringLiteral(TRAILBEAM_VERSION);
}

QString VersionText(const QString& version) {
    const QStringList parts = version.split(u'.');
    QString build;
    for (int i = 0; i < 3; ++i) {
        const int n = i < parts.size() ? parts[i].toInt() : 0;
        build += QString::number(qBound(0, n, 99)).rightJustified(2, u'0');
    }
    return QStringLiteral("version %1 (build %2)").arg(version, build);
}
