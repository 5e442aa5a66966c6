// The window's shell: its controls at start, the help panel and F1, closing.
#include "app/cmt_memo.h"
#include "app/help_panel.h"
#include "app/kml_tree_commands.h"
#include "app/kml_tree_view.h"
#include "app_test_util.h"

#include "app/kml_tree_model.h"
#include "app/wait_panel.h"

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

// Checks the window's controls as they stand before a file is opened, then resizes it, sends it
// keys and clicks, and closes it with a large tree loaded. Every test makes a fresh TWindow, so
// each begins from the state that startState describes: help visible, nothing selected, the edit
// fields disabled. Controls are reached through the form's controls() or by object name.
class TestMainForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startState() {
        TWindow w;
        const TMainFormControls& c = w.form->controls();
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Trailbeam"));
        QCOMPARE(c.RightPanel->width(), 350);
        QVERIFY(c.RouteRadio->isChecked() && !c.TrackRadio->isChecked());
        QCOMPARE(c.CountLabel->text(), QStringLiteral("0"));
        QVERIFY(!c.SaveBt->isEnabled() && c.OpenBt->isEnabled());
        // The element type is spelled out because the controls have different classes, and a
        // braced list of mixed pointers has no type of its own.
        for (QWidget* off :
             std::initializer_list<QWidget*>{c.NameEdit, c.WayRadio, c.AlarmRadio, c.RadiusEdit,
                                             c.ApplyItemBt, c.DelItemBt, c.DelAllItemsBt})
            QVERIFY2(!off->isEnabled(), qPrintable(off->objectName()));
        QVERIFY(c.HelpPanel->isVisible() && !c.WaitPanel->isVisible() && !c.UtilPanel->isVisible());
        QCOMPARE(c.CmtMemo->tag(), 0);
        QCOMPARE(c.CmtMemo->toPlainText(), QStringLiteral("Additional information..."));
        QVERIFY(w.form->FInitialized);
        QVERIFY(!w.form->kmlTree().TreeSelected.isValid());
        QCOMPARE(c.OpenBt->toolTip(), QStringLiteral("Select and open KMZ or KML files..."));
        // The splitter gives the memo two lines, never less, and never less than 25 pixels.
        QVERIFY(c.CmtMemo->twoLineHeight() >= 25);
        QCOMPARE(c.CmtMemo->height(), c.CmtMemo->twoLineHeight());
        QList<int> sizes = c.Splitter1->sizes();
        // Asks for all the height above and none for the memo. The memo must still end at its two
        // lines, which shows that the splitter respects its least height.
        c.Splitter1->setSizes({sizes[0] + sizes[1], 0});
        QCOMPARE(c.CmtMemo->height(), c.CmtMemo->twoLineHeight());
        // Resized, the panels over the tree keep their places: UtilPanel and AboutBt at the
        // top right, HelpPanel at the middle.
        w.form->resize(900, 600);
        // QRect::right() is the last pixel inside, hence the extra 1: a child at x 10 that is 5
        // wide has right() 14, and in a parent 20 wide the gap is 20 - 14 - 1 = 5.
        QCOMPARE(c.BackPanel->width() - c.UtilPanel->geometry().right() - 1, 22);
        QCOMPARE(c.TopPanel->width() - c.AboutBt->geometry().right() - 1, 8);
        // One pixel of slack, since halving an odd width rounds.
        QVERIFY(qAbs(c.HelpPanel->geometry().center().x() - c.BackPanel->width() / 2) <= 1);
    }

    // The information strip at its least height shows two lines of an item's text whole.
    void infoStripShowsTwoFullLines() {
        TWindow w;
        TCmtMemo* memo = w.form->controls().CmtMemo;
        memo->ShowInfo(QStringLiteral("Short\r\nAbout P1\r\n"));
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        // The cursor's rectangle is in viewport coordinates, so its bottom shows how far down the
        // text reaches.
        const QRect last = memo->cursorRect(end);
        // A scrolled memo could show the last line whole while cutting off the first, so the
        // scroll position has to be 0.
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
        // The same pixel of the same field is read in both states, so only the enabled state can
        // account for a difference in colour.
        const QColor disabled = edit->grab().toImage().pixelColor(middle);
        edit->setEnabled(true);
        const QColor enabled = edit->grab().toImage().pixelColor(middle);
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
        auto* widget = w.form->findChild<QWidget*>(target);
        QVERIFY(widget);
        // The click is delivered straight to the named widget, so the label, the picture and the
        // key hint must each lead to the panel being hidden.
        const QPoint at = target == u"HelpPanel" ? QPoint(220, 120) : QPoint(3, 3);
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QVERIFY(!w.child<QWidget>("HelpPanel")->isVisible());
    }

    void f1ShowsHelpWhereverTheFocusIs() {
        TWindow w;
        auto* help = w.child<QWidget>("HelpPanel");
        // Help is already visible in a new window; F1 must leave it so and not toggle it.
        QTest::keyClick(w.view(), Qt::Key_F1);
        QVERIFY(help->isVisible());
        for (const char* name : {"KmlTreeView", "CmtMemo", "SuuntoTree", "RouteRadio"}) {
            // Hides the panel again, so that each control has to bring it back itself.
            w.form->HelpClick();
            QVERIFY(!help->isVisible());
            QWidget* focus = w.child<QWidget>(name);
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_F1);
            QVERIFY2(help->isVisible(), name);
        }
        // Other keys go on to the control.
        w.form->HelpClick();
        QTest::keyClick(w.child<QWidget>("CmtMemo"), Qt::Key_F2);
        QVERIFY(!help->isVisible());
    }

    void closeHidesThenReleases() {
        QTemporaryDir dir;
        TWindow w;
        // Large enough to pass the 300 nodes above which emptying the tree shows the wait notice.
        w.open(WriteFixture(dir.path(), QStringLiteral("large.kml"), PathKml(400)));
        QVERIFY(w.form->kmlTree().tree().nodeCount() > 300);
        // Starts as true, so the test also fails if the model is never reset during the close.
        bool visibleAtRelease = true;
        // Closing empties the tree through a model reset. The signal comes just before the content
        // goes, which is the moment to record whether the window was still on screen.
        QObject::connect(w.model(), &QAbstractItemModel::modelAboutToBeReset, w.form.get(),
                         [&] { visibleAtRelease = w.form->isVisible(); });
        QVERIFY(w.form->close());
        QVERIFY(!visibleAtRelease);
        // The form object outlives its closing; only its tree has been emptied.
        QVERIFY(w.form->kmlTree().tree().isEmpty());
    }
};

// The return value is 0 when no test failed.
int RunMainFormTests(int argc, char** argv) {
    TestMainForm t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_main_form.moc"
