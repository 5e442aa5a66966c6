// The preview panel in the window: hidden at start, shown and hidden by "Show preview" with
// the window growing and shrinking, following the list and the mode, marking the selected
// waypoint and selecting the one nearest to a click.
#include "app/desktop_area.h"
#include "app/preview_area.h"
#include "app/preview_panel.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "preview/preview_text.h"
#include "sdf/sdf_summary.h"
#include "waypoints/list_operations.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

namespace {

void fill(TWindow& w, const QList<std::array<const char*, 4>>& points) {
    for (const auto& p : points)
        w.waypoints().appendPoint(QLatin1String(p[1]), QLatin1String(p[2]), QLatin1String(p[0]),
                                  QLatin1String(p[3]));
    w.list().UpdateWaypointCount();
}

// The altitudes carry the summary checks: 2100 at row 2 is the highest, and with that row gone
// 1800 is.
const QList<std::array<const char*, 4>> kWalk{{"Start", "46.5", "7.25", "1200"},
                                              {"Hut", "46.51", "7.27", "1316"},
                                              {"Pass", "46.53", "7.26", "2100"},
                                              {"Lake", "46.52", "7.22", "1800"}};

qsizetype selectedRow(const TWindow& w) {
    const QModelIndexList s = w.list().SuuntoTree->selectionModel()->selectedIndexes();
    return s.isEmpty() ? -1 : w.list().model()->waypointRow(s.first());
}

} // namespace

class TestPreviewPanel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsAndHides() {
        TWindow w;
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        QAction* toggle = w.form->preview().PreviewBt;
        QVERIFY(panel && toggle);
        QCOMPARE(toggle->text(), QStringLiteral("Show preview"));
        QVERIFY(w.form->desktopCommands().GeOptionPopup->actions().contains(toggle));
        QVERIFY(panel->isHidden());
        QCOMPARE(w.form->size(), QSize(642, 416));

        toggle->trigger();
        QVERIFY(toggle->isChecked());
        QVERIFY(panel->isVisible());
        QVERIFY(w.form->width() >= 642 + panel->minimumSizeHint().width());
        QCOMPARE(w.form->height(), 416);
        QTRY_VERIFY(panel->width() >= panel->minimumSizeHint().width());
        // The list keeps its width beside it.
        QCOMPARE(w.list().RightPanel->width(), 350);

