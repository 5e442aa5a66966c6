// The waypoint list in the window: its model, the popup's add commands, drops from the KML
// tree, unique names, the counter and the wait notice.
#include "app/item_images.h"
#include "app/kml_tree_commands.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_add_area.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "app_tests.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Only top-level rows are read, so detail lines never appear. The text comes from the display role
// in list order, which lets tests check both the order and any suffix added to a name.
QStringList listNames(const TWindow& w) {
    QStringList names;
    const TWaypointListModel* m = w.list().model();
    for (int row = 0; row < m->rowCount(); ++row)
        names.append(m->index(row, 0).data().toString());
    return names;
}

// The name must be the exact object name of an action somewhere under the popup. findChild returns
// null for an unknown name, and the tests trigger the result directly.
QAction* command(const TWindow& w, const QString& name) {
    return w.form->kmlTree().popup()->findChild<QAction*>(name);
}

// Placemarks named Hut, hut and HUT, and a multi-geometry of points only.
QByteArray NamesKml() {
    // The order of the placemarks matters: the one without a name must stay fourth, because
    // uniqueNamesAndMessages fetches it as row 3 of the document. Outer holds no point of its own,
    // only Inner does, which tells a search of direct children from a recursive one.
    return R"(<kml><Document><name>Names</name>
<Placemark><name>Hut</name><Point><coordinates>7,46,1</coordinates></Point></Placemark>
<Placemark><name>hut</name><Point><coordinates>7,46,2</coordinates></Point></Placemark>
<Placemark><name>HUT</name><Point><coordinates>7,46,3</coordinates></Point></Placemark>
<Placemark><Point><coordinates>7,46,4</coordinates></Point></Placemark>
<Placemark><name>Points</name><MultiGeometry>
  <Point><coordinates>8,47,1</coordinates></Point><Point><coordinates>8,47,2</coordinates></Point>
</MultiGeometry></Placemark>
<Folder><name>Empty</name></Folder>
<Folder><name>Outer</name><Folder><name>Inner</name>
  <Placemark><name>Deep</name><Point><coordinates>9,48</coordinates></Point></Placemark>
</Folder></Folder>
</Document></kml>)";
}

// Names run from F0 upwards, so 301 points end at F300. As they all differ, no suffix comes into
// play, and sharing one coordinate does no harm.
QByteArray FolderKml(int points) {
    QByteArray marks;
    for (int i = 0; i < points; ++i)
        marks += "<Placemark><name>F" + QByteArray::number(i) +
                 "</name><Point><coordinates>7,46</coordinates></Point></Placemark>";
    return "<kml><Document><name>D</name><Folder><name>Many</name>" + marks +
           "</Folder></Document></kml>";
}

} // namespace

// Each test builds its own TWindow, so the waypoint list and the recorded prompts start fresh.
// Only the temporary folder and the two fixture paths are shared, and tests may therefore run in
// any order or alone.
class TestWaypointList : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Path of the rich fixture, set once in initTestCase and only read afterwards.
    QString m_rich;
    QString m_names;

