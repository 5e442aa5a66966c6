// The list's own commands in the window: selecting several waypoints with Shift and Ctrl,
// moving them (Ctrl+Up / Ctrl+Down, the menu, dragging within the list), inserting KML tree
// nodes where they are dropped, reversing, splitting, deleting several with one question,
// and undoing and redoing each of them with the keys and the menu entries that name the step;
// the counter, the Save button and the preview following every change and every undo.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/list_undo.h"
#include "app/preview_area.h"
#include "app/preview_panel.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_add_area.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "sdf/sdf_summary.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// Waypoints of those names, one a little north-east of the other.
void fill(TWindow& w, const QStringList& names) {
    for (int i = 0; i < names.size(); ++i)
        w.waypoints().appendPoint(QString::number(46.5 + i * 0.01, 'f', 2),
                                  QString::number(7.25 + i * (i % 2 ? 0.02 : 0.01), 'f', 2),
                                  names[i], QString::number(1200 + i * 10));
    w.list().UpdateWaypointCount();
}

QStringList names(const TWindow& w) {
    QStringList out;
    for (qsizetype row = 0; row < w.waypoints().count(); ++row)
        out.append(w.waypoints().name(row));
    return out;
}

QStringList letters(const QString& s) {
    QStringList out;
    for (const QChar c : s)
        out.append(QString(c));
    return out;
}

QModelIndex listNode(const TWindow& w, int row, int line = -1) {
    const QModelIndex top = w.list().model()->waypointIndex(row);
    return line < 0 ? top : top.model()->index(line, 0, top);
}

QPoint onPicture(const TWindow& w, const QModelIndex& node) {
    w.list().SuuntoTree->scrollTo(node);
    const QRect r = w.list().SuuntoTree->visualRect(node);
    return QPoint(r.left() + 10, r.center().y());
}

void click(const TWindow& w, int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(w.list().SuuntoTree->viewport(), Qt::LeftButton, modifiers,
                      onPicture(w, listNode(w, row)));
}

// The selection as the list's commands take it.
QList<qsizetype> selected(const TWindow& w) {
    const TRowSet rows = w.list().selectedRows();
    return QList<qsizetype>(rows.begin(), rows.end());
}

void selectRows(const TWindow& w, const QList<int>& rows) {
    w.list().SuuntoTree->selectionModel()->clear();
    for (int row : rows)
        w.list().SuuntoTree->selectionModel()->setCurrentIndex(listNode(w, row),
                                                               QItemSelectionModel::Select);
}

bool activate(TWindow& w) {
    w.form->activateWindow();
    return QTest::qWaitForWindowActive(w.form.get());
}

// A key pressed in the list, as the user presses it (its shortcuts included).
void key(const TWindow& w, Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    w.list().SuuntoTree->setFocus();
    QTest::keyClick(w.list().SuuntoTree, k, modifiers);
}

// Where a drop at the upper or the lower part of a node, or below every row, lands.
enum class TAt { Upper, Lower };
QPoint at(const TWindow& w, const QModelIndex& node, TAt part) {
    const QRect r = w.list().SuuntoTree->visualRect(node);
    return QPoint(r.left() + 10, part == TAt::Upper ? r.top() + 2 : r.bottom() - 2);
}
QPoint belowTheRows(const TWindow& w) {
    return QPoint(30, w.list().SuuntoTree->viewport()->height() - 5);
}

// The list's own drag of its selection, dropped at pos: the drop handler the view's drop
// event calls, with the source and the data a drag from the list carries.
bool dropOwnRows(const TWindow& w, const QPoint& pos) {
    TSuuntoTreeView* v = w.list().SuuntoTree;
    std::unique_ptr<QMimeData> data(v->rowsMimeData());
    if (!v->dragMoveAt(v, data.get(), pos))
        return false;
    return v->dropAt(v, data.get(), pos);
}

// A KML tree node dragged onto the list and dropped at pos, the same way.
bool dropKmlNode(const TWindow& w, const QModelIndex& node, const QPoint& pos) {
    w.view()->setCurrentIndex(node);
    std::unique_ptr<QMimeData> data(w.model()->mimeData({node}));
    TSuuntoTreeView* v = w.list().SuuntoTree;
    if (!v->dragMoveAt(w.view(), data.get(), pos))
        return false;
    return v->dropAt(w.view(), data.get(), pos);
}

QStringList menuTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* a : menu->actions())
        texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return texts;
}

