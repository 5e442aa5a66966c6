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

#include <QAction>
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

int RunPreviewPanelTests(int argc, char** argv) {
    TestPreviewPanel t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_preview_panel.moc"
