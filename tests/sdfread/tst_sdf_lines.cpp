// One point line at a time: every form, the variants other writers make, and the lines that
// are skipped.
#include "sdfread/sdf_lines.h"
#include "sdfread_test_util.h"

#include <QTest>

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so the
// two must be renamed together. The class is declared in a .cpp file, which is why its generated
// moc file is included at the end.
class TestSdfLines : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lines_data();
    void lines();
    void numbers_data();
    void numbers();
    void twoDigitYears();
    void longNameWithManyCandidateEnds();
};

namespace {

// What a line gives: "kind|name|lat|lon|ele|radius|time", kind W (waypoint), A (alarm),
// T (track point), N (named marked point); time "d.M.yyyy h:m:s" or "-"; or "skip".
QString describe(QByteArrayView line) {
    TSdfPointLine p;
    if (!ReadSdfPointLine(line, p))
        return QStringLiteral("skip");
    // The first flag set wins, so an alarm point that also counts as named shows as A. No row
    // expects "?", so a line accepted with no flag set fails its test.
    const QString kind = p.alarm     ? QStringLiteral("A")
                         : p.tracked ? QStringLiteral("T")
                         : p.named   ? QStringLiteral("W")
                                     : QStringLiteral("?");
    // Numbers are not padded: 04:05.06 shows as 4:5:6.
    const QString time = p.hasTime ? QStringLiteral("%1.%2.%3 %4:%5:%6")
                                         .arg(p.time.day)
                                         .arg(p.time.month)
                                         .arg(p.time.year)
                                         .arg(p.time.hour)
                                         .arg(p.time.minute)
                                         .arg(p.time.second)
                                   : QStringLiteral("-");
    // The fields are shown as the text the reader kept, not as parsed numbers, so rows can check
    // that signs, blanks and exponents survive.
    return QStringList{kind,
                       QString::fromLatin1(p.name),
                       QString::fromLatin1(p.lat),
                       QString::fromLatin1(p.lon),
                       QString::fromLatin1(p.ele),
                       QString::fromLatin1(p.radius),
                       time}
        .join(u'|');
}

} // namespace

