/*
 * Checks that one yes-or-no rule, whether a latitude text and a longitude text name a place on the
 * globe, answers alike on each route to it. The reference reads both texts as numbers in full and
 * is the yardstick for the wide-text and Latin-1 forms of the quick call. A table of fixed pairs
 * pins the answer itself, random pairs then compare the routes with each other, and a point list
 * must finally report the indexes of the points that break the same rule.
 */
#include "core_tests.h"

#include "core/globe_coordinate.h"
#include "core/number_text.h"
#include "core/records.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

// The rule itself, by the full reading alone.
bool ReferenceOnGlobe(const QString& lat, const QString& lon) {
    // Both numbers start out unset. The chain of && reaches the globe check only after both texts
    // have parsed, so neither is read before it has a value. Narrowing to double comes last and
    // rounds a vanishing fraction away: 90.000000000000000000000001 becomes exactly 90.
    long double a, b;
    return ParseNumberText(QStringView(lat), a) && ParseNumberText(QStringView(lon), b) &&
           IsOnGlobe(double(a), double(b));
}

} // namespace

// Qt Test runs the private slots as tests, and coordinates_data feeds its rows to coordinates. The
// class is declared in a source file, so its generated code has to be included at the end of that
// file.
class TestGlobeCoordinate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void coordinates_data();
    void coordinates();
    void quickAnswersAreTheFullReading();
    void pathRecordsItsPointsOffTheGlobe();
};

void TestGlobeCoordinate::coordinates_data() {
    QTest::addColumn<QString>("lat");
    QTest::addColumn<QString>("lon");
    QTest::addColumn<bool>("onGlobe");
    QTest::newRow("plain") << "46.5"
                           << "7.25" << true;
    QTest::newRow("negative") << "-33.91"
                              << "-70.66" << true;
    QTest::newRow("plus") << "+46"
                          << "+7" << true;
    QTest::newRow("poles and antimeridian") << "90"
                                            << "180" << true;
    QTest::newRow("south pole, west") << "-90"
                                      << "-180" << true;
    QTest::newRow("limits with zeros") << "90.000"
                                       << "-180.0" << true;
    // Doubles near 90 lie about 1.4e-14 apart, so this excess of 1e-7 survives the narrowing and
    // counts as off the globe, unlike the vanishing fraction further down.
    QTest::newRow("just beyond the pole") << "90.0000001"
                                          << "0" << false;
    QTest::newRow("just beyond the antimeridian") << "0"
                                                  << "-180.0000001" << false;
    QTest::newRow("a pause marker") << "100"
                                    << "13.5" << false;
    QTest::newRow("longitude 181") << "0"
                                   << "181" << false;
    // 120.5 would do as a longitude, but a latitude ends at 90, so the two limits must not be
    // mixed up.
    QTest::newRow("latitude swapped in") << "120.5"
                                         << "46.1" << false;
    QTest::newRow("huge") << "1000000"
                          << "0" << false;
    QTest::newRow("empty latitude") << ""
                                    << "7" << false;
    QTest::newRow("empty longitude") << "46"
                                     << "" << false;
    QTest::newRow("word") << "no"
                          << "no" << false;
    QTest::newRow("two points") << "1.2.3"
                                << "4" << false;
    QTest::newRow("sign only") << "-"
                               << "4" << false;
    QTest::newRow("point only") << "."
                                << "4" << false;
    QTest::newRow("trailing point") << "5."
                                    << "4." << true;
    QTest::newRow("leading point") << ".5"
                                   << "-.5" << true;
    // The number of digits says nothing about size: 0046.5 is 46.5 and 0007 is 7, while 000100 in
    // the next row is 100 and too large.
    QTest::newRow("leading zeros") << "0046.5"
                                   << "0007" << true;
    QTest::newRow("leading zeros beyond") << "000100"
                                          << "0" << false;
    // An exponent counts towards the value, in either letter case: 4.6e1 is 46 and 7E0 is 7,
    // whereas 1e3 below is 1000.
    QTest::newRow("exponent on") << "4.6e1"
                                 << "7E0" << true;
    QTest::newRow("exponent off") << "1e3"
                                  << "0" << false;
    QTest::newRow("blanks around") << " 46.5 "
                                   << "  7" << true;
    QTest::newRow("inner blank") << "4 6"
                                 << "7" << false;
    QTest::newRow("beyond the extended range") << "1e99999"
                                               << "0" << false;
    QTest::newRow("not a number word") << "nan"
                                       << "inf" << false;
    // Read in extended precision and compared in double, as the route operations do: a
    // fraction too small to count is the limit itself.
    QTest::newRow("the limit with a vanishing fraction") << "90.000000000000000000000001"
                                                         << "180.0000000000000000000001" << true;
    // These digits lie outside Latin-1, so this row exercises only the wide form and the
    // reference.
    QTest::newRow("arabic digit") << QString::fromUtf8("٤٦") << "7" << false;
    QTest::newRow("comma") << "46,5"
                           << "7" << false;
}

