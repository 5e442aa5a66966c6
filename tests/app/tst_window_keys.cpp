// The window by keyboard: the shortcuts (Ctrl+O, Ctrl+S, F2, Delete and Shift+Delete in the
// list), each key claimed once, the buttons' mnemonics beside their captions as shown, the focus
// mark of the lists, and the title that names the open file.
#include "app/desktop_area.h"
#include "app/kml_tree_view.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "app_tests.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTemporaryDir>

namespace {

void fill(TWindow& w, const QStringList& names) {
    for (const QString& name : names)
        w.waypoints().appendPoint(QStringLiteral("46.5"), QStringLiteral("7.25"), name,
                                  QStringLiteral("1200"));
    w.list().UpdateWaypointCount();
}

// The window active, so that its shortcuts and mnemonics are live.
bool activate(TWindow& w) {
    w.form->activateWindow();
    return QTest::qWaitForWindowActive(w.form.get());
}

// A key pressed where the focus is, as the user presses it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

} // namespace

class TestWindowKeys : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void ctrlOOpensAndCtrlSSaves() {
        TWindow w;
        QVERIFY(activate(w));
        w.view()->setFocus();
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(w.prompts.openProposals.size(), 1);
        // An empty list is not saved: the key does what the disabled button would.
        press(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(w.prompts.saveProposals.isEmpty());
        fill(w, {QStringLiteral("A")});
        w.list().SuuntoTree->setFocus();
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.prompts.saveProposals.size(), 1);
        // From inside a field too.
        w.list().SuuntoTree->setCurrentIndex(w.list().model()->waypointIndex(0));
        w.list().NameEdit->setFocus();
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(w.prompts.saveProposals.size(), 2);
    }

    // F2 takes the focus to the name of the selected waypoint, its text selected, wherever
    // the focus was; with none selected it does nothing.
    void f2GoesToTheName() {
        TWindow w;
        fill(w, {QStringLiteral("Hut"), QStringLiteral("Lake")});
        QVERIFY(activate(w));
        w.view()->setFocus();
        press(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), w.view());
        w.list().SuuntoTree->setCurrentIndex(w.list().model()->waypointIndex(1));
        w.view()->setFocus();
        press(Qt::Key_F2);
        QCOMPARE(QApplication::focusWidget(), w.list().NameEdit);
        QCOMPARE(w.list().NameEdit->selectedText(), QStringLiteral("Lake"));
    }

    // In the list, Delete asks about the selected waypoint and Shift+Delete about all of them,
    // as the two buttons do; in a field the keys are the field's.
    void deleteKeysInTheList() {
        TWindow w;
        fill(w, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        QVERIFY(activate(w));
        const TWaypointListArea& c = w.list();
        c.SuuntoTree->setCurrentIndex(c.model()->waypointIndex(1));
        c.SuuntoTree->setFocus();
        w.prompts.messageAnswers = {TMessageAnswer::No, TMessageAnswer::No, TMessageAnswer::Yes};
        press(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].text,
                 QStringLiteral("Are you sure you want to delete all items from this list?"));
        press(Qt::Key_Delete);
        QCOMPARE(w.prompts.asked.size(), 2);
        QCOMPARE(w.prompts.asked[1].text,
                 QStringLiteral("Are you sure you want to delete this item from the list?"));
        QCOMPARE(w.waypoints().count(), qsizetype(3));
        press(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(w.waypoints().count(), qsizetype(0));
        // Nothing left to delete: no question.
        press(Qt::Key_Delete, Qt::ShiftModifier);
        QCOMPARE(w.prompts.asked.size(), 3);

        fill(w, {QStringLiteral("Hut")});
        c.SuuntoTree->setCurrentIndex(c.model()->waypointIndex(0));
        c.NameEdit->setFocus();
        c.NameEdit->setCursorPosition(0);
        press(Qt::Key_Delete);
        QCOMPARE(c.NameEdit->text(), QStringLiteral("ut"));
        QCOMPARE(w.waypoints().count(), qsizetype(1));
        QCOMPARE(w.prompts.asked.size(), 3);
        // The popup shows the keys beside its commands.
        QCOMPARE(c.SuuntoTree->DelItemCmd->shortcut(), QKeySequence(Qt::Key_Delete));
        QCOMPARE(c.SuuntoTree->DelAllItemsCmd->shortcut(),
                 QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    }

    // Each key of the window's commands and of its menus' entries does one thing: the list's
    // (Delete, Shift+Delete, Ctrl+Up, Ctrl+Down, Ctrl+Z, Ctrl+Shift+Z, Ctrl+Y), the window's
    // (Ctrl+O, Ctrl+S, Ctrl+P, F2).
    void eachKeyOnce() {
        TWindow w;
        QMap<QString, QStringList> owners;
        for (const QAction* a : w.form->findChildren<QAction*>())
            for (const QKeySequence& key : a->shortcuts())
                owners[key.toString()].append(a->objectName());
        for (const QShortcut* shortcut : w.form->findChildren<QShortcut*>())
            for (const QKeySequence& key : shortcut->keys())
                owners[key.toString()].append(shortcut->objectName());
        QStringList twice;
        for (auto it = owners.cbegin(); it != owners.cend(); ++it)
            if (it->size() > 1)
                twice << it.key() + QStringLiteral(": ") + it->join(u' ');
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QStringLiteral("; "))));
        QStringList keys = owners.keys();
        keys.sort();
        QStringList expected{"Ctrl+Down", "Ctrl+O", "Ctrl+P", "Ctrl+S", "Ctrl+Shift+Z", "Ctrl+Up",
                             "Ctrl+Y",    "Ctrl+Z", "Del",    "F2",     "Shift+Del"};
        expected.sort();
        QCOMPARE(keys, expected);
    }

    // The buttons show their captions as before, a letter underlined: the text without its
    // "&" is the caption, and so is the name that screen readers are given.
    void mnemonicsLeaveTheCaptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("open") << "OpenBt"
                              << "Open KMZ/KML"
                              << "Alt+O";
        QTest::newRow("save") << "SaveBt"
                              << "Save SUUNTO"
                              << "Alt+S";
        QTest::newRow("route") << "RouteRadio"
                               << "Save as Route"
                               << "Alt+R";
        QTest::newRow("track") << "TrackRadio"
                               << "Save as Track"
                               << "Alt+T";
        QTest::newRow("preview") << "PreviewCheck"
                                 << "Preview"
                                 << "Alt+V";
        QTest::newRow("waypoint") << "WayRadio"
                                  << "Waypoint"
                                  << "Alt+W";
        QTest::newRow("alarm point") << "AlarmRadio"
                                     << "Alarm point"
                                     << "Alt+P";
        QTest::newRow("apply") << "ApplyItemBt"
                               << "Apply changes"
                               << "Alt+A";
        QTest::newRow("delete") << "DelItemBt"
                                << "Delete this item"
                                << "Alt+D";
        QTest::newRow("delete all") << "DelAllItemsBt"
                                    << "Delete all items"
                                    << "Alt+L";
    }
    void mnemonicsLeaveTheCaptions() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QString, key);
        TWindow w;
        auto* button = w.child<QAbstractButton>(control.toLatin1().constData());
        QVERIFY(button);
        QCOMPARE(QString(button->text()).remove(u'&'), caption);
        QCOMPARE(button->text().count(u'&'), 1);
        QCOMPARE(QKeySequence::mnemonic(button->text()), QKeySequence(key));
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(button);
        QVERIFY(shown);
        QCOMPARE(shown->text(QAccessible::Name), caption);
        // The caption still fits its box.
        QVERIFY(button->fontMetrics().horizontalAdvance(caption) < button->width());
    }

    // Alt and the letter click the button, as the underline promises: Alt+N goes to the name
    // field (its text selected), Alt+A applies what was typed, Alt+T takes track mode.
    void mnemonicsClick() {
        TWindow w;
        fill(w, {QStringLiteral("Hut")});
        QVERIFY(activate(w));
        const TWaypointListArea& c = w.list();
        c.SuuntoTree->setCurrentIndex(c.model()->waypointIndex(0));
        w.view()->setFocus();
        press(Qt::Key_N, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), c.NameEdit);
        QTest::keyClicks(c.NameEdit, QStringLiteral("Inn"));
        // A mnemonic clicks as a mouse would, pressed for a moment.
        press(Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE(w.waypoints().name(0), QStringLiteral("Inn"));
        press(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(c.TrackRadio->isChecked());
        press(Qt::Key_R, Qt::AltModifier);
        QTRY_VERIFY(c.RouteRadio->isChecked());
    }

    // A list with the focus but no current node shows a frame in the highlight colour; with a
    // current node the view's own mark shows it, and without the focus there is none.
    void listsShowTheirFocus_data() {
        QTest::addColumn<QString>("list");
        QTest::newRow("KML tree") << "KmlTreeView";
        QTest::newRow("waypoint list") << "SuuntoTree";
    }
    void listsShowTheirFocus() {
        QFETCH(QString, list);
        TWindow w;
        QVERIFY(activate(w));
        auto* view = w.child<QTreeView>(list.toLatin1().constData());
        QVERIFY(view);
        QWidget* viewport = view->viewport();
        const QColor highlight = view->palette().color(QPalette::Highlight);
        const QPoint edge(0, viewport->height() - 2); // beside every row
        const auto colourAtEdge = [&] { return viewport->grab().toImage().pixelColor(edge); };
        // Empty, Tab to it.
        QVERIFY(colourAtEdge() != highlight);
        view->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), view);
        QCOMPARE(colourAtEdge(), highlight);
        w.child<QWidget>("OpenBt")->setFocus();
        QVERIFY(colourAtEdge() != highlight);

        // With nodes: the current node shows the focus; a press beside them clears it, and
        // the frame shows it again.
        fill(w, {QStringLiteral("A")});
        w.open(WriteFixture(m_dir.path(), QStringLiteral("rich.kml"), RichKml()));
        view->setFocus(Qt::TabFocusReason);
        QVERIFY(view->currentIndex().isValid());
        QVERIFY(colourAtEdge() != highlight);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 3, edge.y()));
        QCOMPARE(QApplication::focusWidget(), view);
        QVERIFY(!view->currentIndex().isValid());
        QCOMPARE(colourAtEdge(), highlight);
        w.child<QWidget>("OpenBt")->setFocus();
        QVERIFY(colourAtEdge() != highlight);
    }

    // Once a file shows in the tree the title names it before the program's name; an open
    // that shows nothing gives the title back to the program alone.
    void titleNamesTheOpenFile() {
        TWindow w;
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Trailbeam"));
        const QString rich =
            WriteFixture(m_dir.path(), QStringLiteral("Ridge walk.kml"), RichKml());
        w.open(rich);
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Ridge walk.kml \u2014 Trailbeam"));
        w.form->KmlTreeWndProc(
            {WriteFixture(m_dir.path(), QStringLiteral("walk.kmz"), KmzHolding(PathKml(3)))});
        QCOMPARE(w.form->windowTitle(), QStringLiteral("walk.kmz \u2014 Trailbeam"));
        // A cancelled dialog leaves the file open.
        w.form->LoadBtClick();
        QCOMPARE(w.form->windowTitle(), QStringLiteral("walk.kmz \u2014 Trailbeam"));
        w.open(m_dir.filePath(QStringLiteral("missing.kml")));
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Trailbeam"));
        w.open(WriteFixture(m_dir.path(), QStringLiteral("empty.kml"),
                            "<kml><Document></Document></kml>"));
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Trailbeam"));
        // The messages keep their caption.
        QCOMPARE(w.prompts.asked.last().caption, QStringLiteral("Trailbeam"));
    }
};

int RunWindowKeysTests(int argc, char** argv) {
    TestWindowKeys t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_window_keys.moc"
