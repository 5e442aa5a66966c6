/*
 * Checks the texts an alarm radius can have: typed by a user, in its stored form, and read from a
 * file. Typed text is read in the default locale and is either refused or turned into plain
 * digits, while file text is rounded and becomes empty when unusable. The table tests pass both
 * kinds of result on to IsAlarmRadiusText, so a reader may not return what can't be written. Each
 * _data function fills the table for the test of the same name, which Qt Test runs once per row.
 * The default locale is shared by the whole process, so a scoped guard sets it.
 */
#include "tst_waypoints.h"

#include "waypoints/alarm_radius.h"

#include <QLocale>
#include <QTest>

namespace {

// Sets the default locale for a test and puts the one before back.
class TLocaleForTest {
public:
    // m_before is constructed before this body runs, and a default-constructed QLocale is the
    // current default, so it already holds the old locale when setDefault replaces it.
    explicit TLocaleForTest(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TLocaleForTest() { QLocale::setDefault(m_before); }
    // A copy would put the old locale back a second time, at the end of its own life.
    TLocaleForTest(const TLocaleForTest&) = delete;
    TLocaleForTest& operator=(const TLocaleForTest&) = delete;

private:
    QLocale m_before;
};

} // namespace

void TestWaypoints::typedAlarmRadius_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // An accepted empty string stands for the default radius, while a refusal has no value at all.
    // The stored text of a refused row is not compared.
    QTest::addColumn<QString>("stored");
    QTest::newRow("whole metres") << "250" << true << "250";
    QTest::newRow("least") << "1" << true << "1";
    QTest::newRow("most") << "9999" << true << "9999";
    QTest::newRow("blanks and a leading zero") << " 0250\t" << true << "250";
    QTest::newRow("empty: the default radius") << "" << true << "";
    QTest::newRow("blanks only: the default radius") << "   " << true << "";
    QTest::newRow("a word") << "abc" << false << "";
    QTest::newRow("negative") << "-5" << false << "";
    QTest::newRow("plus sign") << "+5" << false << "";
    QTest::newRow("zero") << "0" << false << "";
    QTest::newRow("a fraction") << "2.5" << false << "";
    QTest::newRow("an exponent") << "1e9" << false << "";
    QTest::newRow("beyond the bound") << "10000" << false << "";
    // Twenty digits exceed a 64-bit integer, so this row covers overflow, not just a number past
    // 9999.
    QTest::newRow("beyond any integer") << "99999999999999999999" << false << "";
    QTest::newRow("digits and a unit") << "250 m" << false << "";
    // These are Arabic-Indic digits for 250: refused in the C locale here, but read under the
    // Egyptian locale in typedAlarmRadiusInTheLocalesForm.
    QTest::newRow("other digits") << "\u0662\u0665\u0660" << false << "";
}

void TestWaypoints::typedAlarmRadius() {
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    // In the C locale, whatever the environment's: the plain form only.
    const TLocaleForTest c(QLocale::c());
    const std::optional<QString> radius = TypedAlarmRadius(typed);
    // QCOMPARE returns from the function when it fails, so the optional is dereferenced below only
    // if it has a value. The guard still restores the locale on that early return.
    QCOMPARE(radius.has_value(), accepted);
    if (accepted) {
        QCOMPARE(*radius, stored);
        QVERIFY(IsAlarmRadiusText(*radius));
    }
}