void rightClick(const TWindow& w, const QPoint& pos) {
    QWidget* viewport = w.list().SuuntoTree->viewport();
    QTest::mousePress(viewport, Qt::RightButton, {}, pos);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, pos, viewport->mapToGlobal(pos));
    QCoreApplication::sendEvent(viewport, &menu);
    QTest::mouseRelease(viewport, Qt::RightButton, {}, pos);
}

using TCommand = std::function<void(TWindow&)>;

} // namespace

Q_DECLARE_METATYPE(TCommand)

class TestListCommands : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_rich;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_rich = WriteFixture(m_dir.path(), QStringLiteral("rich.kml"), RichKml());
    }

    // A press on the selection and a move start a drag of all of it (which this platform
    // ends at once), where the view alone would select the rows passed over; a press on
    // another waypoint drags that one.
    void pressOnTheSelectionDragsIt() {
        TWindow w;
        QVERIFY(activate(w));
        fill(w, letters("ABCDEF"));
        click(w, 1);
        click(w, 2, Qt::ShiftModifier);
        QWidget* vp = w.list().SuuntoTree->viewport();
        const QPoint p = onPicture(w, listNode(w, 1));
        const QPoint far = onPicture(w, listNode(w, 4));
        QTest::mousePress(vp, Qt::LeftButton, {}, p);
        QTest::mouseMove(vp, p + QPoint(0, 1));
        QTest::mouseMove(vp, far);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, far);
        QCOMPARE(selected(w), (QList<qsizetype>{1, 2}));
        QCOMPARE(names(w), letters("ABCDEF"));
        const QPoint e = onPicture(w, listNode(w, 5));
        QTest::mousePress(vp, Qt::LeftButton, {}, e);
        QTest::mouseMove(vp, p);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
        QCOMPARE(selected(w), (QList<qsizetype>{5}));
    }

    // The menu's groups: the history, the moves, the split, the deletes.
    void menuOrderAndKeys() {
        TWindow w;
        fill(w, letters("ABC"));
        TSuuntoTreeView* v = w.list().SuuntoTree;
        QCOMPARE(menuTexts(v->popup()),
                 (QStringList{"Undo", "Redo", "-", "Move up", "Move down", "Reverse", "-",
                              "Keep up to here", "Keep from here", "-", "Delete this item",
                              "Delete all items"}));
        QCOMPARE(v->UndoCmd->shortcuts(), QList<QKeySequence>{QKeySequence(u"Ctrl+Z"_qs)});
        QCOMPARE(v->RedoCmd->shortcuts(), (QList<QKeySequence>{QKeySequence(u"Ctrl+Shift+Z"_qs),
                                                               QKeySequence(u"Ctrl+Y"_qs)}));
        QCOMPARE(v->MoveUpCmd->shortcut(), QKeySequence(u"Ctrl+Up"_qs));
        QCOMPARE(v->MoveDownCmd->shortcut(), QKeySequence(u"Ctrl+Down"_qs));
        QCOMPARE(v->popup()->actions().indexOf(v->DelSeparator),
                 v->popup()->actions().indexOf(v->DelItemCmd) - 1);

        // Enabled for what each can do: a right-click on the first waypoint.
        QVERIFY(!v->UndoCmd->isEnabled() && !v->RedoCmd->isEnabled());
        rightClick(w, onPicture(w, listNode(w, 0)));
        QVERIFY(v->popup()->isVisible());
        const auto enabled = [&] {
            QString on;
            for (QAction* a : {v->MoveUpCmd, v->MoveDownCmd, v->ReverseCmd, v->KeepUpToCmd,
                               v->KeepFromCmd, v->DelItemCmd, v->DelAllItemsCmd})
                on += a->isEnabled() ? u'+' : u'-';
            return on;
        };
        QCOMPARE(enabled(), QStringLiteral("-+++-++"));
        v->popup()->close();
        rightClick(w, onPicture(w, listNode(w, 2)));
        QCOMPARE(enabled(), QStringLiteral("+-+-+++"));
        v->popup()->close();
        // Beside the nodes: nothing selected, the whole list can still be reversed.
        rightClick(w, belowTheRows(w));
        QCOMPARE(enabled(), QStringLiteral("--+---+"));
        v->popup()->close();
    }

    // Each command is one step; its menu entries name it; Ctrl+Z takes it back, Ctrl+Y and
    // Ctrl+Shift+Z make it again.
    void stepsAndTheirNames_data() {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<TCommand>("command");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("step");
        const auto menu = [](QAction* TSuuntoTreeView::*cmd) {
            return TCommand([cmd](TWindow& w) { (w.list().SuuntoTree->*cmd)->trigger(); });
        };
        const auto keyed = [](Qt::Key k) {
            return TCommand([k](TWindow& w) { key(w, k, Qt::ControlModifier); });
        };
        QTest::newRow("move up one") << QList<int>{2} << menu(&TSuuntoTreeView::MoveUpCmd)
                                     << letters("ACBDE") << "move up of \"C\"";
        QTest::newRow("Ctrl+Up") << QList<int>{1, 3} << keyed(Qt::Key_Up) << letters("BADCE")
                                 << "move up of 2 waypoints";
        QTest::newRow("move down several")
            << QList<int>{0, 1} << menu(&TSuuntoTreeView::MoveDownCmd) << letters("CABDE")
            << "move down of 2 waypoints";
        QTest::newRow("Ctrl+Down")
            << QList<int>{3} << keyed(Qt::Key_Down) << letters("ABCED") << "move down of \"D\"";
        QTest::newRow("reverse the selection")
            << QList<int>{1, 2, 4} << menu(&TSuuntoTreeView::ReverseCmd) << letters("AECDB")
            << "reversal of 3 waypoints";
        QTest::newRow("reverse one: the list")
            << QList<int>{2} << menu(&TSuuntoTreeView::ReverseCmd) << letters("EDCBA")
            << "reversal of the list";
        QTest::newRow("reverse none: the list")
            << QList<int>{} << menu(&TSuuntoTreeView::ReverseCmd) << letters("EDCBA")
            << "reversal of the list";
        QTest::newRow("keep up to here")
            << QList<int>{1} << menu(&TSuuntoTreeView::KeepUpToCmd) << letters("AB")
            << "delete of the 3 waypoints after \"B\"";
        QTest::newRow("keep up to the one before the last")
            << QList<int>{3} << menu(&TSuuntoTreeView::KeepUpToCmd) << letters("ABCD")
            << "delete of the waypoint after \"D\"";
        QTest::newRow("keep from here")
            << QList<int>{3} << menu(&TSuuntoTreeView::KeepFromCmd) << letters("DE")
            << "delete of the 3 waypoints before \"D\"";
        QTest::newRow("delete one") << QList<int>{1} << menu(&TSuuntoTreeView::DelItemCmd)
                                    << letters("ACDE") << "delete of \"B\"";
        QTest::newRow("delete several") << QList<int>{1, 3} << menu(&TSuuntoTreeView::DelItemCmd)
                                        << letters("ACE") << "delete of 2 waypoints";
        QTest::newRow("delete all") << QList<int>{} << menu(&TSuuntoTreeView::DelAllItemsCmd)
                                    << letters("") << "delete of all 5 waypoints";
        QTest::newRow("drag to the top") << QList<int>{3, 4} << TCommand([](TWindow& w) {
            QVERIFY(dropOwnRows(w, at(w, listNode(w, 0), TAt::Upper)));
        }) << letters("DEABC") << "move of 2 waypoints";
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
        QVERIFY(activate(w));
        fill(w, letters("ABCDE"));
        selectRows(w, selection);
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        command(w);
        QCOMPARE(names(w), expected);
        TSuuntoTreeView* v = w.list().SuuntoTree;
        QCOMPARE(w.list().undo().stack().count(), 1);
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo ") + step);
        QVERIFY(v->UndoCmd->isEnabled() && !v->RedoCmd->isEnabled());
        QCOMPARE(w.list().CountLabel->text(), QString::number(expected.size()));

        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), letters("ABCDE"));
        QCOMPARE(w.waypoints().view(1).PointType, 0);
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo"));
        QCOMPARE(v->RedoCmd->text(), QStringLiteral("Redo ") + step);
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("5"));
        QVERIFY(w.form->saving().SaveBt->isEnabled());

        key(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(names(w), expected);
        QCOMPARE(w.list().CountLabel->text(), QString::number(expected.size()));
        QCOMPARE(w.form->saving().SaveBt->isEnabled(), !expected.isEmpty());
        v->UndoCmd->trigger();
        QCOMPARE(names(w), letters("ABCDE"));
        key(w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(names(w), expected);
        if (step.startsWith(u"changes")) {
            QCOMPARE(w.waypoints().view(1).PointType, 1);
            QCOMPARE(w.waypoints().view(1).Radius.toString(), QStringLiteral("250"));
        }
    }

    // A name in an entry is shown as it is: "&" is no key mark, and a long one is cut.
    void entriesShowNamesAsTheyAre() {
        TWindow w;
        fill(w, {QStringLiteral("R&B"), QString(60, u'x')});
        TSuuntoTreeView* v = w.list().SuuntoTree;
        selectRows(w, {0});
        v->MoveDownCmd->trigger();
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo move down of \"R&&B\""));
        selectRows(w, {0});
        v->MoveDownCmd->trigger();
        QCOMPARE(v->UndoCmd->text(),
                 QStringLiteral("Undo move down of \"") + QString(39, u'x') + QChar(0x2026) + u'"');
    }

    // Shift and Ctrl with the mouse and the keys select several waypoints; the edit area then
    // edits none, and "Delete this item" takes them all.
    void shiftAndCtrlSelectSeveral() {
        TWindow w;
        QVERIFY(activate(w));
        fill(w, letters("ABCDEF"));
        const TWaypointListArea& c = w.list();
        click(w, 1);
        QCOMPARE(selected(w), (QList<qsizetype>{1}));
        QVERIFY(c.NameEdit->isEnabled());
        click(w, 3, Qt::ShiftModifier);
        QCOMPARE(selected(w), (QList<qsizetype>{1, 2, 3}));
        QVERIFY(!c.NameEdit->isEnabled() && !c.WayRadio->isEnabled() &&
                !c.ApplyItemBt->isEnabled());
        QVERIFY(c.NameEdit->text().isEmpty());
        QVERIFY(c.DelItemBt->isEnabled());
        click(w, 5, Qt::ControlModifier);
        QCOMPARE(selected(w), (QList<qsizetype>{1, 2, 3, 5}));
        click(w, 2, Qt::ControlModifier);
        QCOMPARE(selected(w), (QList<qsizetype>{1, 3, 5}));
        // A detail line counts as its waypoint.
        c.SuuntoTree->expand(listNode(w, 4));
        QTest::mouseClick(c.SuuntoTree->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          onPicture(w, listNode(w, 4, 2)));
        QCOMPARE(selected(w), (QList<qsizetype>{1, 3, 4, 5}));
        // A right-click in the selection keeps it, outside it selects the one waypoint.
        rightClick(w, onPicture(w, listNode(w, 3)));
        c.SuuntoTree->popup()->close();
        QCOMPARE(selected(w), (QList<qsizetype>{1, 3, 4, 5}));
        rightClick(w, onPicture(w, listNode(w, 0)));
        c.SuuntoTree->popup()->close();
        QCOMPARE(selected(w), (QList<qsizetype>{0}));
        QCOMPARE(c.NameEdit->text(), QStringLiteral("A"));
        // A click alone selects one again.
        click(w, 1);
        key(w, Qt::Key_Down, Qt::ShiftModifier);
        key(w, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(selected(w), (QList<qsizetype>{1, 2, 3}));
        // With several, the preview marks the current one.
        QCOMPARE(c.selectedRow(), qsizetype(3));
    }

    // Ctrl+Up and Ctrl+Down move the selection one row, the selection going with it; at an end
    // nothing moves and no step is made.
    void keysMoveTheSelection() {
        TWindow w;
        QVERIFY(activate(w));
        fill(w, letters("ABCDEF"));
        click(w, 1);
        click(w, 3, Qt::ControlModifier);
        key(w, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(names(w), letters("BADCEF"));
        QCOMPARE(selected(w), (QList<qsizetype>{0, 2}));
        key(w, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(names(w), letters("BDACEF"));
        QCOMPARE(selected(w), (QList<qsizetype>{0, 1}));
        key(w, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(names(w), letters("BDACEF"));
        QCOMPARE(w.list().undo().stack().count(), 2);
        for (int i = 0; i < 5; ++i)
            key(w, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(names(w), letters("ACEFBD"));
        QCOMPARE(selected(w), (QList<qsizetype>{4, 5}));
        QCOMPARE(w.list().undo().stack().count(), 6);
        // The keypad's arrows too.
        key(w, Qt::Key_Up, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(names(w), letters("ACEBDF"));
        // Undone step by step, back to the start.
        for (int i = 0; i < 7; ++i)
            key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), letters("ABCDEF"));
        QCOMPARE(selected(w), (QList<qsizetype>{1, 3}));
    }

    // A drag within the list drops between two waypoints: the upper half of a waypoint (or
    // of its open detail lines) before it, the lower half after it, below the rows at the end.
    void dragWithinTheList_data() {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("line"); // a detail line of the target, opened; -1 none
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("lineAbove"); // the row whose top the line is at; -1 the end
        QTest::newRow("before the first") << QList<int>{3} << 0 << -1 << true << "DABCEF" << 0;
        QTest::newRow("after the first") << QList<int>{3} << 0 << -1 << false << "ADBCEF" << 1;
        QTest::newRow("after the last") << QList<int>{0} << 5 << -1 << false << "BCDEFA" << -1;
        QTest::newRow("below the rows") << QList<int>{1, 2} << -1 << -1 << false << "ADEFBC" << -1;
        QTest::newRow("onto itself") << QList<int>{2} << 2 << -1 << true << "ABCDEF" << 2;
        QTest::newRow("among the selection")
            << QList<int>{1, 2, 4} << 2 << -1 << false << "ABCEDF" << 3;
        QTest::newRow("several down") << QList<int>{0, 1} << 3 << -1 << false << "CDABEF" << 4;
        QTest::newRow("on its first detail line: before")
            << QList<int>{5} << 2 << 0 << true << "ABFCDE" << 2;
        QTest::newRow("on its last detail line: after")
            << QList<int>{5} << 2 << 3 << false << "ABCFDE" << 3;
    }
    void dragWithinTheList() {
        QFETCH(QList<int>, selection);
        QFETCH(int, target);
        QFETCH(int, line);
        QFETCH(bool, upper);
        QFETCH(QString, after);
        QFETCH(int, lineAbove);
        TWindow w;
        fill(w, letters("ABCDEF"));
        TSuuntoTreeView* v = w.list().SuuntoTree;
        if (line >= 0)
            v->expand(listNode(w, target));
        selectRows(w, selection);
        const QPoint pos = target < 0
                               ? belowTheRows(w)
                               : at(w, listNode(w, target, line), upper ? TAt::Upper : TAt::Lower);
        std::unique_ptr<QMimeData> data(v->rowsMimeData());
        QVERIFY(v->dragMoveAt(v, data.get(), pos));
        // The line between the rows the drop goes between.
        const QRect shown = v->dropLine();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.height(), 0);
        if (lineAbove >= 0) {
            QCOMPARE(shown.top(), v->visualRect(listNode(w, lineAbove)).top());
        } else {
            const QModelIndex last = listNode(w, 5);
            const QModelIndex bottom = v->isExpanded(last) ? listNode(w, 5, 3) : last;
            QCOMPARE(shown.top(), v->visualRect(bottom).bottom() + 1);
        }
        QVERIFY(v->dropAt(v, data.get(), pos));
        QVERIFY(v->dropLine().isNull());
        QCOMPARE(names(w), letters(after));
        QCOMPARE(w.list().undo().stack().count(), after == u"ABCDEF" ? 0 : 1);
        // The moved waypoints stay selected.
        QCOMPARE(selected(w).size(), selection.size());
        for (qsizetype row : selected(w))
            QVERIFY(selection.contains(int(letters("ABCDEF").indexOf(names(w)[row]))));
    }

    // Only the list's own drag, or what the window takes (a node of the KML tree), is taken;
    // the line shows only while one is.
    void dragsTakenAndRefused() {
        TWindow w;
        fill(w, letters("AB"));
        TSuuntoTreeView* v = w.list().SuuntoTree;
        std::unique_ptr<QMimeData> rows(v->rowsMimeData());
        const QPoint pos = at(w, listNode(w, 0), TAt::Upper);
        // Nothing selected: nothing to move.
        QVERIFY(!v->dragMoveAt(v, rows.get(), pos));
        selectRows(w, {1});
        // The list's rows from another list (another window) or another program.
        TWindow other;
        QVERIFY(!v->dragMoveAt(other.list().SuuntoTree, rows.get(), pos));
        QVERIFY(!v->dragMoveAt(nullptr, rows.get(), pos));
        QVERIFY(v->dropLine().isNull());
        QVERIFY(!v->dropAt(nullptr, rows.get(), pos));
        QCOMPARE(names(w), letters("AB"));
        QVERIFY(v->dragMoveAt(v, rows.get(), pos));
        QVERIFY(!v->dropLine().isNull());
        // Moved on to where nothing is taken: the line goes.
        QVERIFY(!v->dragMoveAt(nullptr, rows.get(), pos));
        QVERIFY(v->dropLine().isNull());
        QCOMPARE(names(w), letters("AB"));
    }

    // A KML tree node dropped between two waypoints goes there, its points in order; below
    // the last one or on empty space it is appended. One step each, named after its points.
    void dropsFromTheTreeGoWhereDropped_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("upper");
        QTest::addColumn<QStringList>("after");
        const QStringList track{"Point 1", "Point 2", "Point 3"};
        QTest::newRow("before the first") << 0 << true << track + QStringList{"X", "Y", "Z"};
        QTest::newRow("between the first two")
            << 0 << false << QStringList{"X"} + track + QStringList{"Y", "Z"};
        QTest::newRow("onto the last, upper half")
            << 2 << true << QStringList{"X", "Y"} + track + QStringList{"Z"};
        QTest::newRow("onto the last, lower half")
            << 2 << false << QStringList{"X", "Y", "Z"} + track;
        QTest::newRow("below the rows") << -1 << false << QStringList{"X", "Y", "Z"} + track;
    }
    void dropsFromTheTreeGoWhereDropped() {
        QFETCH(int, target);
        QFETCH(bool, upper);
        QFETCH(QStringList, after);
        TWindow w;
        QVERIFY(activate(w));
        w.open(m_rich);
        fill(w, {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
        const QPoint pos = target < 0 ? belowTheRows(w)
                                      : at(w, listNode(w, target), upper ? TAt::Upper : TAt::Lower);
        QVERIFY(dropKmlNode(w, w.node(QStringLiteral("Doc/Track")), pos));
        QCOMPARE(names(w), after);
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("6"));
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(), QStringLiteral("Undo add of 3 waypoints"));
        // Dropped again at the same place: the names are made unique.
        QVERIFY(dropKmlNode(w, w.node(QStringLiteral("Doc/Track")), pos));
        QVERIFY(names(w).contains(u"Point 1 (1)"_qs));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), after);
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), (QStringList{"X", "Y", "Z"}));
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("3"));
    }

    // Into an empty list, and a point dropped onto a waypoint's upper half, named after it.
    void dropsOfOnePoint() {
        TWindow w;
        w.open(m_rich);
        QVERIFY(dropKmlNode(w, w.node(QStringLiteral("Doc/Folder/P1")), QPoint(30, 30)));
        QCOMPARE(names(w), QStringList{"P1"});
        QVERIFY(dropKmlNode(w, w.node(QStringLiteral("Doc/Folder/P2")),
                            at(w, listNode(w, 0), TAt::Upper)));
        QCOMPARE(names(w), (QStringList{"P2", "P1"}));
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(), QStringLiteral("Undo add of \"P2\""));
        // The popup's commands append, one step each.
        w.press(w.node(QStringLiteral("Doc/Folder")));
        w.form->kmlTree().popup()->UtilsAddAllWayOnFolBt->trigger();
        QCOMPARE(names(w), (QStringList{"P2", "P1", "P1 (1)", "P2 (1)"}));
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(), QStringLiteral("Undo add of 2 waypoints"));
        QCOMPARE(w.list().undo().stack().count(), 3);
        // A node the list does not take adds nothing, and makes no step.
        QVERIFY(!dropKmlNode(w, w.node(QStringLiteral("Doc/Overlay")), QPoint(30, 30)));
        QCOMPARE(w.list().undo().stack().count(), 3);
    }

    // "Delete this item" on several asks once, counting them; No and Cancel keep them all.
    void deleteOfSeveralAsksOnce() {
        TWindow w;
        QVERIFY(activate(w));
        QStringList many;
        for (int i = 0; i < 14; ++i)
            many.append(QStringLiteral("W%1").arg(i));
        fill(w, many);
        click(w, 1);
        click(w, 12, Qt::ShiftModifier);
        for (TMessageAnswer no : {TMessageAnswer::No, TMessageAnswer::Cancel}) {
            w.prompts.messageAnswers = {no};
            key(w, Qt::Key_Delete);
            QCOMPARE(names(w), many);
        }
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.list().DelItemBt->click();
        QCOMPARE(w.prompts.asked.size(), 3);
        for (const TAsked& a : w.prompts.asked) {
            QCOMPARE(a.text, QStringLiteral("Delete 12 waypoints?"));
            QCOMPARE(a.caption, MessageCaption());
            QCOMPARE(a.icon, 99);
            QCOMPARE(a.buttons, 11);
        }
        QCOMPARE(names(w), (QStringList{"W0", "W13"}));
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("2"));
        // The waypoint that took the first one's place is selected.
        QCOMPARE(selected(w), (QList<qsizetype>{1}));
        QCOMPARE(w.list().NameEdit->text(), QStringLiteral("W13"));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), many);
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("14"));
    }

    // Undo takes back names, types, radii and the order exactly; the edit area shows the
    // waypoint as the undo left it; Ctrl+Z in a field is the field's own.
    void undoRestoresEverything() {
        TWindow w;
        QVERIFY(activate(w));
        fill(w, letters("ABC"));
        const TWaypointListArea& c = w.list();
        click(w, 1);
        c.NameEdit->setText(QStringLiteral("Hut"));
        c.AlarmRadio->click();
        c.RadiusEdit->setText(QStringLiteral("250"));
        c.ApplyItemBt->click();
        click(w, 1);
        c.NameEdit->selectAll();
        QTest::keyClicks(c.NameEdit, QStringLiteral("a"));
        c.ApplyItemBt->click();
        QCOMPARE(names(w), (QStringList{"A", "a (1)", "C"}));
        QCOMPARE(c.NameEdit->text(), QStringLiteral("a (1)"));
        click(w, 2);
        key(w, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(names(w), (QStringList{"A", "C", "a (1)"}));

        // Typing in the name field, Ctrl+Z undoes the typing, not the list.
        click(w, 2);
        c.NameEdit->setFocus();
        QTest::keyClicks(c.NameEdit, QStringLiteral("xy"));
        QTest::keyClick(c.NameEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), (QStringList{"A", "C", "a (1)"}));

        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), (QStringList{"A", "a (1)", "C"}));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), (QStringList{"A", "Hut", "C"}));
        QCOMPARE(w.waypoints().view(1).PointType, 1);
        QCOMPARE(w.waypoints().view(1).Radius.toString(), QStringLiteral("250"));
        // The selected waypoint's edit area shows it as it is now.
        click(w, 1);
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), letters("ABC"));
        QCOMPARE(w.waypoints().view(1).PointType, 0);
        QCOMPARE(c.NameEdit->text(), QStringLiteral("B"));
        QVERIFY(c.WayRadio->isChecked() && !c.RadiusEdit->isEnabled());
        QVERIFY(!c.SuuntoTree->UndoCmd->isEnabled());
        key(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(names(w), (QStringList{"A", "Hut", "C"}));
        QCOMPARE(c.NameEdit->text(), QStringLiteral("Hut"));
        QVERIFY(c.AlarmRadio->isChecked());
        QCOMPARE(c.RadiusEdit->text(), QStringLiteral("250"));
        // An apply that changes nothing makes no step.
        const int steps = c.undo().stack().count();
        c.ApplyItemBt->setEnabled(true);
        c.ApplyItemBt->click();
        QCOMPARE(c.undo().stack().count(), steps);
    }

    // The list's steps don't refer to the KML tree: they take back and make again what they
    // did after another file replaced it.
    void undoAfterTheTreeWasReplaced() {
        TWindow w;
        QVERIFY(activate(w));
        w.open(m_rich);
        w.press(w.node(QStringLiteral("Doc/Folder")));
        w.form->kmlTree().popup()->UtilsAddAllWayOnFolBt->trigger();
        w.press(w.node(QStringLiteral("Doc/Track")));
        w.form->kmlTree().popup()->UtilsAddAllWayOnTrkBt->trigger();
        QCOMPARE(names(w), (QStringList{"P1", "P2", "Point 1", "Point 2", "Point 3"}));
        w.open(WriteFixture(m_dir.path(), QStringLiteral("other.kml"), PathKml(4)));
        QCOMPARE(w.topTexts(), QStringList{"Long"});
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), (QStringList{"P1", "P2"}));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), QStringList());
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("0"));
        QVERIFY(!w.form->saving().SaveBt->isEnabled() && !w.list().DelAllItemsBt->isEnabled());
        key(w, Qt::Key_Y, Qt::ControlModifier);
        key(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(names(w), (QStringList{"P1", "P2", "Point 1", "Point 2", "Point 3"}));
        QCOMPARE(w.waypoints().view(0).Lat.toString(), QStringLiteral("46.5"));
        QVERIFY(w.form->saving().SaveBt->isEnabled());
    }

    // A change that went past the history (none of the window's commands makes one) makes
    // its steps useless: Ctrl+Z takes nothing back and the history is cleared.
    void historyClearedWhenTheListChangedPastIt() {
        TWindow w;
        QVERIFY(activate(w));
        fill(w, letters("AB"));
        selectRows(w, {0});
        w.list().SuuntoTree->MoveDownCmd->trigger();
        QCOMPARE(names(w), letters("BA"));
        w.waypoints().appendPoint(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("C"),
                                  QStringLiteral("3"));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(names(w), letters("BAC"));
        QCOMPARE(w.list().undo().stack().count(), 0);
        QVERIFY(!w.list().SuuntoTree->UndoCmd->isEnabled());
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(), QStringLiteral("Undo"));
    }

    // The history keeps the last 100 steps; the oldest go first.
    void historyKeepsTheLastHundredSteps() {
        TWindow w;
        fill(w, letters("ABC"));
        selectRows(w, {0});
        // 101 moves of A: down, down, up, up, down, down, ...
        for (int i = 0; i < 101; ++i) {
            if (i % 4 < 2)
                w.list().MoveDownCmdClick();
            else
                w.list().MoveUpCmdClick();
        }
        QCOMPARE(w.list().undo().stack().count(), kUndoLimit);
        while (w.list().undo().stack().canUndo())
            w.list().undo().undo();
        // Back to where the first step left it.
        QCOMPARE(names(w), letters("BAC"));
    }

    // "Delete all items" on a long list goes into one step and comes back whole.
    void undoOfDeleteAllOnALongList() {
        TWindow w;
        QVERIFY(activate(w));
        TWaypointList& list = w.waypoints();
        const int n = 50000;
        list.beginAppend(n);
        for (int i = 0; i < n; ++i)
            list.appendPoint(QString::number(46 + i * 1e-5, 'f', 5), QStringLiteral("7.5"),
                             QStringLiteral("P%1").arg(i), QStringLiteral("100"));
        list.endAppend();
        w.list().UpdateWaypointCount();
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.list().DelAllItemsBt->click();
        QCOMPARE(list.count(), 0);
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(),
                 QStringLiteral("Undo delete of all 50000 waypoints"));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(list.count(), qsizetype(n));
        QCOMPARE(list.name(n - 1), QStringLiteral("P49999"));
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("50000"));
        QCOMPARE(w.list().model()->rowCount(), n);
    }

    // Split a route into two files: keep up to here, save, undo, keep from the next one,
    // save. The history knows the state saved.
    void splitAndSaveBothParts() {
        TWindow w;
        QVERIFY(activate(w));
        fill(w, letters("ABCDEF"));
        click(w, 2);
        w.list().SuuntoTree->KeepUpToCmd->trigger();
        QCOMPARE(names(w), letters("ABC"));
        const QString first = m_dir.filePath(QStringLiteral("first.sdf"));
        const QString second = m_dir.filePath(QStringLiteral("second.sdf"));
        w.prompts.saveAnswers = {TSaveAnswer{first, 1}, TSaveAnswer{second, 1}};
        w.form->saving().SaveSdfFile();
        QVERIFY(w.list().undo().stack().isClean());
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!w.list().undo().stack().isClean());
        QCOMPARE(names(w), letters("ABCDEF"));
        click(w, 3);
        w.list().SuuntoTree->KeepFromCmd->trigger();
        QCOMPARE(names(w), letters("DEF"));
        w.form->saving().SaveSdfFile();
        const auto read = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray a = read(first), b = read(second);
        QVERIFY(a.contains("\"A\"") && a.contains("\"C\"") && !a.contains("\"D\""));
        QVERIFY(b.contains("\"D\"") && b.contains("\"F\"") && !b.contains("\"C\""));
    }

    // The preview follows moves and undos: its points are the list's, in the list's order,
    // and its summary is the writer's for the list as it is.
    void previewFollowsMovesAndUndos() {
        TWindow w;
        QVERIFY(activate(w));
        fill(w, letters("ABCDE"));
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        const auto plan = [&] {
            const TPreviewData* d = panel->picture().data();
            QList<QPointF> points;
            for (size_t i = 0; d && i < d->planX.size(); ++i)
                points.append(QPointF(d->planX[i], d->planY[i]));
            return points;
        };
        const auto summaryFollows = [&] {
            const TPreviewData* d = panel->picture().data();
            return d && d->summary &&
                   d->summary->rowDistances ==
                       SummariseSdf(w.waypoints(), TSdfMode::Route)->rowDistances;
        };
        const QList<QPointF> start = plan();
        QCOMPARE(start.size(), 5);
        QVERIFY(summaryFollows());
        click(w, 0);
        w.list().SuuntoTree->ReverseCmd->trigger();
        QList<QPointF> reversed = start;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(plan(), reversed);
        QVERIFY(summaryFollows());
        // The selection went with its waypoint, and the mark with it.
        QCOMPARE(panel->picture().selectedRow(), qsizetype(4));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan(), start);
        QVERIFY(summaryFollows());
        QCOMPARE(panel->picture().selectedRow(), qsizetype(0));
        // A drag of the first to the end.
        QVERIFY(dropOwnRows(w, belowTheRows(w)));
        QCOMPARE(plan(), start.mid(1) + start.mid(0, 1));
        QVERIFY(summaryFollows());
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan(), start);
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.list().DelAllItemsBt->click();
        QCOMPARE(panel->picture().data()->count, qsizetype(0));
        key(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan(), start);
        QVERIFY(summaryFollows());
    }
};

int RunListCommandsTests(int argc, char** argv) {
    TestListCommands t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_list_commands.moc"