void TestGlobeCoordinate::coordinates() {
    QFETCH(QString, lat);
    QFETCH(QString, lon);
    QFETCH(bool, onGlobe);
    QCOMPARE(IsGlobeCoordinate(QStringView(lat), QStringView(lon)), onGlobe);
    QCOMPARE(ReferenceOnGlobe(lat, lon), onGlobe);
    // Converting to Latin-1 replaces what it cannot hold, so only a text that survives the way
    // there and back is given to the Latin-1 form. The byte arrays are named because the views
    // point into them.
    const QByteArray a = lat.toLatin1(), b = lon.toLatin1();
    if (QString::fromLatin1(a) == lat && QString::fromLatin1(b) == lon)
        QCOMPARE(IsGlobeCoordinate(QLatin1StringView(a), QLatin1StringView(b)), onGlobe);
}

// The quick answer for plain decimal texts must be the full reading's: random texts of the
// characters coordinate texts are made of, around the limits.
void TestGlobeCoordinate::quickAnswersAreTheFullReading() {
    // Whole limits such as 90 and 180 are pieces of their own, so that random joins often land on
    // or just beside a limit: "180", ".", "000" gives 180.000, and "90", ".", "1" gives 90.1.
    static const char pieces[][6] = {"0", "1", "8", "9", "90", "180", "179", "89", "00",
                                     ".", "-", "+", "e", "5",  "000", " ",   "2"};
    // The fixed seed repeats the same texts on every run, so a mismatch can be reproduced.
    QRandomGenerator random(20261214);
    for (int round = 0; round < 200000; ++round) {
        QString text[2];
        for (QString& t : text) {
            // Gives 0 to 4 pieces, so empty texts occur as well, and the longest has 12
            // characters.
            const int n = int(random.bounded(5));
            for (int k = 0; k < n; ++k)
                t += QLatin1StringView(pieces[random.bounded(int(std::size(pieces)))]);
        }
        const bool expected = ReferenceOnGlobe(text[0], text[1]);
        const QByteArray a = text[0].toLatin1(), b = text[1].toLatin1();
        // The comparison is made by hand so that a failure can print the two texts behind it, and
        // it ends the test at the first mismatch.
        if (IsGlobeCoordinate(QLatin1StringView(a), QLatin1StringView(b)) != expected ||
            IsGlobeCoordinate(QStringView(text[0]), QStringView(text[1])) != expected)
            QFAIL(qPrintable(QStringLiteral("\"%1\", \"%2\": the full reading says %3")
                                 .arg(text[0], text[1])
                                 .arg(expected)));
    }
}

// Fills one list through each way of adding a point, so that the check cannot depend on how a text
// came in or where it is stored.
void TestGlobeCoordinate::pathRecordsItsPointsOffTheGlobe() {
    TPointList points;
    points.append(QLatin1StringView("46.5"), QLatin1StringView("7.25"), QLatin1StringView("0"));
    points.append(QLatin1StringView("100"), QLatin1StringView("7.25"), QLatin1StringView("0"));
    points.append(TCoord{"46", "7", "0"});
    points.append(TCoord{"", "", ""});
    // A wide elevation text does not make the point's place unreadable; a wide latitude does.
    points.append(TCoord{"46", "7", QString::fromUtf8("1200 м")});
    points.append(TCoord{QString::fromUtf8("46°"), "7", "0"});
    points.appendUtf8("-89.9", "179.9", "0");
    points.appendUtf8("-91", "0", "0");
    // A text too long for the packed form goes beside it, and is checked all the same.
    points.append(QLatin1StringView(QByteArray(300, '1')), QLatin1StringView("0"),
                  QLatin1StringView("0"));
    QCOMPARE(points.size(), 9);
    // Indexes count from zero and come in rising order. Latitude 100, the empty texts, "46°", -91
    // and the 300 ones fail; point 4 stays out of the list because only its elevation is
    // unreadable as Latin-1.
    QCOMPARE(points.offGlobe(), (std::vector<qsizetype>{1, 3, 5, 7, 8}));
    // The texts stay as the file has them.
    QCOMPARE(points.coord(1), (TCoord{"100", "7.25", "0"}));
}

// The return value is Qt Test's result, zero when all tests passed.
int RunGlobeCoordinateTests(int argc, char** argv) {
    TestGlobeCoordinate t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_globe_coordinate.moc"
