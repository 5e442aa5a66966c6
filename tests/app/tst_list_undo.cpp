// The list's undo history in the window: names, types, radii and the order taken back
// exactly, the edit area showing the waypoint as the undo left it, steps that outlive the KML
// tree they came from, the history's limit and its end when the list changed past it, a long
// "Delete all items" taken back whole; the counter, the Save button and the preview following
// every undo.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_popup.h"
#include "app/list_undo.h"
#include "app/preview_area.h"
#include "app/preview_panel.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_tests.h"
#include "list_test_util.h"
#include "sdf/sdf_summary.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

class TestListUndo : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_rich;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_rich = WriteFixture(m_dir.path(), QStringLiteral("rich.kml"), RichKml());
    }

    // Undo takes back names, types, radii and the order exactly; the edit area shows the
    // waypoint as the undo left it; Ctrl+Z in a field is the field's own.
    void undoRestoresEverything() {
        TWindow w;
        QVERIFY(Activate(w));
        FillList(w, Letters("ABC"));
        const TWaypointListArea& c = w.list();
        ClickRow(w, 1);
        c.NameEdit->setText(QStringLiteral("Hut"));
        c.AlarmRadio->click();
        c.RadiusEdit->setText(QStringLiteral("250"));
        c.ApplyItemBt->click();
        ClickRow(w, 1);
        c.NameEdit->selectAll();
        QTest::keyClicks(c.NameEdit, QStringLiteral("a"));
        c.ApplyItemBt->click();
        QCOMPARE(ListNames(w), (QStringList{"A", "a (1)", "C"}));
        QCOMPARE(c.NameEdit->text(), QStringLiteral("a (1)"));
        ClickRow(w, 2);
        ListKey(w, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(ListNames(w), (QStringList{"A", "C", "a (1)"}));

        // Typing in the name field, Ctrl+Z undoes the typing, not the list.
        ClickRow(w, 2);
        c.NameEdit->setFocus();
        QTest::keyClicks(c.NameEdit, QStringLiteral("xy"));
        QTest::keyClick(c.NameEdit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), (QStringList{"A", "C", "a (1)"}));

        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), (QStringList{"A", "a (1)", "C"}));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), (QStringList{"A", "Hut", "C"}));
        QCOMPARE(w.waypoints().view(1).PointType, 1);
        QCOMPARE(w.waypoints().view(1).Radius.toString(), QStringLiteral("250"));
        // The selected waypoint's edit area shows it as it is now.
        ClickRow(w, 1);
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), Letters("ABC"));
        QCOMPARE(w.waypoints().view(1).PointType, 0);
        QCOMPARE(c.NameEdit->text(), QStringLiteral("B"));
        QVERIFY(c.WayRadio->isChecked() && !c.RadiusEdit->isEnabled());
        QVERIFY(!c.SuuntoTree->UndoCmd->isEnabled());
        ListKey(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ListNames(w), (QStringList{"A", "Hut", "C"}));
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
        QVERIFY(Activate(w));
        w.open(m_rich);
        w.press(w.node(QStringLiteral("Doc/Folder")));
        w.form->kmlTree().popup()->UtilsAddAllWayOnFolBt->trigger();
        w.press(w.node(QStringLiteral("Doc/Track")));
        w.form->kmlTree().popup()->UtilsAddAllWayOnTrkBt->trigger();
        QCOMPARE(ListNames(w), (QStringList{"P1", "P2", "Point 1", "Point 2", "Point 3"}));
        w.open(WriteFixture(m_dir.path(), QStringLiteral("other.kml"), PathKml(4)));
        QCOMPARE(w.topTexts(), QStringList{"Long"});
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), (QStringList{"P1", "P2"}));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), QStringList());
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("0"));
        QVERIFY(!w.form->saving().SaveBt->isEnabled() && !w.list().DelAllItemsBt->isEnabled());
        ListKey(w, Qt::Key_Y, Qt::ControlModifier);
        ListKey(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(ListNames(w), (QStringList{"P1", "P2", "Point 1", "Point 2", "Point 3"}));
        QCOMPARE(w.waypoints().view(0).Lat.toString(), QStringLiteral("46.5"));
        QVERIFY(w.form->saving().SaveBt->isEnabled());
    }

    // A change that went past the history (none of the window's commands makes one) makes
    // its steps useless: Ctrl+Z takes nothing back and the history is cleared.
    void historyClearedWhenTheListChangedPastIt() {
        TWindow w;
        QVERIFY(Activate(w));
        FillList(w, Letters("AB"));
        SelectRows(w, {0});
        w.list().SuuntoTree->MoveDownCmd->trigger();
        QCOMPARE(ListNames(w), Letters("BA"));
        w.waypoints().appendPoint(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("C"),
                                  QStringLiteral("3"));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(ListNames(w), Letters("BAC"));
        QCOMPARE(w.list().undo().stack().count(), 0);
        QVERIFY(!w.list().SuuntoTree->UndoCmd->isEnabled());
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(), QStringLiteral("Undo"));
    }

    // The history keeps the last 100 steps; the oldest go first.
    void historyKeepsTheLastHundredSteps() {
        TWindow w;
        FillList(w, Letters("ABC"));
        SelectRows(w, {0});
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
        QCOMPARE(ListNames(w), Letters("BAC"));
    }

    // "Delete all items" on a long list goes into one step and comes back whole.
    void undoOfDeleteAllOnALongList() {
        TWindow w;
        QVERIFY(Activate(w));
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
        // The count as the counter shows it, in the locale's digit grouping.
        const QString shown = QLocale().toString(n);
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(),
                 QStringLiteral("Undo delete of all %1 waypoints").arg(shown));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(list.count(), qsizetype(n));
        QCOMPARE(list.name(n - 1), QStringLiteral("P49999"));
        QCOMPARE(w.list().CountLabel->text(), shown);
        QCOMPARE(w.list().model()->rowCount(), n);
    }

    // The preview follows moves and undos: its points are the list's, in the list's order,
    // and its summary is the writer's for the list as it is.
    void previewFollowsMovesAndUndos() {
        TWindow w;
        QVERIFY(Activate(w));
        FillList(w, Letters("ABCDE"));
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
        ClickRow(w, 0);
        w.list().SuuntoTree->ReverseCmd->trigger();
        QList<QPointF> reversed = start;
        std::reverse(reversed.begin(), reversed.end());
        QCOMPARE(plan(), reversed);
        QVERIFY(summaryFollows());
        // The selection went with its waypoint, and the mark with it.
        QCOMPARE(panel->picture().selectedRow(), qsizetype(4));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan(), start);
        QVERIFY(summaryFollows());
        QCOMPARE(panel->picture().selectedRow(), qsizetype(0));
        // A drag of the first to the end.
        QVERIFY(DropOwnRows(w, BelowTheRows(w)));
        QCOMPARE(plan(), start.mid(1) + start.mid(0, 1));
        QVERIFY(summaryFollows());
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan(), start);
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.list().DelAllItemsBt->click();
        QCOMPARE(panel->picture().data()->count, qsizetype(0));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(plan(), start);
        QVERIFY(summaryFollows());
    }
};

int RunListUndoTests(int argc, char** argv) {
    TestListUndo t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_list_undo.moc"
