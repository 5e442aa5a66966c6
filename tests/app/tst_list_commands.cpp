// The list's own commands in the window: its menu with their keys, selecting several
// waypoints with Shift and Ctrl, moving them with Ctrl+Up / Ctrl+Down and the menu,
// reversing, splitting, deleting several with one question; each command one step of the
// history, named in the "Undo ..." and "Redo ..." entries and taken back by the keys.
#include "app/kml_tree_commands.h"
#include "app/list_undo.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_tests.h"
#include "list_test_util.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// Separators come back as "-", so one comparison of the list checks the groups along with the
// texts and their order.
QStringList menuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

// The context menu event is sent by hand between press and release, because a simulated press on a
// widget does not bring one. The press goes first so the view can change its selection before the
// menu looks at it. The menu is still open on return, so callers close it before going on.
void rightClick(const TWindow& w, const QPoint& pos) {
    QWidget* viewport = w.list().SuuntoTree->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, pos);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QCoreApplication::sendEvent(viewport, &menu);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, pos);
}

using TCommand = std::function<void(TWindow&)>;

} // namespace

// Lets a std::function stand in a test data column and be fetched again. The macro has to be used
// at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(TCommand)

class TestListCommands : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // A failure here makes Qt Test skip the test functions, so splitAndSaveBothParts never writes
    // to a folder that was not made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The menu's groups: the history, the moves, the split, the deletes.
    void menuOrderAndKeys() {
        TWindow w;
        FillList(w, Letters("ABC"));
        TSuuntoTreeView* v = w.list().SuuntoTree;
        // The whole list is compared, so an entry added, dropped or moved in the menu needs a
        // change here too.
        QCOMPARE(menuTexts(v->popup()),
                 (QStringList{"Undo", "Redo", "-", "Move up", "Move down", "Reverse", "-",
                              "Keep up to here", "Keep from here", "-", "Thin...",
                              "Elevations from terrain...", "-", "Delete this item",
                              "Delete all items"}));
        QCOMPARE(v->UndoCmd->shortcuts(), QList<QKeySequence>{QKeySequence(u"Ctrl+Z"_qs)});
        // The order matters: Qt shows the first shortcut of an action in its menu entry, here
        // Ctrl+Shift+Z.
        QCOMPARE(v->RedoCmd->shortcuts(), (QList<QKeySequence>{QKeySequence(u"Ctrl+Shift+Z"_qs),
                                                               QKeySequence(u"Ctrl+Y"_qs)}));
        QCOMPARE(v->MoveUpCmd->shortcut(), QKeySequence(u"Ctrl+Up"_qs));
        QCOMPARE(v->MoveDownCmd->shortcut(), QKeySequence(u"Ctrl+Down"_qs));
        // The texts above cannot tell one separator from another; this pins DelSeparator as the
        // one directly above "Delete this item".
        QCOMPARE(v->popup()->actions().indexOf(v->DelSeparator),
                 v->popup()->actions().indexOf(v->DelItemCmd) - 1);

        // Enabled for what each can do: a right-click on the first waypoint.
        QVERIFY(!v->UndoCmd->isEnabled() && !v->RedoCmd->isEnabled());
        rightClick(w, OnPicture(w, ListNode(w, 0)));
        QVERIFY(v->popup()->isVisible());
        // One sign for each command in the order of the list below: move up, move down, reverse,
        // keep up to, keep from, delete this, delete all.
        const auto enabled = [&] {
            QString on;
            for (QAction* a : {v->MoveUpCmd, v->MoveDownCmd, v->ReverseCmd, v->KeepUpToCmd,
                               v->KeepFromCmd, v->DelItemCmd, v->DelAllItemsCmd})
                on += a->isEnabled() ? u'+' : u'-';
            return on;
        };
        // On A, the first of three, there is nothing above to move past and nothing before it to
        // delete, so "Move up" and "Keep from here" are off.
        QCOMPARE(enabled(), QStringLiteral("-+++-++"));
        v->popup()->close();
        rightClick(w, OnPicture(w, ListNode(w, 2)));
        // On C, the last, it is the other way round: "Move down" and "Keep up to here" are off.
        QCOMPARE(enabled(), QStringLiteral("+-+-+++"));
        v->popup()->close();
        // Beside the nodes: nothing selected, the whole list can still be reversed.
        rightClick(w, BelowTheRows(w));
        // "Delete all items" needs no selection either, so it stays on beside "Reverse".
        QCOMPARE(enabled(), QStringLiteral("--+---+"));
        v->popup()->close();
    }

    // Each command is one step; its menu entries name it; Ctrl+Z takes it back, Ctrl+Y and
    // Ctrl+Shift+Z make it again.
    void stepsAndTheirNames_data() {
        // Each row starts from A to E with the rows in "selection" selected, an empty list meaning
        // none. "step" is the entry's text without its "Undo " or "Redo ".
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("step");
        // A pointer to the member is kept, not an action, because the window does not exist yet
        // when the rows are built; it is looked up in the window the command is given.
        const auto menu = [](QAction* TSuuntoTreeView::*cmd) {
            return TCommand([cmd](TWindow& w) { (w.list().SuuntoTree->*cmd)->trigger(); });
        };
        const auto keyed = [](Qt::Key k) {
            return TCommand([k](TWindow& w) { ListKey(w, k, Qt::ControlModifier); });
        };
        // C, at row 2, changes places with B.
        QTest::newRow("move up one") << QList<int>{2} << menu(&TSuuntoTreeView::MoveUpCmd)
                                     << Letters("ACBDE") << "move up of \"C\"";
        // Waypoints apart from each other each go up one row: B passes A and D passes C, which
        // gives B A D C E.
        QTest::newRow("Ctrl+Up") << QList<int>{1, 3} << keyed(Qt::Key_Up) << Letters("BADCE")
                                 << "move up of 2 waypoints";
        QTest::newRow("move down several")
            << QList<int>{0, 1} << menu(&TSuuntoTreeView::MoveDownCmd) << Letters("CABDE")
            << "move down of 2 waypoints";
        QTest::newRow("Ctrl+Down")
            << QList<int>{3} << keyed(Qt::Key_Down) << Letters("ABCED") << "move down of \"D\"";
        // Only the selected places are refilled: rows 1, 2 and 4 held B, C, E and now hold E, C,
        // B, while D between them stays at row 3.
        QTest::newRow("reverse the selection")
            << QList<int>{1, 2, 4} << menu(&TSuuntoTreeView::ReverseCmd) << Letters("AECDB")
            << "reversal of 3 waypoints";
        // One waypoint alone has no order to turn round, so the command takes the whole list, as
        // it does with none selected.
        QTest::newRow("reverse one: the list")
            << QList<int>{2} << menu(&TSuuntoTreeView::ReverseCmd) << Letters("EDCBA")
            << "reversal of the list";
        QTest::newRow("reverse none: the list")
            << QList<int>{} << menu(&TSuuntoTreeView::ReverseCmd) << Letters("EDCBA")
            << "reversal of the list";
        QTest::newRow("keep up to here")
            << QList<int>{1} << menu(&TSuuntoTreeView::KeepUpToCmd) << Letters("AB")
            << "delete of the 3 waypoints after \"B\"";
        // With a single waypoint to delete, the step's name has no count.
        QTest::newRow("keep up to the one before the last")
            << QList<int>{3} << menu(&TSuuntoTreeView::KeepUpToCmd) << Letters("ABCD")
            << "delete of the waypoint after \"D\"";
        QTest::newRow("keep from here")
            << QList<int>{3} << menu(&TSuuntoTreeView::KeepFromCmd) << Letters("DE")
            << "delete of the 3 waypoints before \"D\"";
        QTest::newRow("delete one") << QList<int>{1} << menu(&TSuuntoTreeView::DelItemCmd)
                                    << Letters("ACDE") << "delete of \"B\"";
        QTest::newRow("delete several") << QList<int>{1, 3} << menu(&TSuuntoTreeView::DelItemCmd)
                                        << Letters("ACE") << "delete of 2 waypoints";
        // The one row that leaves the list empty, which the check of the save button relies on.
        QTest::newRow("delete all") << QList<int>{} << menu(&TSuuntoTreeView::DelAllItemsCmd)
                                    << Letters("") << "delete of all 5 waypoints";
        // A failed QVERIFY in here leaves only the lambda; the test function goes on to its own
        // checks, with the failure recorded.
        QTest::newRow("drag to the top") << QList<int>{3, 4} << TCommand([](TWindow& w) {
            QVERIFY(DropOwnRows(w, DropPoint(w, ListNode(w, 0), TAt::Upper)));
        }) << Letters("DEABC") << "move of 2 waypoints";
        // Changes the name, type and radius in one go, which must still make one step. The step is
        // named after the new name, not the old "B".
        QTest::newRow("apply changes") << QList<int>{1} << TCommand([](TWindow& w) {
            w.list().NameEdit->setText(QStringLiteral("Bee"));
            w.list().AlarmRadio->click();
            w.list().RadiusEdit->setText(QStringLiteral("250"));
            w.list().ApplyItemBt->click();
        }) << QStringList{"A", "Bee", "C", "D", "E"}
                                       << "changes to \"Bee\"";
    }
    void stepsAndTheirNames() {
        QFETCH(QList<int>, selection);
        QFETCH(TCommand, command);
        QFETCH(QStringList, expected);
        QFETCH(QString, step);
        TWindow w;
        // Shortcuts work only in the active window, so the tests here that send keys begin with
        // this.
        QVERIFY(Activate(w));
        FillList(w, Letters("ABCDE"));
        SelectRows(w, selection);
        // An answer is ready for the commands that ask before deleting.
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        command(w);
        QCOMPARE(ListNames(w), expected);
        TSuuntoTreeView* v = w.list().SuuntoTree;
        // Filling the list has made no step, so the one counted is the command's, however many
        // waypoints it changed.
        QCOMPARE(w.list().undo().stack().count(), 1);
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo ") + step);
        QVERIFY(v->UndoCmd->isEnabled() && !v->RedoCmd->isEnabled());
        QCOMPARE(w.list().CountLabel->text(), QString::number(expected.size()));

        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), Letters("ABCDE"));
        // Matters for "apply changes", where B had become an alarm point: the undo has to bring
        // back the type as well as the name.
        QCOMPARE(w.waypoints().view(1).PointType, 0);
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo"));
        QCOMPARE(v->RedoCmd->text(), QStringLiteral("Redo ") + step);
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("5"));
        QVERIFY(w.form->saving().SaveBt->isEnabled());

        ListKey(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ListNames(w), expected);
        QCOMPARE(w.list().CountLabel->text(), QString::number(expected.size()));
        // An empty list cannot be saved, so after "delete all" is made again the button is off.
        QCOMPARE(w.form->saving().SaveBt->isEnabled(), !expected.isEmpty());
        // Undone by the menu entry this time, which leaves the step to be redone by the second
        // key, Ctrl+Shift+Z.
        v->UndoCmd->trigger();
        QCOMPARE(ListNames(w), Letters("ABCDE"));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(ListNames(w), expected);
        if (step.startsWith(u"changes")) {
            QCOMPARE(w.waypoints().view(1).PointType, 1);
            QCOMPARE(w.waypoints().view(1).Radius.toString(), QStringLiteral("250"));
        }
    }

    // A name in an entry is shown as it is: "&" is no key mark, and a long one is cut.
    void entriesShowNamesAsTheyAre() {
        TWindow w;
        FillList(w, {QStringLiteral("R&B"), QString(60, u'x')});
        TSuuntoTreeView* v = w.list().SuuntoTree;
        SelectRows(w, {0});
        v->MoveDownCmd->trigger();
        // Qt takes a single "&" in an action's text as the mark of a mnemonic, so it is doubled
        // here and the menu shows one.
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo move down of \"R&&B\""));
        // The first move carried "R&B" and its selection down to row 1, so row 0 now holds the
        // long name.
        SelectRows(w, {0});
        v->MoveDownCmd->trigger();
        // Of the 60 characters 39 are kept, and the ellipsis makes it 40.
        QCOMPARE(v->UndoCmd->text(),
                 QStringLiteral("Undo move down of \"") + QString(39, u'x') + QChar(0x2026) + u'"');
    }

    // Shift and Ctrl with the mouse and the keys select several waypoints; the edit area then
    // edits none, and "Delete this item" takes them all.
    void shiftAndCtrlSelectSeveral() {
        TWindow w;
        QVERIFY(Activate(w));
        FillList(w, Letters("ABCDEF"));
        const TWaypointListArea& c = w.list();
        ClickRow(w, 1);
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1}));
        QVERIFY(c.NameEdit->isEnabled());
        // The range runs from the row clicked before, 1, to this one, 3.
        ClickRow(w, 3, Qt::ShiftModifier);
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1, 2, 3}));
        QVERIFY(!c.NameEdit->isEnabled() && !c.WayRadio->isEnabled() &&
                !c.ApplyItemBt->isEnabled());
        QVERIFY(c.NameEdit->text().isEmpty());
        QVERIFY(c.DelItemBt->isEnabled());
        ClickRow(w, 5, Qt::ControlModifier);
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1, 2, 3, 5}));
        // Ctrl on a waypoint already selected takes it out and leaves the others.
        ClickRow(w, 2, Qt::ControlModifier);
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1, 3, 5}));
        // A detail line counts as its waypoint.
        c.SuuntoTree->expand(ListNode(w, 4));
        // The click is on a child row of waypoint 4, yet row 4 itself joins the selection.
        QTest::mouseClick(c.SuuntoTree->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          OnPicture(w, ListNode(w, 4, 2)));
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1, 3, 4, 5}));
        // A right-click in the selection keeps it, outside it selects the one waypoint.
        rightClick(w, OnPicture(w, ListNode(w, 3)));
        c.SuuntoTree->popup()->close();
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1, 3, 4, 5}));
        rightClick(w, OnPicture(w, ListNode(w, 0)));
        c.SuuntoTree->popup()->close();
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{0}));
        QCOMPARE(c.NameEdit->text(), QStringLiteral("A"));
        // A click alone selects one again.
        ClickRow(w, 1);
        ListKey(w, Qt::Key_Down, Qt::ShiftModifier);
        ListKey(w, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1, 2, 3}));
        // With several, the preview marks the current one.
        QCOMPARE(c.selectedRow(), qsizetype(3));
    }

    // Ctrl+Up and Ctrl+Down move the selection one row, the selection going with it; at an end
    // nothing moves and no step is made.
    void keysMoveTheSelection() {
        TWindow w;
        QVERIFY(Activate(w));
        FillList(w, Letters("ABCDEF"));
        ClickRow(w, 1);
        ClickRow(w, 3, Qt::ControlModifier);
        ListKey(w, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(ListNames(w), Letters("BADCEF"));
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{0, 2}));
        // B is at the top and stays, while D still passes A, so the gap between them closes.
        ListKey(w, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(ListNames(w), Letters("BDACEF"));
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{0, 1}));
        // Now both are packed at the top and nothing can move; the count stays at 2.
        ListKey(w, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(ListNames(w), Letters("BDACEF"));
        QCOMPARE(w.list().undo().stack().count(), 2);
        // Only four of the five presses move anything: B and D go from rows 0 and 1 to 4 and 5,
        // and the fifth finds them at the end. With the 2 steps before, that makes 6.
        for (int i = 0; i < 5; ++i)
            ListKey(w, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(ListNames(w), Letters("ACEFBD"));
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{4, 5}));
        QCOMPARE(w.list().undo().stack().count(), 6);
        // The keypad's arrows too.
        ListKey(w, Qt::Key_Up, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(ListNames(w), Letters("ACEBDF"));
        // Undone step by step, back to the start.
        for (int i = 0; i < 7; ++i)
            ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), Letters("ABCDEF"));
        // Undo brings back the selection too, here rows 1 and 3 as first clicked.
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1, 3}));
    }

    // "Delete this item" on several asks once, counting them; No and Cancel keep them all.
    void deleteOfSeveralAsksOnce() {
        TWindow w;
        QVERIFY(Activate(w));
        QStringList many;
        for (int i = 0; i < 14; ++i)
            many.append(QStringLiteral("W%1").arg(i));
        FillList(w, many);
        ClickRow(w, 1);
        ClickRow(w, 12, Qt::ShiftModifier);
        // Both refusals go by the Delete key and the Yes by the button, so the two ways must ask
        // the same question.
        for (TMessageAnswer no : {TMessageAnswer::No, TMessageAnswer::Cancel}) {
            w.prompts.messageAnswers = {no};
            ListKey(w, Qt::Key_Delete);
            QCOMPARE(ListNames(w), many);
        }
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.list().DelItemBt->click();
        // One question for each of the three attempts, not one for each of the 12 waypoints in
        // rows 1 to 12.
        QCOMPARE(w.prompts.asked.size(), 3);
        for (const TAsked& a : w.prompts.asked) {
            QCOMPARE(a.text, QStringLiteral("Delete 12 waypoints?"));
            QCOMPARE(a.caption, MessageCaption());
            QCOMPARE(a.icon, 99);
            QCOMPARE(a.buttons, 11);
        }
        QCOMPARE(ListNames(w), (QStringList{"W0", "W13"}));
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("2"));
        // The waypoint that took the first one's place is selected.
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1}));
        QCOMPARE(w.list().NameEdit->text(), QStringLiteral("W13"));
        // A single undo puts all 12 back in their places.
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), many);
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("14"));
    }

    // Split a route into two files: keep up to here, save, undo, keep from the next one,
    // save. The history knows the state saved.
    void splitAndSaveBothParts() {
        TWindow w;
        QVERIFY(Activate(w));
        FillList(w, Letters("ABCDEF"));
        ClickRow(w, 2);
        w.list().SuuntoTree->KeepUpToCmd->trigger();
        QCOMPARE(ListNames(w), Letters("ABC"));
        const QString first = m_dir.filePath(QStringLiteral("first.sdf"));
        const QString second = m_dir.filePath(QStringLiteral("second.sdf"));
        // Taken in turn, one by each of the two saves below.
        w.prompts.saveAnswers = {TSaveAnswer{first, 1}, TSaveAnswer{second, 1}};
        w.form->saving().SaveSdfFile();
        QVERIFY(w.list().undo().stack().isClean());
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        // The file holds A to C while the list has all six again, so the undo has to leave the
        // history's saved state.
        QVERIFY(!w.list().undo().stack().isClean());
        QCOMPARE(ListNames(w), Letters("ABCDEF"));
        ClickRow(w, 3);
        w.list().SuuntoTree->KeepFromCmd->trigger();
        QCOMPARE(ListNames(w), Letters("DEF"));
        w.form->saving().SaveSdfFile();
        // A file that cannot be opened reads as empty, which fails the checks for the names that
        // must be there.
        const auto read = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray a = read(first), b = read(second);
        // The names are looked for with their quotes, so a bare letter elsewhere in the file does
        // not count. C and D on either side of the split show that neither file holds a waypoint
        // of the other part.
        QVERIFY(a.contains("\"A\"") && a.contains("\"C\"") && !a.contains("\"D\""));
        QVERIFY(b.contains("\"D\"") && b.contains("\"F\"") && !b.contains("\"C\""));
    }
};

// Returns what qExec does, 0 when all passed. It makes no application object, so one must exist
// before the call, as the tests create widgets.
int RunListCommandsTests(int argc, char** argv) {
    TestListCommands t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_list_commands.moc"
