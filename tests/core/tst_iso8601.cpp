/*
 * Tests the reading of ISO 8601 texts with their zone offsets, the writing of offsets and moments
 * as text, and the conversion between clock times and day counts held in a double. Larger sets of
 * cases live in tables: a slot ending in _data fills the rows, and the slot named without that
 * ending runs once for each row. Parsed moments arrive as day counts, so parse() passes them
 * through DaysToDateTime before comparing, and a change to that conversion can fail both groups.
 */
#include "core_tests.h"

#include "core/convert_error.h"
#include "core/iso8601.h"

#include <QLocale>
#include <QtTest>

#include <ctime>

namespace {

// Marks a zone column: "the local offset at the moment of reading".
constexpr int kLocal = 100000;

// Sets the process's time zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    // The flag is needed because qgetenv returns an empty array both for an unset variable and for
    // one set to empty text. Both are read before qputenv overwrites the old value.
    explicit ScopedTimeZone(const QByteArray& tz) : m_had(qEnvironmentVariableIsSet("TZ")) {
        m_old = qgetenv("TZ");
        qputenv("TZ", tz);
        // The C library keeps its own reading of TZ; without tzset, some local time calls may go
        // on with the old zone.
        tzset();
    }
    // Also runs when a failed QCOMPARE returns early from a test, so later tests do not inherit
    // the zone.
    ~ScopedTimeZone() {
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool m_had;
    QByteArray m_old;
};

// The year a two-digit year stands for: the one within 50 years back and 49 years ahead.
int NearYear(int twoDigits) {
    const int now = QDate::currentDate().year();
    // In 2025, 80 first gives 2080, which is not below 2075, so it becomes 1980, while 9 gives
    // 2009 and stays. In 2060, 9 would give 2009, which is below 2010, and become 2109.
    int year = now - now % 100 + twoDigits;
    if (year < now - 50)
        year += 100;
    else if (year >= now + 50)
        year -= 100;
    return year;
}

} // namespace

// QtTest finds the private slots through the meta-object and runs them in the order declared. As
// the class is defined in a source file, the generated moc file must be included after it.
class TestIso8601 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parse_data();
    void parse();
    void parseKeepsDateWhenTimeFails();
    void parseBadZoneThrows_data();
    void parseBadZoneThrows();
    void localBiasFollowsSystemZone();
    void timeZoneText_data();
    void timeZoneText();
    void formatDateTimeZ();
    void days_data();
    void days();
    void daysRoundTrip();
};

