// One waypoint's texts packed into one heap block: a flag byte, the five lengths as
// variable-length numbers, then the texts back to back, one byte per character when all
// of them fit in Latin-1 (coordinates always do), else UTF-16. A million waypoints then
// cost a million small blocks instead of five million strings.
#pragma once

#include "wpt_text.h"

#include <array>

enum TWptField : int { FieldLat, FieldLon, FieldName, FieldEle, FieldRadius, FieldCount };

using TWptTexts = std::array<TWptText, FieldCount>;

// The returned block is owned by the caller and released with FreeWptBlob.
char* PackWptBlob(const TWptTexts& texts);
void FreeWptBlob(char* blob);

TWptTexts UnpackWptBlob(const char* blob);
TWptText WptBlobField(const char* blob, TWptField field);
