/*
 * Converts between Unicode text and single bytes around one 32-entry table: decoding indexes it by
 * byte, encoding searches it, and the Latin-1 table is filled by the same encoder, so both
 * encoding paths agree on each character.
 */
#include "core/cp1252.h"

#include <array>

namespace {

// Code points of bytes 0x80-0x9F.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char encodeOne(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    // The index found is the byte's offset from 0x80: U+20AC at index 0 gives 0x80, U+0178 at
    // index 31 gives 0x9F. U+0080 matches no entry and becomes "?".
    for (size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == c)
            return char(0x80 + i);
    }
    return '?';
}

// The byte of every Latin-1 character.
constexpr std::array<char, 256> kFromLatin1 = [] {
    std::array<char, 256> t{};
    for (size_t c = 0; c < t.size(); ++c)
        t[c] = encodeOne(char16_t(c));
    return t;
}();

} // namespace

QString DecodeCp1252(QByteArrayView bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? kHigh[b - 0x80] : char16_t(b);
    }
    return out;
}

void AppendCp1252(QByteArray& out, QStringView text) {
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        // An unpaired surrogate fails this test and gets its own "?" from encodeOne.
        if (QChar::isHighSurrogate(c) && i + 1 < n &&
            QChar::isLowSurrogate(text[i + 1].unicode())) {
            out.append('?');
            ++i;
            continue;
        }
        out.append(encodeOne(c));
    }
}

char* WriteCp1252(QLatin1StringView text, char* out) {
    // Without the uchar cast, a signed char from 0x80 up would index before the table.
    for (const char c : text)
        *out++ = kFromLatin1[uchar(c)];
    return out;
}

QByteArray EncodeCp1252(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    AppendCp1252(out, text);
    return out;
}