// A valid time makes parse() compare date and clock. QTime(0, 0) with exists false means the date
// was read and must survive at midnight. QTime() is invalid and leaves Exists as the one thing
// checked. Where exists is false the zone is not compared, so the 0 there is filler.
void TestIso8601::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exists");
    // Expected clock time; an invalid date stands for today's date.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    // Minutes east of UTC. The zone is a qint16, so kLocal is out of its range and cannot be
    // mistaken for a real offset.
    QTest::addColumn<int>("zone");

    const QDate d(2009, 7, 14);
    const QDate today;
    QTest::newRow("full") << "2009-07-14T10:15:30+02:00" << true << d << QTime(10, 15, 30) << 120;
    QTest::newRow("utc") << "2009-07-14T10:15:30Z" << true << d << QTime(10, 15, 30) << 0;
    QTest::newRow("lower case") << "2009-07-14t10:15:30z" << true << d << QTime(10, 15, 30) << 0;
    QTest::newRow("no zone") << "2009-07-14T10:15:30" << true << d << QTime(10, 15, 30) << kLocal;
    // An offset shorter than sign, two digits, separator and two digits is no error: the moment
    // exists and gets the local offset.
    QTest::newRow("zone without colon")
        << "2009-07-14T10:15:30-0330" << true << d << QTime(10, 15, 30) << kLocal;
    QTest::newRow("zone hours only")
        << "2009-07-14T10:15:30+02" << true << d << QTime(10, 15, 30) << kLocal;
    // The sign covers hours and minutes: -(5 * 60 + 30) = -330. In the next row the hours are 0,
    // so the sign cannot come from the hour number.
    QTest::newRow("negative zone")
        << "2009-07-14T10:15:30-05:30" << true << d << QTime(10, 15, 30) << -330;
    QTest::newRow("negative below an hour")
        << "2009-07-14T10:15:30-00:30" << true << d << QTime(10, 15, 30) << -30;
    QTest::newRow("fourth zone character unread")
        << "2009-07-14T10:15:30+05x45" << true << d << QTime(10, 15, 30) << 345;
    QTest::newRow("z before plus")
        << "2009-07-14T10:15:30z+01:00" << true << d << QTime(10, 15, 30) << kLocal;
    QTest::newRow("no seconds") << "2009-07-14T10:15" << true << d << QTime(10, 15) << kLocal;
    QTest::newRow("hours only") << "2009-07-14T10Z" << true << d << QTime(10, 0) << 0;
    QTest::newRow("single digits")
        << "2009-7-4T1:2:3Z" << true << QDate(2009, 7, 4) << QTime(1, 2, 3) << 0;
    // Digits after the dot count milliseconds and are no decimal fraction: .5 means 5 ms, and half
    // a second is written .500.
    QTest::newRow("ms as a whole number")
        << "2009-07-14T10:15:30.5Z" << true << d << QTime(10, 15, 30, 5) << 0;
    QTest::newRow("ms three digits")
        << "2009-07-14T10:15:30.500Z" << true << d << QTime(10, 15, 30, 500) << 0;
    // A millisecond number of 1000 or more fails the whole time, not just its last part. In the
    // next row the number has passed 1000 by its fourth digit.
    QTest::newRow("ms of 1000") << "2009-07-14T10:15:30.1000Z" << false << d << QTime(0, 0) << 0;
    QTest::newRow("ms read while below 1000")
        << "2009-07-14T10:15:30.12345Z" << false << d << QTime(0, 0) << 0;
    QTest::newRow("separator without ms")
        << "2009-07-14T10:15:30.Z" << false << d << QTime(0, 0) << 0;
    QTest::newRow("spaces before numbers and at the end")
        << "2009- 07- 14T 10: 15: 30 Z" << true << d << QTime(10, 15, 30) << 0;
    QTest::newRow("something after the time")
        << "2009-07-14T10:15:30xZ" << false << d << QTime(0, 0) << 0;
    QTest::newRow("date only") << "2009-07-14" << false << d << QTime(0, 0) << 0;
    QTest::newRow("date and t only") << "2009-07-14T" << false << d << QTime(0, 0) << 0;
    QTest::newRow("no such day") << "2009-02-30T10:00:00Z" << false << today << QTime() << 0;
    QTest::newRow("leap day") << "2008-02-29T10:00:00Z" << true << QDate(2008, 2, 29)
                              << QTime(10, 0) << 0;
    QTest::newRow("year zero") << "0000-01-01T10:00:00Z" << false << today << QTime() << 0;
    QTest::newRow("year 1") << "0001-01-01T10:00:00Z" << true << QDate(1, 1, 1) << QTime(10, 0)
                            << 0;
    QTest::newRow("year 9999") << "9999-12-31T23:59:59.999Z" << true << QDate(9999, 12, 31)
                               << QTime(23, 59, 59, 999) << 0;
    QTest::newRow("five-digit year") << "20090-07-14T10:00:00Z" << false << today << QTime() << 0;
    QTest::newRow("slashes") << "2009/07/14T10:00:00Z" << false << today << QTime() << 0;
    // The current date is filled in for the missing one. Of the rows marked today, this one alone
    // has a valid time and so reaches that comparison in parse().
    QTest::newRow("time only") << "T10:00:00Z" << true << today << QTime(10, 0) << 0;
    QTest::newRow("hour 25") << "2009-07-14T25:00:00Z" << false << d << QTime(0, 0) << 0;
    QTest::newRow("hour 24") << "2009-07-14T24:00:00Z" << false << d << QTime(0, 0) << 0;
    QTest::newRow("minute 60") << "2009-07-14T10:60:00Z" << false << d << QTime(0, 0) << 0;
    QTest::newRow("second 60") << "2009-07-14T10:00:60Z" << false << d << QTime(0, 0) << 0;
    QTest::newRow("empty") << "" << false << today << QTime() << 0;
    QTest::newRow("not a date") << "hello" << false << today << QTime() << 0;
    QTest::newRow("two-digit year")
        << "09-07-14T10:00:00Z" << true << QDate(NearYear(9), 7, 14) << QTime(10, 0) << 0;
    QTest::newRow("two-digit year, far")
        << "80-07-14T10:00:00Z" << true << QDate(NearYear(80), 7, 14) << QTime(10, 0) << 0;
    QTest::newRow("month and day")
        << "07-14T10:00:00Z" << true << QDate(QDate::currentDate().year(), 7, 14) << QTime(10, 0)
        << 0;
}

