// The list's route operations in its popup menu: "Thin..." (TThinDialog) and "Elevations
// from terrain..." (TTerrainCommand), each on the selection when it holds several waypoints
// and else on the whole list, each change one step of the history.
#include "app/list_step_names.h"
#include "app/preview_area.h"
#include "app/preview_panel.h"
#include "app/prompts.h"
#include "app/route_rows.h"
#include "app/suunto_tree_view.h"
#include "app/terrain_command.h"
#include "app/thin_dialog.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_area.h"
#include "waypoints/waypoint_list.h"

#include <QAction>
#include <QMenu>

void TWaypointListArea::addRouteCommands() {
    QMenu* popup = SuuntoTree->popup();
    // A group of their own, between the split and the deletes.
    popup->insertSeparator(SuuntoTree->DelSeparator);
    const auto add = [&](const QString& text, const char* name) {
        auto* command = new QAction(text, popup);
        command->setObjectName(QLatin1StringView(name));
        popup->insertAction(SuuntoTree->DelSeparator, command);
        return command;
    };
    ThinCmd = add(tr("Thin..."), "ThinCmd");
    TerrainCmd = add(tr("Elevations from terrain..."), "TerrainCmd");
    connect(ThinCmd, &QAction::triggered, this, &TWaypointListArea::ThinCmdClick);
    connect(TerrainCmd, &QAction::triggered, this, &TWaypointListArea::TerrainCmdClick);
}

void TWaypointListArea::ThinCmdClick() {
    if (m_list.count() == 0)
        return;
    const TRowSet rows = RouteOperationRows(selectedRows());
    // The dialog draws the line that would remain over the list's in the preview: a hidden
    // preview is shown while the dialog is open and hidden again after, so the window goes
    // back to the width it had.
    const bool showForDialog = m_preview && m_preview->PreviewPanel->isHidden();
    if (showForDialog)
        m_preview->PreviewBtClick(true);
    TRowSet remove;
    {
        TThinDialog dialog(
            m_list, rows, m_preview ? m_preview->PreviewPanel : nullptr,
            [this] { m_wait.ShowWait(); }, SuuntoTree->window());
        if (dialog.exec() == QDialog::Accepted)
            remove = dialog.rowsToRemove();
    }
    if (showForDialog)
        m_preview->PreviewBtClick(false);
    if (remove.empty())
        return;
    const QString name = remove.size() == 1 ? m_list.name(remove.front()) : QString();
    pushStep(RemoveThinnedRows(m_list, remove),
             ListStepName(TListStepKind::Thin, qsizetype(remove.size()), name));
    UpdateWaypointCount();
    showSelection();
}

void TWaypointListArea::TerrainCmdClick() {
    if (m_list.count() == 0)
        return;
    TTerrainCommand terrain(m_prompts, [this] { m_wait.ShowWait(); });
    TTerrainCommand::TResult result = terrain.run(m_list, RouteOperationRows(selectedRows()));
    if (!result.asked)
        return;
    if (!result.elevations.empty()) {
        const qsizetype count = qsizetype(result.elevations.size());
        const QString name = count == 1 ? m_list.name(result.elevations.front().row) : QString();
        pushStep(SetElevations(m_list, std::move(result.elevations)),
                 ListStepName(TListStepKind::Elevations, count, name));
        showSelection();
    }
    m_prompts.ShowMessageBox(result.message);
}
