// "Add all Waypoints below this node" on a document or folder of the KML tree, and the drop
// of one with Shift held: every point below it, at every depth, and a message with how many.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/list_undo.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_add_area.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "list_test_util.h"

#include <QAction>
#include <QDragMoveEvent>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>

namespace {

QStringList listNames(const TWindow& w) {
    QStringList names;
    for (qsizetype row = 0; row < w.waypoints().count(); ++row)
        names.append(w.waypoints().name(row));
    return names;
}

QAction* belowCommand(const TWindow& w) {
    return w.form->kmlTree().popup()->UtilsAddAllWayBelowBt;
}

// Folders in folders, as Google Earth keeps My Places.
QByteArray NestedKml() {
    return R"(<kml><Document><name>My Places</name>
<Folder><name>Alps</name>
  <Placemark><name>Hut</name><Point><coordinates>7,46,1</coordinates></Point></Placemark>
  <Folder><name>Valais</name><Folder><name>Zermatt</name>
    <Placemark><name>Hut</name><Point><coordinates>7.7,46,2</coordinates></Point></Placemark>
    <Placemark><name>Ridge</name><LineString><coordinates>7.1,46 7.2,46</coordinates></LineString></Placemark>
  </Folder></Folder>
  <Placemark><name>Tour</name><MultiGeometry>
    <LineString><coordinates>8,47 8.1,47</coordinates></LineString>
    <Point><coordinates>8.5,47.5</coordinates></Point>
  </MultiGeometry></Placemark>
</Folder>
<Folder><name>Empty</name><Folder><name>Emptier</name></Folder></Folder>
<Placemark><name>Home</name><Point><coordinates>9,48</coordinates></Point></Placemark>
</Document></kml>)";
}

} // namespace

