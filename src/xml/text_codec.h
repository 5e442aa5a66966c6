// Byte-level conversions behind the text loader. They work on whole files of tens of
// megabytes, so each is one linear pass without intermediate UTF-16 copies where it can.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// True when bytes are UTF-8 by the strict rules (no overlong forms, no surrogates, nothing
// above U+10FFFF, no truncated sequence). hasReplacementChar, when given, tells whether
// they hold U+FFFD.
bool IsStrictUtf8(QByteArrayView bytes, bool* hasReplacementChar = nullptr);

// The bytes before the first zero byte.
QByteArrayView BeforeFirstNul(QByteArrayView bytes);
// The text before the first U+0000.
QStringView BeforeFirstNul(QStringView text);

// UTF-16 to UTF-8. Surrogate pairs become one four-byte sequence; an unpaired surrogate
// becomes the three bytes its value would take (as in WTF-8), which no UTF-8 reader accepts.
void AppendUtf16AsUtf8(QByteArray& out, QStringView text);
QByteArray Utf16ToUtf8KeepingSurrogates(QStringView text);
// The reverse: three-byte surrogate sequences become the unpaired units again; any other
// invalid sequence becomes U+FFFD.
QString Utf8KeepingSurrogatesToUtf16(QByteArrayView bytes);

// Windows-1252 bytes to UTF-8, byte by byte.
QByteArray Cp1252ToUtf8(QByteArrayView bytes);
