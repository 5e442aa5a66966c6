#include "core/coord_readers.h"

#include <cstring>

namespace {

// "+", "-", ".", digits and the lower-case "e": what may stand in a number of a tuple.
// A capital "E" is not one, so "1E5" reads as the two numbers 1 and 5.
constexpr bool IsNumberAscii(char32_t c) {
    return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.' || c == u'e';
}

// The cursor reader runs over UTF-8. Only ASCII characters take part in the tuple syntax, so
// no byte from 0x80 up is a number character, a space, a comma or a control character.
struct Utf8Text {
    using Unit = char;
    static char32_t value(Unit u) { return static_cast<unsigned char>(u); }

    static bool isContinuation(const Unit* s, qsizetype i, qsizetype n, unsigned lo = 0x80,
                               unsigned hi = 0xBF) {
        if (i >= n)
            return false;
        const unsigned b = static_cast<unsigned char>(s[i]);
        return b >= lo && b <= hi;
    }

    // Length in bytes of the well-formed UTF-8 sequence at pos, or 0 when the bytes there do
    // not form one (a decoder then yields one U+FFFD per byte).
    static int sequenceLength(const Unit* s, qsizetype pos, qsizetype n) {
        const unsigned b = static_cast<unsigned char>(s[pos]);
        if (b < 0x80)
            return 1;
        if (b >= 0xC2 && b <= 0xDF)
            return isContinuation(s, pos + 1, n) ? 2 : 0;
        if (b >= 0xE0 && b <= 0xEF) {
            const unsigned lo = b == 0xE0 ? 0xA0 : 0x80;
            const unsigned hi = b == 0xED ? 0x9F : 0xBF; // no encoded surrogates
            return isContinuation(s, pos + 1, n, lo, hi) && isContinuation(s, pos + 2, n) ? 3 : 0;
        }
        if (b >= 0xF0 && b <= 0xF4) {
            const unsigned lo = b == 0xF0 ? 0x90 : 0x80;
            const unsigned hi = b == 0xF4 ? 0x8F : 0xBF;
            return isContinuation(s, pos + 1, n, lo, hi) && isContinuation(s, pos + 2, n) &&
                           isContinuation(s, pos + 3, n)
                       ? 4
                       : 0;
        }
        return 0;
    }

    // One UTF-16 unit of the decoded text: a whole character of up to three bytes, or one
    // byte of anything else. A four-byte character is a surrogate pair in UTF-16, and the
    // in-place reader leaves its low surrogate behind; the three continuation bytes left here
    // play that part, being, like it, neither number characters nor spaces nor commas. An
    // ill-formed byte decodes to one U+FFFD of its own.
    static qsizetype skipOneUnit(const Unit* s, qsizetype pos, qsizetype n) {
        const int len = sequenceLength(s, pos, n);
        return pos + ((len == 2 || len == 3) ? len : 1);
    }
};

struct Span {
    qsizetype begin = 0;
    qsizetype end = 0;
    bool isEmpty() const { return begin == end; }
};

// A number's text as the tuple takes it: "0" when it holds an "e", else the bytes themselves
// (number characters are ASCII, so the UTF-8 text can be viewed as Latin-1).
QLatin1StringView NumberText(const char* s, Span span) {
    const qsizetype size = span.end - span.begin;
    if (size > 0 && std::memchr(s + span.begin, 'e', size_t(size)))
        return QLatin1StringView("0");
    return QLatin1StringView(s + span.begin, size);
}

// The whole reading of one tuple, in the steps of the reader that takes each tuple off the
// front of the text (the tests keep it as the reference), without moving text and without
// building its intermediate "a, b, c" text: that text holds only number characters, ", " and
// "0", so its split is known from what was found.
void ReadNextTuple(const char* s, qsizetype n, qsizetype& pos, TAsciiCoord& out) {
    auto isNumber = [s](qsizetype i) { return IsNumberAscii(Utf8Text::value(s[i])); };
    qsizetype p = pos;
    while (p < n && Utf8Text::value(s[p]) <= 0x20)
        ++p;

    Span first{p, p};
    while (p < n && isNumber(p))
        ++p;
    first.end = p;
    while (p < n && !isNumber(p))
        ++p;
    Span second{p, p};
    while (p < n && isNumber(p))
        ++p;
    second.end = p;

    bool space = false;
    bool comma = false;
    if (p == n) {
        space = true;
    } else {
        for (; p < n && !isNumber(p); ++p) {
            const char32_t c = Utf8Text::value(s[p]);
            space = space || c == u' ';
            comma = comma || c == u',';
        }
    }

    enum class Third { Absent, Zero, Number } third = Third::Absent;
    Span number{p, p};
    if (comma) {
        third = Third::Number;
        while (p < n && isNumber(p))
            ++p;
        number.end = p;
        if (!number.isEmpty() && p < n)
            p = Utf8Text::skipOneUnit(s, p, n);
    } else if (space) {
        third = Third::Zero;
    }
    pos = p;

    const QLatin1StringView zero("0");
    const QLatin1StringView thirdText = third == Third::Number ? NumberText(s, number)
                                        : third == Third::Zero ? zero
                                                               : QLatin1StringView("");

    if (!first.isEmpty() && !second.isEmpty()) {
        out.Lon = NumberText(s, first);
        out.Lat = NumberText(s, second);
        out.Alt = thirdText;
    } else if (!first.isEmpty() || !second.isEmpty()) {
        // "v, t": one comma only, so the third part becomes the latitude.
        out.Lon = NumberText(s, first.isEmpty() ? second : first);
        out.Lat = thirdText;
        out.Alt = zero;
    } else {
        // No comma at all in "t".
        out = TAsciiCoord{QLatin1StringView(""), QLatin1StringView(""), QLatin1StringView("")};
    }
}

} // namespace

TCoord ParseCoordTuple(QStringView text) {
    TCoord result;
    QString rest = text.toString();
    rest.remove(u' ');
    const qsizetype lonEnd = rest.indexOf(u',');
    if (lonEnd < 0)
        return result;
    result.Lon = rest.left(lonEnd);
    rest.remove(0, lonEnd + 1);
    const qsizetype latEnd = rest.indexOf(u',');
    if (latEnd < 0) {
        result.Lat = rest;
        result.Alt = QStringLiteral("0");
        return result;
    }
    result.Lat = rest.left(latEnd);
    rest.remove(0, latEnd + 1);
    result.Alt = rest.remove(u',');
    return result;
}

void ParseNextCoordTuple(QByteArrayView utf8, qsizetype& pos, TAsciiCoord& out) {
    ReadNextTuple(utf8.data(), utf8.size(), pos, out);
}
