#include "core/iso8601.h"

#include "core/convert_error.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;
// Two-digit years fall into the 100 years that end 49 years after the current one, the window
// the reading has always used.
constexpr int kTwoDigitYearWindow = 50;

QDate DayZero() {
    return QDate(1899, 12, 30);
}

// Whole days plus a time of day. Before day zero the fraction still counts forward from the
// start of the day while the whole part counts backward, so -1.25 is 29 December 1899 06:00.
double ComposeDays(qint64 wholeDays, double dayFraction) {
    return wholeDays >= 0 ? double(wholeDays) + dayFraction : double(wholeDays) - dayFraction;
}

// A reader of the date and time texts: numbers of ASCII digits read while the number so far is
// below 1000, with spaces allowed before every number and separator and at the end.
class FieldReader {
public:
    explicit FieldReader(QStringView text) : m_text(text) {}

    void skipSpaces() {
        while (m_pos < m_text.size() && m_text[m_pos] == u' ')
            ++m_pos;
    }

    bool number(int& value, int* digits = nullptr) {
        skipSpaces();
        const qsizetype start = m_pos;
        int n = 0;
        while (m_pos < m_text.size() && n < 1000 && m_text[m_pos] >= u'0' &&
               m_text[m_pos] <= u'9') {
            n = n * 10 + (m_text[m_pos].unicode() - u'0');
            ++m_pos;
        }
        if (m_pos == start)
            return false;
        value = n;
        if (digits)
            *digits = int(m_pos - start);
        return true;
    }