void TestIso8601::parse() {
    QFETCH(QString, text);
    QFETCH(bool, exists);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(int, zone);

    const QDate before = QDate::currentDate();
    const TDateTimeZ value = ParseIsoDateTime(text);
    const qint16 local = LocalTimeZoneBias();
    QCOMPARE(value.Exists, exists);
    if (!time.isValid())
        return; // what is left holds no meaning to compare
    const QDateTime clock = DaysToDateTime(value.DateTime);
    if (date.isValid()) {
        QCOMPARE(clock.date(), date);
    } else {
        // "today" may turn into tomorrow while the test runs
        QVERIFY(clock.date() == before || clock.date() == QDate::currentDate());
    }
    QCOMPARE(clock.time(), time);
    if (exists)
        QCOMPARE(int(value.TimeZone), zone == kLocal ? int(local) : zone);
}

void TestIso8601::parseKeepsDateWhenTimeFails() {
    // The date is read, the time is not: the whole days stay, at 00:00.
    const TDateTimeZ value = ParseIsoDateTime(u"2009-07-14T10:7x");
    QVERIFY(!value.Exists);
    QCOMPARE(DaysToDateTime(value.DateTime), QDateTime(QDate(2009, 7, 14), QTime(0, 0), Qt::UTC));
}

// A malformed date or clock time merely leaves Exists false, but a malformed offset of full length
// throws. The blank in "space after digit" sits inside the two minute characters, unlike the
// blanks before numbers that parse_data accepts.
void TestIso8601::parseBadZoneThrows_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("letters") << "2009-07-14T10:00:00+ab:00";
    QTest::newRow("letter in minutes") << "2009-07-14T10:00:00+02:3x";
    QTest::newRow("space after digit") << "2009-07-14T10:00:00+02:3 ";
    QTest::newRow("sign without digits") << "2009-07-14T10:00:00+ -:00";
}

void TestIso8601::parseBadZoneThrows() {
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseIsoDateTime(text));
}

void TestIso8601::localBiasFollowsSystemZone() {
    {
        // A POSIX zone with no daylight time: always 5:30 east of UTC.
        ScopedTimeZone tz("IST-5:30");
        // POSIX gives the offset to add to local time to reach UTC, so its sign is reversed: -5:30
        // means 5 * 60 + 30 = 330 minutes east, and +3 below means -180.
        QCOMPARE(int(LocalTimeZoneBias()), 330);
        const TDateTimeZ value = ParseIsoDateTime(u"2009-07-14T10:15:30");
        QVERIFY(value.Exists);
        QCOMPARE(int(value.TimeZone), 330);
        // Zones of the text are kept as written, never converted.
        const TDateTimeZ utc = ParseIsoDateTime(u"2009-07-14T10:15:30Z");
        QCOMPARE(DaysToDateTime(utc.DateTime).time(), QTime(10, 15, 30));
    }
    {
        ScopedTimeZone tz("XYZ+3");
        QCOMPARE(int(LocalTimeZoneBias()), -180);
    }
}

// Minutes are written only when they are not zero, and then with two digits: 65 = 1 * 60 + 5 gives
// 1:05. An hour of 0 is still written.
void TestIso8601::timeZoneText_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "GMT";
    QTest::newRow("two hours") << 120 << "GMT+2";
    QTest::newRow("minus one") << -60 << "GMT-1";
    QTest::newRow("half hour west") << -330 << "GMT-5:30";
    QTest::newRow("under an hour") << 45 << "GMT+0:45";
    QTest::newRow("ten hours") << 600 << "GMT+10";
    QTest::newRow("five minutes") << 65 << "GMT+1:05";
    // 546 * 60 + 8 = 32768. The positive value does not fit into a qint16, so the sign must be
    // dropped in a wider type.
    QTest::newRow("lowest") << -32768 << "GMT-546:08";
}

