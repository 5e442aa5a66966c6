// HtmlToText on any text, against a reading of the conversion done the slow way, step by
// step over the whole text, as the conversion is described. The library's passes are
// single sweeps; this one rescans from the start after every change, so inputs are short.
#include "fuzz_util.h"

#include "core/convert_error.h"
#include "core/html_convert.h"
#include "core/html_entities.h"

#include <optional>

namespace {

constexpr qsizetype MaxReferenceLength = 2048;
constexpr qsizetype Reach = 9; // a ";" at most this many characters after the "&"

void RemoveTagsSlowly(QString& t) {
    qsizetype scan = 0;
    for (;;) {
        const qsizetype lt = t.indexOf(u'<', scan);
        if (lt < 0)
            return;
        const qsizetype gt = t.indexOf(u'>', lt + 1);
        if (gt < 0)
            return;
        const qsizetype inner = t.indexOf(u'<', lt + 1);
        if (inner >= 0 && inner < gt) {
            t.remove(inner, gt - inner + 1);
        } else {
            t.remove(lt, gt - lt + 1);
            scan = lt;
        }
    }
}

void CollapseRuns(QString& t, QChar c) {
    const QString two(2, c);
    qsizetype at = 0;
    while ((at = t.indexOf(two, at)) >= 0) {
        qsizetype end = at + 2;
        while (end < t.size() && t[end] == c)
            ++end;
        t.remove(at + 1, end - at - 1);
        ++at;
    }
}

void ReplaceNamedSlowly(QString& t) {
    qsizetype scan = 0;
    for (;;) {
        const qsizetype amp = t.indexOf(u'&', scan);
        if (amp < 0)
            return;
        scan = amp + 1;
        const qsizetype semi = t.indexOf(u';', amp + 1);
        if (semi < 0 || amp + 1 >= t.size() || t[amp + 1] == u'#' || semi - amp > Reach)
            continue;
        const int code = HtmlEntityCode(QStringView(t).mid(amp, semi - amp + 1));
        if (code >= 0)
            t.replace(amp, semi - amp + 1, QStringLiteral("&#%1;").arg(code));
    }
}

// With keep, a reference that is not valid stays: the search goes on after its "&".
void ReplaceNumericSlowly(QString& t, bool keep) {
    for (;;) {
        qsizetype found = -1;
        for (qsizetype at = t.indexOf(QLatin1StringView("&#")); at >= 0;
             at = t.indexOf(QLatin1StringView("&#"), at + 1)) {
            const qsizetype semi = t.indexOf(u';', at + 1);
            if (semi >= 0 && semi - at <= Reach) {
                if (keep && !IsValidCharRef(QStringView(t).mid(at, semi - at + 1)))
                    continue;
                found = at;
                break;
            }
        }
        if (found < 0)
            return;
        const qsizetype semi = t.indexOf(u';', found + 1);
        t.replace(found, semi - found + 1,
                  CharRefToText(QStringView(t).mid(found, semi - found + 1)));
    }
}

// nullopt when the conversion fails.
std::optional<QString> HtmlToTextSlowly(QString t, bool keep) {
    t.replace(QLatin1StringView("\r\n"), QLatin1StringView(" "));
    t.replace(u'\n', u' ');
    RemoveTagsSlowly(t);
    CollapseRuns(t, u' ');
    CollapseRuns(t, u'\t');
    t.replace(u'\t', u' ');
    ReplaceNamedSlowly(t);
    try {
        ReplaceNumericSlowly(t, keep);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
    return t;
}

QString Show(const QString& s) {
    QString out;
    for (QChar c : s) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = TextFromBytes(data, size);
    std::optional<QString> got;
    try {
        got = HtmlToText(text);
    } catch (const EConvertError& e) {
        FUZZ_CHECK(e.message().endsWith(QLatin1StringView(" is not a valid XmlCharRef value.")),
                   e.message());
    }
    // Every step removes or replaces by something shorter.
    FUZZ_CHECK(!got || got->size() <= text.size(), Show(text));
    if (text.size() <= MaxReferenceLength) {
        const std::optional<QString> want = HtmlToTextSlowly(text, false);
        FUZZ_CHECK(got.has_value() == want.has_value(),
                   QStringLiteral("input  %1\nfast %2 slow %3")
                       .arg(Show(text), got ? QStringLiteral("ok") : QStringLiteral("error"),
                            want ? QStringLiteral("ok") : QStringLiteral("error")));
        FUZZ_CHECK(!got || *got == *want, QStringLiteral("input  %1\nfast   %2\nslow   %3")
                                              .arg(Show(text), Show(*got), Show(*want)));
    }
    // Keeping bad references as written (descriptions of KML files): never fails.
    const QString kept = HtmlToText(text, TBadCharRef::Keep);
    FUZZ_CHECK(kept.size() <= text.size(), Show(text));
    FUZZ_CHECK(!got || kept == *got, Show(text));
    if (text.size() <= MaxReferenceLength) {
        const std::optional<QString> want = HtmlToTextSlowly(text, true);
        FUZZ_CHECK(want && kept == *want,
                   QStringLiteral("input  %1\nfast   %2\nslow   %3")
                       .arg(Show(text), Show(kept), Show(want.value_or(QString()))));
    }
    return 0;
}
