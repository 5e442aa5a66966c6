// The list menu's route operations in the window: "Thin..." and "Elevations from terrain...",
// each on the selection when several waypoints are selected and else on the whole list, each
// applied as one undo step that Ctrl+Z takes back exactly; both off on an empty list; the
// thinning dialog with the preview shown while it is open; a corpus route thinned to 500.
#include "app/kml_tree_commands.h"
#include "app/list_step_names.h"
#include "app/list_undo.h"
#include "app/preview_area.h"
#include "app/preview_panel.h"
#include "app/suunto_tree_view.h"
#include "app/terrain_command.h"
#include "app/thin_dialog.h"
#include "app/waypoint_list_area.h"
#include "app/window_translations.h"
#include "app_tests.h"
#include "list_test_util.h"
#include "waypoints/waypoint_add.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUndoStack>
#include <QtEndian>

#include <cmath>
#include <functional>

namespace {

// A winding walk east of n waypoints, "W1" ... "Wn", elevations 1000 + i.
void FillWalk(TWindow& w, int n) {
    for (int i = 0; i < n; ++i)
        w.waypoints().appendPoint(
            QString::number(46.0 + (i % 2) * 0.001 + std::sin(i / 7.0) * 0.01, 'f', 6),
            QString::number(7.0 + i * 0.0005, 'f', 6), QStringLiteral("W%1").arg(i + 1),
            QString::number(1000 + i));
    w.list().UpdateWaypointCount();
}

// Every field of every waypoint, one line a row: what an undo must bring back.
QStringList Rows(const TWaypointList& list) {
    QStringList rows;
    for (qsizetype r = 0; r < list.count(); ++r) {
        const TWptView v = list.view(r);
        rows << QStringList{v.Name.toString(),
                            v.Lat.toString(),
                            v.Lon.toString(),
                            v.Ele.toString(),
                            QString::number(v.PointType),
                            v.Radius.toString(),
                            QString::number(v.Flags)}
                    .join(u'|');
    }
    return rows;
}

// Runs command while answer deals with the thinning dialog it opens (modal, so answered
// from the event loop the dialog runs); a dialog answer left open is cancelled. False when
// command opened no dialog.
bool WithThinDialog(const std::function<void()>& command,
                    const std::function<void(TThinDialog&)>& answer) {
    bool opened = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(0);
    // The dialog may come after the wait notice has let events run once: look until it is
    // there, for a while.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<TThinDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (clock.elapsed() > 20000)
                poll.stop();
            return;
        }
        poll.stop();
        opened = true;
        answer(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    command();
    poll.stop();
    return opened;
}

void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void ClickOk(TThinDialog& d) {
    d.Buttons->button(QDialogButtonBox::Ok)->click();
}

// N46E007 in the folder: 1201 x 1201 samples of 1500 m, 2000 m at (600, 300).
bool WriteTile(const QString& folder) {
    QByteArray tile(1201 * 1201 * 2, Qt::Uninitialized);
    for (int i = 0; i < 1201 * 1201; ++i)
        qToBigEndian<qint16>(i == 600 * 1201 + 300 ? 2000 : 1500, tile.data() + 2 * i);
    QFile f(folder + QStringLiteral("/N46E007.hgt"));
    return f.open(QIODevice::WriteOnly) && f.write(tile) == tile.size();
}

bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class TestListRoute : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Between the split and the deletes, a group of their own; off on an empty list, where
    // they open nothing and ask nothing.
    void entriesAndWhenTheyAreOn() {
        TWindow w;
        TSuuntoTreeView* v = w.list().SuuntoTree;
        QMenu* popup = v->popup();
        const QList<QAction*> actions = popup->actions();
        const qsizetype thin = actions.indexOf(w.list().ThinCmd);
        QCOMPARE(w.list().ThinCmd->text(), QStringLiteral("Thin..."));
        QCOMPARE(w.list().TerrainCmd->text(), QStringLiteral("Elevations from terrain..."));
        QVERIFY(actions.value(thin - 1)->isSeparator());
        QCOMPARE(actions.value(thin - 2), v->KeepFromCmd);
        QCOMPARE(actions.value(thin + 1), w.list().TerrainCmd);
        QCOMPARE(actions.value(thin + 2), v->DelSeparator);

        Q_EMIT popup->aboutToShow();
        QVERIFY(!w.list().ThinCmd->isEnabled());
        QVERIFY(!w.list().TerrainCmd->isEnabled());
        QVERIFY(!WithThinDialog([&] { w.list().ThinCmdClick(); }, [](TThinDialog&) {}));
        w.list().TerrainCmdClick();
        QVERIFY(w.prompts.folderProposals.isEmpty());
        QVERIFY(w.prompts.asked.isEmpty());
        QCOMPARE(w.list().undo().stack().count(), 0);

        FillWalk(w, 1);
        Q_EMIT popup->aboutToShow();
        QVERIFY(w.list().ThinCmd->isEnabled());
        QVERIFY(w.list().TerrainCmd->isEnabled());
    }

