#include "core/globe_coordinate.h"

#include "core/number_text.h"

#include <QtEndian>

#include <cmath>
#include <cstddef>

namespace {

enum class TQuick { Off, On, Undecided };

// A plain decimal text ([sign] digits [. digits], no blanks, at most three digits before the
// point) against limit degrees, without its value: the whole degrees decide but for a text
// whose whole degrees are the limit itself and whose fraction is not zero, which might round
// to the limit when read. Anything else is left to the full reading.
template <typename Char> TQuick quickDegrees(const Char* p, const Char* end, unsigned limit) {
    static_assert(sizeof(Char) > 1, "bytes take the overload below");
    if (p < end && (*p == Char('-') || *p == Char('+')))
        ++p;
    const Char* wholeStart = p;
    unsigned whole = 0;
    while (p < end && unsigned(*p) - unsigned('0') < 10u) {
        whole = whole * 10 + (unsigned(*p) - unsigned('0'));
        ++p;
    }
    const auto wholeDigits = p - wholeStart;
    if (wholeDigits > 3)
        return TQuick::Undecided;
    bool fraction = false; // a digit other than 0 after the point
    std::ptrdiff_t fractionDigits = 0;
    if (p < end && *p == Char('.')) {
        ++p;
        const Char* fractionStart = p;
        while (p < end && unsigned(*p) - unsigned('0') < 10u) {
            fraction |= *p != Char('0');
            ++p;
        }
        fractionDigits = p - fractionStart;
    }
    if (p != end || wholeDigits + fractionDigits == 0)
        return TQuick::Undecided;
    if (whole != limit)
        return whole < limit ? TQuick::On : TQuick::Off;
    return fraction ? TQuick::Undecided : TQuick::On;
}

// Whether the 8 bytes hold ASCII digits only: a byte below '0' borrows into its top bit, one
// above '9' carries into it (a borrow or carry only ever starts at a byte that is no digit).
bool eightDigits(quint64 x) {
    return (((x - 0x3030303030303030ull) | (x + 0x4646464646464646ull)) & 0x8080808080808080ull) ==
           0;
}

// Byte k of the eight at p in bits 8k to 8k + 7, on any machine.
quint64 load8(const unsigned char* p) {
    return qFromLittleEndian<quint64>(p);
}

// Whether [p, end) holds ASCII digits only, eight at a time; text is where the whole text
// begins, so that the last piece can be read as the eight bytes before end with those
// before p taken as digits.
bool allDigits(const unsigned char* p, const unsigned char* end, const unsigned char* text) {
    for (; end - p >= 8; p += 8) {
        if (!eightDigits(load8(p)))
            return false;
    }
    const auto rest = end - p;
    if (rest == 0)
        return true;
    if (end - text >= 8) {
        const quint64 before = ~quint64(0) >> (8 * rest); // the 8 - rest bytes before p
        const quint64 x = load8(end - 8);
        return eightDigits((x & ~before) | (0x3030303030303030ull & before));
    }
    for (; p < end; ++p) {
        if (unsigned(*p) - unsigned('0') >= 10u)
            return false;
    }
    return true;
}

// The same as quickDegrees for bytes, the digits after the point checked eight at a time:
// the texts of every point of a million-point path come this way.
TQuick quickDegrees(const unsigned char* text, const unsigned char* end, unsigned limit) {
    const unsigned char* p = text;
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    unsigned whole = 0;
    int wholeDigits = 0;
    for (; p < end && wholeDigits < 4; ++p, ++wholeDigits) {
        const unsigned d = unsigned(*p) - unsigned('0');
        if (d >= 10u)
            break;
        whole = whole * 10 + d;
    }
    if (wholeDigits > 3)
        return TQuick::Undecided;
    bool fractionDigits = false;
    if (p < end) {
        if (*p != '.' || !allDigits(p + 1, end, text))
            return TQuick::Undecided;
        fractionDigits = end - p > 1;
    }
    if (wholeDigits == 0 && !fractionDigits)
        return TQuick::Undecided;
    if (whole != limit)
        return whole < limit ? TQuick::On : TQuick::Off;
    // The limit itself: on the globe when the fraction is all zeros.
    for (const unsigned char* f = p + (p < end); f < end; ++f) {
        if (*f != '0')
            return TQuick::Undecided;
    }
    return TQuick::On;
}

template <typename Text> bool isDegrees(Text text, const auto* data, unsigned limit) {
    const TQuick quick = quickDegrees(data, data + text.size(), limit);
    if (quick != TQuick::Undecided)
        return quick == TQuick::On;
    long double value;
    // As the route operations compare them: in double precision.
    return ParseNumberText(text, value) && std::fabs(double(value)) <= double(limit);
}

} // namespace

bool IsOnGlobe(double lat, double lon) {
    // NaN fails every comparison, infinities the bounds.
    return std::fabs(lat) <= 90.0 && std::fabs(lon) <= 180.0;
}

bool IsGlobeCoordinate(QLatin1StringView lat, QLatin1StringView lon) {
    const auto bytes = [](QLatin1StringView t) {
        return reinterpret_cast<const unsigned char*>(t.data());
    };
    return isDegrees(lat, bytes(lat), 90) && isDegrees(lon, bytes(lon), 180);
}

bool IsGlobeCoordinate(QStringView lat, QStringView lon) {
    return isDegrees(lat, lat.utf16(), 90) && isDegrees(lon, lon.utf16(), 180);
}
