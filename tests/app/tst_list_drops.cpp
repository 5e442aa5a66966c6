// Drags and drops on the list in the window: its own selected waypoints dragged to another
// place, and KML tree nodes inserted where they are dropped, each drop between two waypoints
// where the drop line shows it; what is refused; one step per drop.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/list_undo.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_tests.h"
#include "list_test_util.h"

#include <QAction>
#include <QLabel>
#include <QMimeData>

#include <memory>

class TestListDrops : public QObject {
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
        QVERIFY(Activate(w));
        FillList(w, Letters("ABCDEF"));
        ClickRow(w, 1);
        ClickRow(w, 2, Qt::ShiftModifier);
        QWidget* vp = w.list().SuuntoTree->viewport();
        const QPoint p = OnPicture(w, ListNode(w, 1));
        const QPoint far = OnPicture(w, ListNode(w, 4));
        QTest::mousePress(vp, Qt::LeftButton, {}, p);
        QTest::mouseMove(vp, p + QPoint(0, 1));
        QTest::mouseMove(vp, far);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, far);
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{1, 2}));
        QCOMPARE(ListNames(w), Letters("ABCDEF"));
        const QPoint e = OnPicture(w, ListNode(w, 5));
        QTest::mousePress(vp, Qt::LeftButton, {}, e);
        QTest::mouseMove(vp, p);
        QTest::mouseRelease(vp, Qt::LeftButton, {}, p);
        QCOMPARE(SelectedRows(w), (QList<qsizetype>{5}));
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
        FillList(w, Letters("ABCDEF"));
        TSuuntoTreeView* v = w.list().SuuntoTree;
        if (line >= 0)
            v->expand(ListNode(w, target));
        SelectRows(w, selection);
        const QPoint pos =
            target < 0 ? BelowTheRows(w)
                       : DropPoint(w, ListNode(w, target, line), upper ? TAt::Upper : TAt::Lower);
        std::unique_ptr<QMimeData> data(v->rowsMimeData());
        QVERIFY(v->dragMoveAt(v, data.get(), pos));
        // The line between the rows the drop goes between.
        const QRect shown = v->dropLine();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown.height(), 0);
        if (lineAbove >= 0) {
            QCOMPARE(shown.top(), v->visualRect(ListNode(w, lineAbove)).top());
        } else {
            const QModelIndex last = ListNode(w, 5);
            const QModelIndex bottom = v->isExpanded(last) ? ListNode(w, 5, 3) : last;
            QCOMPARE(shown.top(), v->visualRect(bottom).bottom() + 1);
        }
        QVERIFY(v->dropAt(v, data.get(), pos));
        QVERIFY(v->dropLine().isNull());
        QCOMPARE(ListNames(w), Letters(after));
        QCOMPARE(w.list().undo().stack().count(), after == u"ABCDEF" ? 0 : 1);
        // The moved waypoints stay selected.
        QCOMPARE(SelectedRows(w).size(), selection.size());
        for (qsizetype row : SelectedRows(w))
            QVERIFY(selection.contains(int(Letters("ABCDEF").indexOf(ListNames(w)[row]))));
    }

    // Only the list's own drag, or what the window takes (a node of the KML tree), is taken;
    // the line shows only while one is.
    void dragsTakenAndRefused() {
        TWindow w;
        FillList(w, Letters("AB"));
        TSuuntoTreeView* v = w.list().SuuntoTree;
        std::unique_ptr<QMimeData> rows(v->rowsMimeData());
        const QPoint pos = DropPoint(w, ListNode(w, 0), TAt::Upper);
        // Nothing selected: nothing to move.
        QVERIFY(!v->dragMoveAt(v, rows.get(), pos));
        SelectRows(w, {1});
        // The list's rows from another list (another window) or another program.
        TWindow other;
        QVERIFY(!v->dragMoveAt(other.list().SuuntoTree, rows.get(), pos));
        QVERIFY(!v->dragMoveAt(nullptr, rows.get(), pos));
        QVERIFY(v->dropLine().isNull());
        QVERIFY(!v->dropAt(nullptr, rows.get(), pos));
        QCOMPARE(ListNames(w), Letters("AB"));
        QVERIFY(v->dragMoveAt(v, rows.get(), pos));
        QVERIFY(!v->dropLine().isNull());
        // Moved on to where nothing is taken: the line goes.
        QVERIFY(!v->dragMoveAt(nullptr, rows.get(), pos));
        QVERIFY(v->dropLine().isNull());
        QCOMPARE(ListNames(w), Letters("AB"));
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
        QVERIFY(Activate(w));
        w.open(m_rich);
        FillList(w, {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")});
        const QPoint pos = target < 0
                               ? BelowTheRows(w)
                               : DropPoint(w, ListNode(w, target), upper ? TAt::Upper : TAt::Lower);
        QVERIFY(DropKmlNode(w, w.node(QStringLiteral("Doc/Track")), pos));
        QCOMPARE(ListNames(w), after);
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("6"));
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(), QStringLiteral("Undo add of 3 waypoints"));
        // Dropped again at the same place: the names are made unique.
        QVERIFY(DropKmlNode(w, w.node(QStringLiteral("Doc/Track")), pos));
        QVERIFY(ListNames(w).contains(u"Point 1 (1)"_qs));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), after);
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), (QStringList{"X", "Y", "Z"}));
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("3"));
    }

    // Into an empty list, and a point dropped onto a waypoint's upper half, named after it.
    void dropsOfOnePoint() {
        TWindow w;
        w.open(m_rich);
        QVERIFY(DropKmlNode(w, w.node(QStringLiteral("Doc/Folder/P1")), QPoint(30, 30)));
        QCOMPARE(ListNames(w), QStringList{"P1"});
        QVERIFY(DropKmlNode(w, w.node(QStringLiteral("Doc/Folder/P2")),
                            DropPoint(w, ListNode(w, 0), TAt::Upper)));
        QCOMPARE(ListNames(w), (QStringList{"P2", "P1"}));
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(), QStringLiteral("Undo add of \"P2\""));
        // The popup's commands append, one step each.
        w.press(w.node(QStringLiteral("Doc/Folder")));
        w.form->kmlTree().popup()->UtilsAddAllWayOnFolBt->trigger();
        QCOMPARE(ListNames(w), (QStringList{"P2", "P1", "P1 (1)", "P2 (1)"}));
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(), QStringLiteral("Undo add of 2 waypoints"));
        QCOMPARE(w.list().undo().stack().count(), 3);
        // A node the list does not take adds nothing, and makes no step.
        QVERIFY(!DropKmlNode(w, w.node(QStringLiteral("Doc/Overlay")), QPoint(30, 30)));
        QCOMPARE(w.list().undo().stack().count(), 3);
    }
};

int RunListDropsTests(int argc, char** argv) {
    TestListDrops t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_list_drops.moc"
