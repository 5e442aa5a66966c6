// "Elevations from terrain...": asks for the folder of height tiles (proposing the one used
// last, which the window remembers between runs), looks up the waypoints' elevations there
// behind the wait notice, and hands the caller the edit and the message: the caller pushes
// SetElevations(list, elevations) as one undo step when there are any, and shows the message.
#pragma once

#include "core/message.h"
#include "waypoints/row_set.h"
#include "waypoints/waypoint_list.h"

#include <QString>

#include <functional>
#include <vector>

class TPrompts;

class TTerrainCommand {
public:
    // The setting under which the folder is remembered (QSettings of the program).
    static constexpr const char* kFolderKey = "terrain/folder";

    // waitNotice is called before the lookup of a long list.
    TTerrainCommand(TPrompts& prompts, std::function<void()> waitNotice = {});

    struct TResult {
        bool asked = false; // false: the user cancelled the folder dialog, nothing else happened
        QString folder;
        // One new Ele text per waypoint that got an elevation, for SetElevations.
        std::vector<TWaypointList::TRowText> elevations;
        TMessage message; // what the lookup found (shown however many got an elevation)
    };
    // rows: the waypoints to fill (empty: the whole list).
    TResult run(const TWaypointList& list, const TRowSet& rows);

    // The folder used last; empty before the first.
    static QString rememberedFolder();
    static void rememberFolder(const QString& folder);

private:
    TPrompts& m_prompts;
    std::function<void()> m_waitNotice;
};
