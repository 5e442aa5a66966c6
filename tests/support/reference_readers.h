// Readers kept for the tests only: the step-by-step forms that the program's fast readers
// are checked against, and small conveniences for fixtures.
#pragma once

#include "core/records.h"
#include "xml/text_loader.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Takes the first tuple off a text of many tuples, removes what it took, returns the tuple:
// the coordinate reader as described step by step, over UTF-16, moving the rest of the text
// at every call. The program's ParseNextCoordTuple over UTF-8 must give the same tuples.
TCoord ParseNextCoordTuple(QString& text);

// The loaded text as UTF-16 (unpaired surrogates restored), and as lines: split at CR LF,
// lone CR and lone LF, break characters dropped; a final line break makes no empty last
// line; an empty text gives an empty list.
QString KmlLinesText(const TKmlLines& lines);
QStringList KmlLinesToList(const TKmlLines& lines);
// Lines as the described loader's list holds them; each line is followed by CR LF.
TKmlLines KmlLinesFromList(const QStringList& lines);

// The encoding code of a file's first four bytes; false when the file cannot be opened
// (code is then EncEightBit).
bool DetectTextEncoding(const QString& path, quint8& code);

// Reads the file as UTF-32 little-endian text (DecodeUtf32Le), after its first four bytes
// when skipMark. False when the file cannot be opened (text is then empty).
bool ReadUtf32Text(const QString& path, bool skipMark, QString& text);

bool HasReplacementChar(QStringView text);
