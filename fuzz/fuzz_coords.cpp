// The coordinate readers on any text. ParseCoordTuple must split any text; the three forms
// of ParseNextCoordTuple (in place on a QString, a cursor over UTF-16, a cursor over UTF-8)
// must take the same tuples off the same text, each call taking at least one character.
#include "fuzz_util.h"

#include "core/coord_readers.h"

namespace {

// The in-place form moves the rest of the text at every call, so it is compared on texts
// of modest length only.
constexpr qsizetype MaxInPlaceLength = 4096;

QString Show(const TCoord& c) {
    return QStringLiteral("[%1|%2|%3]").arg(c.Lon, c.Lat, c.Alt);
}

TCoord FromAscii(const TAsciiCoord& c) {
    return TCoord{QString::fromLatin1(c.Lat), QString::fromLatin1(c.Lon),
                  QString::fromLatin1(c.Alt)};
}

void CheckTupleSplit(const QString& text) {
    const TCoord c = ParseCoordTuple(text);
    for (const QString* part : {&c.Lat, &c.Lon, &c.Alt}) {
        FUZZ_CHECK(!part->contains(u' '), Show(c));
        FUZZ_CHECK(!part->contains(u','), Show(c));
    }
    if (!QString(text).remove(u' ').contains(u','))
        FUZZ_CHECK(c.Lat.isEmpty() && c.Lon.isEmpty() && c.Alt.isEmpty(), Show(c));
}

// The tuples the UTF-16 cursor takes, checking the in-place form alongside.
QStringList Utf16Tuples(const QString& text) {
    QStringList tuples;
    const bool inPlace = text.size() <= MaxInPlaceLength;
    QString rest = text;
    TAsciiCoord out;
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype before = pos;
        ParseNextCoordTuple(QStringView(text), pos, out);
        FUZZ_CHECK(pos > before && pos <= text.size(), text);
        const QString tuple = Show(FromAscii(out));
        tuples << tuple;
        if (inPlace) {
            const TCoord c = ParseNextCoordTuple(rest);
            FUZZ_CHECK(Show(c) == tuple,
                       QStringLiteral("in place %1, cursor %2").arg(Show(c), tuple));
            FUZZ_CHECK(rest == QStringView(text).mid(pos), text);
        }
    }
    FUZZ_CHECK(!inPlace || rest.isEmpty(), rest);
    return tuples;
}

QStringList Utf8Tuples(QByteArrayView utf8) {
    QStringList tuples;
    TAsciiCoord out;
    qsizetype pos = 0;
    while (pos < utf8.size()) {
        const qsizetype before = pos;
        ParseNextCoordTuple(utf8, pos, out);
        FUZZ_CHECK(pos > before && pos <= utf8.size(), QString::fromUtf8(utf8));
        tuples << Show(FromAscii(out));
    }
    return tuples;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    if (data[0] & 1) {
        // Any UTF-16 units, unpaired surrogates included.
        const QString text = Utf16FromBytes(data + 1, size - 1);
        CheckTupleSplit(text);
        Utf16Tuples(text);
        return 0;
    }
    // Any bytes as UTF-8, ill-formed sequences included: the UTF-8 cursor must read what the
    // UTF-16 forms read in the decoded text.
    const QByteArrayView utf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = QString::fromUtf8(utf8);
    CheckTupleSplit(text);
    const QStringList want = Utf16Tuples(text);
    const QStringList got = Utf8Tuples(utf8);
    FUZZ_CHECK(got == want,
               QStringLiteral("utf-8  %1\nutf-16 %2").arg(got.join(u' '), want.join(u' ')));
    return 0;
}
