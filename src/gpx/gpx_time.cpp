#include "gpx/gpx_time.h"

#include "core/iso8601.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the fixed-width pieces of the text from left to right.
class TFields {
public:
    explicit TFields(QByteArrayView text) : m_text(text) {}

    bool atEnd() const { return m_pos == m_text.size(); }
    bool next(char c) {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }
    // Exactly count digits.
    bool number(int count, int& value) {
        if (m_text.size() - m_pos < count)
            return false;
        value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = m_text[m_pos + i];
            if (!isDigit(c))
                return false;
            value = value * 10 + (c - '0');
        }
        m_pos += count;
        return true;
    }
    // One or more digits of a decimal fraction; the first three give the milliseconds.
    bool fraction(int& msecs) {
        msecs = 0;
        int scale = 100;
        const qsizetype first = m_pos;
        for (; !atEnd() && isDigit(m_text[m_pos]); ++m_pos) {
            msecs += (m_text[m_pos] - '0') * scale;
            scale /= 10;
        }
        return m_pos > first;
    }

private:
    QByteArrayView m_text;
    qsizetype m_pos = 0;
};

} // namespace

TDateTimeZ ParseGpxTime(QByteArrayView text) {
    TFields f(text.trimmed());
    const bool beforeCommonEra = f.next('-');
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msecs = 0;
    // Years of more than four digits are allowed by the schema but never met in GPS data.
    if (!f.number(4, year) || !f.next('-') || !f.number(2, month) || !f.next('-') ||
        !f.number(2, day) || !f.next('T') || !f.number(2, hour) || !f.next(':') ||
        !f.number(2, minute) || !f.next(':') || !f.number(2, second))
        return {};
    if (f.next('.') && !f.fraction(msecs))
        return {};
    int zone = 0;
    if (!f.atEnd()) {
        if (!f.next('Z')) {
            const bool east = f.next('+');
            int zoneHours = 0, zoneMinutes = 0;
            if (!(east || f.next('-')) || !f.number(2, zoneHours) || !f.next(':') ||
                !f.number(2, zoneMinutes) || zoneMinutes >= 60 ||
                zoneHours * 60 + zoneMinutes > 14 * 60)
                return {};
            zone = (east ? 1 : -1) * (zoneHours * 60 + zoneMinutes);
        }
    }
    if (!f.atEnd())
        return {};

    // The schema (1.0) has no year 0; QDate counts the same way: year -1 is 1 BC.
    QDate date(beforeCommonEra ? -year : year, month, day);
    const bool endOfDay = hour == 24 && minute == 0 && second == 0 && msecs == 0;
    if (endOfDay) {
        date = date.addDays(1);
        hour = 0;
    }
    const QTime time(hour, minute, second, msecs);
    if (year == 0 || !date.isValid() || !time.isValid())
        return {};
    TDateTimeZ result;
    result.DateTime = DateTimeToDays(QDateTime(date, time, Qt::UTC));
    result.TimeZone = qint16(zone);
    result.Exists = true;
    return result;
}
