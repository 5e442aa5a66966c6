/*
 * Turns stored texts into numbers, and numbers and clock times into the characters a file carries.
 * Parsing and rounding report failure through their result, which the caller must test before
 * using the value. A clock time is a single count of milliseconds: ClockMsecsOf builds it from a
 * date and time, and TTrackTimeWriter::write splits it into day and time of day again. The writer
 * keeps the calendar fields of the last day between calls, so one writer should serve a whole
 * track.
 */
#include "sdf/sdf_numbers.h"

#include "core/number_text.h"

#include <QDate>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

bool ParseSdfNumber(TWptText text, long double& value) {
    return text.isWide() ? ParseNumberText(text.utf16(), value)
                         : ParseNumberText(text.latin1(), value);
}

bool RoundHalfEven(long double value, qint64& whole) {
    // rint rounds in the current mode, which is to nearest with ties to even.
    const long double r = std::rint(value);
    // The upper bound is excluded because 2^63 itself does not fit. Written as a negated
    // condition, the test also turns away NaN, which fails both comparisons; whole is then left
    // untouched.
    if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L))
        return false;
    whole = qint64(r);
    return true;
}

void AppendWholeNumber(QByteArray& out, qint64 value) {
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr - buf);
}

QByteArray FormatGeneral15(float value) {
    // Negative zero compares equal too, so it loses its sign here.
    if (value == 0.0f)
        return QByteArrayLiteral("0");
    // The original takes 18 significant digits of the value and rounds those to 15, a 5 in
    // the sixteenth rounding up.
    char buf[40];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, double(value), std::chars_format::scientific, 17);
    const char* p = buf;
    QByteArray out;
    if (*p == '-') {
        out.append('-');
        ++p;
    }
    std::array<char, 18> d{};
    int nd = 0;
    const char* q = p;
    for (; q < res.ptr && *q != 'e'; ++q) {
        if (*q >= '0' && *q <= '9')
            d[size_t(nd++)] = *q;
    }
    int exponent = std::atoi(q + 1); // value = d0.d1d2... * 10^exponent
    int keep = 15;
    // For 1351.350830078125 the first fifteen digits are 135135083007812 and the next is 5, so the
    // last 2 becomes 3. Nines turn to zeros and pass the carry to the left.
    if (d[15] >= '5') {
        int k = 14;
        while (k >= 0 && d[size_t(k)] == '9') {
            d[size_t(k)] = '0';
            --k;
        }
        // All fifteen digits were nines: the value becomes 1 followed by zeros, one power of ten
        // higher.
        if (k < 0) {
            d[0] = '1';
            for (int j = 1; j < 15; ++j)
                d[size_t(j)] = '0';
            ++exponent;
        } else {
            ++d[size_t(k)];
        }
    }
    while (keep > 1 && d[size_t(keep - 1)] == '0')
        --keep;

    if (exponent >= 15 || exponent < -5) {
        out.append(d[0]);
        if (keep > 1) {
            out.append('.');
            out.append(d.data() + 1, keep - 1);
        }
        out.append('E');
        AppendWholeNumber(out, exponent);
        return out;
    }
    if (exponent < 0) {
        out.append("0.");
        // 0.03125 has exponent -2, so one zero stands between the point and its digits.
        out.append(QByteArray(-exponent - 1, '0'));
        out.append(d.data(), keep);
        return out;
    }
    const int intDigits = exponent + 1;
    // 1500 keeps the digits 15 but has four integer places, so two zeros are added; 12.5 keeps
    // three digits for two places and needs the point.
    if (keep <= intDigits) {
        out.append(d.data(), keep);
        out.append(QByteArray(intDigits - keep, '0'));
    } else {
        out.append(d.data(), intDigits);
        out.append('.');
        out.append(d.data() + intDigits, keep - intDigits);
    }
    return out;
}

char* TTrackTimeWriter::write(char* out, TClockMsecs time) {
    constexpr qint64 msPerDay = 86400000;
    qint64 day = time / msPerDay;
    qint64 ms = time % msPerDay;
    // Division truncates towards zero, so a time before day 0 is moved to the day below: -1 ms
    // becomes day -1 with 86399999 ms.
    if (ms < 0) {
        ms += msPerDay;
        --day;
    }
    // The initial m_day is far below any quotient of the division above, so the first call fills
    // the fields.
    if (day != m_day) {
        QDate::fromJulianDay(day).getDate(&m_year, &m_month, &m_dayOfMonth);
        m_day = day;
    }
    const int secs = int(ms / 1000);
    const int yy = ((m_year % 100) + 100) % 100;
    const auto two = [&out](int v) {
        *out++ = char('0' + v / 10);
        *out++ = char('0' + v % 10);
    };
    two(m_dayOfMonth);
    *out++ = '.';
    two(m_month);
    *out++ = '.';
    two(yy);
    *out++ = ',';
    two(secs / 3600);
    *out++ = ':';
    two(secs / 60 % 60);
    *out++ = '.';
    two(secs % 60);
    return out;
}

TClockMsecs ClockMsecsOf(const QDateTime& time) {
    return time.date().toJulianDay() * 86400000 + time.time().msecsSinceStartOfDay();
}