private Q_SLOTS:
    void initTestCase() {
        // A failed check here makes Qt Test skip the test functions, so none of them runs with a
        // missing folder.
        QVERIFY(m_dir.isValid());
        m_rich = WriteFixture(m_dir.path(), QStringLiteral("rich.kml"), RichKml());
        m_names = WriteFixture(m_dir.path(), QStringLiteral("names.kml"), NamesKml());
    }

    // Builds a list of four from one single point and a track of three, then checks the tree
    // structure, texts and pictures before and after rows are removed.
    void modelShowsEachWaypointWithItsDetailLines() {
        TWindow w;
        // Attached before the first change, so it follows every insertion and removal in this
        // test. In QtTest mode a broken model rule is reported as a test failure.
        QAbstractItemModelTester tester(w.list().model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        w.open(m_rich);
        w.press(w.node(QStringLiteral("Doc/Folder/P1")));
        command(w, QStringLiteral("UtilsAddWayBt"))->trigger();
        w.press(w.node(QStringLiteral("Doc/Track")));
        command(w, QStringLiteral("UtilsAddAllWayOnTrkBt"))->trigger();
        const TWaypointListModel* m = w.list().model();
        // P1 plus the three points of the track. P1 was added first and so is row 0.
        QCOMPARE(m->rowCount(), 4);
        const QModelIndex p1 = m->index(0, 0);
        QStringList lines;
        for (int row = 0; row < m->rowCount(p1); ++row)
            lines.append(m->index(row, 0, p1).data().toString());
        QCOMPARE(lines, (QStringList{"Lat: 46.5", "Lon: 7.5", "Ele: 1200", "Type: Waypoint"}));
        // The model has exactly two levels: a detail line must lead back to its own waypoint, and
        // it has no children itself.
        QCOMPARE(m->parent(m->index(2, 0, p1)), p1);
        QCOMPARE(m->rowCount(m->index(0, 0, p1)), 0);
        // Pictures 5 for the waypoint, 8 for the coordinates, 9 for the type line.
        const auto picture = [](const QModelIndex& i) {
            // QIcon has no comparison operator, so both sides are rendered at 16 pixels and
            // compared as images.
            return i.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
        };
        QCOMPARE(picture(p1), ItemImage(TNodeImage::PathPoint).pixmap(16).toImage());
        QCOMPARE(picture(m->index(0, 0, p1)), ItemImage(TNodeImage::Detail).pixmap(16).toImage());
        QCOMPARE(picture(m->index(3, 0, p1)),
                 ItemImage(TNodeImage::DetailLast).pixmap(16).toImage());
        // Deleting in the middle and clearing keep the model sound (the tester watches).
        w.list().SuuntoTree->setCurrentIndex(m->index(1, 0));
        // One Yes is prepared for each of the two calls below, the single deletion and the
        // clearing. The answers must be in place before the calls are made.
        w.prompts.messageAnswers = {TMessageAnswer::Yes, TMessageAnswer::Yes};
        w.list().DelItemBtClick();
        QCOMPARE(listNames(w), (QStringList{"P1", "Point 2", "Point 3"}));
        // Point 2 moved from row 2 to row 1 when Point 1 was deleted. Its detail lines must now
        // report row 1 as their parent, which would fail if the old row were kept.
        QCOMPARE(m->parent(m->index(0, 0, m->index(1, 0))), m->index(1, 0));
        w.list().DelAllItemsBtClick();
        QCOMPARE(m->rowCount(), 0);
    }

    // A node is a path of tree texts joined by slashes. Each row pairs it with the popup action to
    // trigger and the names expected in a list that was empty before.
    void addCommands_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("this waypoint") << "Doc/Folder/P2"
                                       << "UtilsAddWayBt" << QStringList{"P2"};
        QTest::newRow("this path point") << "Doc/Folder/Trail/Point 2"
                                         << "UtilsAddWayBt" << QStringList{"Point 2"};
        QTest::newRow("all waypoints: its sibling points")
            << "Doc/Folder/P2"
            << "UtilsAddAllWayBt" << QStringList{"P1", "P2"};
        QTest::newRow("all waypoints of a path point")
            << "Doc/Area/Point 3"
            << "UtilsAddAllWayBt" << QStringList{"Point 1", "Point 2", "Point 3", "Point 4"};
        // Trail also lies in this folder, yet its five path points are not expected: the command
        // does not go down into paths.
        QTest::newRow("folder: its point children only")
            << "Doc/Folder"
            << "UtilsAddAllWayOnFolBt" << QStringList{"P1", "P2"};
        QTest::newRow("track: the points of its paths")
            << "Doc/Track"
            << "UtilsAddAllWayOnTrkBt" << QStringList{"Point 1", "Point 2", "Point 3"};
        QTest::newRow("segment") << "Doc/Folder/Trail"
                                 << "UtilsAddAllWayOnSegBt"
                                 << QStringList{"Point 1", "Point 2", "Point 3", "Point 4",
                                                "Point 5"};
    }
    void addCommands() {
        QFETCH(QString, node);
        // This local variable hides the helper function of the same name, which is why the call
        // below is written with a leading double colon.
        QFETCH(QString, command);
        QFETCH(QStringList, names);
        TWindow w;
        w.open(m_rich);
        w.press(w.node(node));
        // Confirms that the intended node was selected before the command acts on it. For
        // "Doc/Folder/Trail/Point 2" the last section is "Point 2".
        QCOMPARE(w.selectedText(), node.section(u'/', -1));
        ::command(w, command)->trigger();
        QCOMPARE(listNames(w), names);
        QVERIFY(w.prompts.asked.isEmpty());
        const TWaypointListArea& c = w.list();
        QCOMPARE(c.CountLabel->text(), QString::number(names.size()));
        // Saving and clearing both become available once the list holds something.
        QVERIFY(w.form->saving().SaveBt->isEnabled() && c.DelAllItemsBt->isEnabled());
        // The last new waypoint is in view, the list's selection untouched.
        QVERIFY(c.SuuntoTree->viewport()->rect().intersects(
            c.SuuntoTree->visualRect(w.list().model()->waypointIndex(names.size() - 1))));
        QVERIFY(!c.SuuntoTree->selectionModel()->hasSelection());
    }

    // One window is used throughout, so each step depends on the names and messages left by the
    // earlier ones.
    void uniqueNamesAndMessages() {
        TWindow w;
        w.open(m_names);
        // The press has to come first, since the command works on the node selected in the KML
        // tree.
        const auto add = [&](const QString& node, const char* cmd) {
            w.press(w.node(node));
            command(w, QLatin1String(cmd))->trigger();
        };
        add(QStringLiteral("Names/Hut"), "UtilsAddWayBt");
        add(QStringLiteral("Names/Hut"), "UtilsAddWayBt");
        add(QStringLiteral("Names/Hut"), "UtilsAddWayBt");
        add(QStringLiteral("Names/HUT"), "UtilsAddWayBt");
        // Names are compared without regard to case, but the new name keeps its own spelling. HUT
        // clashes with Hut, the suffixes (1) and (2) are taken as well, and so it becomes "HUT
        // (3)".
        QCOMPARE(listNames(w), (QStringList{"Hut", "Hut (1)", "Hut (2)", "HUT (3)"}));
        // A point without a name goes under its tree text.
        const QModelIndex names = w.node(QStringLiteral("Names"));
        // Fetched by row because the file gives it no name to look up: Hut, hut and HUT are rows 0
        // to 2.
        const QModelIndex unnamedNode = names.model()->index(3, 0, names);
        const QString unnamed = unnamedNode.data().toString();
        QVERIFY(!unnamed.isEmpty());
        w.press(unnamedNode);
        command(w, QStringLiteral("UtilsAddWayBt"))->trigger();
        QCOMPARE(listNames(w).last(), unnamed);
        // No message so far, which is what allows the checks below to use positions 0 and 1.
        QVERIFY(w.prompts.asked.isEmpty());

        // The track of points only has no path points; "Add all Waypoints" on one of its
        // points adds them both.
        w.press(w.node(QStringLiteral("Names/Points")));
        command(w, QStringLiteral("UtilsAddAllWayOnTrkBt"))->trigger();
        add(QStringLiteral("Names/Outer"), "UtilsAddAllWayOnFolBt");
        // One message each for Points and Outer. Deep sits one level further down, inside Inner,
        // and does not count as a waypoint of Outer.
        QCOMPARE(w.prompts.asked.size(), 2);
        QCOMPARE(w.prompts.asked[0].text,
                 QStringLiteral("The track \"Points\" does not have waypoints, cannot continue."));
        QCOMPARE(w.prompts.asked[1].text,
                 QStringLiteral("The folder \"Outer\" does not have waypoints, cannot continue."));
        for (const TAsked& a : w.prompts.asked) {
            QCOMPARE(a.caption, MessageCaption());
            QCOMPARE(a.icon, 81);
            QCOMPARE(a.buttons, 4);
        }
        // Four spellings of Hut and the unnamed point: the two refused commands added nothing.
        QCOMPARE(listNames(w).size(), 5);
        add(QStringLiteral("Names/Points/Point"), "UtilsAddAllWayBt");
        // The unnamed placemark took "Point" already.
        QCOMPARE(unnamed, QStringLiteral("Point"));
        QCOMPARE(listNames(w).mid(5), (QStringList{"Point (1)", "Point (2)"}));

        // Another file keeps the list; its points get suffixes where names are taken.
        w.open(m_rich);
        // The five earlier entries and the two points just added survive the opening of another
        // file.
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("7"));
        w.press(w.node(QStringLiteral("Doc/Track")));
        command(w, QStringLiteral("UtilsAddAllWayOnTrkBt"))->trigger();
        QCOMPARE(listNames(w).mid(7), (QStringList{"Point 1", "Point 2", "Point 3"}));
        w.press(w.node(QStringLiteral("Doc/Area")));
        command(w, QStringLiteral("UtilsAddAllWayOnSegBt"))->trigger();
        // Skips the 7 older entries and the 3 from the track. The area has four points; the track
        // already took Point 1 to Point 3, so those get a suffix after their full name, while
        // Point 4 is still free.
        QCOMPARE(listNames(w).mid(10),
                 (QStringList{"Point 1 (1)", "Point 2 (1)", "Point 3 (1)", "Point 4"}));
    }

    // For refused nodes the expected list is still just P2, because drops() calls the drop handler
    // whether or not the drag was accepted.
    void drops_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QStringList>("names");
        // The list holds P2 before each drop.
        QTest::newRow("document") << "Doc" << false << QStringList{"P2"};
        QTest::newRow("overlay") << "Doc/Overlay" << false << QStringList{"P2"};
        QTest::newRow("detail line") << "Doc/Folder/P1/Alt: 1200" << false << QStringList{"P2"};
        QTest::newRow("point") << "Doc/Folder/P1" << true << QStringList{"P2", "P1"};
        QTest::newRow("path point")
            << "Doc/Folder/Trail/Point 5" << true << QStringList{"P2", "Point 5"};
        // P1 is new, but P2 is already in the list, so the folder's second point arrives as "P2
        // (1)".
        QTest::newRow("folder") << "Doc/Folder" << true << QStringList{"P2", "P1", "P2 (1)"};
        QTest::newRow("path") << "Doc/Track/Path (3 points)" << true
                              << QStringList{"P2", "Point 1", "Point 2", "Point 3"};
        QTest::newRow("track") << "Doc/Track" << true
                               << QStringList{"P2", "Point 1", "Point 2", "Point 3"};
    }
    void drops() {
        QFETCH(QString, node);
        QFETCH(bool, accepted);
        QFETCH(QStringList, names);
        TWindow w;
        w.open(m_rich);
        // One waypoint first: dropped points go after it, whatever they are dropped on.
        w.press(w.node(QStringLiteral("Doc/Folder/P2")));
        command(w, QStringLiteral("UtilsAddWayBt"))->trigger();
        w.press(w.node(node));
        QCOMPARE(w.selectedText(), node.section(u'/', -1));
        TWaypointAddArea& f = w.form->adding();
        // The answer depends on what is selected in the KML tree at that moment, hence the press
        // just before.
        QCOMPARE(f.SuuntoTreeDragOver(w.view(), nullptr), accepted);
        // Only the KML tree is a source.
        QVERIFY(!f.SuuntoTreeDragOver(w.list().SuuntoTree, nullptr));
        QVERIFY(!f.SuuntoTreeDragOver(nullptr, nullptr));
        // Dropped onto the selected first waypoint: still appended at the end.
        w.list().SuuntoTree->setCurrentIndex(w.list().model()->waypointIndex(0));
        // Called even when the drag was refused above, so the handler itself must leave the list
        // alone for such a node.
        f.SuuntoTreeDragDrop(w.view(), nullptr);
        QCOMPARE(listNames(w), names);
        // Refused nodes are passed over silently, unlike the empty containers in
        // droppedEmptyContainersSayWhy.
        QVERIFY(w.prompts.asked.isEmpty());
    }

    // An empty folder or path is accepted while dragging, and the message comes only with the
    // drop.
    void droppedEmptyContainersSayWhy() {
        const QByteArray kml = R"(<kml><Document><name>D</name><Folder><name>Empty</name></Folder>
<Placemark><name>NoLine</name><LineString><coordinates></coordinates></LineString></Placemark>
</Document></kml>)";
        TWindow w;
        w.open(WriteFixture(m_dir.path(), QStringLiteral("empty.kml"), kml));
        QStringList seen;
        for (const char* node : {"D/Empty", "D/NoLine"}) {
            const QModelIndex index = w.node(QLatin1String(node));
            if (!index.isValid())
                continue; // the loader may leave an empty path out
            w.press(index);
            QVERIFY(w.form->adding().SuuntoTreeDragOver(w.view(), nullptr));
            w.form->adding().SuuntoTreeDragDrop(w.view(), nullptr);
            // Records the nodes really dropped, so the number of messages can be checked whether
            // or not the empty path is in the tree.
            seen.append(QLatin1String(node));
        }
        // Must hold before first() is used below. The folder is also handled first in the loop, so
        // the first message belongs to it.
        QVERIFY(seen.contains(u"D/Empty"_qs));
        QCOMPARE(w.prompts.asked.first().text,
                 QStringLiteral("Folder \"Empty\" does not have waypoints."));
        for (const TAsked& a : w.prompts.asked) {
            QCOMPARE(a.caption, QString());
            QCOMPARE(a.extra, QStringLiteral("Please verify and try it again..."));
            QCOMPARE(a.icon, 81);
        }
        QCOMPARE(w.prompts.asked.size(), seen.size());
        QCOMPARE(w.list().CountLabel->text(), QStringLiteral("0"));
        QVERIFY(!w.form->saving().SaveBt->isEnabled());
    }

    // The dragged text equals the name of the selected point, so neither a fitting text nor a
    // fitting selection may be enough for the list to accept it.
    void dragEventsFromElsewhereAreRefused() {
        TWindow w;
        w.open(m_rich);
        w.press(w.node(QStringLiteral("Doc/Folder/P1")));
        QMimeData data;
        data.setText(QStringLiteral("P1"));
        // In an item view drag and drop events arrive at the viewport, so they are sent there and
        // not to the tree itself.
        QWidget* viewport = w.list().SuuntoTree->viewport();
        // No drag is running in the application, so the event carries no source widget.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &enter);
        QVERIFY(!enter.isAccepted());
        // Sent although the enter event was refused, to check the drop on its own.
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(viewport, &drop);
        QVERIFY(!drop.isAccepted());
        QCOMPARE(w.waypoints().count(), 0);
    }

    // The two rows sit on either side of the limit: 300 points go in without the notice, 301 bring
    // it up.
    void waitNoticeAbove300Points_data() {
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("notice");
        QTest::newRow("300") << 300 << false;
        QTest::newRow("301") << 301 << true;
    }
    void waitNoticeAbove300Points() {
        QFETCH(int, points);
        QFETCH(bool, notice);
        TWindow w;
        w.open(WriteFixture(m_dir.path(), QStringLiteral("many.kml"), FolderKml(points)));
        // Lets work still pending from opening the file finish before the panel is observed.
        RunUntilIdle();
        w.press(w.node(QStringLiteral("D/Many")));
        bool shown = false;
        auto* wait = w.child<TWaitPanel>("WaitPanel");
        // Visibility is sampled at the moment rows are about to go in, because by the time the
        // command returns the notice may be gone again. It must therefore be shown before the
        // model starts to change.
        QObject::connect(w.list().model(), &QAbstractItemModel::rowsAboutToBeInserted, wait,
                         [&] { shown = wait->isVisible(); });
        command(w, QStringLiteral("UtilsAddAllWayOnFolBt"))->trigger();
        QCOMPARE(shown, notice);
        // All points arrive in both cases; the notice does not affect the result.
        QCOMPARE(w.waypoints().count(), points);
        // Pending events are run first, so the panel may be hidden from the event loop and need
        // not be gone as soon as the command returns.
        RunUntilIdle();
        QVERIFY(!wait->isVisible());
    }
};

// The tests create widgets, so the caller must already have a QApplication. The result is 0 when
// every test passed.
int RunWaypointListTests(int argc, char** argv) {
    TestWaypointList t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_waypoint_list.moc"
