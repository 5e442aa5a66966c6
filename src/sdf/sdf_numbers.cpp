#include "sdf/sdf_numbers.h"

#include <QDate>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

// 10^0 ... 10^27 are exact in the 64-bit mantissa of an extended value (5^27 < 2^64).
constexpr int kExactPowers = 28;
constexpr std::array<long double, kExactPowers> makePowers() {
    std::array<long double, kExactPowers> p{};
    long double v = 1.0L;
    for (int i = 0; i < kExactPowers; ++i) {
        p[size_t(i)] = v;
        v *= 10.0L;
    }
    return p;
}
constexpr std::array<long double, kExactPowers> kPowers = makePowers();

bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// strtold in the C locale: Qt sets the user's locale at start, which would make strtold
// expect a "," in many countries.
long double strtoldC(const char* text, char** end) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtold_l(text, end, cLocale);
}

} // namespace

bool ParseSdfNumber(TWptText text, long double& value) {
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    while (n > i && text.at(n - 1) == u' ')
        --n;
    const qsizetype begin = i;
    bool negative = false;
    if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
        negative = text.at(i) == u'-';
        ++i;
    }
    // Mantissa: up to 19 significant digits gather in an exact 64-bit integer.
    quint64 mantissa = 0;
    int significant = 0;
    bool inexact = false; // more digits than the integer holds
    int digits = 0;
    int scale = 0; // decimal exponent adjustment of the mantissa
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = text.at(i);
        if (isDigit(c)) {
            ++digits;
            if (mantissa == 0 && c == u'0') {
                if (point)
                    --scale;
                continue;
            }
            if (significant < 19) {
                mantissa = mantissa * 10 + quint64(c - u'0');
                ++significant;
                if (point)
                    --scale;
            } else {
                inexact = true;
                if (!point)
                    ++scale;
            }
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    long long exponent = 0;
    if (i < n && (text.at(i) == u'e' || text.at(i) == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (text.at(i) == u'+' || text.at(i) == u'-')) {
            expNegative = text.at(i) == u'-';
            ++i;
        }
        if (i == n || !isDigit(text.at(i)))
            return false;
        for (; i < n && isDigit(text.at(i)); ++i) {
            if (exponent < 100000)
                exponent = exponent * 10 + (text.at(i) - u'0');
        }
        if (expNegative)
            exponent = -exponent;
    }
    if (i != n)
        return false;

    const long long e10 = exponent + scale;
    if (mantissa == 0) {
        value = negative ? -0.0L : 0.0L;
        return true;
    }
    if (!inexact && e10 > -kExactPowers && e10 < kExactPowers) {
        // Both operands are exact, so the one rounding of the product or quotient gives the
        // nearest extended value.
        const long double m = static_cast<long double>(mantissa);
        value = e10 >= 0 ? m * kPowers[size_t(e10)] : m / kPowers[size_t(-e10)];
        if (negative)
            value = -value;
        return true;
    }
    // Rare forms (long mantissas, large exponents): the C library rounds them exactly.
    QByteArray ascii;
    ascii.reserve(n - begin);
    for (qsizetype k = begin; k < n; ++k)
        ascii.append(char(text.at(k)));
    char* end = nullptr;
    const long double v = strtoldC(ascii.constData(), &end);
    if (end != ascii.constData() + ascii.size() || std::isinf(v))
        return false;
    value = v;
    return true;
}

bool RoundHalfEven(long double value, qint64& whole) {
    // rint rounds in the current mode, which is to nearest with ties to even.
    const long double r = std::rint(value);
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
    if (d[15] >= '5') {
        int k = 14;
        while (k >= 0 && d[size_t(k)] == '9') {
            d[size_t(k)] = '0';
            --k;
        }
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
        out.append(QByteArray(-exponent - 1, '0'));
        out.append(d.data(), keep);
        return out;
    }
    const int intDigits = exponent + 1;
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
    if (ms < 0) {
        ms += msPerDay;
        --day;
    }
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
