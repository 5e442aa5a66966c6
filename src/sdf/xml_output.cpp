/*
 * Writes a waypoint list as XML through a buffer, with the layout supplied by the caller's form.
 * WriteXmlList first checks that the list's numbers can be read, then lets the form write the
 * header and the route or track, and adds the footer. Texts pass through escaped, which copies
 * plain runs and hands the other characters to escapedOne and codePoint for escaping and UTF-8.
 * Numbers lose any exponent on the way out, and times are written in UTC. A device failure is
 * remembered in the output object, so the final flush reports it whenever it happened.
 */
#include "sdf/xml_output.h"

#include <QDate>

#include <algorithm>

namespace {

constexpr size_t kBufferSize = size_t(1) << 16;
constexpr qint64 kMsecsPerDay = 86400000;

bool allowedInXml(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

} // namespace

TXmlOutput::TXmlOutput(QIODevice& device) : m_device(device), m_buf(kBufferSize) {
    m_p = m_buf.data();
}

// The buffer is emptied before it is resized, so no pending bytes have to be carried over; m_p
// must be set again because resizing can move the storage. A request that fits the emptied buffer
// needs no growth.
void TXmlOutput::grow(size_t n) {
    flush();
    if (n > m_buf.size()) {
        m_buf.resize(n);
        m_p = m_buf.data();
    }
}

bool TXmlOutput::flush() {
    const qint64 n = m_p - m_buf.data();
    // A short write counts as failure, and m_ok then stays false: later flushes write nothing
    // more.
    if (m_ok && n > 0)
        m_ok = m_device.write(m_buf.data(), n) == n;
    // The position goes back to the start even after a failure, so callers can keep putting bytes
    // without running past the buffer.
    m_p = m_buf.data();
    return m_ok;
}

void TXmlOutput::codePoint(char32_t c) {
    // A surrogate left without its partner also ends up here and becomes the replacement character
    // U+FFFD, since its range is not allowed.
    if (!allowedInXml(c))
        c = 0xFFFD;
    ensure(4);
    // Each continuation byte carries six bits and the lead byte the rest: U+00E9 goes out as C3
    // A9.
    if (c < 0x80) {
        *m_p++ = char(c);
    } else if (c < 0x800) {
        *m_p++ = char(0xC0 | (c >> 6));
        *m_p++ = char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        *m_p++ = char(0xE0 | (c >> 12));
        *m_p++ = char(0x80 | ((c >> 6) & 0x3F));
        *m_p++ = char(0x80 | (c & 0x3F));
    } else {
        *m_p++ = char(0xF0 | (c >> 18));
        *m_p++ = char(0x80 | ((c >> 12) & 0x3F));
        *m_p++ = char(0x80 | ((c >> 6) & 0x3F));
        *m_p++ = char(0x80 | (c & 0x3F));
    }
}

namespace {

// ASCII that goes out as it is in text and attributes alike.
constexpr bool plainAscii(char c) {
    return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>' && c != '"';
}

} // namespace

void TXmlOutput::escapedOne(char32_t c, bool attribute) {
    switch (c) {
    case u'&':
        put("&amp;");
        return;
    case u'<':
        put("&lt;");
        return;
    case u'>':
        put("&gt;");
        return;
    // A parser turns a literal carriage return into a line feed, so it is written as a reference
    // in text as well as in attributes.
    case u'\r':
        put("&#13;");
        return;
    case u'"':
        if (attribute) {
            put("&quot;");
            return;
        }
        break;
    // In an attribute a parser would read a literal tab or line feed as a space; the reference
    // preserves it. In text both go out unchanged.
    case u'\t':
        if (attribute) {
            put("&#9;");
            return;
        }
        break;
    case u'\n':
        if (attribute) {
            put("&#10;");
            return;
        }
        break;
    default:
        break;
    }
    codePoint(c);
}

void TXmlOutput::escaped(TWptText t, bool attribute) {
    const qsizetype n = t.size();
    if (!t.isWide()) {
        // Names are nearly always plain ASCII: runs of it are copied whole.
        const char* s = t.latin1().data();
        for (qsizetype i = 0; i < n;) {
            qsizetype run = i;
            while (run < n && plainAscii(s[run]))
                ++run;
            put(s + i, size_t(run - i));
            // A Latin-1 byte is its own code point; the cast keeps bytes from 0x80 up from turning
            // negative where char is signed.
            if (run < n)
                escapedOne(char32_t(static_cast<unsigned char>(s[run])), attribute);
            i = run + 1;
        }
        return;
    }
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = t.at(i);
        // A high surrogate followed by a low one is a single code point: D83D DE00 gives 0x10000 +
        // 0xF400 + 0x200 = 0x1F600. The extra step of i skips the second half.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && t.at(i + 1) >= 0xDC00 &&
            t.at(i + 1) <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (t.at(i + 1) - 0xDC00);
            ++i;
        }
        escapedOne(c, attribute);
    }
}

