/*
 * Plain, slow readers that tests compare with faster ones, and helpers that turn files and loaded
 * text into strings. ParseNextCoordTuple takes one tuple off the front of its text by scanning
 * runs of number and other characters, then hands a tidied copy to ParseCoordTuple. The line
 * helpers go through KmlLinesText, or build a TKmlLines from a list, and the file helpers report
 * only whether the file opened.
 */
#include "support/reference_readers.h"

#include "core/coord_readers.h"
#include "xml/text_codec.h"

#include <QFile>

namespace {

// "+", "-", ".", digits and the lower-case "e"; nothing above U+00FF.
bool IsNumberChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'+' || u == u'-' || u == u'.' || u == u'e';
}

// A number with an exponent is taken as "0".
QString NumberText(QStringView number) {
    return number.contains(u'e') ? QStringLiteral("0") : number.toString();
}

qsizetype ScanNumberChars(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && IsNumberChar(text[i]))
        ++i;
    return i;
}

qsizetype ScanOtherChars(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && !IsNumberChar(text[i]))
        ++i;
    return i;
}

} // namespace

// From "7.25,46.5,1200 8,47" it builds "7.25, 46.5, 1200" and leaves "8,47". From "7.25,46.5 8,47"
// it builds "7.25, 46.5, 0", as a blank after the second number means no altitude.
TCoord ParseNextCoordTuple(QString& text) {
    qsizetype lead = 0;
    while (lead < text.size() && text[lead].unicode() <= 0x20)
        ++lead;
    text.remove(0, lead);
    QString a;

    qsizetype len = ScanNumberChars(text);
    if (len > 0) {
        a = NumberText(QStringView(text).left(len)) + QLatin1StringView(", ");
        text.remove(0, len);
    }

    text.remove(0, ScanOtherChars(text));

    len = ScanNumberChars(text);
    if (len > 0) {
        a += NumberText(QStringView(text).left(len)) + QLatin1StringView(", ");
        text.remove(0, len);
    }

    bool space = false;
    bool comma = false;
    if (text.isEmpty()) {
        space = true;
    } else {
        len = ScanOtherChars(text);
        const QStringView separator = QStringView(text).left(len);
        // The separator is a view into text, so both tests must come before the remove below.
        space = separator.contains(u' ');
        comma = separator.contains(u',');
        text.remove(0, len);
    }

    // A comma wins over a blank, so "7,46, 1200" has a separator of both and is still looked at
    // for an altitude.
    if (comma) {
        len = ScanNumberChars(text);
        if (len > 0) {
            a += NumberText(QStringView(text).left(len));
            text.remove(0, len < text.size() ? len + 1 : len);
        }
    } else if (space) {
        a += u'0';
    }

    qsizetype begin = 0;
    // Without this, a tuple with no altitude after its comma would end in a blank.
    qsizetype end = a.size();
    while (begin < end && a[begin].unicode() <= 0x20)
        ++begin;
    while (end > begin && a[end - 1].unicode() <= 0x20)
        --end;
    return ParseCoordTuple(QStringView(a).mid(begin, end - begin));
}

QString KmlLinesText(const TKmlLines& lines) {
    return Utf8KeepingSurrogatesToUtf16(BeforeFirstNul(QByteArrayView(lines.utf8)));
}

QStringList KmlLinesToList(const TKmlLines& lines) {
    const QString all = KmlLinesText(lines);
    QStringList out;
    qsizetype start = 0;
    const qsizetype n = all.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = all[i];
        if (c != u'\r' && c != u'\n')
            continue;
        // "a", CR LF, LF, "b" gives "a", an empty line and "b": the pair counts as one break, the
        // second LF as another.
        out.append(all.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && all[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        out.append(all.mid(start));
    return out;
}

TKmlLines KmlLinesFromList(const QStringList& lines) {
    QString joined;
    for (const QString& line : lines) {
        joined += line;
        joined += QLatin1StringView("\r\n");
    }
    return TKmlLines::fromText(joined);
}

bool DetectTextEncoding(const QString& path, quint8& code) {
    // Set before the open, so that the code is defined on failure too.
    code = EncEightBit;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    code = DetectTextEncoding(QByteArrayView(file.read(4)));
    return true;
}

bool ReadUtf32Text(const QString& path, bool skipMark, QString& text) {
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The four bytes are read only to move the file position past them.
    if (skipMark)
        file.read(4);
    text = DecodeUtf32Le(QByteArrayView(file.readAll()));
    return true;
}

bool HasReplacementChar(QStringView text) {
    return text.contains(QChar(QChar::ReplacementCharacter));
}
