// Reading the text of a KML or GPX file: the encoding is decided by the file's first bytes
// alone (never by the XML declaration), the text is decoded and handed on as one UTF-8
// buffer, the form the XML parser reads.
#pragma once

#include "doc/read_status.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

// Encoding codes, decided by the first four bytes of a file.
enum TTextEncoding : quint8 {
    EncUtf8Bom = 0,
    EncUtf16LeBom = 1,
    EncUtf16BeBom = 2,
    EncUtf32LeBom = 3,
    EncUtf32BeBom = 4,
    EncEightBit = 5, // UTF-8 without mark, or the ANSI code page (Windows-1252)
    EncUtf16Le = 6,
    EncUtf16Be = 7,
    EncUtf32Le = 8,
    EncUtf32Be = 9,
};

// The loaded text of a KML or GPX document. A million-point track is tens of megabytes, so the
// text is not kept as a list of UTF-16 lines that would be joined again for the parser:
// it is kept as the UTF-8 bytes the parser reads. Line breaks stay as they were in the
// file; the parser's line-end normalisation makes that invisible. The text ends before
// its first U+0000.
//
// Unpaired UTF-16 surrogates of UTF-16/32 files are kept as three-byte sequences (as in
// WTF-8). They are not valid UTF-8, so the parser rejects such a document, as it rejects
// any text that is not made of XML characters.
struct TKmlLines {
    QByteArray utf8;

    bool isEmpty() const { return utf8.isEmpty(); }
    void clear() { utf8.clear(); }

    // A text as the loader would hold it (ending at its first U+0000).
    static TKmlLines fromText(QStringView text);
};

// The code for the first bytes of a file (fewer than four when the file is shorter: a
// row matches only when the bytes it tests are there).
quint8 DetectTextEncoding(QByteArrayView firstBytes);

// UTF-32 little-endian bytes as text. Values up to U+FFFF are one UTF-16 unit each
// (surrogate values included), larger ones a surrogate pair; values above U+10FFFF become
// U+FFFD. Leftover bytes (N mod 4) are ignored.
QString DecodeUtf32Le(QByteArrayView bytes);

// Reads the file's text: Ok, CannotOpen or EncodingUnsupported. For CannotOpen, reason (when
// given) gets why, when the system's "cannot open" would not say it: something that is not a
// regular file (a folder, a named pipe, a device; never opened or read), or a file too large
// for the memory; it stays empty for a file that is missing or not readable.
TLoadStatus LoadKmlLines(const QString& path, TKmlLines& lines, QString* reason = nullptr);

// The decoding step of LoadKmlLines over a whole file's bytes: Ok or EncodingUnsupported.
TLoadStatus DecodeKmlBytes(QByteArray bytes, TKmlLines& lines);
