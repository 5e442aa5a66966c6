// Small things of the window's looks: captions that keep their distance from the fields they
// belong to, and numbers in the counter and in messages grouped as the user's locale groups
// digits ("1,000,000", "1.000.000").
#include "app/kml_tree_commands.h"
#include "app/waypoint_list_area.h"
#include "app_test_util.h"
#include "app_tests.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

// The default locale for one test; the one before after it.
class TLocaleForTest {
public:
    explicit TLocaleForTest(const QLocale& locale) { QLocale::setDefault(locale); }
    ~TLocaleForTest() { QLocale::setDefault(m_before); }
    TLocaleForTest(const TLocaleForTest&) = delete;
    TLocaleForTest& operator=(const TLocaleForTest&) = delete;

private:
    QLocale m_before;
};

} // namespace

class TestWindowLooks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // "Alarm point" ends a gap before the radius field, its caption whole, and clear of
    // "Waypoint"; the mode radios and the preview's check box keep apart as well.
    void captionsKeepTheirDistance() {
        TWindow w;
        const TWaypointListArea& c = w.list();
        const auto gap = [](QWidget* left, QWidget* right) {
            return right->x() - (left->geometry().right() + 1);
        };
        QVERIFY2(gap(c.AlarmRadio, c.RadiusEdit) >= 4,
                 qPrintable(QString::number(gap(c.AlarmRadio, c.RadiusEdit))));
        QVERIFY(c.AlarmRadio->width() >= c.AlarmRadio->sizeHint().width());
        QVERIFY(gap(c.WayRadio, c.AlarmRadio) >= 4);
        QVERIFY(c.WayRadio->width() >= c.WayRadio->sizeHint().width());
        QVERIFY(gap(c.RadiusEdit, c.Label2) >= 4);
        QVERIFY(c.Label2->geometry().right() < c.ItemsPanel->width());
        for (QRadioButton* mode : {c.RouteRadio, c.TrackRadio}) {
            QVERIFY(mode->width() >= mode->sizeHint().width());
            QVERIFY(mode->geometry().bottom() < c.SelPanel->height());
        }
        QVERIFY(!c.RouteRadio->geometry().intersects(c.TrackRadio->geometry()));
    }

    // The tests run in whatever locale the machine has (the C locale groups as English
    // does); a German default makes the grouping plain to see.
    void numbersInTheLocalesGrouping() {
        const TLocaleForTest german(QLocale(QLocale::German, QLocale::Germany));
        QTemporaryDir dir;
        TWindow w;
        w.open(WriteFixture(dir.path(), QStringLiteral("long.kml"), PathKml(1234)));
        w.form->kmlTree().UtilsCountClick();
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].text, QStringLiteral("1.234 waypoints"));
        TWaypointList& list = w.waypoints();
        list.beginAppend(1000000);
        for (int i = 0; i < 1000000; ++i)
            list.appendPoint(QStringLiteral("46.5"), QStringLiteral("7.5"), QStringLiteral("P"),
                             QStringLiteral("0"));
        list.endAppend();
        w.list().UpdateWaypointCount();
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("1.000.000"));
        // The whole count shows in the counter's box.
        QLabel* count = w.list().CountLabel;
        QVERIFY(count->fontMetrics().horizontalAdvance(count->text()) <= count->width());
    }
};

int RunWindowLooksTests(int argc, char** argv) {
    TestWindowLooks t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_window_looks.moc"
