// The coordinate readers on any text. ParseCoordTuple must split any text; the program's
// ParseNextCoordTuple (a cursor over UTF-8) must take the tuples that the step-by-step
// reference (in place on a QString) takes off the decoded text, each call taking at least one
// character.
#include "fuzz_util.h"

#include "core/coord_readers.h"
#include "support/reference_readers.h"

namespace {

// The in-place form moves the rest of the text at every call, so it is compared on texts
// of modest length only.
constexpr qsizetype MaxInPlaceLength = 4096;

QString Show(const TCoord& c) {
    return QStringLiteral("[%1|%2|%3]").arg(c.Lon, c.Lat, c.Alt);
}

TCoord FromAscii(const TAsciiCoord& c) {
    return TCoord{QString(c.Lat), QString(c.Lon), QString(c.Alt)};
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

// The tuples the in-place reference takes, each call taking at least one character.
QStringList InPlaceTuples(QString rest) {
    QStringList tuples;
    while (!rest.isEmpty()) {
        const qsizetype before = rest.size();
        tuples << Show(ParseNextCoordTuple(rest));
        FUZZ_CHECK(rest.size() < before, rest);
    }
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
        if (text.size() <= MaxInPlaceLength)
            InPlaceTuples(text);
        return 0;
    }
    // Any bytes as UTF-8, ill-formed sequences included: the UTF-8 cursor must read what the
    // reference reads in the decoded text.
    const QByteArrayView utf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString text = QString::fromUtf8(utf8);
    CheckTupleSplit(text);
    const QStringList got = Utf8Tuples(utf8);
    if (text.size() <= MaxInPlaceLength) {
        const QStringList want = InPlaceTuples(text);
        FUZZ_CHECK(got == want,
                   QStringLiteral("utf-8  %1\nin place %2").arg(got.join(u' '), want.join(u' ')));
    }
    return 0;
}
