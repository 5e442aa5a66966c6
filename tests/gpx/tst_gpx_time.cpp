// GPX times: XML Schema dateTime texts, read as GPX defines them.
#include "gpx_test_util.h"

#include "core/iso8601.h"
#include "gpx/gpx_time.h"

#include <QTest>

class TestGpxTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void reads_data();
    void reads();
    void agreesWithTheKmlReaderWhereBothDefineTheTime_data();
    void agreesWithTheKmlReaderWhereBothDefineTheTime();
};

void TestGpxTime::reads_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("clock"); // empty: no time
    QTest::addColumn<int>("zone");

    QTest::newRow("utc") << QByteArray("2024-07-14T10:15:30Z") << "2024-07-14T10:15:30.000" << 0;
    // Without a zone a GPX time is UTC, never the reader's local time.
    QTest::newRow("no zone is utc")
        << QByteArray("2013-01-01T12:00:04") << "2013-01-01T12:00:04.000" << 0;
    // The fraction is a decimal fraction of any length, cut to the millisecond.
    QTest::newRow("one fraction digit")
        << QByteArray("2024-07-14T10:15:30.8Z") << "2024-07-14T10:15:30.800" << 0;
    QTest::newRow("six fraction digits")
        << QByteArray("2024-07-14T10:15:30.123456Z") << "2024-07-14T10:15:30.123" << 0;
    QTest::newRow("seven digits, 1901")
        << QByteArray("1901-12-13T20:45:52.2073437Z") << "1901-12-13T20:45:52.207" << 0;
    QTest::newRow("truncated, not rounded")
        << QByteArray("2024-07-14T10:15:30.9999Z") << "2024-07-14T10:15:30.999" << 0;
    QTest::newRow("zero fraction")
        << QByteArray("2024-07-14T10:15:30.000Z") << "2024-07-14T10:15:30.000" << 0;
    // Offsets: the clock time stays as written.
    QTest::newRow("quarter-hour offset")
        << QByteArray("2021-01-07T21:51:59.179+01:15") << "2021-01-07T21:51:59.179" << 75;
    QTest::newRow("west") << QByteArray("2024-07-14T10:15:30-05:30") << "2024-07-14T10:15:30.000"
                          << -330;
    QTest::newRow("minus zero") << QByteArray("2024-07-14T10:15:30-00:00")
                                << "2024-07-14T10:15:30.000" << 0;
    QTest::newRow("fourteen hours")
        << QByteArray("2024-07-14T10:15:30+14:00") << "2024-07-14T10:15:30.000" << 840;
    QTest::newRow("end of day is the next midnight")
        << QByteArray("2024-12-31T24:00:00Z") << "2025-01-01T00:00:00.000" << 0;
    QTest::newRow("blanks around")
        << QByteArray(" \t2024-07-14T10:15:30Z\r\n") << "2024-07-14T10:15:30.000" << 0;
    QTest::newRow("leap day") << QByteArray("2024-02-29T00:00:00Z") << "2024-02-29T00:00:00.000"
                              << 0;
    QTest::newRow("before the common era")
        << QByteArray("-0001-12-31T23:59:59Z") << "-0001-12-31T23:59:59.000" << 0;

    const char* bad[] = {
        "",
        "yesterday",
        "2024-07-14",                 // a date is no time
        "2024-07-14T10:15",           // seconds are not optional
        "2024-07-14t10:15:30z",       // "T" and "Z" are upper-case
        "2024-07-14 10:15:30Z",       // nor is the "T" optional
        "2024-07-14T10:15:30.Z",      // a dot without digits
        "2024-07-14T10:15:30+0200",   // the zone's colon is not optional
        "2024-07-14T10:15:30+02",     //
        "2024-07-14T10:15:30+14:01",  // beyond fourteen hours
        "2024-07-14T10:15:30+02:60",  //
        "2024-07-14T10:15:30+Z",      //
        "2024-07-14T10:15:30ZZ",      //
        "2024-07-14T10:15:60Z",       // no leap seconds
        "2024-07-14T24:00:01Z",       // 24 only for the end of the day
        "2024-02-30T10:00:00Z",       // not in the calendar
        "2023-02-29T10:00:00Z",       //
        "0000-01-01T00:00:00Z",       // no year 0
        "24-07-14T10:15:30Z",         // four-digit years
        "2024-7-14T10:15:30Z",        // two-digit months
        "2024-07-14T10:15:30Z trail", //
        "+2024-07-14T10:15:30Z",      //
    };
    for (const char* text : bad)
        QTest::newRow(*text ? text : "empty") << QByteArray(text) << QString() << 0;
}

void TestGpxTime::reads() {
    QFETCH(QByteArray, text);
    QFETCH(QString, clock);
    QFETCH(int, zone);
    const TDateTimeZ t = ParseGpxTime(text);
    QCOMPARE(t.Exists, !clock.isEmpty());
    if (!t.Exists)
        return;
    QCOMPARE(DaysToDateTime(t.DateTime).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")), clock);
    QCOMPARE(int(t.TimeZone), zone);
}

void TestGpxTime::agreesWithTheKmlReaderWhereBothDefineTheTime_data() {
    QTest::addColumn<QString>("text");
    // A stated zone and three fraction digits or none: both readers give the same value, so
    // a time reads the same from a KML and a GPX file.
    QTest::newRow("zone") << "2009-07-14T10:15:30+02:00";
    QTest::newRow("utc") << "2009-07-14T10:15:30Z";
    QTest::newRow("milliseconds") << "2021-01-07T21:51:59.179+01:15";
    QTest::newRow("before day zero") << "1850-03-01T06:30:00-03:00";
}

void TestGpxTime::agreesWithTheKmlReaderWhereBothDefineTheTime() {
    QFETCH(QString, text);
    const TDateTimeZ kml = ParseIsoDateTime(text);
    const TDateTimeZ gpx = ParseGpxTime(text.toUtf8());
    QVERIFY(kml.Exists && gpx.Exists);
    QCOMPARE(gpx.DateTime, kml.DateTime);
    QCOMPARE(gpx.TimeZone, kml.TimeZone);
}

int RunGpxTimeTests(int argc, char** argv) {
    TestGpxTime t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_gpx_time.moc"