    // "Thin..." from the menu: the dialog on what the selection gives it, the hidden preview
    // shown with the line that would remain while it is open and hidden after; OK removes as
    // one step, named by the waypoints it removed; Ctrl+Z brings every field of every waypoint
    // back, Ctrl+Y removes them again.
    void thinIsOneStep_data() {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QString>("what");
        QTest::addColumn<int>("first"); // the rows thinned: first ... last
        QTest::addColumn<int>("last");
        QList<int> block;
        for (int r = 20; r < 60; ++r)
            block << r;
        QTest::newRow("nothing selected: the list")
            << QList<int>{} << "Thinning the 200 waypoints of the list." << 0 << 199;
        QTest::newRow("one selected: the list")
            << QList<int>{7} << "Thinning the 200 waypoints of the list." << 0 << 199;
        QTest::newRow("several: the selection")
            << block << "Thinning the 40 selected waypoints." << 20 << 59;
    }
    void thinIsOneStep() {
        QFETCH(QList<int>, selection);
        QFETCH(QString, what);
        QFETCH(int, first);
        QFETCH(int, last);
        TWindow w;
        QVERIFY(Activate(w));
        FillWalk(w, 200);
        SelectRows(w, selection);
        const QStringList before = Rows(w.waypoints());
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        QVERIFY(panel->isHidden());

        const bool opened = WithThinDialog(
            [&] { w.list().ThinCmd->trigger(); },
            [&](TThinDialog& d) {
                QCOMPARE(d.findChild<QLabel*>("WhatLabel")->text(), what);
                QVERIFY(panel->isVisible());
                QVERIFY(w.form->preview().PreviewCheck->isChecked());
                Retype(d.MaxPointsEdit, QStringLiteral("10"));
                QVERIFY(panel->picture().overlay());
                QCOMPARE(panel->picture().overlay()->size(), size_t(200 - (last - first + 1) + 10));
                ClickOk(d);
            });
        QVERIFY(opened);
        // The window is active again once the dialog is gone, for its keys.
        QVERIFY(Activate(w));
        QVERIFY(panel->isHidden());
        QVERIFY(!w.form->preview().PreviewCheck->isChecked());
        const int removed = last - first + 1 - 10;
        const QStringList after = Rows(w.waypoints());
        QCOMPARE(after.size(), 200 - removed);
        // Outside the rows thinned nothing changed (the rows just outside a selection are the
        // ends of its line, so the selection's own ends may go).
        QCOMPARE(after.mid(0, first), before.mid(0, first));
        QCOMPARE(after.mid(after.size() - (199 - last)), before.mid(last + 1));
        if (selection.size() < 2) {
            QCOMPARE(after.first(), before.first());
            QCOMPARE(after.last(), before.last());
        }
        QCOMPARE(w.list().CountLabel->text(), QString::number(200 - removed));
        QCOMPARE(w.list().undo().stack().count(), 1);
        TSuuntoTreeView* v = w.list().SuuntoTree;
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo thinning of %1 waypoints").arg(removed));

        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Rows(w.waypoints()), before);
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("200"));
        QCOMPARE(v->RedoCmd->text(), QStringLiteral("Redo thinning of %1 waypoints").arg(removed));
        ListKey(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(Rows(w.waypoints()), after);
    }

    // Cancel changes nothing and makes no step; a preview the user showed stays shown, its
    // overlay gone; OK with nothing to remove makes no step either.
    void thinCancelledOrNothingToRemove() {
        TWindow w;
        FillWalk(w, 50);
        const QStringList before = Rows(w.waypoints());
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        QVERIFY(panel->isVisible());
        QVERIFY(WithThinDialog([&] { w.list().ThinCmdClick(); },
                               [&](TThinDialog& d) {
                                   Retype(d.MaxPointsEdit, QStringLiteral("5"));
                                   QVERIFY(panel->picture().overlay());
                                   d.reject();
                               }));
        QVERIFY(panel->isVisible());
        QVERIFY(!panel->picture().overlay());
        QCOMPARE(Rows(w.waypoints()), before);
        QCOMPARE(w.list().undo().stack().count(), 0);
        // At most as many as there are: nothing goes.
        QVERIFY(WithThinDialog([&] { w.list().ThinCmdClick(); },
                               [&](TThinDialog& d) {
                                   Retype(d.MaxPointsEdit, QStringLiteral("50"));
                                   ClickOk(d);
                               }));
        QCOMPARE(Rows(w.waypoints()), before);
        QCOMPARE(w.list().undo().stack().count(), 0);
    }

    // "Elevations from terrain..." from the menu: the folder asked, the message shown, the
    // elevations set as one step on the whole list or the selection; Ctrl+Z takes them back.
    // A cancelled folder dialog changes nothing and says nothing.
    void terrainIsOneStep() {
        QTemporaryDir dir;
        QVERIFY(WriteTile(dir.path()));
        QSettings().remove(QLatin1StringView(TTerrainCommand::kFolderKey));
        TWindow w;
        QVERIFY(Activate(w));
        TWaypointList& list = w.waypoints();
        const char* points[][4] = {{"46.5", "7.25", "On the peak", "0"},
                                   {"46.9", "7.9", "Meadow", "0"},
                                   {"10", "10", "Far", "7"},
                                   {"0", "0", "Sea", "-3"}};
        for (const auto& p : points)
            list.appendPoint(QLatin1StringView(p[0]), QLatin1StringView(p[1]),
                             QLatin1StringView(p[2]), QLatin1StringView(p[3]));
        w.list().UpdateWaypointCount();
        const QStringList before = Rows(list);
        TSuuntoTreeView* v = w.list().SuuntoTree;
        const QUndoStack& history = w.list().undo().stack();

        w.list().TerrainCmd->trigger();
        QCOMPARE(w.prompts.folderProposals.size(), 1);
        QVERIFY(w.prompts.asked.isEmpty());
        QCOMPARE(history.count(), 0);

        w.prompts.folderAnswers = {dir.path()};
        w.list().TerrainCmd->trigger();
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].text,
                 QStringLiteral("2 waypoints got an elevation from the "
                                "terrain model; 2 lay outside the tiles."));
        QCOMPARE(list.at(0).Ele, QStringLiteral("2000"));
        QCOMPARE(list.at(1).Ele, QStringLiteral("1500"));
        QCOMPARE(list.at(2).Ele, QStringLiteral("7"));
        QCOMPARE(history.count(), 1);
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo elevations of 2 waypoints"));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Rows(list), before);

        // Two selected: only the one of them on the tiles, the folder proposed again.
        SelectRows(w, {1, 2});
        w.prompts.folderAnswers = {dir.path()};
        w.list().TerrainCmd->trigger();
        QCOMPARE(w.prompts.folderProposals.last().section(u'|', 1), dir.path());
        QCOMPARE(w.prompts.asked.size(), 2);
        QCOMPARE(list.at(0).Ele, QStringLiteral("0"));
        QCOMPARE(list.at(1).Ele, QStringLiteral("1500"));
        QCOMPARE(history.index(), 1);
        QCOMPARE(v->UndoCmd->text(), QStringLiteral("Undo elevation of \"Meadow\""));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Rows(list), before);

        // None of the selected on the tiles: the message, no step.
        SelectRows(w, {2, 3});
        w.prompts.folderAnswers = {dir.path()};
        w.list().TerrainCmd->trigger();
        QCOMPARE(w.prompts.asked.size(), 3);
        QVERIFY(w.prompts.asked[2].text.contains(QStringLiteral("2 lay outside the tiles")));
        QCOMPARE(history.index(), 0);
        QVERIFY(!history.canUndo());
        QCOMPARE(Rows(list), before);
    }

    // A corpus route of thousands of points thinned to the dialog's proposal of 500 in the
    // window: the first, the last, a renamed waypoint and an alarm point stay, the preview
    // draws the thinned line, and Ctrl+Z brings the whole route back.
    void corpusRouteThinsTo500() {
        const QString path = QStringLiteral(TRAILBEAM_CORPUS "/gpsbabel_27GLQKF3.igc.kml");
        if (!QFile::exists(path))
            QSKIP("the shared corpus is not there");
        TWindow w;
        QVERIFY(Activate(w));
        w.open(path);
        TWaypointList& list = w.waypoints();
        AddAllTreePoints(list, w.form->kmlTree().tree());
        w.list().UpdateWaypointCount();
        const qsizetype count = list.count();
        QVERIFY(count > 4000);
        list.rename(1500, u"Thermal");
        list.setPointType(3000, 1);
        const QString first = list.name(0), last = list.name(count - 1), alarm = list.name(3000);
        const QStringList before = Rows(list);
        TPreviewPanel* panel = w.form->preview().PreviewPanel;

        QVERIFY(WithThinDialog(
            [&] { w.list().ThinCmd->trigger(); },
            [&](TThinDialog& d) {
                QCOMPARE(d.MaxPointsEdit->text(), QStringLiteral("500"));
                QVERIFY(d.CountLabel->text().startsWith(QStringLiteral("500 waypoints remain")));
                QCOMPARE(panel->picture().overlay()->size(), size_t(500));
                QVERIFY(HasColour(panel->grab().toImage(), kPreviewOverlayColour));
                ClickOk(d);
            }));
        QCOMPARE(list.count(), 500);
        QVERIFY(Activate(w));
        QCOMPARE(list.name(0), first);
        QCOMPARE(list.name(499), last);
        QStringList names;
        qsizetype alarms = 0;
        for (qsizetype r = 0; r < list.count(); ++r) {
            names << list.name(r);
            alarms += list.view(r).PointType == 1;
        }
        QVERIFY(names.contains(QStringLiteral("Thermal")));
        QVERIFY(names.contains(alarm));
        QCOMPARE(alarms, 1);
        QCOMPARE(w.list().SuuntoTree->UndoCmd->text(),
                 QStringLiteral("Undo thinning of %1 waypoints")
                     .arg(QLocale().toString(qlonglong(count - 500))));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Rows(list), before);
    }

    // The entries and the steps' names in German and French.
    void textsInGermanAndFrench() {
        const struct {
            const char* language;
            const char* thin;
            const char* terrain;
            const char* thinned;
            const char* thinnedOne;
            const char* elevations;
            const char* elevationOne;
        } rows[] = {
            {"de", "Ausdünnen...", "Höhen aus dem Geländemodell...", "Ausdünnen von 12 Wegpunkten",
             "Ausdünnen von „Hut“", "Höhen von 12 Wegpunkten", "Höhe von „Hut“"},
            {"fr", "Simplifier...", "Altitudes du modèle de terrain...",
             "simplification de 12 waypoints", "simplification de «\u00a0Hut\u00a0»",
             "altitudes de 12 waypoints", "altitude de «\u00a0Hut\u00a0»"},
        };
        for (const auto& row : rows) {
            TWindowTranslations translations;
            QVERIFY(translations.install(QLatin1String(row.language),
                                         QStringLiteral(TRAILBEAM_TRANSLATIONS_BUILD_DIR)));
            TWindow w;
            QCOMPARE(w.list().ThinCmd->text(), QString::fromUtf8(row.thin));
            QCOMPARE(w.list().TerrainCmd->text(), QString::fromUtf8(row.terrain));
            QCOMPARE(ListStepName(TListStepKind::Thin, 12), QString::fromUtf8(row.thinned));
            QCOMPARE(ListStepName(TListStepKind::Thin, 1, QStringLiteral("Hut")),
                     QString::fromUtf8(row.thinnedOne));
            QCOMPARE(ListStepName(TListStepKind::Elevations, 12),
                     QString::fromUtf8(row.elevations));
            QCOMPARE(ListStepName(TListStepKind::Elevations, 1, QStringLiteral("Hut")),
                     QString::fromUtf8(row.elevationOne));
        }
        QCOMPARE(ListStepName(TListStepKind::Thin, 2), QStringLiteral("thinning of 2 waypoints"));
    }
};

int RunListRouteTests(int argc, char** argv) {
    TestListRoute t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_list_route.moc"
