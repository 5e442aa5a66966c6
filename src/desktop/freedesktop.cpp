#include "desktop/freedesktop.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

TFreedesktop::TFreedesktop(TDesktopPlaces places, TUrlOpener openUrl)
    : m_places(std::move(places)), m_openUrl(std::move(openUrl)) {}

TAssociation TFreedesktop::GetAssociatedCommand(const QString& mimeType) const {
    return FindAssociation(m_places, mimeType);
}

QString TFreedesktop::FindProgram(const QString& program) const {
    if (program.contains(u'/')) {
        // A relative path would depend on the folder Trailbeam was started from.
        const QFileInfo info(program);
        if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
            return {};
        return QDir::cleanPath(info.absoluteFilePath());
    }
    // findExecutable searches the process's own PATH when given no folders.
    if (program.isEmpty() || m_places.searchPath.isEmpty())
        return {};
    return QStandardPaths::findExecutable(program, m_places.searchPath);
}

bool TFreedesktop::StartDetached(const QString& program, const QStringList& arguments,
                                 const QString& workingFolder) {
    return QProcess::startDetached(program, arguments, workingFolder);
}

QString TFreedesktop::GoogleEarthFolder() const {
    return m_places.home + QStringLiteral("/.googleearth");
}

bool TFreedesktop::OpenUrl(const QUrl& url) {
    return m_openUrl && m_openUrl(url);
}
