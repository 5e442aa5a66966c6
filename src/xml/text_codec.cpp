/*
 * Checks UTF-8 and converts between it, UTF-16 and Windows-1252. Both readers of UTF-8 go through
 * one routine that decodes a single sequence: the strict check has it refuse surrogates, the
 * conversion to UTF-16 lets them through, and both step on by the length it reports. The two
 * writers of UTF-8 pass over their input twice, first to count the bytes and then to write them
 * through a raw pointer, so the passes must agree on the length of every character.
 */
#include "xml/text_codec.h"

#include "core/cp1252.h"

#include <array>
#include <cstring>

namespace {

// Length of the sequence a lead byte starts (0 for a byte that cannot lead).
int leadLength(uchar b) {
    if (b < 0x80)
        return 1;
    if (b < 0xC2)
        return 0; // continuation byte or overlong two-byte lead
    if (b < 0xE0)
        return 2;
    if (b < 0xF0)
        return 3;
    // F4 is the last lead that can stay within U+10FFFF; F5 would start at 0x140000.
    if (b < 0xF5)
        return 4;
    return 0;
}

bool isCont(uchar b) {
    return (b & 0xC0) == 0x80;
}

// Decodes one sequence at p (end e) leniently with respect to surrogates. Returns the code
// point and its length, or -1 and 1 for an invalid byte.
char32_t decodeOne(const uchar* p, const uchar* e, int& len, bool allowSurrogates) {
    const int n = leadLength(p[0]);
    // Every failure leaves the length at 1, so a caller skips one byte and tries the next as a
    // lead: E2 82 41 gives two invalid bytes, then "A".
    len = 1;
    if (n == 0 || e - p < n)
        return char32_t(-1);
    if (n == 1)
        return p[0];
    for (int i = 1; i < n; ++i) {
        if (!isCont(p[i]))
            return char32_t(-1);
    }
    char32_t c;
    if (n == 2) {
        c = char32_t(p[0] & 0x1F) << 6 | (p[1] & 0x3F);
    } else if (n == 3) {
        c = char32_t(p[0] & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        // The first test refuses overlong forms: E0 9F BF would be 0x7FF, which fits two bytes. ED
        // A0 80 is 0xD800, the first surrogate.
        if (c < 0x800 || (!allowSurrogates && c >= 0xD800 && c <= 0xDFFF))
            return char32_t(-1);
    } else {
        c = char32_t(p[0] & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6 |
            (p[3] & 0x3F);
        // F4 90 80 80 would be 0x110000, one past the end, though its lead byte is allowed.
        if (c < 0x10000 || c > 0x10FFFF)
            return char32_t(-1);
    }
    len = n;
    return c;
}

} // namespace

bool IsStrictUtf8(QByteArrayView bytes, bool* hasReplacementChar) {
    if (hasReplacementChar)
        *hasReplacementChar = false;
    const uchar* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* e = p + bytes.size();
    while (p < e) {
        // Plain ASCII 32 bytes at a time: most of a KML file.
        while (e - p >= 32) {
            quint64 w[4];
            std::memcpy(w, p, 32);
            // A byte outside ASCII has its top bit set, so one test of the combined words covers
            // all 32, whatever the byte order.
            if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ull)
                break;
            p += 32;
        }
        // Walks one block by character, then returns to the fast test. A sequence may run past
        // stop, since decoding is bounded by e.
        const uchar* stop = e - p >= 32 ? p + 32 : e;
        while (p < stop) {
            if (*p < 0x80) {
                ++p;
                continue;
            }
            int len;
            const char32_t c = decodeOne(p, e, len, false);
            if (c == char32_t(-1))
                return false;
            if (c == 0xFFFD && hasReplacementChar)
                *hasReplacementChar = true;
            p += len;
        }
    }
    return true;
}

QByteArrayView BeforeFirstNul(QByteArrayView bytes) {
    // An empty view may hold a null pointer, which memchr must not be given.
    if (bytes.isEmpty())
        return bytes;
    const void* nul = std::memchr(bytes.data(), 0, size_t(bytes.size()));
    if (!nul)
        return bytes;
    return bytes.first(static_cast<const char*>(nul) - bytes.data());
}

QStringView BeforeFirstNul(QStringView text) {
    const qsizetype i = text.indexOf(QChar(0));
    return i < 0 ? text : text.first(i);
}

void AppendUtf16AsUtf8(QByteArray& out, QStringView text) {
    const char16_t* const begin = text.utf16();
    const char16_t* const e = begin + text.size();
    // Exact size first: the texts are whole files, so no growing and no over-allocation.
    qsizetype need = 0;
    for (const char16_t* p = begin; p < e; ++p) {
        const char16_t u = *p;
        if (u < 0x80)
            need += 1;
        else if (u < 0x800)
            need += 2;
        else if (u >= 0xD800 && u <= 0xDBFF && p + 1 < e && p[1] >= 0xDC00 && p[1] <= 0xDFFF)
            need += 4, ++p;
        else
            need += 3;
    }
    const qsizetype start = out.size();
    out.resize(start + need);
    // Taken only after the resize, which may move the buffer.
    uchar* d = reinterpret_cast<uchar*>(out.data()) + start;
    for (const char16_t* p = begin; p < e;) {
        char32_t c = *p++;
        if (c < 0x80) {
            *d++ = uchar(c);
        } else if (c < 0x800) {
            *d++ = uchar(0xC0 | (c >> 6));
            *d++ = uchar(0x80 | (c & 0x3F));
        } else {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            if (c >= 0xD800 && c <= 0xDBFF && p < e && *p >= 0xDC00 && *p <= 0xDFFF)
                c = 0x10000 + ((c - 0xD800) << 10) + (char32_t(*p++) - 0xDC00);
            if (c < 0x10000) {
                *d++ = uchar(0xE0 | (c >> 12));
            } else {
                *d++ = uchar(0xF0 | (c >> 18));
                *d++ = uchar(0x80 | ((c >> 12) & 0x3F));
            }
            *d++ = uchar(0x80 | ((c >> 6) & 0x3F));
            *d++ = uchar(0x80 | (c & 0x3F));
        }
    }
}

QByteArray Utf16ToUtf8KeepingSurrogates(QStringView text) {
    QByteArray out;
    AppendUtf16AsUtf8(out, text);
    return out;
}

QString Utf8KeepingSurrogatesToUtf16(QByteArrayView bytes) {
    QString out;
    // Enough for any input: no byte yields more than one UTF-16 unit, and four-byte sequences
    // yield two.
    out.reserve(bytes.size());
    const uchar* p = reinterpret_cast<const uchar*>(bytes.data());
    const uchar* e = p + bytes.size();
    while (p < e) {
        int len;
        const char32_t c = decodeOne(p, e, len, true);
        p += len;
        if (c == char32_t(-1))
            out.append(QChar(0xFFFD));
        else if (c >= 0x10000)
            out.append(QChar::fromUcs4(c));
        else
            out.append(QChar(char16_t(c)));
    }
    return out;
}

QByteArray Cp1252ToUtf8(QByteArrayView bytes) {
    // The upper half once, as UTF-8 sequences of at most three bytes.
    static const auto table = [] {
        // Each slot holds the length first, then the bytes: the euro sign, 0x80, is 3, E2, 82, AC.
        std::array<std::array<char, 4>, 128> t{};
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = char(b);
            const QByteArray u = DecodeCp1252(QByteArrayView(&byte, 1)).toUtf8();
            auto& slot = t[size_t(b - 0x80)];
            slot[0] = char(u.size());
            for (qsizetype i = 0; i < u.size() && i < 3; ++i)
                slot[size_t(i) + 1] = u[i];
        }
        return t;
    }();
    qsizetype need = 0;
    for (const char ch : bytes)
        need += uchar(ch) < 0x80 ? 1 : table[uchar(ch) - 0x80][0];
    QByteArray out(need, Qt::Uninitialized);
    char* d = out.data();
    for (const char ch : bytes) {
        // Through uchar, since a signed char would make the table index negative.
        const uchar b = uchar(ch);
        if (b < 0x80) {
            *d++ = ch;
        } else {
            const auto& slot = table[b - 0x80];
            for (int i = 1; i <= slot[0]; ++i)
                *d++ = slot[size_t(i)];
        }
    }
    return out;
}
