/*
 * Picks the text conversions for a save; any type but SDF gets a default-constructed
 * TCarriedTexts.
 */
#include "open/carried_texts.h"

#include "route/watch_name_text.h"
#include "route/watch_names.h"

TCarriedTexts CarriedTextsFor(TFileType type, TSdfMode mode, const TWaypointList& list) {
    TCarriedTexts carried;
    if (type != TFileType::Sdf)
        return carried;
    if (mode == TSdfMode::Route)
        carried.names = WatchNames(list);
    // Set for a track too.
    carried.title = [](const QString& title) { return WatchTitle(title); };
    return carried;
}