// Rewrites a number without its exponent by moving the point within the digits as text, so no
// digit is lost to rounding. The text must already have passed ParseSdfNumber, as nothing is
// validated here. Without an exponent only the outer blanks are removed.
QByteArray PlainDecimal(TWptText number) {
    qsizetype b = 0, e = number.size();
    while (b < e && number.at(b) == u' ')
        ++b;
    while (e > b && number.at(e - 1) == u' ')
        --e;
    QByteArray text;
    text.reserve(e - b);
    qsizetype exponentAt = -1;
    for (qsizetype i = b; i < e; ++i) {
        const char16_t c = number.at(i);
        if (c == u'e' || c == u'E')
            exponentAt = text.size();
        text.append(char(c));
    }
    if (exponentAt < 0)
        return text;
    // sign, digits with a point, and the exponent as ParseSdfNumber reads them.
    const QByteArray mantissa = text.left(exponentAt);
    // Accumulation stops once the exponent reaches 100000, so it stays below a million and bounds
    // the zeros added below.
    long long exponent = 0;
    bool negativeExponent = false;
    for (qsizetype i = exponentAt + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '-')
            negativeExponent = true;
        else if (c >= '0' && c <= '9' && exponent < 100000)
            exponent = exponent * 10 + (c - '0');
    }
    if (negativeExponent)
        exponent = -exponent;
    QByteArray sign, digits;
    qsizetype point = -1; // digits before the point
    for (const char c : mantissa) {
        if (c == '+' || c == '-')
            sign.append(c);
        else if (c == '.')
            point = digits.size();
        else
            digits.append(c);
    }
    if (point < 0)
        point = digits.size();
    // 1.5e-3 has digits 15 and point 1, so at is -2 and the fraction becomes 0015. 1.5e3 gives at
    // 4, hence 1500, and 1.25e1 gives at 2, which splits 125 into 12.5.
    const long long at = point + exponent; // the point's new place among the digits
    QByteArray whole, fraction;
    if (at <= 0) {
        fraction = QByteArray(qsizetype(-at), '0') + digits;
    } else if (at >= digits.size()) {
        whole = digits + QByteArray(qsizetype(at - digits.size()), '0');
    } else {
        whole = digits.left(qsizetype(at));
        fraction = digits.mid(qsizetype(at));
    }
    qsizetype zeros = 0;
    // Leading zeros go but the last digit stays: 0.5e1 yields 05, written as 5, while a lone 0
    // remains.
    while (zeros + 1 < whole.size() && whole[zeros] == '0')
        ++zeros;
    whole = whole.isEmpty() ? QByteArray("0") : whole.mid(zeros);
    return fraction.isEmpty() ? sign + whole : sign + whole + '.' + fraction;
}

