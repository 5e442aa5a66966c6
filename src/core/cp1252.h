// Windows-1252, the single-byte code page that stands for the system's ANSI code page:
// archive entry names, 8-bit KML text that is not UTF-8, and the bytes of SDF files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// Every byte decodes: 0x80-0x9F by the Windows table, the five bytes that table leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) to the code points of the same value, as
// Windows maps them.
QString DecodeCp1252(QByteArrayView bytes);

// Characters the code page cannot hold become "?", one per character (a surrogate pair
// is one character).
QByteArray EncodeCp1252(QStringView text);

// Appends the encoding of text to out; cheaper than EncodeCp1252 in loops.
void AppendCp1252(QByteArray& out, QStringView text);

// The encoding of a Latin-1 text, one byte per character, written at out (which has room for
// text.size() bytes); returns the end of what it wrote. Latin-1 is the code page but for
// U+0080-U+009F, which the code page gives to other characters: those become "?", except the
// five the code page leaves undefined, which are their own bytes.
char* WriteCp1252(QLatin1StringView text, char* out);
