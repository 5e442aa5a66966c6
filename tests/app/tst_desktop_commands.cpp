// The window's desktop commands: the "+" menu's "Open Google Earth" and "Load My Places".
#include "app/desktop_area.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "desktop/about_texts.h"
#include "desktop/freedesktop.h"
#include "desktop/google_earth_commands.h"
#include "fake_desktop.h"
#include "open/open_file.h"

#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

// Each test opens a window of its own and triggers the commands as the user would. The desktop
// behind them is replaced through setDesktop, either by the real class reading a home folder from
// the test data or by a fake that records what would be started.
class TestDesktopCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void plusButtonShowsTheGoogleEarthMenu() {
        TWindow w;
        const TDesktopArea& c = w.form->desktopCommands();
        // click() returns only when the handler has finished, so the menu has to open without
        // blocking for the next line to be reached.
        c.GeOptionsBt->click();
        QVERIFY(c.GeOptionPopup->isVisible());
        c.GeOptionPopup->close();
    }

    void loadMyPlacesOpensItWithoutRememberingIt() {
        // Declared before the window and so destroyed after it: the opened file exists as long as
        // the window does.
        QTemporaryDir dir;
        TWindow w;
        const QString opened = WriteFixture(dir.path(), QStringLiteral("alps.kml"), RichKml());
        w.open(opened);
        w.form->desktopCommands().setDesktop(std::make_unique<TFreedesktop>(
            TDesktopPlaces::ForHome(QStringLiteral(TRAILBEAM_TESTDATA "/desktop/home"))));
        w.form->desktopCommands().LoadMyPlacesBt->trigger();
        QVERIFY(w.prompts.asked.isEmpty());
        // My Places is the only top node, so it took the place of the file opened before.
        QCOMPARE(w.topTexts(), QStringList{"My Places"});
        QVERIFY(w.node(QStringLiteral("My Places/Sightseeing/Harbour")).isValid());
        // The save dialog still proposes the file opened by the dialog.
        QCOMPARE(w.form->openDialogFileName(), opened);
    }

    void failuresAreShownWithTheMessageCaption() {
        QTemporaryDir dir;
        TWindow w;
        auto desktop = std::make_unique<TFakeDesktop>();
        // Google Earth's folder without My Places; an association without a program.
        desktop->googleEarthFolder = dir.path();
        desktop->association.registered = true;
        // Taken before the move below empties the pointer. The fake itself stays where it is on
        // the heap, now owned by the window's commands.
        TFakeDesktop& fake = *desktop;
        w.form->desktopCommands().setDesktop(std::move(desktop));
        w.form->desktopCommands().LoadMyPlacesBt->trigger();
        w.form->desktopCommands().OpenGeBt->trigger();
        // One message for each command, in the order they were triggered.
        QCOMPARE(w.prompts.asked.size(), 2);
        QCOMPARE(w.prompts.asked[0].text, GeMyPlacesText());
        QCOMPARE(w.prompts.asked[1].text, GeNotFoundText());
        for (const TAsked& a : w.prompts.asked) {
            QCOMPARE(a.caption, AboutProductName());
            QCOMPARE(a.extra, QString());
            QCOMPARE(a.icon, int(IconError));
            QCOMPARE(a.buttons, int(ButtonsOk));
        }
        // A failed command must neither start a program nor put anything in the tree.
        QVERIFY(fake.starts.isEmpty());
        QVERIFY(w.topTexts().isEmpty());
    }
};

int RunDesktopCommandsTests(int argc, char** argv) {
    TestDesktopCommands t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_desktop_commands.moc"
