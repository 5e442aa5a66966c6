#include "xml/text_loader.h"

#include "core/file_kind.h"
#include "xml/text_codec.h"

#include <QtEndian>

#include <new>

namespace {

QString decodeUtf16(QByteArrayView bytes, bool bigEndian) {
    const qsizetype units = bytes.size() / 2; // an odd last byte is dropped
    QString text(units, Qt::Uninitialized);
    if (bigEndian)
        qFromBigEndian<quint16>(bytes.data(), units, text.data());
    else
        qFromLittleEndian<quint16>(bytes.data(), units, text.data());
    return text;
}

bool startsWith(QByteArrayView bytes, const char* mark) {
    return bytes.startsWith(QByteArrayView(mark, 2));
}

void setFromUtf16(TKmlLines& lines, QStringView text) {
    lines.utf8 = Utf16ToUtf8KeepingSurrogates(BeforeFirstNul(text));
}

} // namespace

TKmlLines TKmlLines::fromText(QStringView text) {
    TKmlLines lines;
    setFromUtf16(lines, text);
    return lines;
}

quint8 DetectTextEncoding(QByteArrayView b) {
    const qsizetype n = b.size();
    auto at = [&](qsizetype i) { return uchar(b[i]); };
    if (n >= 3 && at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF)
        return EncUtf8Bom;
    if (n >= 4 && at(0) == 0xFF && at(1) == 0xFE && at(2) == 0 && at(3) == 0)
        return EncUtf32LeBom;
    if (n >= 4 && at(0) == 0 && at(1) == 0 && at(2) == 0xFE && at(3) == 0xFF)
        return EncUtf32BeBom;
    if (n >= 2 && at(0) == 0xFF && at(1) == 0xFE)
        return EncUtf16LeBom;
    if (n >= 2 && at(0) == 0xFE && at(1) == 0xFF)
        return EncUtf16BeBom;
    if (n >= 4) {
        if (at(0) != 0 && at(1) == 0 && at(2) != 0 && at(3) == 0)
            return EncUtf16Le;
        if (at(0) == 0 && at(1) != 0 && at(2) == 0 && at(3) != 0)
            return EncUtf16Be;
        if (at(0) != 0 && at(1) == 0 && at(2) == 0 && at(3) == 0)
            return EncUtf32Le;
        if (at(0) == 0 && at(1) == 0 && at(2) == 0 && at(3) != 0)
            return EncUtf32Be;
    }
    return EncEightBit;
}

QString DecodeUtf32Le(QByteArrayView bytes) {
    const qsizetype units = bytes.size() / 4;
    QString text;
    text.reserve(units);
    const uchar* p = reinterpret_cast<const uchar*>(bytes.data());
    for (qsizetype i = 0; i < units; ++i, p += 4) {
        const char32_t c = qFromLittleEndian<quint32>(p);
        if (c <= 0xFFFF)
            text.append(QChar(char16_t(c)));
        else if (c <= 0x10FFFF)
            text.append(QChar::fromUcs4(c));
        else
            text.append(QChar(QChar::ReplacementCharacter));
    }
    return text;
}

TLoadStatus DecodeKmlBytes(QByteArray bytes, TKmlLines& lines) {
    lines.clear();
    switch (DetectTextEncoding(QByteArrayView(bytes).first(qMin<qsizetype>(bytes.size(), 4)))) {
    case EncUtf8Bom: {
        bytes.remove(0, 3);
        const qsizetype end = BeforeFirstNul(QByteArrayView(bytes)).size();
        bytes.truncate(end);
        if (IsStrictUtf8(bytes))
            lines.utf8 = std::move(bytes);
        else // invalid sequences read as U+FFFD
            lines.utf8 = QString::fromUtf8(bytes).toUtf8();
        return TLoadStatus::Ok;
    }
    case EncUtf16LeBom:
    case EncUtf16Le:
        setFromUtf16(
            lines, decodeUtf16(QByteArrayView(bytes).sliced(startsWith(bytes, "\xFF\xFE") ? 2 : 0),
                               false));
        return TLoadStatus::Ok;
    case EncUtf16BeBom:
    case EncUtf16Be:
        setFromUtf16(
            lines,
            decodeUtf16(QByteArrayView(bytes).sliced(startsWith(bytes, "\xFE\xFF") ? 2 : 0), true));
        return TLoadStatus::Ok;
    case EncUtf32LeBom:
        setFromUtf16(lines, DecodeUtf32Le(QByteArrayView(bytes).sliced(4)));
        return TLoadStatus::Ok;
    case EncUtf32Le:
        setFromUtf16(lines, DecodeUtf32Le(bytes));
        return TLoadStatus::Ok;
    case EncUtf32BeBom:
    case EncUtf32Be:
        return TLoadStatus::EncodingUnsupported;
    default:
        break;
    }
    // 8-bit text. Read as the ANSI code page, then tried as UTF-8 and kept as UTF-8 unless
    // that gives a U+FFFD. The code page maps every byte to one character and back, so this
    // is the same as: the bytes are strictly valid UTF-8 holding no U+FFFD. Then they go to
    // the parser as they are, with no detour through UTF-16.
    const qsizetype end = BeforeFirstNul(QByteArrayView(bytes)).size();
    bytes.truncate(end);
    bool replacement = false;
    if (IsStrictUtf8(bytes, &replacement) && !replacement)
        lines.utf8 = std::move(bytes);
    else
        lines.utf8 = Cp1252ToUtf8(bytes);
    return TLoadStatus::Ok;
}

TLoadStatus LoadKmlLines(const QString& path, TKmlLines& lines, QString* reason) {
    lines.clear();
    QString why;
    // Only a regular file has an end to read to: a named pipe would block the open until a
    // writer came, a device (/dev/zero named .kml) would read until the memory ran out.
    QByteArray bytes;
    TLoadStatus status = TLoadStatus::CannotOpen;
    if (ReadRegularFile(path, bytes, why)) {
        try {
            status = DecodeKmlBytes(std::move(bytes), lines);
        } catch (const std::bad_alloc&) {
            lines.clear();
            why = FileTooLargeText();
        }
    }
    if (reason)
        *reason = status == TLoadStatus::CannotOpen ? why : QString();
    return status;
}
