#include "core/number_text.h"

#include <QByteArray>

#include <array>
#include <cmath>
#include <cstdlib>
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

// One reading for both forms of text: at(i) gives the character as char16_t.
template <typename Text> bool parse(const Text& text, long double& value) {
    const auto at = [&text](qsizetype i) { return char16_t(text[i].unicode()); };
    qsizetype i = 0;
    qsizetype n = text.size();
    while (i < n && at(i) == u' ')
        ++i;
    while (n > i && at(n - 1) == u' ')
        --n;
    const qsizetype begin = i;
    bool negative = false;
    if (i < n && (at(i) == u'+' || at(i) == u'-')) {
        negative = at(i) == u'-';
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
        const char16_t c = at(i);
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
    if (i < n && (at(i) == u'e' || at(i) == u'E')) {
        ++i;
        bool expNegative = false;
        if (i < n && (at(i) == u'+' || at(i) == u'-')) {
            expNegative = at(i) == u'-';
            ++i;
        }
        if (i == n || !isDigit(at(i)))
            return false;
        for (; i < n && isDigit(at(i)); ++i) {
            if (exponent < 100000)
                exponent = exponent * 10 + (at(i) - u'0');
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
        ascii.append(char(at(k)));
    char* end = nullptr;
    const long double v = strtoldC(ascii.constData(), &end);
    if (end != ascii.constData() + ascii.size() || std::isinf(v))
        return false;
    value = v;
    return true;
}

} // namespace

bool ParseNumberText(QLatin1StringView text, long double& value) {
    return parse(text, value);
}

bool ParseNumberText(QStringView text, long double& value) {
    return parse(text, value);
}