    bool separator(QChar c) {
        skipSpaces();
        if (m_pos < m_text.size() && m_text[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool decimalSeparator() {
        // KML always writes ".", so it is read in every locale; the user's own separator
        // (as "," in many European locales) is read as well.
        if (separator(u'.'))
            return true;
        if (m_pos == m_text.size())
            return false; // nothing left for any separator: no need to ask the locale
        const QString local = QLocale::system().decimalPoint();
        return local.size() == 1 && separator(local.front());
    }

    bool atEnd() {
        skipSpaces();
        return m_pos == m_text.size();
    }

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

// "yyyy-mm-dd"; a year of one or two digits in the current century; "mm-dd" in the current
// year.
bool ReadDate(QStringView text, QDate& date) {
    FieldReader r(text);
    int n1 = 0, n2 = 0, n3 = 0, yearDigits = 0;
    if (!r.number(n1, &yearDigits) || !r.separator(u'-') || !r.number(n2))
        return false;
    int year, month, day;
    // Only short forms need today's year; reading the clock costs a look at the zone files.
    auto currentYear = []() { return QDate::currentDate().year(); };
    if (r.separator(u'-')) {
        if (!r.number(n3))
            return false;
        year = n1;
        month = n2;
        day = n3;
        if (yearDigits <= 2) {
            const int centuryBase = currentYear() - kTwoDigitYearWindow;
            year += centuryBase / 100 * 100;
            if (year < centuryBase)
                year += 100;
        }
    } else {
        year = currentYear();
        month = n1;
        day = n2;
    }
    if (!r.atEnd() || year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        return false;
    date = QDate(year, month, day);
    return true;
}

// "hh[:nn[:ss[.z]]]"; the millisecond digits count as a whole number (".5" is 5 ms).
bool ReadTime(QStringView text, qint64& msecs) {
    FieldReader r(text);
    int hour = 0, minute = 0, second = 0, msec = 0;
    if (!r.number(hour))
        return false;
    if (r.separator(u':')) {
        if (!r.number(minute))
            return false;
        if (r.separator(u':')) {
            if (!r.number(second))
                return false;
            if (r.decimalSeparator() && !r.number(msec))
                return false;
        }
    }
    if (!r.atEnd() || hour >= 24 || minute >= 60 || second >= 60 || msec >= 1000)
        return false;
    msecs = ((qint64(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    return true;
}

// Two characters of a "+hh:mm" zone, read as a whole number the way the zone reading always
// has: digits, optionally after spaces and a sign.
int ZoneField(QStringView field) {
    qsizetype i = 0;
    while (i < field.size() && field[i] == u' ')
        ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == u'+' || field[i] == u'-')) {
        negative = field[i] == u'-';
        ++i;
    }
    if (i == field.size())
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(field));
    int value = 0;
    for (; i < field.size(); ++i) {
        if (field[i] < u'0' || field[i] > u'9')
            throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(field));
        value = value * 10 + (field[i].unicode() - u'0');
    }
    return negative ? -value : value;
}

} // namespace

QDateTime DaysToDateTime(double days) {
    // Far beyond the years 1-9999 (and NaN) there is no date to give.
    if (!(std::abs(days) < 1e8))
        return QDateTime();
    const qint64 msecs = std::llround(days * double(kMsecsPerDay));
    const qint64 wholeDays = msecs / kMsecsPerDay;
    const qint64 timeOfDay = std::llabs(msecs) % kMsecsPerDay;
    return QDateTime(DayZero().addDays(wholeDays), QTime::fromMSecsSinceStartOfDay(int(timeOfDay)),
                     Qt::UTC);
}

double DateTimeToDays(const QDateTime& clock) {
    if (!clock.isValid())
        return 0.0;
    return ComposeDays(DayZero().daysTo(clock.date()),
                       double(clock.time().msecsSinceStartOfDay()) / double(kMsecsPerDay));
}

qint16 LocalTimeZoneBias() {
    return qint16(QDateTime::currentDateTime().offsetFromUtc() / 60);
}

namespace {

// ParseIsoDateTime over a text whose ASCII letters are lower-cased already.
TDateTimeZ parseLowered(QStringView t) {
    // Asking for the current local time costs a look at the system's zone files, and a file of
    // a hundred thousand time stamps would ask for it on every one: the clock is read only
    // when the result takes something from it.
    QDateTime now;
    auto clock = [&now]() -> const QDateTime& {
        if (!now.isValid())
            now = QDateTime::currentDateTime();
        return now;
    };
    auto unread = [&clock](TDateTimeZ r) {
        r.Exists = false;
        r.TimeZone = qint16(clock().offsetFromUtc() / 60);
        return r;
    };
    TDateTimeZ result;
    if (t.isEmpty()) {
        result.DateTime = DateTimeToDays(clock());
        return unread(result);
    }

    const qsizetype tPos = t.indexOf(u't');
    const QStringView datePart = tPos < 0 ? t : t.left(tPos);
    const QStringView rest = tPos < 0 ? QStringView() : t.mid(tPos + 1);

    if (!datePart.isEmpty()) {
        QDate date;
        if (!ReadDate(datePart, date)) {
            result.DateTime = DateTimeToDays(clock());
            return unread(result);
        }
        result.DateTime = double(DayZero().daysTo(date));
    } else {
        result.DateTime = DateTimeToDays(clock());
    }
    if (rest.isEmpty())
        return unread(result);

    qsizetype marker = rest.indexOf(u'z');
    if (marker < 0)
        marker = rest.indexOf(u'+');
    if (marker < 0)
        marker = rest.indexOf(u'-');
    const QStringView timePart = marker < 0 ? rest : rest.left(marker);
    const QStringView zonePart = marker < 0 ? QStringView() : rest.mid(marker);

    const double wholeDays = std::trunc(result.DateTime);
    result.DateTime = wholeDays;
    qint64 msecs = 0;
    if (!ReadTime(timePart, msecs))
        return unread(result);
    result.DateTime = ComposeDays(qint64(wholeDays), double(msecs) / double(kMsecsPerDay));

    if (zonePart.size() == 6) {
        const int minutes = 60 * ZoneField(zonePart.mid(1, 2)) + ZoneField(zonePart.mid(4, 2));
        result.TimeZone = qint16(zonePart[0] == u'-' ? -minutes : minutes);
    } else if (zonePart == u"z") {
        result.TimeZone = 0;
    } else {
        result.TimeZone = qint16(clock().offsetFromUtc() / 60);
    }
    result.Exists = true;
    return result;
}

char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

} // namespace

TDateTimeZ ParseIsoDateTime(QStringView text) {
    // ASCII letters lower-cased; a short text (as nearly every time is) in a buffer of its own.
    char16_t buffer[64];
    QString longText;
    char16_t* lower = buffer;
    if (text.size() > qsizetype(std::size(buffer))) {
        longText.resize(text.size());
        lower = reinterpret_cast<char16_t*>(longText.data());
    }
    for (qsizetype i = 0; i < text.size(); ++i)
        lower[i] = lowerAscii(text[i].unicode());
    return parseLowered(QStringView(lower, text.size()));
}

TDateTimeZ ReadIsoDateTime(QByteArrayView utf8) {
    try {
        char16_t buffer[64];
        bool ascii = utf8.size() <= qsizetype(std::size(buffer));
        for (qsizetype i = 0; ascii && i < utf8.size(); ++i) {
            ascii = uchar(utf8[i]) < 0x80;
            buffer[i] = lowerAscii(char16_t(uchar(utf8[i])));
        }
        if (ascii)
            return parseLowered(QStringView(buffer, utf8.size()));
        // Longer or not ASCII: converted once, and lower-cased in place.
        QString text = QString::fromUtf8(utf8);
        char16_t* d = reinterpret_cast<char16_t*>(text.data());
        for (qsizetype i = 0; i < text.size(); ++i)
            d[i] = lowerAscii(d[i]);
        return parseLowered(text);
    } catch (const EConvertError&) {
        return {};
    }
}

QString TimeZoneText(qint16 minutes) {
    QString text = QStringLiteral("GMT");
    if (minutes == 0)
        return text;
    const int m = minutes;
    const QChar sign = m > 0 ? u'+' : u'-';
    const int h = std::abs(m) / 60;
    const int r = std::abs(m) % 60;
    text += sign + QString::number(h);
    if (r != 0)
        text += QLatin1Char(':') + QStringLiteral("%1").arg(r, 2, 10, QLatin1Char('0'));
    return text;
}

QString FormatDateTimeZ(const TDateTimeZ& value) {
    if (!value.Exists)
        return QString();
    const QLocale locale = QLocale::system();
    const QDateTime clock = DaysToDateTime(value.DateTime);
    // Date and time are formatted apart so that a "t" in a locale's time format cannot show the
    // neutral zone of the carrier: the clock time belongs to value.TimeZone.
    return locale.toString(clock.date(), locale.dateFormat(QLocale::ShortFormat)) + u' ' +
           locale.toString(clock.time(), locale.timeFormat(QLocale::ShortFormat)) + u' ' +
           TimeZoneText(value.TimeZone);
}