void TestSdfLines::lines_data() {
    QTest::addColumn<QByteArray>("line");
    // A bare literal streamed into a row is stored as a QString and fits this column; the line has
    // to be wrapped in QByteArray to fit the other. QFETCH finds both columns by name and type.
    QTest::addColumn<QString>("expected");

    // As this program and Suunto's software write them.
    QTest::newRow("waypoint") << QByteArray("\"WP\",\"Start\",46.5,7.25,1200")
                              << "W|Start|46.5|7.25|1200||-";
    QTest::newRow("alarm point") << QByteArray("\"AP\",\"Hut\",46.51,7.27,1316,100")
                                 << "A|Hut|46.51|7.27|1316|100|-";
    // The seconds follow a dot here. The two fields after the elevation are accepted but have no
    // place in the result.
    QTest::newRow("track point") << QByteArray("\"TP\",14.12.26,10:15.38,46.5,7.25,1200,3.0,0")
                                 << "T||46.5|7.25|1200||14.12.2026 10:15:38";
    // Names are written unescaped: quotes and commas of their own, and what looks like an end.
    QTest::newRow("quotes and commas in a name")
        << QByteArray("\"WP\",\"A \"quoted\", name\",+46.500,7.25,2")
        << "W|A \"quoted\", name|+46.500|7.25|2||-";
    // The first quote after x is followed by another quote, not a comma, so it belongs to the name
    // and the second one closes it.
    QTest::newRow("name ending in a quote")
        << QByteArray("\"WP\",\"x\"\",1,2,3") << "W|x\"|1|2|3||-";
    // Ending the name at a would give the point 1,2,3 with more fields behind it. The later end
    // leaves exactly three numbers, 5,6,7, up to the end of the line, and wins.
    QTest::newRow("name holding a point line's end")
        << QByteArray("\"WP\",\"a\",1,2,3,x\",5,6,7") << "W|a\",1,2,3,x|5|6|7||-";
    // fuzz_sdfread: the writer's own line, its point off the globe, was read as another point
    // hidden in the name ("A \",5" at 0, 21): the line's last fields decide where they are numbers.
    QTest::newRow("point off the globe after a name holding a point")
        << QByteArray("\"WP\",\"A \",5\",0,21,2,[3 x\",90e1,-7,-2") << "skip";
    QTest::newRow("empty name") << QByteArray("\"WP\",\"\",1,2,3") << "W||1|2|3||-";
    // The radius is kept as text and need not be a number, unlike the elevation, where x makes the
    // line a skip.
    QTest::newRow("alarm radius as written")
        << QByteArray("\"AP\",\"Hut\",1,2,3,abc") << "A|Hut|1|2|3|abc|-";
    QTest::newRow("numbers as held")
        << QByteArray("\"WP\",\"P\", 46.5 ,-7.25e0,-12.5") << "W|P| 46.5 |-7.25e0|-12.5||-";
    // Other writers.
    QTest::newRow("fields after a waypoint")
        << QByteArray("\"WP\",\"Hut\",1,2,3,\"extra\",9") << "W|Hut|1|2|3||-";
    QTest::newRow("fields after an alarm point")
        << QByteArray("\"AP\",\"Hut\",1,2,3,250,0,x") << "A|Hut|1|2|3|250|-";
    // Without a radius the three numbers still fill latitude, longitude and elevation, and the
    // point stays an alarm.
    QTest::newRow("alarm point without a radius")
        << QByteArray("\"AP\",\"Hut\",1,2,3") << "A|Hut|1|2|3||-";
    QTest::newRow("no quotes") << QByteArray("WP,Hut,1,2,3") << "W|Hut|1|2|3||-";
    // The kind is matched without regard to case or to the blanks around its quotes.
    QTest::newRow("blanks around the kind")
        << QByteArray(" \"wp\" ,\"Hut\",1,2,3") << "W|Hut|1|2|3||-";
    QTest::newRow("four-digit year")
        << QByteArray("\"TP\",01.02.2003,04:05.06,1,2,3,0.5,90") << "T||1|2|3||1.2.2003 4:5:6";
    // A colon before the seconds reads like the dot, and 99 falls in the last century by the rule
    // checked in twoDigitYears.
    QTest::newRow("last century") << QByteArray("\"TP\",31.12.99,23:59:59,1,2,3")
                                  << "T||1|2|3||31.12.1999 23:59:59";
    QTest::newRow("track point without speed and heading")
        << QByteArray("\"TP\",14.12.26,10:15.38,1,2,3") << "T||1|2|3||14.12.2026 10:15:38";
    QTest::newRow("track point with more fields")
        << QByteArray("\"TP\",14.12.26,10:15.38,1,2,3,3.0,54,1013,\"x\"")
        << "T||1|2|3||14.12.2026 10:15:38";
    QTest::newRow("marked point, named")
        << QByteArray("\"MP\",\"Summit\",1,2,3") << "W|Summit|1|2|3||-";
    // MP takes either form: a quoted name gives a waypoint, as in the row above, and a date and
    // time give a track point.
    QTest::newRow("marked point, timed")
        << QByteArray("\"MP\",14.12.26,10:15.38,1,2,3,0,0") << "T||1|2|3||14.12.2026 10:15:38";
    // A time that is no calendar time: the point stays, without a time.
    QTest::newRow("31 February") << QByteArray("\"TP\",31.02.99,10:15.38,1,2,3,3.0,0")
                                 << "T||1|2|3||-";
    QTest::newRow("hour 24") << QByteArray("\"TP\",14.12.26,24:00.00,1,2,3") << "T||1|2|3||-";
    // A year of three digits is neither the short nor the full form, so 026 is not taken for 2026
    // and the time is dropped.
    QTest::newRow("three-digit year")
        << QByteArray("\"TP\",14.12.026,10:15.38,1,2,3") << "T||1|2|3||-";
    // x and y still fill the places of date and time, so the latitude is found in the fourth
    // field.
    QTest::newRow("garbled date") << QByteArray("\"TP\",x,y,1,2,3") << "T||1|2|3||-";
    // Skipped.
    QTest::newRow("empty") << QByteArray("") << "skip";
    QTest::newRow("unknown kind") << QByteArray("\"XP\",\"Hut\",1,2,3") << "skip";
    QTest::newRow("kind alone") << QByteArray("\"WP\"") << "skip";
    QTest::newRow("too few fields") << QByteArray("\"WP\",\"Hut\",1,2") << "skip";
    QTest::newRow("track point too short") << QByteArray("\"TP\",14.12.26,10:15.38,1,2") << "skip";
    // A name that opens with a quote must also close with one; only a name without an opening
    // quote, as in "no quotes", may end at a plain comma.
    QTest::newRow("quote never closes") << QByteArray("\"WP\",\"Hut,1,2,3") << "skip";
    QTest::newRow("kind's quote never closes") << QByteArray("\"WP,\"Hut\",1,2,3") << "skip";
    QTest::newRow("latitude not a number") << QByteArray("\"WP\",\"Hut\",abc,2,3") << "skip";
    QTest::newRow("elevation not a number") << QByteArray("\"WP\",\"Hut\",1,2,x") << "skip";
    QTest::newRow("empty elevation") << QByteArray("\"WP\",\"Hut\",1,2,") << "skip";
    // Just past the limit of 90, which is itself accepted in the last row, as is 180 for the
    // longitude.
    QTest::newRow("north of the pole") << QByteArray("\"WP\",\"Hut\",90.0001,2,3") << "skip";
    QTest::newRow("east of the date line") << QByteArray("\"WP\",\"Hut\",1,-180.5,3") << "skip";
    QTest::newRow("beyond any elevation") << QByteArray("\"WP\",\"Hut\",1,2,2e6") << "skip";
    // 1e400 overflows a double and is refused, whereas 1e-400 in numbers_data underflows to 0 and
    // is accepted.
    QTest::newRow("number too large") << QByteArray("\"WP\",\"Hut\",1e400,2,3") << "skip";
    QTest::newRow("track point off the globe")
        << QByteArray("\"TP\",14.12.26,10:15.38,91,2,3") << "skip";
    // The length is given because the literal holds a zero byte, at which a plain conversion would
    // stop after six of the eight bytes.
    QTest::newRow("binary") << QByteArray("\x01\x02\"WP\"\x00\xff", 8) << "skip";
    // The extremes are places.
    QTest::newRow("pole and date line")
        << QByteArray("\"WP\",\"P\",-90,180,0") << "W|P|-90|180|0||-";
}

