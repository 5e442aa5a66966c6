// Times as GPX files write them: XML Schema dateTime texts.
#pragma once

#include "core/records.h"

#include <QByteArrayView>

// Reads "[-]yyyy-mm-ddThh:mm:ss[.f...][Z|+hh:mm|-hh:mm]", blanks around it allowed, into the
// clock time of its zone and the zone's offset. GPX defines its times this way, and it is
// not how the KML reader (ParseIsoDateTime) takes them: a time without a zone is UTC, not
// local time; the fraction is a decimal fraction of any length (".8" is 800 ms), kept to the
// millisecond by truncation; "T" and "Z" are upper-case. "24:00:00" is the next day's
// midnight. Exists is false for any other text, and for a date the calendar lacks.
TDateTimeZ ParseGpxTime(QByteArrayView text);
