/*
 * Turns a fill's elevations into row edits, skipping points that keep theirs. When rows is not
 * empty, it must be the list the fill was made from, in the same order.
 */
#include "route/terrain_edits.h"

std::vector<TWaypointList::TRowText> ElevationEdits(const TTerrainFill& fill,
                                                    std::span<const qsizetype> rows) {
    std::vector<TWaypointList::TRowText> edits;
    edits.reserve(size_t(fill.filled));
    for (size_t i = 0; i < fill.metres.size(); ++i) {
        if (fill.metres[i] == kKeepElevation)
            continue;
        const qsizetype row = rows.empty() ? qsizetype(i) : rows[i];
        edits.push_back({row, ElevationText(fill.metres[i])});
    }
    return edits;
}
