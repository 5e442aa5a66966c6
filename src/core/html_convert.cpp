#include "core/html_convert.h"

#include "core/convert_error.h"
#include "core/html_entities.h"

#include <algorithm>
#include <cstring>

namespace {

// An entity or character reference ends at most this many characters after its "&".
constexpr qsizetype kReferenceReach = 9;

[[noreturn]] void ThrowInvalidReference(QStringView reference) {
    throw EConvertError(reference.toString() +
                        QLatin1StringView(" is not a valid XmlCharRef value."));
}

bool IsDecimalDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsHexDigit(QChar c) {
    return IsDecimalDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int HexValue(QChar c) {
    if (IsDecimalDigit(c))
        return c.unicode() - u'0';
    return (c.unicode() | 0x20) - u'a' + 10;
}

// The index of the first ";" after the "&" at amp when it lies within reach, else -1.
qsizetype SemicolonInReach(const QChar* s, qsizetype n, qsizetype amp) {
    const qsizetype last = std::min(n - 1, amp + kReferenceReach);
    for (qsizetype i = amp + 1; i <= last; ++i) {
        if (s[i] == u';')
            return i;
    }
    return -1;
}

// The passes below rewrite the text in place: none of them makes it longer, so what they
// write never overtakes what they read. Descriptions can be megabytes long.
QChar* Move(QChar* d, const QChar* from, qsizetype count) {
    std::memmove(static_cast<void*>(d), from, size_t(count) * sizeof(QChar));
    return d + count;
}

// CR LF and then every remaining LF become a space; a lone CR stays.
void JoinLines(QString& text) {
    QChar* const b = text.data();
    const qsizetype n = text.size();
    qsizetype w = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = b[i];
        if (c == u'\r' && i + 1 < n && b[i + 1] == u'\n') {
            b[w++] = u' ';
            ++i;
        } else {
            b[w++] = c == u'\n' ? QChar(u' ') : c;
        }
    }
    text.truncate(w);
}

// Tags go from "<" through the next ">". When another "<" stands inside, only the part from
// that inner "<" goes, and the outer "<" is tried again with the next ">" (so "a<b<c>d" keeps
// "a<bd"). The text after an outer "<" that stays is moved to the output as the search goes
// on, and dropped again when a later ">" closes that "<", so no part is scanned twice.
void RemoveTags(QString& text) {
    QChar* const b = text.data();
    const QStringView in(b, text.size());
    QChar* d = b;
    qsizetype j = 0;
    for (;;) {
        const qsizetype open = in.indexOf(u'<', j);
        if (open < 0)
            break;
        d = Move(d, b + j, open - j);
        QChar* const outer = d;
        *d++ = u'<';
        j = open + 1;
        qsizetype close;
        while ((close = in.indexOf(u'>', j)) >= 0) {
            const qsizetype inner = in.mid(j, close - j).indexOf(u'<');
            if (inner < 0) {
                d = outer;
                break;
            }
            d = Move(d, b + j, inner);
            j = close + 1;
        }
        if (close < 0)
            break;
        j = close + 1;
    }
    d = Move(d, b + j, in.size() - j);
    text.truncate(d - b);
}

// Runs of spaces become one space, runs of tabs one tab, and tabs spaces: " \t " stays three
// characters wide.
void FoldWhiteSpace(QString& text) {
    QChar* const b = text.data();
    const qsizetype n = text.size();
    qsizetype w = 0;
    QChar previous;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = b[i];
        const bool repeated = (c == u' ' || c == u'\t') && c == previous;
        previous = c;
        if (!repeated)
            b[w++] = c == u'\t' ? QChar(u' ') : c;
    }
    text.truncate(w);
}

// Named entities become numeric references, which the next step turns into characters. A
// reference can be two characters longer than its entity ("&zwj;", "&#8205;").
QString ReplaceNamedEntities(QStringView in) {
    const qsizetype n = in.size();
    QString out;
    out.reserve(n + n / 4);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype amp = in.indexOf(u'&', i);
        if (amp < 0) {
            out.append(in.mid(i));
            break;
        }
        out.append(in.mid(i, amp - i));
        i = amp + 1;
        if (amp + 1 < n && in[amp + 1] != u'#') {
            const qsizetype semicolon = SemicolonInReach(in.data(), n, amp);
            const int code = semicolon < 0 ? -1 : HtmlEntityCode(in.mid(amp, semicolon - amp + 1));
            if (code >= 0) {
                char16_t reference[12];
                qsizetype k = 12;
                reference[--k] = u';';
                for (int v = code; v > 0 || k == 11; v /= 10)
                    reference[--k] = char16_t(u'0' + v % 10);
                reference[--k] = u'#';
                reference[--k] = u'&';
                out.append(QStringView(reference + k, 12 - k));
                i = semicolon + 1;
                continue;
            }
        }
        out.append(u'&');
    }
    return out;
}