void TestIso8601::timeZoneText() {
    QFETCH(int, minutes);
    QTEST(TimeZoneText(qint16(minutes)), "text");
}

void TestIso8601::formatDateTimeZ() {
    TDateTimeZ value;
    value.DateTime = DateTimeToDays(QDateTime(QDate(2009, 7, 14), QTime(10, 15, 30), Qt::UTC));
    value.TimeZone = 120;
    QCOMPARE(FormatDateTimeZ(value), QString());

    value.Exists = true;
    const QLocale locale = QLocale::system();
    // Built from the same system locale because short formats differ between machines. The clock
    // stays at 10:15; the 120 minutes are named, not added.
    const QString expected = locale.toString(QDate(2009, 7, 14), QLocale::ShortFormat) + u' ' +
                             locale.toString(QTime(10, 15, 30), QLocale::ShortFormat) +
                             QStringLiteral(" GMT+2");
    QCOMPARE(FormatDateTimeZ(value), expected);
}

// Each row is checked in both directions. For -1.25 the whole part goes one day back to 29
// December and the fraction 0.25 * 24 = 6 hours forward, giving 06:00; plain addition would give
// 18:00 on the 28th.
void TestIso8601::days_data() {
    QTest::addColumn<double>("days");
    QTest::addColumn<QDateTime>("clock");
    auto at = [](int y, int m, int d, int h, int n, int s = 0, int ms = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, n, s, ms), Qt::UTC);
    };
    QTest::newRow("day zero") << 0.0 << at(1899, 12, 30, 0, 0);
    QTest::newRow("noon of day one") << 1.5 << at(1899, 12, 31, 12, 0);
    QTest::newRow("a date of its own") << 40008.0 << at(2009, 7, 14, 0, 0);
    QTest::newRow("quarter") << 40008.25 << at(2009, 7, 14, 6, 0);
    // Before day zero the whole part counts back and the fraction still forward.
    QTest::newRow("before day zero") << -1.25 << at(1899, 12, 29, 6, 0);
    QTest::newRow("year 1") << -693593.0 << at(1, 1, 1, 0, 0);
    QTest::newRow("last ms") << 2958465.0 + 86399999.0 / 86400000.0
                             << at(9999, 12, 31, 23, 59, 59, 999);
}

void TestIso8601::days() {
    QFETCH(double, days);
    QFETCH(QDateTime, clock);
    QCOMPARE(DaysToDateTime(days), clock);
    // QCOMPARE lets doubles differ by about one part in 10^12, which near 2958465 is roughly a
    // quarter of a second. Exactness to the millisecond is checked by daysRoundTrip.
    QCOMPARE(DateTimeToDays(clock), days);
}

void TestIso8601::daysRoundTrip() {
    // Every millisecond survives the trip through the double, at both ends of the calendar.
    const QDateTime starts[] = {
        QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(1899, 12, 28), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(2009, 7, 14), QTime(0, 0), Qt::UTC),
        QDateTime(QDate(9999, 12, 30), QTime(0, 0), Qt::UTC),
    };
    for (const QDateTime& start : starts) {
        // The step is 12342857 + 13 = 12342870 ms, giving 14 moments over two days. Seven steps
        // make 86400090 ms, so the second day is met 90 ms off the clock times of the first.
        for (qint64 ms = 0; ms < 2 * 86400000LL; ms += 86400000LL / 7 + 13) {
            const QDateTime clock = start.addMSecs(ms);
            QCOMPARE(DaysToDateTime(DateTimeToDays(clock)), clock);
        }
    }
    QVERIFY(!DaysToDateTime(qQNaN()).isValid());
}

int RunIso8601Tests(int argc, char** argv) {
    TestIso8601 test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_iso8601.moc"
