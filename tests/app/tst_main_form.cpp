// The window's shell: its controls at start, the help panel and F1, closing.
#include "app/cmt_memo.h"
#include "app/help_panel.h"
#include "app/kml_tree_commands.h"
#include "app/kml_tree_view.h"
#include "app_test_util.h"
#include "app_tests.h"

#include "app/desktop_area.h"
#include "app/kml_tree_model.h"
#include "app/save_area.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_area.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

// Checks the main window as a user meets it: what is enabled and visible at start, how help
// appears and goes, where Tab leads, and what closing does to the tree. Each test slot builds its
// own TWindow, so nothing carries over from one slot to the next. Widgets are mostly found by
// object name, so renaming one breaks the lookup here. A slot whose name ends in _data supplies
// the rows for the slot of the same name without that ending, which then runs once a row.
class TestMainForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startState() {
        TWindow w;
        const TWaypointListArea& c = w.list();
        auto* memo = w.form->kmlTree().memo();
        auto* help = w.child<QWidget>("HelpPanel");
        auto* open = w.child<QPushButton>("OpenBt");
        auto* splitter = w.child<QSplitter>("Splitter1");
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Trailbeam"));
        QCOMPARE(c.RightPanel->width(), 350);
        QVERIFY(c.RouteRadio->isChecked() && !c.TrackRadio->isChecked());
        QCOMPARE(c.CountLabel->text(), QStringLiteral("0"));
        QVERIFY(!w.form->saving().SaveBt->isEnabled() && open->isEnabled());
        for (QWidget* off :
             std::initializer_list<QWidget*>{c.NameEdit, c.WayRadio, c.AlarmRadio, c.RadiusEdit,
                                             c.ApplyItemBt, c.DelItemBt, c.DelAllItemsBt})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        QVERIFY(help->isVisible() && !w.child<QWidget>("WaitPanel")->isVisible() &&
                !w.child<QWidget>("UtilPanel")->isVisible());
        QCOMPARE(memo->tag(), 0);
        QCOMPARE(memo->toPlainText(), QStringLiteral("Additional information..."));
        QVERIFY(w.form->FInitialized);
        QVERIFY(!w.form->kmlTree().TreeSelected.isValid());
        QCOMPARE(open->toolTip(), QStringLiteral("Select and open KMZ or KML files..."));
        // The splitter gives the memo two lines, never less, and never less than 25 pixels.
        QVERIFY(memo->twoLineHeight() >= 25);
        QCOMPARE(memo->height(), memo->twoLineHeight());
        QList<int> sizes = splitter->sizes();
        // Asks for the memo's whole height to go to the other pane: sizes of 400 and 40 would
        // become 440 and 0. The memo has to hold its two lines against that.
        splitter->setSizes({sizes[0] + sizes[1], 0});
        QCOMPARE(memo->height(), memo->twoLineHeight());
        // Resized, the panels over the tree keep their places: UtilPanel and AboutBt at the
        // top right, HelpPanel at the middle.
        w.form->resize(900, 600);
        const int back = w.child<QWidget>("BackPanel")->width();
        // QRect::right() is the last pixel inside, one less than left plus width, hence the extra
        // 1. In a BackPanel 500 wide, a right() of 477 leaves 500 - 477 - 1 = 22 free pixels.
        QCOMPARE(back - w.child<QWidget>("UtilPanel")->geometry().right() - 1, 22);
        QCOMPARE(w.child<QWidget>("TopPanel")->width() -
                     w.form->desktopCommands().AboutBt->geometry().right() - 1,
                 8);
        // Integer halving can put either centre half a pixel off, so a difference of one pixel is
        // allowed.
        QVERIFY(qAbs(help->geometry().center().x() - back / 2) <= 1);
    }

    // The information strip at its least height shows two lines of an item's text whole.
    void infoStripShowsTwoFullLines() {
        TWindow w;
        TCmtMemo* memo = w.form->kmlTree().memo();
        memo->ShowInfo(QStringLiteral("Short\r\nAbout P1\r\n"));
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        // cursorRect is in viewport coordinates, so its bottom can be held against the viewport's
        // height directly.
        const QRect last = memo->cursorRect(end);
        // With the scroll bar at zero the first line has not been pushed out at the top; the check
        // after it covers the bottom.
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QVERIFY2(last.bottom() < memo->viewport()->height(),
                 qPrintable(QStringLiteral("second line ends at %1 of %2")
                                .arg(last.bottom())
                                .arg(memo->viewport()->height())));
    }

    // A disabled edit field is drawn unlike an enabled one.
    void disabledFieldsLookDisabled_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("Name") << "NameEdit";
        QTest::newRow("Radius") << "RadiusEdit";
    }
    void disabledFieldsLookDisabled() {
        QFETCH(QString, field);
        TWindow w;
        auto* edit = w.child<QLineEdit>(field.toLatin1().constData());
        QVERIFY(!edit->isEnabled());
        const QPoint middle = edit->rect().center();
        const QColor disabled = edit->grab().toImage().pixelColor(middle);
        edit->setEnabled(true);
        const QColor enabled = edit->grab().toImage().pixelColor(middle);
        // Pinned to a value, because the comparison below would also hold if the enabled colour
        // changed.
        QCOMPARE(enabled, QColor(244, 248, 250));
        QVERIFY2(disabled != enabled, qPrintable(disabled.name()));
    }

    void clickAnywhereOnHelpHidesIt_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("text") << "HelpLabel";
        QTest::newRow("picture") << "HelpImage";
        QTest::newRow("[F1]") << "Label4";
        QTest::newRow("background") << "HelpPanel";
    }
    void clickAnywhereOnHelpHidesIt() {
        QFETCH(QString, target);
        TWindow w;
        // The name comes from the row, so a missing widget has to fail here and not crash at the
        // click.
        auto* widget = w.form->findChild<QWidget*>(target);
        QVERIFY(widget);
        const QPoint at = target == u"HelpPanel" ? QPoint(220, 120) : QPoint(3, 3);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QVERIFY(!w.child<QWidget>("HelpPanel")->isVisible());
    }

    void f1ShowsHelpWhereverTheFocusIs() {
        TWindow w;
        auto* help = w.child<QWidget>("HelpPanel");
        // The panel is already showing when the window opens, so F1 must leave it up: it shows
        // help and does not toggle it.
        QTest::keyClick(w.view(), Qt::Key_F1);
        QVERIFY(help->isVisible());
        for (const char* name : {"KmlTreeView", "CmtMemo", "SuuntoTree", "RouteRadio"}) {
            // HelpClick hides the panel that is showing, so each round starts without it and a
            // visible panel afterwards is F1's doing.
            w.form->HelpClick();
            QVERIFY(!help->isVisible());
            QWidget* focus = w.child<QWidget>(name);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
            QVERIFY2(help->isVisible(), name);
        }
        // With a modifier held too; the window itself with the focus as well.
        for (QWidget* focus : std::initializer_list<QWidget*>{w.list().NameEdit, w.form.get()}) {
            w.form->HelpClick();
            // NameEdit starts disabled, and a disabled widget cannot take the focus.
            focus->setEnabled(true);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1, Qt::ShiftModifier);
            QVERIFY2(help->isVisible(), qPrintable(focus->objectName()));
        }
        // Other keys go on to the control.
        w.form->HelpClick();
        QTest::keyClick(w.child<QWidget>("CmtMemo"), Qt::Key_F2);
        QVERIFY(!help->isVisible());
    }

    // Tab goes through the controls in the order of the window's design, the left side and
    // then the right, whichever part of the window made them; the first of them has the
    // focus when the window opens.
    void tabFollowsTheLayout() {
        TWindow w;
        QStringList order;
        // The focus chain is a ring, so the walk ends when it is back at the window.
        for (QWidget* at = w.form->nextInFocusChain(); at != w.form.get();
             at = at->nextInFocusChain()) {
            // The ring also holds widgets that Tab passes over, such as panels and labels; they
            // are left out.
            if (at->focusPolicy() & Qt::TabFocus)
                order.append(at->objectName());
        }
        QCOMPARE(order,
                 (QStringList{"OpenBt", "GeOptionsBt", "SaveBt", "AboutBt", "KmlTreeView",
                              "CmtMemo", "KmlOptionsBt", "RouteRadio", "TrackRadio", "PreviewCheck",
                              "SuuntoTree", "NameEdit", "WayRadio", "AlarmRadio", "RadiusEdit",
                              "ApplyItemBt", "DelItemBt", "DelAllItemsBt"}));
        // Focus arrives with the window's activation, which goes through the event loop, so the
        // check is retried for a while.
        QTRY_COMPARE(QApplication::focusWidget(), w.child<QWidget>("OpenBt"));
    }

    void closeHidesThenReleases() {
        QTemporaryDir dir;
        TWindow w;
        w.open(WriteFixture(dir.path(), QStringLiteral("large.kml"), PathKml(400)));
        QVERIFY(w.form->kmlTree().tree().nodeCount() > 300);
        bool visibleAtRelease = true;
        // Connected after the open, so the reset made by loading does not reach the lambda. The
        // flag starts as true: if closing never reset the model, the check below would fail.
        QObject::connect(w.model(), &QAbstractItemModel::modelAboutToBeReset, w.form.get(),
                         [&] { visibleAtRelease = w.form->isVisible(); });
        QVERIFY(w.form->close());
        QVERIFY(!visibleAtRelease);
        QVERIFY(w.form->kmlTree().tree().isEmpty());
    }
};

int RunMainFormTests(int argc, char** argv) {
    TestMainForm t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_main_form.moc"