void TestSdfLines::lines() {
    QFETCH(QByteArray, line);
    QFETCH(QString, expected);
    QCOMPARE(describe(line), expected);
}

void TestSdfLines::numbers_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("ok");
    // Rows with ok false carry 0.0 only to fill the column; numbers() does not compare it.
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << QByteArray("46.5") << true << 46.5;
    QTest::newRow("signs") << QByteArray("+7.25") << true << 7.25;
    QTest::newRow("negative") << QByteArray("-0.5") << true << -0.5;
    QTest::newRow("blanks") << QByteArray("  12 ") << true << 12.0;
    QTest::newRow("point first") << QByteArray(".5") << true << 0.5;
    QTest::newRow("point last") << QByteArray("5.") << true << 5.0;
    QTest::newRow("exponent") << QByteArray("1.5E3") << true << 1500.0;
    QTest::newRow("tiny") << QByteArray("1e-400") << true << 0.0;
    QTest::newRow("empty") << QByteArray("") << false << 0.0;
    QTest::newRow("sign alone") << QByteArray("-") << false << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
    QTest::newRow("blank inside") << QByteArray("1 2") << false << 0.0;
    QTest::newRow("exponent without digits") << QByteArray("1e") << false << 0.0;
    QTest::newRow("hexadecimal") << QByteArray("0x10") << false << 0.0;
    QTest::newRow("infinity") << QByteArray("inf") << false << 0.0;
    // Spaces around a number are allowed, but a tab is not.
    QTest::newRow("tab") << QByteArray("\t1") << false << 0.0;
}

void TestSdfLines::numbers() {
    QFETCH(QByteArray, text);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // No row expects -1, so a read that reports success without setting v fails the comparison,
    // even where 0 is expected.
    double v = -1.0;
    QCOMPARE(ReadSdfNumber(text, v), ok);
    if (ok)
        QCOMPARE(v, value);
}

void TestSdfLines::twoDigitYears() {
    // The second argument is the number of digits written. Two digits up to 79 mean 20xx and from
    // 80 on 19xx; with four digits the year is taken as it is.
    QCOMPARE(SdfFullYear(0, 2), 2000);
    QCOMPARE(SdfFullYear(79, 2), 2079);
    QCOMPARE(SdfFullYear(80, 2), 1980);
    QCOMPARE(SdfFullYear(99, 2), 1999);
    QCOMPARE(SdfFullYear(2003, 4), 2003);
}

// A 10 MB name made of candidate ends ("",) reads in one pass, not one per candidate.
void TestSdfLines::longNameWithManyCandidateEnds() {
    // Each repeat offers a candidate end followed by 1, 2 and then the quote of the next repeat.
    // That quote is no number, so no candidate inside the name leaves a valid point.
    QByteArray name;
    for (int i = 0; i < 1'000'000; ++i)
        name += "\",1,2,";
    const QByteArray line = "\"WP\",\"" + name + "\",46.5,7.25,1200";
    TSdfPointLine p;
    QVERIFY(ReadSdfPointLine(line, p));
    // Equal sizes show that the name ran to the last closing quote and was not cut at an earlier
    // candidate.
    QCOMPARE(p.name.size(), name.size());
    QCOMPARE(p.lat.toByteArray(), QByteArray("46.5"));
    // With a field after it, every candidate end is tried, each once, up to the true one.
    const QByteArray withField = line + ",x"; // the views point into it
    QVERIFY(ReadSdfPointLine(withField, p));
    QCOMPARE(p.name.size(), name.size());
    // The elevation is 1200, so the added x was taken as an extra field and did not shift the
    // numbers.
    QCOMPARE(p.ele.toByteArray(), QByteArray("1200"));
    // And none at all: every candidate tried, once.
    QVERIFY(!ReadSdfPointLine("\"WP\",\"" + name.replace('1', 'x'), p));
}

// qExec returns the number of failed tests, which main adds to its total.
int RunSdfLineTests(int argc, char** argv) {
    TestSdfLines test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sdf_lines.moc"
