#include "sdfread/sdf_lines.h"

#include <QDate>
#include <QTime>

#include <charconv>
#include <cmath>

namespace {

// Elevations beyond this many metres are no place a watch has been; refusing them keeps
// every file this reader takes one the SDF writer can write again (its totals stay within
// the whole numbers it rounds to).
constexpr double kLargestElevation = 1e6;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters a number field may hold.
bool isNumberChar(char c) {
    return isDigit(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ' ';
}

// The field from pos to the next comma (or the end); pos moves past that comma. False when
// there is no field left.
bool nextField(QByteArrayView line, qsizetype& pos, QByteArrayView& field) {
    if (pos > line.size())
        return false;
    qsizetype end = line.indexOf(',', pos);
    if (end < 0)
        end = line.size();
    field = line.sliced(pos, end - pos);
    pos = end + 1;
    return true;
}

// A number field from pos, scanning only number characters: a name's quote or any other
// character ends the scan at once, so trying the candidate ends of a long name one after the
// other reads each byte of the line a bounded number of times.
bool nextNumberField(QByteArrayView line, qsizetype& pos, QByteArrayView& field) {
    if (pos > line.size())
        return false;
    qsizetype end = pos;
    while (end < line.size() && line[end] != ',') {
        if (!isNumberChar(line[end]))
            return false;
        ++end;
    }
    field = line.sliced(pos, end - pos);
    pos = end + 1;
    return true;
}

// How the fields after a name's end read as a point's numbers.
enum class TFit {
    NotNumbers, // that is not where the name ends, or the line is none of the forms
    OffGlobe,   // numbers, but no place (or no elevation) on earth
    Point,
};

TFit latLonEle(QByteArrayView line, qsizetype& pos, TSdfPointLine& out) {
    double lat = 0, lon = 0, ele = 0;
    if (!nextNumberField(line, pos, out.lat) || !ReadSdfNumber(out.lat, lat) ||
        !nextNumberField(line, pos, out.lon) || !ReadSdfNumber(out.lon, lon) ||
        !nextNumberField(line, pos, out.ele) || !ReadSdfNumber(out.ele, ele))
        return TFit::NotNumbers;
    return std::abs(lat) <= 90.0 && std::abs(lon) <= 180.0 && std::abs(ele) <= kLargestElevation
               ? TFit::Point
               : TFit::OffGlobe;
}

// The numbers after a name ending at the quote before `comma`, and an alarm point's radius.
TFit numbersAfterName(QByteArrayView line, qsizetype comma, TSdfPointLine& out) {
    qsizetype pos = comma + 1;
    const TFit fit = latLonEle(line, pos, out);
    if (fit != TFit::Point)
        return fit;
    out.radius = {};
    if (out.alarm) {
        QByteArrayView radius;
        if (nextField(line, pos, radius))
            out.radius = radius;
    }
    return TFit::Point;
}

// The comma with `fields` fields after it, searched from the end; -1 when there is none.
qsizetype commaBeforeLast(QByteArrayView line, int fields) {
    qsizetype pos = line.size();
    for (int i = 0; i < fields; ++i) {
        pos = pos == 0 ? -1 : line.lastIndexOf(',', pos - 1);
        if (pos < 0)
            return -1;
    }
    return pos;
}

// The named forms from pos, the start of the name's field.
bool readNamed(QByteArrayView line, qsizetype pos, TSdfPointLine& out) {
    out.named = true;
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    if (pos >= line.size() || line[pos] != '"') {
        // A name without quotes ends at the first comma.
        QByteArrayView name;
        if (!nextField(line, pos, name))
            return false;
        out.name = TrimmedSdfBlanks(name);
        return numbersAfterName(line, pos - 1, out) == TFit::Point;
    }
    const qsizetype nameStart = pos + 1;
    // As this program and Suunto's software write it: exactly the form's fields after the
    // name. Where those are numbers, they decide: a name may hold what looks like the end of
    // a point line, so a point off the globe must not be looked for inside its name.
    const qsizetype last = commaBeforeLast(line, out.alarm ? 4 : 3);
    if (last - 1 >= nameStart && line[last - 1] == '"') {
        const TFit fit = numbersAfterName(line, last, out);
        if (fit != TFit::NotNumbers) {
            out.name = line.sliced(nameStart, last - 1 - nameStart);
            return fit == TFit::Point;
        }
    }
    // Other writers add fields: the first end of the name after which the numbers follow.
    for (qsizetype q = line.indexOf("\",", nameStart); q >= 0; q = line.indexOf("\",", q + 1)) {
        if (numbersAfterName(line, q + 1, out) == TFit::Point) {
            out.name = line.sliced(nameStart, q - nameStart);
            return true;
        }
    }
    return false;
}

// Up to `most` digits (at least one); false when none.
bool digits(QByteArrayView text, qsizetype& pos, int most, int& value, int& count) {
    value = 0;
    count = 0;
    while (pos < text.size() && count < most && isDigit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count > 0;
}

bool separator(QByteArrayView text, qsizetype& pos, const char* allowed) {
    if (pos >= text.size())
        return false;
    for (const char* a = allowed; *a; ++a) {
        if (text[pos] == *a) {
            ++pos;
            return true;
        }
    }
    return false;
}

// "dd.mm.yy" (or a four-digit year, "/" or "-" between) and "hh:nn.ss" (":" or "." between).
bool readClock(QByteArrayView date, QByteArrayView time, TSdfClock& out) {
    date = TrimmedSdfBlanks(date);
    time = TrimmedSdfBlanks(time);
    qsizetype p = 0;
    int n = 0, yearDigits = 0;
    if (!digits(date, p, 2, out.day, n) || !separator(date, p, "./-") ||
        !digits(date, p, 2, out.month, n) || !separator(date, p, "./-") ||
        !digits(date, p, 4, out.year, yearDigits) || p != date.size() ||
        (yearDigits != 2 && yearDigits != 4))
        return false;
    out.year = SdfFullYear(out.year, yearDigits);
    p = 0;
    if (!digits(time, p, 2, out.hour, n) || !separator(time, p, ":.") ||
        !digits(time, p, 2, out.minute, n) || !separator(time, p, ":.") ||
        !digits(time, p, 2, out.second, n) || p != time.size())
        return false;
    return QDate::isValid(out.year, out.month, out.day) &&
           QTime::isValid(out.hour, out.minute, out.second);
}

bool readTimed(QByteArrayView line, qsizetype pos, TSdfPointLine& out) {
    out.tracked = true;
    QByteArrayView date, time;
    if (!nextField(line, pos, date) || !nextField(line, pos, time) ||
        latLonEle(line, pos, out) != TFit::Point)
        return false;
    out.hasTime = readClock(date, time, out.time);
    return true;
}

} // namespace

bool EqualsAsciiCaseless(QByteArrayView text, const char* word) {
    qsizetype i = 0;
    for (; word[i]; ++i) {
        if (i >= text.size())
            return false;
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = char(c - ('a' - 'A'));
        if (c != word[i])
            return false;
    }
    return i == text.size();
}

QByteArrayView TrimmedSdfBlanks(QByteArrayView text) {
    qsizetype b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t'))
        ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t'))
        --e;
    return text.sliced(b, e - b);
}

int SdfFullYear(int year, int digits) {
    if (digits != 2)
        return year;
    return year < 80 ? 2000 + year : 1900 + year;
}

bool ReadSdfNumber(QByteArrayView text, double& value) {
    qsizetype b = 0, e = text.size();
    while (b < e && text[b] == ' ')
        ++b;
    while (e > b && text[e - 1] == ' ')
        --e;
    qsizetype i = b;
    if (i < e && (text[i] == '+' || text[i] == '-'))
        ++i;
    const qsizetype mantissa = i;
    bool point = false;
    int count = 0;
    for (; i < e; ++i) {
        if (isDigit(text[i]))
            ++count;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (count == 0)
        return false;
    bool negativeExponent = false;
    if (i < e && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < e && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        if (i == e || !isDigit(text[i]))
            return false;
        while (i < e && isDigit(text[i]))
            ++i;
    }
    if (i != e)
        return false;
    // from_chars takes no "+": the sign is put back by hand.
    const bool negative = text[b] == '-';
    const char* first = text.data() + mantissa;
    const char* last = text.data() + e;
    const std::from_chars_result r = std::from_chars(first, last, value);
    if (r.ec == std::errc::result_out_of_range && negativeExponent)
        value = 0.0; // too small to tell from 0, as the writer's extended value nearly is
    else if (r.ec != std::errc() || r.ptr != last || !std::isfinite(value))
        return false;
    if (negative)
        value = -value;
    return true;
}

bool ReadSdfPointLine(QByteArrayView line, TSdfPointLine& out) {
    out = TSdfPointLine{};
    qsizetype pos = 0;
    while (pos < line.size() && line[pos] == ' ')
        ++pos;
    QByteArrayView kind;
    if (pos < line.size() && line[pos] == '"') {
        const qsizetype close = line.indexOf('"', pos + 1);
        if (close < 0)
            return false;
        kind = line.sliced(pos + 1, close - pos - 1);
        pos = close + 1;
        while (pos < line.size() && line[pos] == ' ')
            ++pos;
        if (pos >= line.size() || line[pos] != ',')
            return false;
        ++pos;
    } else if (!nextField(line, pos, kind)) {
        return false;
    }
    kind = TrimmedSdfBlanks(kind);
    if (EqualsAsciiCaseless(kind, "WP"))
        return readNamed(line, pos, out);
    if (EqualsAsciiCaseless(kind, "AP")) {
        out.alarm = true;
        return readNamed(line, pos, out);
    }
    if (EqualsAsciiCaseless(kind, "TP"))
        return readTimed(line, pos, out);
    if (EqualsAsciiCaseless(kind, "MP")) {
        qsizetype p = pos;
        while (p < line.size() && line[p] == ' ')
            ++p;
        return p < line.size() && line[p] == '"' ? readNamed(line, pos, out)
                                                 : readTimed(line, pos, out);
    }
    return false;
}
