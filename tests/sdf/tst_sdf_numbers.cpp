/*
 * Checks the number and time conversions at the level of exact digits. Texts are parsed to
 * extended values, which are then compared as 21-digit texts or rounded to whole numbers. Floats
 * and clock times go the other way, into bytes compared with literal expectations. The rows are
 * independent except in the track time test, where one writer lives on from row to row.
 */
#include "tst_sdf.h"

#include "sdf/sdf_numbers.h"

#include <QDate>
#include <QTest>

namespace {

// Extended values can't travel through QTest's data table; texts can.
QString extended(long double v) {
    // 21 significant digits tell apart any two extended values with a 64-bit mantissa, so equal
    // texts mean equal values. Sign, point and a four-digit exponent still fit easily in 64 bytes.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.21Lg", v);
    return QString::fromLatin1(buf);
}

} // namespace

void TestSdf::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value"); // %.21Lg of the expected extended value

    QTest::newRow("integer") << "1200" << true << extended(1200.0L);
    QTest::newRow("decimal") << "46.51" << true << extended(46.51L);
    // With a 64-bit mantissa the expected text is 0.100000000000000000001; a value that had passed
    // through a double would print 0.100000000000000005551 and fail.
    QTest::newRow("tenth is extended, not double") << "0.1" << true << extended(0.1L);
    QTest::newRow("negative") << "-7.25" << true << extended(-7.25L);
    QTest::newRow("plus") << "+3" << true << extended(3.0L);
    QTest::newRow("leading point") << ".5" << true << extended(0.5L);
    QTest::newRow("trailing point") << "5." << true << extended(5.0L);
    QTest::newRow("exponent") << "4.6e1" << true << extended(46.0L);
    QTest::newRow("capital exponent") << "-1.5E-3" << true << extended(-1.5e-3L);
    QTest::newRow("blanks around") << "  12.5 " << true << extended(12.5L);
    QTest::newRow("leading zeros") << "000.0012" << true << extended(0.0012L);
    QTest::newRow("long mantissa")
        << "46.12345678901234567890123" << true << extended(46.12345678901234567890123L);
    QTest::newRow("large exponent") << "1e300" << true << extended(1e300L);
    QTest::newRow("zero") << "0" << true << extended(0.0L);
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blank") << " " << false << "";
    QTest::newRow("word") << "abc" << false << "";
    QTest::newRow("comma") << "46,5" << false << "";
    QTest::newRow("two points") << "1.2.3" << false << "";
    QTest::newRow("sign only") << "-" << false << "";
    QTest::newRow("point only") << "." << false << "";
    QTest::newRow("bare exponent") << "1e" << false << "";
    QTest::newRow("inner blank") << "1 2" << false << "";
    QTest::newRow("beyond extended") << "1e99999" << false << "";
    // Unicode counts this character as a digit, but the parser must refuse it.
    QTest::newRow("arabic digit") << QString::fromUtf8("١") << false << "";
}

void TestSdf::parseNumber() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, value);
    // No row expects -99, so a parse that reports success without storing a value is caught.
    long double v = -99.0L;
    QCOMPARE(ParseSdfNumber(TWptText(text), v), ok);
    if (ok)
        QCOMPARE(extended(v), value);
    // The same text stored one byte per character reads the same.
    const QByteArray latin1 = text.toLatin1();
    // Refused texts are left out because toLatin1 cannot represent all of them: the Arabic digit
    // would become another character.
    if (ok) {
        long double w = -99.0L;
        QVERIFY(ParseSdfNumber(TWptText(QLatin1StringView(latin1)), w));
        QCOMPARE(extended(w), value);
    }
}

void TestSdf::roundHalfEven_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("whole");
    QTest::newRow("2.5") << "2.5" << true << qint64(2);
    QTest::newRow("3.5") << "3.5" << true << qint64(4);
    QTest::newRow("-2.5") << "-2.5" << true << qint64(-2);
    QTest::newRow("-2.6") << "-2.6" << true << qint64(-3);
    QTest::newRow("1315.6") << "1315.6" << true << qint64(1316);
    QTest::newRow("631.35") << "631.35" << true << qint64(631);
    // A double would round this text to exactly 0.5, a tie that goes to 0. The extended value
    // stays above the half and gives 1.
    QTest::newRow("just above a half") << "0.50000000000000001" << true << qint64(1);
    // The parser accepts 1e30, but qint64 ends near 9.2e18, so the rounding must report failure.
    QTest::newRow("too large") << "1e30" << false << qint64(0);
}

