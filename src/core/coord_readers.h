// Readers of KML coordinate texts ("lon,lat[,alt]" tuples).
#pragma once

#include "core/records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Splits the text of one tuple: longitude, comma, latitude, optionally comma and altitude.
TCoord ParseCoordTuple(QStringView text);

// Takes the first tuple off a text of many tuples, removes what it took, returns the tuple.
TCoord ParseNextCoordTuple(QString& text);

// A tuple whose texts are ASCII, as the tuple reader always makes them.
struct TAsciiCoord {
    QByteArray Lat;
    QByteArray Lon;
    QByteArray Alt;
};

// The same reading without moving text: the text from pos on is what the in-place form
// would hold; pos moves past what the in-place form would remove. Reading a whole path is
// linear in its length. Call again while pos < text.size().
void ParseNextCoordTuple(QStringView text, qsizetype& pos, TAsciiCoord& out);

// The same over UTF-8 bytes, with the results the UTF-16 form gives for the decoded text
// (bytes from 0x80 up are never number characters).
void ParseNextCoordTuple(QByteArrayView utf8, qsizetype& pos, TAsciiCoord& out);