// The user's locale reads its own grouping and digits; the message says the range in it.
void TestWaypoints::typedAlarmRadiusInTheLocalesForm() {
    {
        const TLocaleForTest german(QLocale(QLocale::German, QLocale::Germany));
        // In German the dot groups thousands and the comma starts a fraction: "1.500" is 1500,
        // "1,5" is not whole, and "10.000" is past the bound of 9999.
        QCOMPARE(TypedAlarmRadius(u"1.500"), std::optional<QString>(QStringLiteral("1500")));
        QCOMPARE(TypedAlarmRadius(u"1,5"), std::nullopt);
        QCOMPARE(TypedAlarmRadius(u"10.000"), std::nullopt);
        const TMessage m = AlarmRadiusMessage(QStringLiteral("abc"));
        QCOMPARE(m.text, QStringLiteral("The alarm radius \"abc\" is not a whole number of "
                                        "metres from 1 to 9.999."));
        QCOMPARE(m.severity, TMessageSeverity::Error);
        QCOMPARE(m.buttons, TMessageButtons::Ok);
        QCOMPARE(m.caption, MessageCaption());
    }
    {
        const TLocaleForTest english(QLocale(QLocale::English, QLocale::UnitedStates));
        // The separators swap roles here, so the "1.500" that German accepts is a fraction and
        // refused.
        QCOMPARE(TypedAlarmRadius(u"1,500"), std::optional<QString>(QStringLiteral("1500")));
        QCOMPARE(TypedAlarmRadius(u"1.500"), std::nullopt);
        // A text with a placeholder of its own stays as typed.
        QCOMPARE(AlarmRadiusMessage(QStringLiteral("%2")).text,
                 QStringLiteral("The alarm radius \"%2\" is not a whole number of metres from 1 "
                                "to 9,999."));
    }
    {
        const TLocaleForTest arabic(QLocale(QLocale::Arabic, QLocale::Egypt));
        QCOMPARE(TypedAlarmRadius(u"\u0662\u0665\u0660"),
                 std::optional<QString>(QStringLiteral("250")));
    }
}

// The stored form is narrower than what may be typed: "0250" and " 250" are accepted by
// TypedAlarmRadius, which turns them into "250", but are not writable themselves.
void TestWaypoints::alarmRadiusText_data() {
    QTest::addColumn<QString>("radius");
    QTest::addColumn<bool>("writable");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("plain") << "250" << true;
    QTest::newRow("bound") << "9999" << true;
    QTest::newRow("leading zero") << "0250" << false;
    QTest::newRow("blank") << " 250" << false;
    QTest::newRow("zero") << "0" << false;
    QTest::newRow("beyond") << "10000" << false;
    QTest::newRow("word") << "abc" << false;
    QTest::newRow("grouped") << "1,500" << false;
}

void TestWaypoints::alarmRadiusText() {
    QFETCH(QString, radius);
    QFETCH(bool, writable);
    QCOMPARE(IsAlarmRadiusText(radius), writable);
}

// Rounding comes before the range check: "0.6" becomes 1 and is kept, "0.4" becomes 0 and is
// dropped. Halves go to the even neighbour, so 50.5 gives 50 and 51.5 gives 52.
void TestWaypoints::fileAlarmRadius_data() {
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain") << "250"
                           << "250";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("leading zero") << "050"
                                  << "50";
    QTest::newRow("blanks") << " 75 "
                            << "75";
    QTest::newRow("decimal") << "50.0"
                             << "50";
    QTest::newRow("half to even") << "50.5"
                                  << "50";
    QTest::newRow("half up to even") << "51.5"
                                     << "52";
    QTest::newRow("exponent") << "1.5e2"
                              << "150";
    QTest::newRow("rounds into range") << "0.6"
                                       << "1";
    QTest::newRow("rounds out of range") << "0.4"
                                         << "";
    QTest::newRow("bound") << "9999.4"
                           << "9999";
    QTest::newRow("beyond") << "1e9"
                            << "";
    QTest::newRow("negative") << "-5"
                              << "";
    QTest::newRow("zero") << "0"
                          << "";
    QTest::newRow("word") << "abc"
                          << "";
    QTest::newRow("decimal comma") << "2,5"
                                   << "";
}

void TestWaypoints::fileAlarmRadius() {
    QFETCH(QString, radius);
    QFETCH(QString, kept);
    const QString got = FileAlarmRadius(radius);
    QCOMPARE(got, kept);
    QVERIFY(IsAlarmRadiusText(got));
}
