#include "route/watch_name_text.h"

#include "core/cp1252.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <memory>

namespace {

// The characters of bytes 0x80-0x9F that the code page can write, as its codec says.
const std::array<char16_t, 32>& highCharacters() {
    static const std::array<char16_t, 32> table = [] {
        std::array<char16_t, 32> t{};
        for (int b = 0x80; b < 0xA0; ++b) {
            const char byte = char(b);
            const QString c = DecodeCp1252(QByteArrayView(&byte, 1));
            t[size_t(b - 0x80)] = EncodeCp1252(c) == QByteArrayView(&byte, 1) ? c[0].unicode() : 0;
        }
        std::sort(t.begin(), t.end());
        return t;
    }();
    return table;
}

bool inCodePage(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    if (c > 0xFFFF)
        return false;
    const auto& high = highCharacters();
    return std::binary_search(high.begin(), high.end(), char16_t(c));
}

bool isControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool forbidden(char32_t c) {
    return c == u'"' || c == u',' || isControl(c);
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// The code point at i (a lone surrogate stands for itself) and its length in units.
char32_t codePointAt(QStringView s, qsizetype i, qsizetype& units) {
    const char16_t c = s[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < s.size() &&
        QChar::isLowSurrogate(s[i + 1].unicode())) {
        units = 2;
        return QChar::surrogateToUcs4(c, s[i + 1].unicode());
    }
    units = 1;
    return c;
}

void appendCodePoint(QString& out, char32_t c) {
    if (c > 0xFFFF) {
        out.append(QChar(QChar::highSurrogate(c)));
        out.append(QChar(QChar::lowSurrogate(c)));
    } else {
        out.append(QChar(char16_t(c)));
    }
}

bool isHan(char32_t c) {
    UErrorCode status = U_ZERO_ERROR;
    return uscript_getScript(UChar32(c), &status) == USCRIPT_HAN && U_SUCCESS(status);
}

// A transliterated piece is made of runs this long at most: ICU edits its text in place, so
// a long run would cost the square of its length.
constexpr qsizetype kPieceUnits = 64;

icu::UnicodeString toIcu(QStringView s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

QString fromIcu(const icu::UnicodeString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

// What becomes of a character that transliteration left outside the code page.
void appendUntransliterable(QString& out, char32_t c) {
    const int8_t type = u_charType(UChar32(c));
    // Marks, joiners, variation selectors, modifiers (the emoji skin tones, the ayn sign that
    // Arabic leaves in Latin) carry no letter of their own.
    if (type == U_NON_SPACING_MARK || type == U_ENCLOSING_MARK || type == U_FORMAT_CHAR ||
        type == U_MODIFIER_LETTER || type == U_MODIFIER_SYMBOL)
        return;
    if (c >= 0x1F1E6 && c <= 0x1F1FF) { // a flag's regional indicator letters
        out.append(QChar(char16_t(u'A' + (c - 0x1F1E6))));
        return;
    }
    if (type == U_SPACE_SEPARATOR) {
        out.append(u' ');
        return;
    }
    char name[256];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = u_charName(UChar32(c), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    out.append(u'[');
    if (U_SUCCESS(status) && n > 0 && n < int32_t(sizeof name)) {
        for (int32_t i = 0; i < n; ++i) {
            const char ch = name[i];
            out.append(QChar(char16_t(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch)));
        }
    } else {
        out.append(QStringLiteral("U+%1").arg(quint32(c), 4, 16, QChar(u'0')).toUpper());
    }
    out.append(u']');
}

} // namespace

bool FitsWatchFile(TWptText name) {
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name.at(i);
        if (forbidden(c) || !inCodePage(c))
            return false;
    }
    return true;
}

struct TWatchNameConverter::TIcu {
    std::unique_ptr<icu::Transliterator> any;   // Any-Latin
    std::unique_ptr<icu::Transliterator> han;   // Han-Latin; Latin-ASCII
    std::unique_ptr<icu::Transliterator> ascii; // Latin-ASCII

    static std::unique_ptr<icu::Transliterator> make(const char* id) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
            icu::UnicodeString(id, -1, US_INV), UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }
};

TWatchNameConverter::TIcu& TWatchNameConverter::icu() {
    // Making "Any-Latin" builds a transliterator for every script, some milliseconds; each
    // thread makes its own once (they are not for use on two threads at a time).
    thread_local std::unique_ptr<TIcu> made;
    if (!made) {
        made = std::make_unique<TIcu>();
        made->any = TIcu::make("Any-Latin");
        made->han = TIcu::make("Han-Latin; Latin-ASCII");
        made->ascii = TIcu::make("Latin-ASCII");
    }
    return *made;
}

const QString& TWatchNameConverter::transliterated(QStringView piece, bool han) {
    const QString key = piece.toString();
    auto cached = m_pieces.constFind(key);
    if (cached == m_pieces.constEnd()) {
        TIcu& t = icu();
        icu::UnicodeString text = toIcu(piece);
        if (const icu::Transliterator* first = han ? t.han.get() : t.any.get())
            first->transliterate(text);
        const QString latin = fromIcu(text);
        // What is still outside the code page: Latin-ASCII on each run of it, then the rule
        // for characters without a transliteration.
        QString result;
        result.reserve(latin.size());
        for (qsizetype i = 0; i < latin.size();) {
            qsizetype units;
            char32_t c = codePointAt(latin, i, units);
            if (inCodePage(c)) {
                result.append(latin[i]);
                i += units;
                continue;
            }
            qsizetype end = i;
            while (end < latin.size()) {
                qsizetype u;
                if (inCodePage(codePointAt(latin, end, u)))
                    break;
                end += u;
            }
            icu::UnicodeString rest = toIcu(QStringView(latin).sliced(i, end - i));
            if (t.ascii)
                t.ascii->transliterate(rest);
            const QString ascii = fromIcu(rest);
            for (qsizetype k = 0; k < ascii.size(); k += units) {
                c = codePointAt(ascii, k, units);
                // Controls stay for the replacements below to turn into spaces.
                if (inCodePage(c) || isControl(c))
                    appendCodePoint(result, c);
                else
                    appendUntransliterable(result, c);
            }
            i = end;
        }
        if (m_pieces.size() >= (1 << 16))
            m_pieces.clear();
        cached = m_pieces.insert(key, result);
    }
    return *cached;
}

QString TWatchNameConverter::convert(QStringView original) {
    if (FitsWatchFile(TWptText(original)))
        return original.toString();
    const QString name = original.toString().normalized(QString::NormalizationForm_C);

    // First the characters: those of the code page as they are, the others transliterated.
    QString text;
    text.reserve(name.size() + 8);
    bool spaceAfterHan = false;
    for (qsizetype i = 0; i < name.size();) {
        qsizetype units;
        const char32_t c = codePointAt(name, i, units);
        if (inCodePage(c)) {
            if (spaceAfterHan && QChar(char16_t(c)).isLetterOrNumber())
                text.append(u' ');
            spaceAfterHan = false;
            text.append(name[i]);
            i += units;
            continue;
        }
        // A piece: characters outside the code page, all Chinese or none, kPieceUnits at most.
        const bool han = isHan(c);
        qsizetype end = i;
        while (end < name.size() && end - i < kPieceUnits) {
            qsizetype u;
            const char32_t d = codePointAt(name, end, u);
            if (inCodePage(d) || isHan(d) != han || end + u - i > kPieceUnits)
                break;
            end += u;
        }
        const QString& latin = transliterated(QStringView(name).sliced(i, end - i), han);
        i = end;
        if (latin.isEmpty())
            continue;
        // Pinyin stands apart from the letters and digits around it.
        const bool after = !text.isEmpty() && text.back().isLetterOrNumber();
        if ((han && after) || (spaceAfterHan && latin[0].isLetterOrNumber()))
            text.append(u' ');
        text.append(latin);
        spaceAfterHan = han;
    }

    // Then the characters that break a line: quotes, commas and controls.
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"') {
            out.append(u'\'');
        } else if (c == u',') {
            const bool decimal =
                i > 0 && i + 1 < text.size() && isDigit(text[i - 1]) && isDigit(text[i + 1]);
            out.append(decimal ? u'.' : u';');
        } else if (isControl(c.unicode())) {
            out.append(u' ');
            while (i + 1 < text.size() && isControl(text[i + 1].unicode()))
                ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString WatchTitle(QStringView title) {
    bool fits = true;
    for (const QChar c : title)
        fits = fits && !isControl(c.unicode()) && inCodePage(c.unicode());
    if (fits)
        return title.toString();
    // The pieces between quotes and commas as names, the quotes and commas as they are.
    TWatchNameConverter converter;
    QString out;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= title.size(); ++i) {
        if (i < title.size() && title[i] != u'"' && title[i] != u',')
            continue;
        out += converter.convert(title.sliced(from, i - from));
        if (i < title.size())
            out += title[i];
        from = i + 1;
    }
    return out;
}
