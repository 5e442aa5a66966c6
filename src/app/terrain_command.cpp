/*
 * Asks for a folder, looks up the waypoints' elevations in it and returns them as edits together
 * with a message; the list is only read. The folder goes from the stored setting through the
 * dialog back into the setting, then into the terrain model and the message.
 */
#include "app/terrain_command.h"

#include "app/prompts.h"
#include "core/wait_notice.h"
#include "route/route_texts.h"
#include "route/terrain_edits.h"
#include "route/terrain_model.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QSettings>

TTerrainCommand::TTerrainCommand(TPrompts& prompts, std::function<void()> waitNotice)
    : m_prompts(prompts), m_waitNotice(std::move(waitNotice)) {}

QString TTerrainCommand::rememberedFolder() {
    return QSettings().value(QLatin1StringView(kFolderKey)).toString();
}

void TTerrainCommand::rememberFolder(const QString& folder) {
    QSettings().setValue(QLatin1StringView(kFolderKey), folder);
}

TTerrainCommand::TResult TTerrainCommand::run(const TWaypointList& list, const TRowSet& rows) {
    TResult result;
    const QString caption = QCoreApplication::translate(
        "TTerrainCommand", "Folder of height tiles (N46E013.hgt, N46E013.hgt.zip)");
    // A remembered folder that no longer exists is passed over and the dialog starts in the home
    // folder.
    QString proposed = rememberedFolder();
    if (proposed.isEmpty() || !QDir(proposed).exists())
        proposed = QDir::homePath();
    result.folder = m_prompts.AskFolder(caption, proposed);
    if (result.folder.isEmpty())
        return result;
    result.asked = true;
    // Stored before the lookup, so the choice is kept even when no waypoint gets an elevation.
    rememberFolder(result.folder);

    // Counts the waypoints to look up: 3 selected rows in a list of 100000 give 3, not 100000.
    const qsizetype count = rows.empty() ? list.count() : qsizetype(rows.size());
    if (WaitNoticeNeeded(count) && m_waitNotice)
        m_waitNotice();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TTerrainModel terrain(result.folder);
    const TTerrainFill fill =
        rows.empty() ? TerrainElevations(list, terrain) : TerrainElevations(list, rows, terrain);
    QApplication::restoreOverrideCursor();
    result.elevations = ElevationEdits(fill, rows);
    result.message =
        TerrainFillMessage(fill, QDir::toNativeSeparators(result.folder), terrain.tileFiles());
    return result;
}