// The code of a reference in IsCharRefSyntax form; above 0x10FFFF when too large.
char32_t CodeOf(QStringView reference) {
    const bool hex = reference[2] == u'x';
    const int base = hex ? 16 : 10;
    char32_t code = 0;
    for (qsizetype i = hex ? 3 : 2; i < reference.size() - 1; ++i) {
        // Past the last code point the value no longer matters; stopping there keeps long
        // digit strings from overflowing.
        code = std::min<char32_t>(code * base + HexValue(reference[i]), 0x110000);
    }
    return code;
}

bool IsValidCode(char32_t code) {
    return code <= 0x10FFFF &&
           (code >= 0x10000 || (IsXmlChar(char16_t(code)) && !(code >= 0xD800 && code <= 0xDFFF)));
}

// A valid reference's code: false when it is not one (IsValidCharRef).
bool readCharRef(QStringView reference, char32_t& code) {
    if (!IsCharRefSyntax(reference))
        return false;
    code = CodeOf(reference);
    return IsValidCode(code);
}

// Every "&#" whose ";" is within reach is replaced, and the search then starts over, since a
// replacement can make a reference of what was there before: "&#38;#65;" gives "&#65;" and
// then "A", and "&#12345&#59;" gives "&#12345;". Only references that begin at most
// kReferenceReach characters before a replacement can change, so instead of starting over
// the search steps back that far. The text is rewritten in place: the output grows behind the
// read position, and a replacement, always shorter than its reference, is written just before
// the read position together with the characters the search steps back over.
//
// With TBadCharRef::Keep a reference that is not valid stays as written: its "&" is taken as
// a plain character and the search goes on after it, so that a valid reference inside it
// ("&#1&#65;", or one an entity made) is still replaced and the text never grows.
void ReplaceCharRefs(QString& text, TBadCharRef bad) {
    if (!text.contains(QLatin1StringView("&#")))
        return;
    QChar* b = text.data();
    const qsizetype n = text.size();
    qsizetype w = 0;
    qsizetype r = 0;
    while (r < n) {
        if (b[r] == u'&' && r + 1 < n && b[r + 1] == u'#') {
            const qsizetype semicolon = SemicolonInReach(b, n, r);
            if (semicolon >= 0) {
                const QStringView reference(b + r, semicolon - r + 1);
                char32_t code = 0;
                if (!readCharRef(reference, code)) {
                    if (bad == TBadCharRef::Fail)
                        ThrowInvalidReference(reference);
                    b[w++] = b[r++];
                    continue;
                }
                qsizetype start = semicolon + 1;
                if (code > 0xFFFF) {
                    b[--start] = QChar(LowSurrogate(code));
                    b[--start] = QChar(HighSurrogate(code));
                } else {
                    b[--start] = QChar(char16_t(code));
                }
                const qsizetype back = std::min(w, kReferenceReach);
                std::memmove(static_cast<void*>(b + start - back), b + w - back,
                             size_t(back) * sizeof(QChar));
                w -= back;
                r = start - back;
                continue;
            }
        }
        b[w++] = b[r++];
    }
    text.truncate(w);
}

} // namespace

QString HtmlToText(QStringView text, TBadCharRef bad) {
    QString s = text.toString();
    JoinLines(s);
    RemoveTags(s);
    FoldWhiteSpace(s);
    if (s.contains(u'&')) {
        s = ReplaceNamedEntities(s);
        ReplaceCharRefs(s, bad);
    }
    return s;
}

bool IsCharRefSyntax(QStringView reference) {
    const qsizetype n = reference.size();
    if (n == 0 || reference[n - 1] != u';')
        return false;
    if (reference.startsWith(QLatin1StringView("&#x"))) {
        if (n < 5)
            return false;
        return std::all_of(reference.begin() + 3, reference.end() - 1, IsHexDigit);
    }
    if (n < 4 || !reference.startsWith(QLatin1StringView("&#")))
        return false;
    return std::all_of(reference.begin() + 2, reference.end() - 1, IsDecimalDigit);
}

bool IsValidCharRef(QStringView reference) {
    char32_t code = 0;
    return readCharRef(reference, code);
}

char32_t CharRefToCode(QStringView reference) {
    char32_t code = 0;
    if (!readCharRef(reference, code))
        ThrowInvalidReference(reference);
    return code;
}

QString CharRefToText(QStringView reference) {
    const char32_t code = CharRefToCode(reference);
    if (code > 0xFFFF) {
        const QChar pair[2] = {QChar(HighSurrogate(code)), QChar(LowSurrogate(code))};
        return QString(pair, 2);
    }
    return QString(QChar(char16_t(code)));
}

bool IsXmlChar(char16_t code) {
    return code == 0x09 || code == 0x0A || code == 0x0D || (code >= 0x20 && code <= 0xFFFD);
}

char16_t HighSurrogate(char32_t code) {
    return char16_t(0xD800 + ((code - 0x10000) >> 10));
}

char16_t LowSurrogate(char32_t code) {
    return char16_t(0xDC00 + (code & 0x3FF));
}
