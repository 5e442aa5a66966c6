#include "desktop/freedesktop.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// A file with its links resolved; the path as it is when it cannot be resolved.
QString ResolvedFile(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

} // namespace

TThisProgram TThisProgram::Running() {
    return {.entryId = QStringLiteral(TRAILBEAM_APP_ID ".desktop"),
            .programFile = ResolvedFile(QCoreApplication::applicationFilePath())};
}

TFreedesktop::TFreedesktop(TDesktopPlaces places, TUrlOpener openUrl, TThisProgram thisProgram)
    : m_places(std::move(places)), m_openUrl(std::move(openUrl)),
      m_thisProgram(std::move(thisProgram)) {}

// Trailbeam's own entry claims the types of Google Earth's files, and a user may well make it
// their default for them: whatever program is asked for, it is another program than this one.
TAssociation TFreedesktop::GetAssociatedCommand(const QString& mimeType) const {
    return FindAssociation(m_places, mimeType,
                           [this](const TDesktopEntry& entry) { return IsThisProgram(entry); });
}

bool TFreedesktop::IsThisProgram(const TDesktopEntry& entry) const {
    if (!m_thisProgram.entryId.isEmpty() && entry.id == m_thisProgram.entryId)
        return true;
    if (entry.exec.isEmpty() || m_thisProgram.programFile.isEmpty())
        return false;
    const QStringList command = ParseExecLine(entry.exec, entry);
    const QString program = command.isEmpty() ? QString() : FindProgram(command.first());
    if (program.isEmpty())
        return false;
    const QString resolved = ResolvedFile(program);
    return resolved == m_thisProgram.programFile ||
           QFileInfo(resolved).fileName() == QFileInfo(m_thisProgram.programFile).fileName();
}

QString TFreedesktop::FindProgram(const QString& program) const {
    if (program.contains(u'/')) {
        // A relative path would depend on the folder Trailbeam was started from.
        const QFileInfo info(program);
        if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
            return {};
        // The cleaned path has no "." or ".." parts left: "/opt/a/../b/app" becomes "/opt/b/app".
        return QDir::cleanPath(info.absoluteFilePath());
    }
    // findExecutable searches the process's own PATH when given no folders.
    if (program.isEmpty() || m_places.searchPath.isEmpty())
        return {};
    return QStandardPaths::findExecutable(program, m_places.searchPath);
}

bool TFreedesktop::StartDetached(const QString& program, const QStringList& arguments,
                                 const QString& workingFolder) {
    // The result tells only whether the process could be started, not how it ended.
    return QProcess::startDetached(program, arguments, workingFolder);
}

QString TFreedesktop::GoogleEarthFolder() const {
    // Only builds the path; callers check whether the folder exists.
    return m_places.home + QStringLiteral("/.googleearth");
}

bool TFreedesktop::OpenUrl(const QUrl& url) {
    return m_openUrl && m_openUrl(url);
}