void TXmlOutput::number(TWptText t) {
    // The list's number texts are ASCII and nearly never have an exponent or blanks.
    bool plain = !t.isWide();
    for (qsizetype i = 0; plain && i < t.size(); ++i) {
        const char16_t c = t.at(i);
        plain = c != u'e' && c != u'E' && c != u' ';
    }
    if (plain)
        put(t.latin1().data(), size_t(t.size()));
    else
        put(PlainDecimal(t));
}

void TXmlOutput::utcTime(TClockMsecs time) {
    qint64 day = time / kMsecsPerDay;
    qint64 ms = time % kMsecsPerDay;
    if (ms < 0) {
        ms += kMsecsPerDay;
        --day;
    }
    // The date text is rebuilt only when the day changes; the points of one day reuse the ten
    // characters in m_date.
    if (day != m_day) {
        int y = 0, m = 0, d = 0;
        QDate::fromJulianDay(day).getDate(&y, &m, &d);
        // Years before 1 or after 9999 do not occur: the clock starts at the time of a save.
        y = std::clamp(y, 0, 9999);
        // Pairs of digits, with -1 standing for a hyphen: 7 March 2024 is 20, 24, -1, 3, -1, 7.
        const int fields[] = {y / 100, y % 100, -1, m, -1, d};
        char* p = m_date;
        for (int f : fields) {
            if (f < 0) {
                *p++ = '-';
                continue;
            }
            *p++ = char('0' + f / 10);
            *p++ = char('0' + f % 10);
        }
        m_day = day;
    }
    // Ten characters of date, the T, eight of time and the Z make 20, so the writes below need no
    // further check.
    ensure(20);
    std::memcpy(m_p, m_date, 10);
    m_p += 10;
    const int secs = int(ms / 1000);
    const auto two = [this](int v) {
        *m_p++ = char('0' + v / 10);
        *m_p++ = char('0' + v % 10);
    };
    *m_p++ = 'T';
    two(secs / 3600);
    *m_p++ = ':';
    two(secs / 60 % 60);
    *m_p++ = ':';
    two(secs % 60);
    *m_p++ = 'Z';
}

TClockMsecs UtcClockMsecsOf(const QDateTime& start) {
    // The offset is in seconds, positive east of Greenwich: 12:00 at +2 hours becomes 10:00.
    return ClockMsecsOf(start) - qint64(start.offsetFromUtc()) * 1000;
}

bool ListReadsAsNumbers(const TWaypointList& list) {
    // ReadSdfRow's tests without its geodesy, which a route does not need.
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        long double lat, lon, ele;
        qint64 rounded;
        // The rounded elevation is discarded; only whether it fits matters. An empty list passes.
        if (!ParseSdfNumber(w.Lat, lat) || !ParseSdfNumber(w.Lon, lon) ||
            !ParseSdfNumber(w.Ele, ele) || !RoundHalfEven(ele, rounded))
            return false;
    }
    return true;
}

TSaveResult WriteXmlList(const TWaypointList& list, const TWriteSettings& settings,
                         QIODevice& device, const TXmlListForm& form) {
    std::optional<TSdfSummary> summary;
    if (settings.mode == TSdfMode::Track) {
        summary = SummariseSdf(list, settings.mode);
        // Both checks come before the output exists, so a list that fails them leaves the device
        // untouched.
        if (!summary)
            return {TSaveStatus::BadNumbers, {}};
    } else if (!ListReadsAsNumbers(list)) {
        return {TSaveStatus::BadNumbers, {}};
    }
    TXmlOutput out(device);
    form.header(out, settings.title);
    // A summary exists only in track mode, so its presence chooses the form's function.
    const TSaveStatus status = summary
                                   ? form.track(out, list, settings.title, settings.start, *summary)
                                   : form.route(out, list, settings.title);
    if (status == TSaveStatus::BadNumbers)
        return {status, {}};
    out.put(form.footer, std::strlen(form.footer));
    // Bytes may still be waiting in the buffer when the form reports Ok, so success is known only
    // after this flush.
    if (status != TSaveStatus::Ok || !out.flush())
        return {TSaveStatus::WriteFailed, device.errorString()};
    return {};
}
