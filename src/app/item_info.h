// The item information text that CmtMemo shows for the selected KML item.
#pragma once

#include "core/records.h"

#include <QString>

// Snippet; then, after an empty line when there is text before it, the description; then
// "Time: ", "Time begin: ", "Time end: " lines (each ending in CR LF) for the times that exist,
// after an empty line when there is text before them. Lines break with CR LF.
QString ItemInfoText(const TKmlItem& item);