class TestAddBelow : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_nested;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_nested = WriteFixture(m_dir.path(), QStringLiteral("places.kml"), NestedKml());
    }

    void addsEveryPointBelow_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("document") << "My Places"
                                  << QStringList{"Hut",         "Hut (1)",     "Point 1", "Point 2",
                                                 "Point 1 (1)", "Point 2 (1)", "Point",   "Home"}
                                  << "8 waypoints added from \"My Places\".";
        QTest::newRow("folder") << "My Places/Alps/Valais"
                                << QStringList{"Hut", "Point 1", "Point 2"}
                                << "3 waypoints added from \"Valais\".";
        QTest::newRow("folder of folders only")
            << "My Places/Empty" << QStringList()
            << "The folder \"Empty\" does not have waypoints, cannot continue.";
    }
    void addsEveryPointBelow() {
        QFETCH(QString, node);
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        TWindow w;
        w.open(m_nested);
        w.rightClickAt(w.onPicture(w.node(node)));
        QVERIFY(belowCommand(w)->isVisible());
        QCOMPARE(belowCommand(w)->text(), QStringLiteral("Add all Waypoints below this node"));
        w.form->kmlTree().popup()->close();
        // As many as "Count waypoints" counts there.
        w.form->kmlTree().UtilsCountClick();
        QCOMPARE(w.prompts.asked.takeFirst().text,
                 QString::number(names.size()) + QStringLiteral(" waypoints"));
        belowCommand(w)->trigger();
        QCOMPARE(listNames(w), names);
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].text, message);
        QCOMPARE(w.prompts.asked[0].caption, MessageCaption());
        QCOMPARE(w.prompts.asked[0].icon, 81);
        QCOMPARE(w.prompts.asked[0].buttons, 4);
        QCOMPARE(w.list().CountLabel->text(), QString::number(names.size()));
    }

    // Shift held over the list: a document or folder is taken, and its drop adds what the
    // command adds; without Shift, a document is refused and a folder gives its own points.
    void shiftDropAddsEveryPointBelow_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("added");
        const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier;
        QTest::newRow("document") << "My Places" << none << false << 0;
        QTest::newRow("document, Shift") << "My Places" << shift << true << 8;
        QTest::newRow("folder") << "My Places/Alps" << none << true << 1;
        QTest::newRow("folder, Shift") << "My Places/Alps" << shift << true << 7;
        QTest::newRow("folder, Ctrl and Shift")
            << "My Places/Alps" << (shift | Qt::ControlModifier) << true << 7;
        QTest::newRow("track, Shift: as without") << "My Places/Alps/Tour" << shift << true << 2;
        QTest::newRow("point, Shift: as without") << "My Places/Home" << shift << true << 1;
    }
    void shiftDropAddsEveryPointBelow() {
        QFETCH(QString, node);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, accepted);
        QFETCH(int, added);
        TWindow w;
        w.open(m_nested);
        w.press(w.node(node));
        TWaypointAddArea& area = w.form->adding();
        QCOMPARE(area.SuuntoTreeDragOver(w.view(), nullptr, modifiers), accepted);
        QVERIFY(!area.SuuntoTreeDragOver(nullptr, nullptr, modifiers));
        if (accepted)
            area.SuuntoTreeDragDrop(w.view(), nullptr, modifiers);
        QCOMPARE(w.waypoints().count(), qsizetype(added));
        // The count is said when every point below was asked for.
        const bool below =
            modifiers & Qt::ShiftModifier && !node.contains(u"Tour") && !node.endsWith(u"Home");
        QCOMPARE(w.prompts.asked.size(), below ? 1 : 0);
    }

    // The Shift drop goes where it is dropped, before the first waypoint, between two or at
    // the end, as a plain drop does; it and the popup's command are each one step of the
    // list's history, however many points they add.
    void everyPointBelowIsOneStepWhereDropped_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("before"); // the waypoint the drop goes before, -1: the end
        QTest::addColumn<QStringList>("expected");
        const QStringList alps{"Hut",         "Hut (1)",     "Point 1", "Point 2",
                               "Point 1 (1)", "Point 2 (1)", "Point"};
        const QStringList places = alps + QStringList{"Home"};
        QTest::newRow("folder between two")
            << "My Places/Alps" << 1 << QStringList{"X"} + alps + QStringList{"Y"};
        QTest::newRow("document before the first") << "My Places" << 0 << places + Letters("XY");
        QTest::newRow("document at the end") << "My Places" << -1 << Letters("XY") + places;
    }
    void everyPointBelowIsOneStepWhereDropped() {
        QFETCH(QString, node);
        QFETCH(int, before);
        QFETCH(QStringList, expected);
        TWindow w;
        QVERIFY(Activate(w));
        w.open(m_nested);
        FillList(w, Letters("XY"));
        const QPoint at =
            before < 0 ? BelowTheRows(w) : DropPoint(w, ListNode(w, before), TAt::Upper);
        QVERIFY(DropKmlNode(w, w.node(node), at, Qt::ShiftModifier));
        QCOMPARE(listNames(w), expected);
        const qsizetype added = expected.size() - 2;
        QCOMPARE(w.prompts.asked.size(), 1);
        QAction* undo = w.list().SuuntoTree->UndoCmd;
        QCOMPARE(undo->text(), QStringLiteral("Undo add of %1 waypoints").arg(added));
        ListKey(w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(listNames(w), Letters("XY"));
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("2"));
        ListKey(w, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(listNames(w), expected);
        w.list().undo().undo();

        // The command appends, as the tree's add commands do.
        w.press(w.node(node));
        belowCommand(w)->trigger();
        QCOMPARE(listNames(w).mid(2), expected.mid(before < 0 ? 2 : before, added));
        QCOMPARE(undo->text(), QStringLiteral("Undo add of %1 waypoints").arg(added));
        w.list().undo().undo();
        QCOMPARE(listNames(w), Letters("XY"));
        QVERIFY(!undo->isEnabled());
    }

    // The drop as the platform delivers it: the drag's keys reach the list with its events.
    void dropEventsCarryTheKeys() {
        TWindow w;
        w.open(m_nested);
        w.press(w.node(QStringLiteral("My Places")));
        QWidget* viewport = w.list().SuuntoTree->viewport();
        QMimeData data;
        const QPoint at(10, 10);
        QDragMoveEvent plain(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        plain.setDropAction(Qt::CopyAction);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::ShiftModifier);
        // Events from the KML tree: their source is the drag's, which a test cannot set; the
        // list asks its dragOver with the event's keys.
        Qt::KeyboardModifiers seen;
        auto* view = w.list().SuuntoTree;
        const auto dragOver = view->dragOver;
        view->dragOver = [&](QObject*, const QMimeData*, Qt::KeyboardModifiers m) {
            seen = m;
            return dragOver(w.view(), &data, m);
        };
        QCoreApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(seen, Qt::KeyboardModifiers(Qt::ShiftModifier));
        QCoreApplication::sendEvent(viewport, &plain);
        QVERIFY(!plain.isAccepted());
        view->dragOver = dragOver;
    }

    // A million-point tree: one batch, the wait notice first, as for the other long adds.
    void longAddsShowTheWaitNotice() {
        TWindow w;
        w.open(WriteFixture(m_dir.path(), QStringLiteral("long.kml"), PathKml(301)));
        RunUntilIdle();
        w.press(w.node(QStringLiteral("Long")));
        bool shown = false;
        int batches = 0;
        auto* wait = w.child<TWaitPanel>("WaitPanel");
        QObject::connect(w.list().model(), &QAbstractItemModel::rowsAboutToBeInserted, wait, [&] {
            shown = wait->isVisible();
            ++batches;
        });
        belowCommand(w)->trigger();
        QVERIFY(shown);
        QCOMPARE(batches, 1);
        QCOMPARE(w.waypoints().count(), qsizetype(301));
        RunUntilIdle();
        QVERIFY(!wait->isVisible());
    }
};

int RunAddBelowTests(int argc, char** argv) {
    TestAddBelow t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_add_below.moc"