        toggle->trigger();
        QVERIFY(!toggle->isChecked());
        QVERIFY(panel->isHidden());
        QCOMPARE(w.form->size(), QSize(642, 416));
    }

    void followsTheList() {
        TWindow w;
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        QCOMPARE(panel->picture().summaryTexts(), QStringList{PreviewEmptyText()});

        fill(w, kWalk);
        QCOMPARE(panel->picture().data()->count, qsizetype(4));
        QCOMPARE(panel->picture().summaryTexts().value(4), QStringLiteral("Highest: 2100 m"));

        w.waypoints().removeAt(2);
        QCOMPARE(panel->picture().data()->count, qsizetype(3));
        // The distance from Hut now leads to Lake, as the writer computes it.
        QCOMPARE(panel->picture().data()->summary->rowDistances,
                 SummariseSdf(w.waypoints(), TSdfMode::Route)->rowDistances);
        QCOMPARE(panel->picture().summaryTexts().value(4), QStringLiteral("Highest: 1800 m"));

        w.waypoints().setPointType(1, 1);
        w.waypoints().setRadius(1, QStringLiteral("250"));
        QCOMPARE(panel->picture().data()->alarms.size(), size_t(1));
        QCOMPARE(panel->picture().data()->alarms[0].radius, 250.0);

        // A track shows its duration; a route does not.
        w.list().TrackRadio->setChecked(true);
        QVERIFY(panel->picture().summaryTexts().last().startsWith(QStringLiteral("Duration: ")));
        QVERIFY(panel->picture().data()->alarms.empty());
        w.list().RouteRadio->setChecked(true);
        QVERIFY(panel->picture().summaryTexts().last().startsWith(QStringLiteral("Highest: ")));

        // "Delete all items".
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.list().DelAllItemsBtClick();
        QCOMPARE(panel->picture().summaryTexts(), QStringList{PreviewEmptyText()});
        // It paints without a fault in every state.
        QVERIFY(!panel->grab().isNull());
    }

    // The panel watches the list itself, with no item model in between: every kind of change
    // reaches it, and a batch announced but empty leaves its picture as it was.
    void followsABareList() {
        TWaypointList list;
        TPreviewPanel panel(list);
        panel.resize(480, 416);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        list.beginAppend(3);
        for (const auto& p : {kWalk[0], kWalk[1], kWalk[2]})
            list.appendPoint(QLatin1String(p[1]), QLatin1String(p[2]), QLatin1String(p[0]),
                             QLatin1String(p[3]));
        list.endAppend();
        QVERIFY(panel.isReading());
        QCOMPARE(panel.picture().data()->count, qsizetype(3));
        list.beginAppend(0);
        list.endAppend();
        QVERIFY(!panel.isReading());
        list.removeAt(0);
        QCOMPARE(panel.picture().data()->count, qsizetype(2));
        QCOMPARE(panel.picture().data()->summary->rowDistances,
                 SummariseSdf(list, TSdfMode::Route)->rowDistances);
        list.setPointType(1, 1);
        list.setRadius(1, QStringLiteral("100"));
        QCOMPARE(panel.picture().data()->alarms.size(), size_t(1));
        list.clear();
        QCOMPARE(panel.picture().summaryTexts(), QStringList{PreviewEmptyText()});
    }

    // Hidden, it works nothing out; shown again it has caught up.
    void hiddenPanelCatchesUp() {
        TWindow w;
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        fill(w, kWalk);
        w.form->preview().PreviewBt->trigger();
        QCOMPARE(panel->picture().data()->count, qsizetype(4));
        w.form->preview().PreviewBt->trigger();
        w.waypoints().removeAt(0);
        w.form->preview().PreviewBt->trigger();
        QCOMPARE(panel->picture().data()->count, qsizetype(3));
    }

    // A long list is read in slices between other events, the window answering meanwhile.
    void readsLongListsInSlices() {
        TWindow w;
        TWaypointList& list = w.waypoints();
        const int n = 200000;
        list.beginAppend(n);
        for (int i = 0; i < n; ++i)
            list.appendPoint(QString::number(46.0 + i * 1e-6, 'f', 6), QStringLiteral("7.5"),
                             QStringLiteral("P%1").arg(i), QString::number(i % 900));
        list.endAppend();
        w.list().UpdateWaypointCount();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        w.form->preview().PreviewBt->trigger();
        panel->repaint();
        QVERIFY(panel->isReading());
        int passes = 1;
        while (panel->isReading() && passes < 100000) {
            panel->repaint();
            QCoreApplication::processEvents();
            ++passes;
        }
        QVERIFY(!panel->isReading());
        QVERIFY(passes > 1);
        QCOMPARE(panel->picture().data()->count, qsizetype(n));
        QCOMPARE(panel->picture().data()->summary->rowDistances,
                 SummariseSdf(list, TSdfMode::Route)->rowDistances);
    }

    // "Delete this item" selects the waypoint after the deleted one (the one before when the
    // last went): the preview marks the waypoint that the list and the edit area show.
    void deletionMarksTheNewSelection_data() {
        QTest::addColumn<int>("deleted");
        QTest::addColumn<QString>("next");
        QTest::newRow("first") << 0 << "Hut";
        QTest::newRow("middle") << 1 << "Pass";
        QTest::newRow("before the last") << 2 << "Lake";
        QTest::newRow("last") << 3 << "Pass";
    }
    void deletionMarksTheNewSelection() {
        QFETCH(int, deleted);
        QFETCH(QString, next);
        TWindow w;
        fill(w, kWalk);
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        QTRY_VERIFY(panel->width() >= panel->minimumSizeHint().width());
        w.list().SuuntoTree->setCurrentIndex(w.list().model()->waypointIndex(deleted));
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.list().DelItemBtClick();
        const qsizetype row = selectedRow(w);
        QCOMPARE(w.waypoints().name(row), next);
        QCOMPARE(w.list().NameEdit->text(), next);
        QCOMPARE(panel->picture().selectedRow(), row);
        const QImage shown = panel->grab().toImage();
        QCOMPARE(shown.pixelColor(panel->picture().planPoint(row).toPoint()),
                 kPreviewSelectedColour);
    }

    // The list's other edits move the selected waypoint to another row, or rows before it come
    // and go, without a new selection: the mark stays on the waypoint the list selects, through
    // moves, reorders, inserts and removals of many runs; an edit that resets the list takes
    // the selection and the mark away.
    void editsKeepTheMarkOnTheSelection_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<qsizetype>("row");     // the selected waypoint's row after the edit
        QTest::addColumn<bool>("sameWaypoint"); // the list still selects the same waypoint
        QTest::newRow("moved up") << "up" << qsizetype(299) << true;
        QTest::newRow("moved down") << "down" << qsizetype(301) << true;
        QTest::newRow("moved to the top") << "top" << qsizetype(0) << true;
        QTest::newRow("a row before it moved after it") << "past" << qsizetype(299) << true;
        QTest::newRow("many runs moved up: a reorder") << "many up" << qsizetype(299) << true;
        QTest::newRow("reversed: a reorder") << "reverse" << qsizetype(299) << true;
        QTest::newRow("runs before it deleted") << "delete runs" << qsizetype(296) << true;
        QTest::newRow("rows inserted before it") << "insert" << qsizetype(302) << true;
        QTest::newRow("a deletion before it undone") << "undo" << qsizetype(300) << true;
        QTest::newRow("many runs deleted: a reset") << "delete many" << qsizetype(-1) << false;
    }
    void editsKeepTheMarkOnTheSelection() {
        QFETCH(QString, edit);
        QFETCH(qsizetype, row);
        QFETCH(bool, sameWaypoint);
        TWindow w;
        TWaypointList& list = w.waypoints();
        const int n = 600;
        for (int i = 0; i < n; ++i)
            list.appendPoint(QString::number(46.0 + i * 1e-3, 'f', 3),
                             QString::number(7.0 + (i % 7) * 1e-3, 'f', 3),
                             QStringLiteral("P%1").arg(i), QString::number(1000 + i % 50));
        w.list().UpdateWaypointCount();
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        QTRY_VERIFY(panel->width() >= panel->minimumSizeHint().width());
        QTRY_VERIFY(!panel->isReading());
        const qsizetype selected = 300;
        w.list().SuuntoTree->setCurrentIndex(w.list().model()->waypointIndex(selected));
        QCOMPARE(panel->picture().selectedRow(), selected);
        const QString name = list.name(selected);

        // Every other row of a stretch: runs of one row each.
        const auto everyOther = [](qsizetype first, qsizetype last) {
            TRowSet rows;
            for (qsizetype r = first; r <= last; r += 2)
                rows.push_back(r);
            return rows;
        };
        TListEditPtr step;
        if (edit == u"up")
            step = MoveRowsUp(list, {selected});
        else if (edit == u"down")
            step = MoveRowsDown(list, {selected});
        else if (edit == u"top")
            step = MoveRowsTo(list, {selected}, 0);
        else if (edit == u"past")
            step = MoveRowsTo(list, {10}, n);
        else if (edit == u"many up")
            step = MoveRowsUp(list, everyOther(2, n - 2)); // 300 among them: more runs than told
        else if (edit == u"reverse")
            step = ReverseList(list);
        else if (edit == u"delete runs")
            step = DeleteRows(list, {5, 6, 20, 40});
        else if (edit == u"insert") {
            list.beginInsert(100, 2);
            list.appendPoint(QStringLiteral("45"), QStringLiteral("7"), QStringLiteral("New 1"),
                             QStringLiteral("0"));
            list.appendPoint(QStringLiteral("45.1"), QStringLiteral("7"), QStringLiteral("New 2"),
                             QStringLiteral("0"));
            list.endAppend();
        } else if (edit == u"undo") {
            step = DeleteRows(list, {3, 4});
            QCOMPARE(panel->picture().selectedRow(), qsizetype(298));
            QVERIFY(step && step->undo(list));
        } else if (edit == u"delete many") {
            step = DeleteRows(list, everyOther(1, n - 1)); // more runs than told: a reset
        }
        QVERIFY(edit == u"insert" || step);
        QCOMPARE(selectedRow(w), row);
        QCOMPARE(panel->picture().selectedRow(), row);
        if (!sameWaypoint)
            return;
        QCOMPARE(list.name(row), name);
        const QImage shown = panel->grab().toImage();
        QCOMPARE(shown.pixelColor(panel->picture().planPoint(row).toPoint()),
                 kPreviewSelectedColour);
    }

    // While the panel reads a long list it says how far it has come, and nothing else: the
    // picture from before, of the empty list, does not say the list is empty meanwhile.
    void readingSaysNothingOfAnEmptyList() {
        TWindow w;
        TWaypointList& list = w.waypoints();
        const int n = 200000;
        list.beginAppend(n);
        for (int i = 0; i < n; ++i)
            list.appendPoint(QString::number(46.0 + i * 1e-6, 'f', 6), QStringLiteral("7.5"),
                             QStringLiteral("P%1").arg(i), QString::number(i % 900));
        list.endAppend();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        w.form->preview().PreviewBt->trigger();
        QTRY_VERIFY(panel->width() >= panel->minimumSizeHint().width());
        const QImage shown = panel->grab().toImage(); // the first slice of the reading
        QVERIFY(panel->isReading());
        // Where the empty picture begins its text, the left of the summary band (the note of
        // the reading is in the right corner): blank.
        const QRect band(0, 0, panel->width() / 3,
                         int(panel->picture().summaryRect().bottom()) + 4);
        int marked = 0;
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left(); x <= band.right(); ++x)
                marked += shown.pixelColor(x, y) != kPreviewBackground;
        }
        QCOMPARE(marked, 0);
        // The corner's note of the reading is there.
        const QImage corner = shown.copy(panel->width() / 2, 0, panel->width() / 2, 40);
        bool noted = false;
        for (int y = 0; y < corner.height() && !noted; ++y) {
            for (int x = 0; x < corner.width() && !noted; ++x)
                noted = corner.pixelColor(x, y) != kPreviewBackground;
        }
        QVERIFY(noted);
    }

    // A waypoint picked in the picture takes the keyboard to the list: Delete deletes it
    // (after the question), as it would after a click in the list.
    void clickInThePictureGivesTheListTheKeys() {
        TWindow w;
        fill(w, kWalk);
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        QTRY_VERIFY(panel->width() >= panel->minimumSizeHint().width());
        w.child<QWidget>("OpenBt")->setFocus();
        QTest::mouseClick(panel, Qt::LeftButton, {},
                          (panel->picture().planPoint(2) + QPointF(2, 2)).toPoint());
        QCOMPARE(selectedRow(w), qsizetype(2));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus, w.list().SuuntoTree);
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        QTest::keyClick(focus, Qt::Key_Delete);
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].text,
                 QStringLiteral("Are you sure you want to delete this item from the list?"));
        QCOMPARE(w.waypoints().count(), qsizetype(3));
        QCOMPARE(w.waypoints().name(2), QStringLiteral("Lake"));
    }

    // The check box beside the route/track choice, the menu's entry and Ctrl+P show and hide
    // the same panel, and the two controls always say whether it is shown.
    void toggleMenuAndKeyAgree() {
        TWindow w;
        TPreviewArea& p = w.form->preview();
        QCheckBox* check = p.PreviewCheck;
        QVERIFY(check && check->isVisible());
        QCOMPARE(check->parentWidget(), w.list().SelPanel);
        QCOMPARE(check->text().remove(u'&'), QStringLiteral("Preview"));
        QVERIFY(!check->isChecked() && !p.PreviewBt->isChecked());
        QCOMPARE(p.PreviewBt->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(check->toolTip(), QStringLiteral("Show the preview beside the list (Ctrl+P)"));
        w.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
        // check box, menu entry, panel: each on (+) or off (-).
        const auto state = [&] {
            return QString(check->isChecked() ? u'+' : u'-') +
                   (p.PreviewBt->isChecked() ? u'+' : u'-') +
                   (p.PreviewPanel->isVisible() ? u'+' : u'-');
        };
        check->click();
        QCOMPARE(state(), QStringLiteral("+++"));
        QCOMPARE(w.list().RightPanel->width(), 350);
        p.PreviewBt->trigger();
        QCOMPARE(state(), QStringLiteral("---"));
        QCOMPARE(w.form->size(), QSize(642, 416));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(state(), QStringLiteral("+++"));
        check->click();
        QCOMPARE(state(), QStringLiteral("---"));
        QCOMPARE(w.form->size(), QSize(642, 416));
        // The check box does not cover the mode radios, nor reach the counter's rule.
        for (QWidget* radio :
             std::initializer_list<QWidget*>{w.list().RouteRadio, w.list().TrackRadio})
            QVERIFY(!check->geometry().intersects(radio->geometry()));
        QVERIFY(check->geometry().right() < w.list().Bevel1->x());
        QVERIFY(check->width() >= check->sizeHint().width());
    }

    void marksAndSelects() {
        TWindow w;
        fill(w, kWalk);
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        QTRY_VERIFY(panel->width() >= panel->minimumSizeHint().width());
        QCOMPARE(panel->picture().selectedRow(), qsizetype(-1));

        // Selecting in the list marks the waypoint (a detail line marks its waypoint).
        const QModelIndex hut = w.list().model()->waypointIndex(1);
        w.list().SuuntoTree->setCurrentIndex(hut);
        QCOMPARE(panel->picture().selectedRow(), qsizetype(1));
        w.list().SuuntoTree->setCurrentIndex(
            w.list().model()->index(2, 0, w.list().model()->waypointIndex(3)));
        QCOMPARE(panel->picture().selectedRow(), qsizetype(3));
        const QImage shown = panel->grab().toImage();
        QCOMPARE(shown.pixelColor(panel->picture().planPoint(3).toPoint()), kPreviewSelectedColour);

        // A click in the plan or the profile selects the nearest waypoint in the list.
        QTest::mouseClick(panel, Qt::LeftButton, {},
                          (panel->picture().planPoint(2) + QPointF(2, 2)).toPoint());
        QCOMPARE(selectedRow(w), qsizetype(2));
        QCOMPARE(w.list().NameEdit->text(), QStringLiteral("Pass"));
        QCOMPARE(panel->picture().selectedRow(), qsizetype(2));
        QTest::mouseClick(panel, Qt::LeftButton, {},
                          (panel->picture().profilePoint(0) + QPointF(1, 10)).toPoint());
        QCOMPARE(selectedRow(w), qsizetype(0));
        QCOMPARE(w.list().NameEdit->text(), QStringLiteral("Start"));
        // Beside both views: nothing changes.
        QTest::mouseClick(panel, Qt::LeftButton, {},
                          panel->picture().summaryRect().center().toPoint());
        QCOMPARE(selectedRow(w), qsizetype(0));
    }
};

// Needs a QApplication made by the caller; returns 0 when all tests pass.
int RunPreviewPanelTests(int argc, char** argv) {
    TestPreviewPanel t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_preview_panel.moc"
