// The names the watch file carries, for arbitrary names. The input is names separated by
// 0x1E, the first byte choosing how each becomes a text (UTF-8, or raw UTF-16 units with
// unpaired surrogates). Properties: every name written is Windows-1252 without a double
// quote, comma or control character and round-trips through the code page (nothing became
// "?"); a name that fits is written as it is, one that does not is changed; names unique in
// the list (ignoring the case of A-Z) are unique in the file; a changed name is its
// conversion, or that with a " (k)" suffix.
#include "fuzz_util.h"

#include "core/cp1252.h"
#include "route/watch_name_text.h"
#include "route/watch_names.h"
#include "waypoints/name_index.h"

#include <QHash>

namespace {

bool bytesFit(const QByteArray& bytes) {
    for (char ch : bytes) {
        const unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F || b == '"' || b == ',' || b == 0x81 || b == 0x8D || b == 0x8F ||
            b == 0x90 || b == 0x9D)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const bool wide = data[0] & 1;
    QStringList names;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    for (const QByteArray& piece : rest.split('\x1e')) {
        const auto* p = reinterpret_cast<const uint8_t*>(piece.constData());
        names << (wide ? Utf16FromBytes(p, size_t(piece.size()))
                       : QString::fromUtf8(piece.constData(), piece.size()));
    }

    const std::vector<TWatchNameChange> changes = WatchNames(names);
    const QStringList written = ApplyWatchNames(names, changes);
    FUZZ_CHECK(written.size() == names.size(), QString::number(names.size()));

    qsizetype previous = -1;
    for (const TWatchNameChange& c : changes) {
        FUZZ_CHECK(c.row > previous && c.row < names.size(), QString::number(c.row));
        FUZZ_CHECK(c.from == names[c.row], c.from);
        previous = c.row;
    }
    QHash<QString, int> inputs, outputs;
    for (qsizetype i = 0; i < names.size(); ++i) {
        ++inputs[FoldName(TWptText(names[i]))];
        ++outputs[FoldName(TWptText(written[i]))];
    }
    TWatchNameConverter fresh;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString& out = written[i];
        const QByteArray bytes = EncodeCp1252(out);
        FUZZ_CHECK(bytesFit(bytes), out);
        FUZZ_CHECK(DecodeCp1252(bytes) == out, out);
        FUZZ_CHECK(FitsWatchFile(TWptText(out)), out);
        const bool fits = FitsWatchFile(TWptText(names[i]));
        FUZZ_CHECK(fits == (out == names[i]), names[i] + QStringLiteral(" -> ") + out);
        if (!fits) {
            const QString converted = fresh.convert(names[i]);
            FUZZ_CHECK(out == converted || out.startsWith(converted + QStringLiteral(" (")), out);
        }
        if (inputs.value(FoldName(TWptText(names[i]))) == 1)
            FUZZ_CHECK(outputs.value(FoldName(TWptText(out))) == 1,
                       names[i] + QStringLiteral(" -> ") + out);
    }
    return 0;
}
