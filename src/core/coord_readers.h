// Readers of KML coordinate texts ("lon,lat[,alt]" tuples).
#pragma once

#include "core/records.h"

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>

// Splits the text of one tuple: longitude, comma, latitude, optionally comma and altitude.
TCoord ParseCoordTuple(QStringView text);

// A tuple whose texts are ASCII, as the tuple reader always makes them: pieces of the text
// read (valid while it is) or constant texts ("0", "").
struct TAsciiCoord {
    QLatin1StringView Lat;
    QLatin1StringView Lon;
    QLatin1StringView Alt;
};

// ParseNextCoordTuple over UTF-8 bytes: reads the tuple at pos and moves pos past what the
// reader takes off a text of many tuples (each call takes at least one byte). The tuples are
// those of taking each one off the front of the decoded text, but no text moves, so reading
// a whole path is linear in its length. Call again while pos < utf8.size().
void ParseNextCoordTuple(QByteArrayView utf8, qsizetype& pos, TAsciiCoord& out);