void TestSdf::roundHalfEven() {
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(qint64, whole);
    long double v;
    // QVERIFY leaves the slot on failure, so v is not read unless it was parsed.
    QVERIFY(ParseSdfNumber(TWptText(text), v));
    qint64 r = 12345;
    QCOMPARE(RoundHalfEven(v, r), ok);
    if (ok) {
        QCOMPARE(r, whole);
        QByteArray out;
        AppendWholeNumber(out, r);
        QCOMPARE(out, QByteArray::number(whole));
    }
}

void TestSdf::general15_data() {
    QTest::addColumn<float>("value");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0.0f << QByteArray("0");
    QTest::newRow("whole") << 100.0f << QByteArray("100");
    QTest::newRow("worked example") << 1894.052734375f << QByteArray("1894.052734375");
    // The value has sixteen digits and ends in an exact 5. Rounding half to even would keep the 2
    // before it and give ...812, so ties here go up, unlike in RoundHalfEven.
    QTest::newRow("a 5 in the sixteenth digit rounds up")
        << 1351.350830078125f << QByteArray("1351.35083007813");
    QTest::newRow("half") << 0.5f << QByteArray("0.5");
    QTest::newRow("small") << 0.001953125f << QByteArray("0.001953125");
    QTest::newRow("tenth") << 0.1f << QByteArray("0.100000001490116");
    QTest::newRow("carry through nines") << 9999999.0f << QByteArray("9999999");
    // The exponent is written with a capital E and without a plus sign or padding zeros.
    QTest::newRow("large") << 1e20f << QByteArray("1.00000002004088E20");
    QTest::newRow("tiny") << 0.000001f << QByteArray("9.99999997475243E-7");
    // This is 2 to the power -16, about 1.5E-5, and still has plain notation, while the row above
    // at about 1E-6 uses an exponent.
    QTest::newRow("smallest plain") << 0.0000152587890625f << QByteArray("0.0000152587890625");
}

void TestSdf::general15() {
    QFETCH(float, value);
    QFETCH(QByteArray, text);
    QCOMPARE(FormatGeneral15(value), text);
}

void TestSdf::trackTime_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("msecs");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("worked example") << QDate(2026, 12, 14) << (10 * 3600 + 15 * 60 + 38) * 1000
                                    << QByteArray("14.12.26,10:15.38");
    // 38.999 seconds must stay 38: the time is cut, not rounded.
    QTest::newRow("milliseconds dropped")
        << QDate(2026, 12, 14) << (10 * 3600 + 15 * 60 + 38) * 1000 + 999
        << QByteArray("14.12.26,10:15.38");
    QTest::newRow("midnight") << QDate(2000, 1, 1) << 0 << QByteArray("01.01.00,00:00.00");
    QTest::newRow("last second") << QDate(1999, 12, 31) << 86399999
                                 << QByteArray("31.12.99,23:59.59");
    QTest::newRow("leap day") << QDate(2028, 2, 29) << 3723000 << QByteArray("29.02.28,01:02.03");
}

void TestSdf::trackTime() {
    QFETCH(QDate, date);
    QFETCH(int, msecs);
    QFETCH(QByteArray, text);
    // toJulianDay returns a qint64, so the product is computed in 64 bits; at about 2.1e14 for
    // these dates it would overflow an int.
    const TClockMsecs time = date.toJulianDay() * 86400000 + msecs;
    char out[TTrackTimeWriter::kSize];
    TTrackTimeWriter fresh;
    // write returns the end of what it wrote, so the length comes from the pointer difference and
    // needs no terminating zero.
    QCOMPARE(QByteArray(out, fresh.write(out, time) - out), text);
    // One writer through all rows: the day it keeps from the row before is another.
    static TTrackTimeWriter shared;
    // The static survives the separate call made for each row. The first two rows share a date and
    // the later ones change it, so a full run covers both a kept day and a replaced one.
    QCOMPARE(QByteArray(out, shared.write(out, time) - out), text);
}
