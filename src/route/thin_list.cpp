/*
 * Builds on ReadThinInput's roles, turning Free into Kept for flagged waypoints; Outside rows stay
 * Outside.
 */
#include "route/thin_list.h"

// Roles cover the whole list even for a selection, so row counts every id.
TThinInput ListThinInput(const TWaypointList& list, std::span<const qsizetype> rows) {
    TThinInput input = rows.empty() ? ReadThinInput(list) : ReadThinInput(list, rows);
    qsizetype row = 0;
    for (TWaypointList::Id id : list.ids()) {
        TThinRole& role = input.roles[size_t(row++)];
        if (role == TThinRole::Free && (list.viewOf(id).Flags & (WptRenamed | WptFromPlacemark)))
            role = TThinRole::Kept;
    }
    return input;
}
