// Readers kept for the tests only: the step-by-step forms that the program's fast readers
// are checked against, and small conveniences for fixtures.
#pragma once

#include "core/records.h"

#include <QString>

// Takes the first tuple off a text of many tuples, removes what it took, returns the tuple:
// the coordinate reader as described step by step, over UTF-16, moving the rest of the text
// at every call. The program's ParseNextCoordTuple over UTF-8 must give the same tuples.
TCoord ParseNextCoordTuple(QString& text);
