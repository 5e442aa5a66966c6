#include "sdfread/sdf_text.h"

#include "core/cp1252.h"

#include <QStringDecoder>

namespace {

// The bytes from `from` as UTF-16 in the given byte order, as UTF-8. Unpaired surrogates and
// an odd last byte become U+FFFD: a name with one is still a name.
QByteArray utf16ToUtf8(QByteArrayView bytes, qsizetype from, bool bigEndian) {
    QStringDecoder decode(bigEndian ? QStringConverter::Utf16BE : QStringConverter::Utf16LE);
    const QString text = decode(bytes.sliced(from));
    return text.toUtf8();
}

} // namespace

TSdfEncoding PrepareSdfBytes(QByteArray& bytes) {
    const QByteArrayView v(bytes);
    if (v.startsWith("\xEF\xBB\xBF")) {
        // The mark says UTF-8: a malformed byte after it shows as U+FFFD, not as the code page.
        bytes.remove(0, 3);
        return TSdfEncoding::Utf8;
    }
    if (v.startsWith("\xFF\xFE")) {
        bytes = utf16ToUtf8(v, 2, false);
        return TSdfEncoding::Utf8;
    } else if (v.startsWith("\xFE\xFF")) {
        bytes = utf16ToUtf8(v, 2, true);
        return TSdfEncoding::Utf8;
    } else if (v.startsWith(QByteArrayView("[\0", 2))) {
        bytes = utf16ToUtf8(v, 0, false);
        return TSdfEncoding::Utf8;
    } else if (v.startsWith(QByteArrayView("\0[", 2))) {
        bytes = utf16ToUtf8(v, 0, true);
        return TSdfEncoding::Utf8;
    }
    return QByteArrayView(bytes).isValidUtf8() ? TSdfEncoding::Utf8 : TSdfEncoding::Cp1252;
}

QString DecodeSdfText(QByteArrayView bytes, TSdfEncoding encoding) {
    return encoding == TSdfEncoding::Utf8 ? QString::fromUtf8(bytes) : DecodeCp1252(bytes);
}
