// Windows-1252, the single-byte code page that stands for the system's ANSI code page:
// archive entry names, 8-bit KML text that is not UTF-8, and the bytes of SDF files.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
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
