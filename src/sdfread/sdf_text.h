// How the bytes of an SDF file become text. Suunto's software writes the Windows code page
// (Windows-1252 in the West); newer tools write UTF-8, now and then with a byte-order mark,
// and a few Windows tools save "Unicode" text, which is UTF-16. Only names and the header's
// values are ever decoded: the point lines' numbers are ASCII in every one of these forms.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

enum class TSdfEncoding { Cp1252, Utf8 };

// Brings the bytes into an 8-bit form the line reader reads, and says how to decode its
// texts: UTF-16 (after a byte-order mark, or without one when the file starts with "[" in
// either byte order, as every SDF file does) is converted to UTF-8; a UTF-8 mark is dropped.
// The rest is UTF-8 when all of it is well-formed UTF-8, else Windows-1252: text in the code
// page is almost never well-formed UTF-8 by chance (it would take pairs such as "Ã©").
TSdfEncoding PrepareSdfBytes(QByteArray& bytes);

QString DecodeSdfText(QByteArrayView bytes, TSdfEncoding encoding);
