// "Apply changes" with an alarm radius: a whole number of metres from 1 to 9999 is stored in
// its plain form; any other text is refused with a message, and nothing of that Apply is
// applied, so that the user mends the radius and applies again; an Apply that is made is one
// step of the list's history.
#include "app/list_undo.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "app_tests.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The default locale for one test, English whatever the environment's; the one before after.
class TEnglishNumbers {
public:
    TEnglishNumbers() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~TEnglishNumbers() { QLocale::setDefault(m_before); }
    TEnglishNumbers(const TEnglishNumbers&) = delete;
    TEnglishNumbers& operator=(const TEnglishNumbers&) = delete;

private:
    QLocale m_before;
};

} // namespace

class TestEditRadius : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void applyRefusesWhatIsNoRadius_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("stored");
        QTest::newRow("whole metres") << "250" << false << "250";
        QTest::newRow("the bound") << "9999" << false << "9999";
        QTest::newRow("blanks and a leading zero") << " 0250 " << false << "250";
        QTest::newRow("grouped as the locale groups") << "1,500" << false << "1500";
        QTest::newRow("empty: the default radius") << "" << false << "";
        QTest::newRow("a word") << "abc" << true << "";
        QTest::newRow("negative") << "-5" << true << "";
        QTest::newRow("zero") << "0" << true << "";
        QTest::newRow("a fraction") << "2.5" << true << "";
        QTest::newRow("an exponent") << "1e9" << true << "";
        QTest::newRow("beyond the bound") << "10000" << true << "";
    }
    void applyRefusesWhatIsNoRadius() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(QString, stored);
        const TEnglishNumbers english;
        TWindow w;
        for (const char* name : {"A", "B"})
            w.waypoints().appendPoint(QStringLiteral("46.5"), QStringLiteral("7.25"),
                                      QLatin1String(name), QStringLiteral("1200"));
        w.list().UpdateWaypointCount();
        const TWaypointListArea& c = w.list();
        const QModelIndex b = c.model()->waypointIndex(1);
        c.SuuntoTree->setCurrentIndex(b);
        c.AlarmRadio->click();
        c.NameEdit->setText(QStringLiteral("Renamed"));
        c.RadiusEdit->setText(typed);
        c.ApplyItemBt->click();
        const auto typeLine = [&] { return c.model()->index(3, 0, b).data().toString(); };
        QAction* undo = c.SuuntoTree->UndoCmd;
        // One step for the edits together; its undo takes the waypoint back as it was.
        const auto appliedAsOneStep = [&] {
            QCOMPARE(undo->text(), QStringLiteral("Undo changes to \"Renamed\""));
            c.undo().undo();
            QCOMPARE(w.waypoints().name(1), QStringLiteral("B"));
            QCOMPARE(w.waypoints().view(1).PointType, qint16(0));
            QCOMPARE(w.waypoints().view(1).Radius.toString(), QString());
            QVERIFY(!undo->isEnabled());
        };
        if (!refused) {
            QVERIFY(w.prompts.asked.isEmpty());
            QCOMPARE(w.waypoints().name(1), QStringLiteral("Renamed"));
            QCOMPARE(w.waypoints().view(1).PointType, qint16(1));
            QCOMPARE(w.waypoints().view(1).Radius.toString(), stored);
            QCOMPARE(c.RadiusEdit->text(), stored);
            QCOMPARE(typeLine(), QStringLiteral("Type: Alarm point"));
            appliedAsOneStep();
            return;
        }
        QCOMPARE(w.prompts.asked.size(), 1);
        const TAsked& a = w.prompts.asked.first();
        QCOMPARE(a.text, "The alarm radius \"" + typed +
                             "\" is not a whole number of metres from 1 to 9,999.");
        QCOMPARE(a.caption, MessageCaption());
        QCOMPARE(a.extra, QString());
        QCOMPARE(a.icon, int(IconError));
        QCOMPARE(a.buttons, int(ButtonsOk));
        // Nothing applied: neither the radius nor the name nor the type, and no step.
        QVERIFY(!undo->isEnabled());
        QCOMPARE(w.waypoints().name(1), QStringLiteral("B"));
        QCOMPARE(w.waypoints().view(1).PointType, qint16(0));
        QCOMPARE(w.waypoints().view(1).Radius.toString(), QString());
        QCOMPARE(typeLine(), QStringLiteral("Type: Waypoint"));
        // The edits wait in the area, the radius ready to be mended.
        QCOMPARE(c.NameEdit->text(), QStringLiteral("Renamed"));
        QCOMPARE(c.RadiusEdit->text(), typed);
        QVERIFY(c.AlarmRadio->isChecked() && c.ApplyItemBt->isEnabled());
        QCOMPARE(QApplication::focusWidget(), c.RadiusEdit);
        QCOMPARE(c.RadiusEdit->selectedText(), typed);
        c.RadiusEdit->setText(QStringLiteral("300"));
        c.ApplyItemBt->click();
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.waypoints().name(1), QStringLiteral("Renamed"));
        QCOMPARE(w.waypoints().view(1).Radius.toString(), QStringLiteral("300"));
        QCOMPARE(typeLine(), QStringLiteral("Type: Alarm point"));
        appliedAsOneStep();
    }

    // Turning an alarm point back into a waypoint applies whatever its old radius was: the
    // radius is not applied then, so it is not checked either (it stays in the record).
    void aWaypointsRadiusIsNotChecked() {
        TWindow w;
        w.waypoints().appendPoint(QStringLiteral("46.5"), QStringLiteral("7.25"),
                                  QStringLiteral("A"), QStringLiteral("1200"));
        w.waypoints().setPointType(0, 1);
        w.waypoints().setRadius(0, u"old");
        w.list().UpdateWaypointCount();
        const TWaypointListArea& c = w.list();
        c.SuuntoTree->setCurrentIndex(c.model()->waypointIndex(0));
        c.WayRadio->click();
        c.ApplyItemBt->click();
        QVERIFY(w.prompts.asked.isEmpty());
        QCOMPARE(w.waypoints().view(0).PointType, qint16(0));
        QCOMPARE(w.waypoints().view(0).Radius.toString(), QStringLiteral("old"));
    }
};

int RunEditRadiusTests(int argc, char** argv) {
    TestEditRadius t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_edit_radius.moc"
