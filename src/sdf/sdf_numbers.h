// Reading and writing the numbers of SDF files exactly as the original program did, by
// hand: a million track points must not go through general-purpose formatters, and the
// user's locale must not change a byte of the file.
#pragma once

#include <limits>

#include "waypoints/wpt_text.h"

#include <QByteArray>
#include <QDateTime>
#include <QtGlobal>

// A stored text as a number: ParseNumberText (core/number_text.h), "." as the decimal
// separator whatever the locale, the value the nearest extended-precision number.
bool ParseSdfNumber(TWptText text, long double& value);

// The nearest whole number, halves to the even neighbour (2.5 -> 2, -2.5 -> -2). False
// when it does not fit in 64 bits, where the original's rounding failed.
bool RoundHalfEven(long double value, qint64& whole);

// A float as an extended-precision value (exactly: every float is one), as the original's
// single-precision variables entered its extended computations.
constexpr long double Widen(float value) {
    return value;
}

void AppendWholeNumber(QByteArray& out, qint64 value);

// The general format with 15 significant digits (FloatToStr): plain decimal notation with
// "." and no trailing zeros, scientific ("1.5E-6", "1E20") only for very small or large
// values. 1351.350830078125 gives 1351.35083007813.
QByteArray FormatGeneral15(float value);

// A local clock time as milliseconds counted from the start of Julian day 0.
using TClockMsecs = qint64;

// The clock time a date and time show, as TClockMsecs (its zone not counted).
TClockMsecs ClockMsecsOf(const QDateTime& time);

// Writes track times, "dd.mm.yy,hh:nn.ss" with the milliseconds dropped. A track's points
// share their day for hours on end, so the writer asks the calendar once a day.
class TTrackTimeWriter {
public:
    static constexpr int kSize = 17;
    // Puts the kSize bytes of time at out and returns the end.
    char* write(char* out, TClockMsecs time);

private:
    qint64 m_day = std::numeric_limits<qint64>::min(); // the day of m_year, m_month, m_dayOfMonth
    int m_year = 0;
    int m_month = 0;
    int m_dayOfMonth = 0;
};
