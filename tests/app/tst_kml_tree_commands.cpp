// What the KML tree offers: presses and selection, the information strip, the popup menu by
// kind, the expand/contract/count commands, the options button, the first node kept open.
#include "app/cmt_memo.h"
#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "core/iso8601.h"

#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>

namespace {

// Collects object names instead of captions, in the order the menu holds them, and leaves out
// hidden actions. A comparison with the result therefore checks which commands are offered and in
// what order.
QStringList shownCommands(const TKmlTreePopup* popup) {
    QStringList names;
    for (const QAction* a : popup->actions()) {
        if (a->isVisible())
            names.append(a->objectName());
    }
    return names;
}

// Each expected menu in these tests starts with these names and adds those of the node's kind
// after them. Since whole lists are compared, an extra, missing or misplaced action fails the
// test.
const QStringList Tools{"UtilsExpand", "UtilsContract", "UtilsCount", "N1"};

} // namespace

// Each test drives a TWindow of its own, so selection, open nodes and recorded messages never pass
// from one test to the next; only the fixture directory is shared. The usual course is to open a
// file, press nodes found by their path of captions, run a command, then read the view, the memo,
// the popup or the messages in w.prompts.asked.
class TestKmlTreeCommands : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Path of the fixture that most tests open. It is set once in initTestCase and must stay
    // unchanged afterwards, as the expected counts and captions depend on that content.
    QString m_rich;

    TKmlTreePopup* popup(const TWindow& w) { return w.form->kmlTree().popup(); }

private Q_SLOTS:
    // Qt Test calls this slot by its name, once and before the tests. A failure here stops the
    // run, so no test meets an empty m_rich.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_rich = WriteFixture(m_dir.path(), QStringLiteral("rich.kml"), RichKml());
    }

    // The three clicks share one row and differ only in x: on the picture, right of the text, and
    // left of the cell. The selection is read both as the helper's text and as the view's own
    // indexes.
    void pressesSelectOnlyOnPictureOrText() {
        TWindow w;
        w.open(m_rich);
        const QModelIndex folder = w.node(QStringLiteral("Doc/Folder"));
        w.press(folder);
        QCOMPARE(w.selectedText(), QStringLiteral("Folder"));
        QCOMPARE(w.view()->selectionModel()->selectedIndexes(), QModelIndexList{folder});

        // Far right of the text: the selection goes.
        const QRect row = w.view()->visualRect(folder);
        // visualRect gives the whole cell, not just the drawn text, so 4 pixels inside its right
        // edge is still on the folder's row but beyond its short caption.
        QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {},
                          QPoint(row.right() - 4, row.center().y()));
        QCOMPARE(w.selectedText(), QStringLiteral("(none)"));
        QVERIFY(w.view()->selectionModel()->selectedIndexes().isEmpty());

        // The expand button opens the node and clears the selection.
        w.press(folder);
        // The cell begins after the indentation, so 9 pixels left of it falls on the branch area
        // with the expand button. The rectangle taken earlier still holds, because no node has
        // been opened or closed since.
        QTest::mouseClick(w.view()->viewport(), Qt::LeftButton, {},
                          QPoint(row.left() - 9, row.center().y()));
        QVERIFY(w.view()->isExpanded(folder));
        QCOMPARE(w.selectedText(), QStringLiteral("(none)"));
    }

    // A press whose release never came back to the tree (it went to the popup menu, or to the
    // drag that carried the node to the list), then a click or a drag beside the nodes: nothing
    // gets selected.
    void besideAfterAnUnfinishedPressSelectsNothing_data() {
        // The four rows combine both ways of losing a release with both ways of going on beside
        // the nodes.
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("dragBeside");
        QTest::newRow("right-click, then a click") << Qt::RightButton << false;
        QTest::newRow("right-click, then a drag") << Qt::RightButton << true;
        QTest::newRow("dragged to the list, then a click") << Qt::LeftButton << false;
        QTest::newRow("dragged to the list, then a drag") << Qt::LeftButton << true;
    }
    // The folder is selected by a complete press, then pressed again without a release, which
    // leaves the view in the middle of a press. The left-button rows make no real drag to the
    // list: the missing release alone stands for it.
    void besideAfterAnUnfinishedPressSelectsNothing() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, dragBeside);
        TWindow w;
        w.open(m_rich);
        QWidget* viewport = w.view()->viewport();
        const QModelIndex point = w.node(QStringLiteral("Doc/Folder"));
        w.press(point);
        QTest::mousePress(viewport, button, {}, w.onPicture(point));
        if (button == Qt::RightButton) {
            // QTest::mousePress sends just the mouse event, so the context menu event that the
            // platform would add has to be sent by hand, with both the local and the global
            // position.
            QContextMenuEvent menu(QContextMenuEvent::Mouse, w.onPicture(point),
                                   viewport->mapToGlobal(w.onPicture(point)));
            QCoreApplication::sendEvent(viewport, &menu);
            QVERIFY(popup(w)->isVisible());
            popup(w)->close(); // the menu took the release
        }
        // The unfinished press must not have changed the selection, otherwise the checks below
        // would prove nothing about the press beside the node.
        QCOMPARE(w.selectedText(), QStringLiteral("Folder"));

        const QRect folder = w.view()->visualRect(point);
        const QRect track = w.view()->visualRect(w.node(QStringLiteral("Doc/Track")));
        // On the folder's row but past its text, the same kind of spot as in
        // pressesSelectOnlyOnPictureOrText.
        const QPoint beside(folder.right() - 4, folder.center().y());
        QTest::mousePress(viewport, Qt::LeftButton, {}, beside);
        // Checked while the button is still down, and again after the release: the press itself
        // has to clear the selection, and neither the move nor the release may bring one back.
        QCOMPARE(w.selectedText(), QStringLiteral("(none)"));
        QPoint end = beside;
        if (dragBeside) {
            // The drag ends beside another node, so a view that selected the rows it was dragged
            // over would be caught.
            end = QPoint(track.right() - 4, track.center().y());
            QTest::mouseMove(viewport, end);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        QCOMPARE(w.selectedText(), QStringLiteral("(none)"));
        QVERIFY(w.view()->selectionModel()->selectedIndexes().isEmpty());
        // Tag 0 means that the strip tells of no item, so the folder's deselection has reached it
        // too.
        QCOMPARE(w.form->kmlTree().memo()->tag(), 0);
    }

    // An empty node name stands for a click on the blank area. The adds are listed in menu order;
    // a folder has one command more than the document, and a point inside a path gets the same
    // pair as a point of its own.
    void popupOffersTheCommandsOfEachKind_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QStringList>("adds");
        QTest::newRow("beside the nodes") << "" << QStringList();
        QTest::newRow("document") << "Doc" << QStringList{"UtilsAddAllWayBelowBt"};
        QTest::newRow("folder") << "Doc/Folder"
                                << QStringList{"UtilsAddAllWayOnFolBt", "UtilsAddAllWayBelowBt"};
        QTest::newRow("point") << "Doc/Folder/P1"
                               << QStringList{"UtilsAddWayBt", "UtilsAddAllWayBt"};
        QTest::newRow("path point")
            << "Doc/Folder/Trail/Point 2" << QStringList{"UtilsAddWayBt", "UtilsAddAllWayBt"};
        QTest::newRow("detail line") << "Doc/Folder/P1/Alt: 1200" << QStringList();
        QTest::newRow("path") << "Doc/Folder/Trail" << QStringList{"UtilsAddAllWayOnSegBt"};
        QTest::newRow("polygon") << "Doc/Area" << QStringList{"UtilsAddAllWayOnSegBt"};
        QTest::newRow("track") << "Doc/Track" << QStringList{"UtilsAddAllWayOnTrkBt"};
        QTest::newRow("overlay") << "Doc/Overlay" << QStringList();
    }
    void popupOffersTheCommandsOfEachKind() {
        QFETCH(QString, node);
        QFETCH(QStringList, adds);
        TWindow w;
        w.open(m_rich);
        // A node inside a closed parent has no place on screen to click, so everything is opened
        // before the position is worked out.
        w.view()->expandAll();
        QPoint at(5, w.view()->viewport()->height() - 5);
        if (!node.isEmpty()) {
            const QModelIndex index = w.node(node);
            QVERIFY(index.isValid());
            at = w.onPicture(index);
        } else {
            // Closing the nodes shortens the tree, so that the spot near the bottom of the
            // viewport is blank. The folder can still be pressed, because the first node stays
            // open.
            w.view()->collapseAll();
            w.press(w.node(QStringLiteral("Doc/Folder"))); // something selected before
        }
        w.rightClickAt(at);
        // The right-click selects the node under it, or clears the selection made before. The last
        // part of the path is the caption: "Doc/Folder/P1" gives "P1".
        QCOMPARE(w.selectedText(),
                 node.isEmpty() ? QStringLiteral("(none)") : node.section(u'/', -1));
        QVERIFY(popup(w)->isVisible());
        QCOMPARE(shownCommands(popup(w)), Tools + adds);
        popup(w)->close();
    }

    // An empty tree offers no command, and opens no menu rather than a lone separator.
    void emptyTreeOpensNoMenu() {
        TWindow w;
        w.rightClickAt(QPoint(20, 20));
        QVERIFY(!popup(w)->isVisible());
        // An empty tree has a message of its own; "0 waypoints" is kept for a node without any in
        // a filled tree. One message in all also shows that the right-click before it asked
        // nothing.
        w.form->kmlTree().UtilsCountClick();
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].text, QStringLiteral("No items to count"));
        QCOMPARE(w.prompts.asked[0].caption, QStringLiteral("Trailbeam"));
        QCOMPARE(w.prompts.asked[0].icon, 81);
        QCOMPARE(w.prompts.asked[0].buttons, 4);
        // Once a file is open the same right-click opens it.
        w.open(m_rich);
        w.rightClickAt(QPoint(20, 20));
        QVERIFY(popup(w)->isVisible());
        popup(w)->close();
    }

    // The totals agree with each other: of the 15 in the whole tree, 7 are in the folder (2 points
    // + 5 in the path) and 4 in the track, which leaves 4 for the area.
    void counts_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("message");
        QTest::newRow("whole tree") << ""
                                    << "15 waypoints";
        QTest::newRow("folder: 2 points and a path of 5") << "Doc/Folder"
                                                          << "7 waypoints";
        QTest::newRow("track") << "Doc/Track"
                               << "4 waypoints";
        QTest::newRow("one path point") << "Doc/Area/Point 1"
                                        << "1 waypoints";
        QTest::newRow("detail line") << "Doc/Folder/P2/Lat: 46.6"
                                     << "0 waypoints";
    }
    void counts() {
        QFETCH(QString, node);
        QFETCH(QString, message);
        TWindow w;
        w.open(m_rich);
        // Nested nodes must be on screen to be pressed. With an empty node name nothing is
        // pressed, and the count covers the whole tree.
        w.view()->expandAll();
        if (!node.isEmpty())
            w.press(w.node(node));
        w.form->kmlTree().UtilsCountClick();
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].text, message);
        QCOMPARE(w.prompts.asked[0].caption, QStringLiteral("Trailbeam"));
        QCOMPARE(w.prompts.asked[0].icon, 81);
        QCOMPARE(w.prompts.asked[0].buttons, 4);
    }

    // The steps build on each other: an item with information alternates with one that has none,
    // so text left over from the item before would show. Tag 1 goes with an item's text, tag 0
    // with the grey placeholder.
    void memoShowsTheSelectedItem() {
        TWindow w;
        w.open(m_rich);
        w.view()->expandAll();
        const TCmtMemo* memo = w.form->kmlTree().memo();
        const QString placeholder = QStringLiteral("Additional information...");
        QCOMPARE(memo->toPlainText(), placeholder);

        w.press(w.node(QStringLiteral("Doc/Folder/P1")));
        QCOMPARE(memo->tag(), 1);
        // infoText keeps the CR LF line ends, while the widget's plain text has bare line feeds,
        // hence the two expected forms.
        QCOMPARE(memo->infoText(), QStringLiteral("Short\r\n\r\nAbout P1"));
        QCOMPARE(memo->toPlainText(), QStringLiteral("Short\n\nAbout P1"));
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(Qt::black));

        w.press(w.node(QStringLiteral("Doc/Folder"))); // nothing to tell
        QCOMPARE(memo->tag(), 0);
        QCOMPARE(memo->toPlainText(), placeholder);
        QCOMPARE(memo->palette().color(QPalette::Text), QColor(128, 128, 128));

        // A time alone: no blank line before it, a line end after it.
        w.view()->setCurrentIndex(w.node(QStringLiteral("Doc/Folder/P2")));
        // The expected text comes from the same parser and formatter, so the check fixes the
        // strip's layout, not the way a time is written. The item is made current without a mouse
        // press, which must update the strip as well.
        TDateTimeZ when = ParseIsoDateTime(u"2024-07-14T09:30:00+02:00");
        QCOMPARE(memo->infoText(), QStringLiteral("Time: ") + FormatDateTimeZ(when) + "\r\n");

        w.press(w.node(QStringLiteral("Doc/Folder/P2/Lat: 46.6")));
        QCOMPARE(memo->tag(), 0);
        QCOMPARE(memo->toPlainText(), placeholder);

        // A press in the waypoint list puts the strip back, and leaves the KML tree alone.
        w.press(w.node(QStringLiteral("Doc/Folder/P1")));
        QCOMPARE(memo->tag(), 1);
        // Only the strip is reset here; P1 remains selected in the KML tree, as the last check
        // confirms.
        QTest::mouseClick(w.list().SuuntoTree->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(memo->tag(), 0);
        QCOMPARE(memo->toPlainText(), placeholder);
        QCOMPARE(w.selectedText(), QStringLiteral("P1"));
    }

    // One window goes through all the steps, and each starts from the open nodes that the step
    // before left, so their order matters. The indexes stay valid throughout because only the view
    // changes, not the model.
    void expandAndContract() {
        TWindow w;
        w.open(m_rich);
        TKmlTreeCommands& kml = w.form->kmlTree();
        const QModelIndex doc = w.view()->firstNode();
        const QModelIndex folder = w.node(QStringLiteral("Doc/Folder"));
        const QModelIndex trail = w.node(QStringLiteral("Doc/Folder/Trail"));
        const QModelIndex track = w.node(QStringLiteral("Doc/Track"));
        const QModelIndex point = w.node(QStringLiteral("Doc/Folder/Trail/Point 3"));

        w.press(folder);
        kml.UtilsExpandClick(); // the folder and all below it
        // A path point has detail lines below it, so it can be open itself; that makes it a good
        // probe for the deepest level.
        QVERIFY(w.view()->isExpanded(trail) && w.view()->isExpanded(point));
        QVERIFY(!w.view()->isExpanded(track));

        // With nothing selected the commands work on the whole tree.
        w.view()->selectionModel()->clear();
        kml.UtilsExpandClick(); // everything
        QVERIFY(w.view()->isExpanded(track));
        QVERIFY(w.view()->isExpanded(w.node(QStringLiteral("Doc/Area/Point 4"))));

        w.press(folder);
        kml.UtilsContractClick(); // the folder and all below it
        QVERIFY(!w.view()->isExpanded(folder) && !w.view()->isExpanded(trail));
        // The nodes inside are closed too, not just hidden by their closed parent, so opening the
        // folder again would show them closed.
        QVERIFY(!w.view()->isExpanded(point));
        QVERIFY(w.view()->isExpanded(track) && w.view()->isExpanded(doc));

        // From the top: only the first node stays open.
        w.press(doc);
        kml.UtilsExpandClick();
        kml.UtilsContractClick();
        QVERIFY(w.view()->isExpanded(doc));
        QVERIFY(!w.view()->isExpanded(folder) && !w.view()->isExpanded(track));
        QVERIFY(!w.view()->isExpanded(point));
        QVERIFY(w.view()->isRowHidden(0, doc) == false);

        w.view()->selectionModel()->clear();
        kml.UtilsExpandClick();
        kml.UtilsContractClick();
        QVERIFY(w.view()->isExpanded(doc));
        QVERIFY(!w.view()->isExpanded(folder) && !w.view()->isExpanded(point));
        QVERIFY(w.prompts.asked.isEmpty());
    }

    // Tries the keys, a double-click and a direct call in turn. The press comes first because the
    // keys act on the current node.
    void firstNodeRefusesToCollapse() {
        TWindow w;
        w.open(m_rich);
        const QModelIndex doc = w.view()->firstNode();
        QVERIFY(w.view()->isExpanded(doc));
        w.press(doc);
        QTest::keyClick(w.view(), Qt::Key_Left);
        QVERIFY(w.view()->isExpanded(doc));
        QTest::keyClick(w.view(), Qt::Key_Minus);
        QVERIFY(w.view()->isExpanded(doc));
        QTest::mouseDClick(w.view()->viewport(), Qt::LeftButton, {}, w.onPicture(doc));
        QVERIFY(w.view()->isExpanded(doc));
        // A call from code is refused like user input, so the rule does not hang on key or mouse
        // handling.
        w.view()->collapse(doc);
        QVERIFY(w.view()->isExpanded(doc));
        // Other nodes collapse as usual.
        const QModelIndex folder = w.node(QStringLiteral("Doc/Folder"));
        // The counter-check: the same Left key closes another node, which proves that the keys do
        // reach the view.
        w.view()->expand(folder);
        w.press(folder);
        QTest::keyClick(w.view(), Qt::Key_Left);
        QVERIFY(!w.view()->isExpanded(folder));
    }

    // The button needs a selected item: without one it shows a message and no menu, with one it
    // opens the same menu as a right-click on that node.
    void optionsButton() {
        TWindow w;
        w.open(m_rich);
        auto* button = w.child<QToolButton>("KmlOptionsBt");
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!popup(w)->isVisible());
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].caption, QString());
        QCOMPARE(w.prompts.asked[0].text,
                 QStringLiteral("Please select an item from this list and them click here to "
                                "display the option menu..."));
        QCOMPARE(w.prompts.asked[0].icon, 81);

        w.press(w.node(QStringLiteral("Doc/Folder/P1")));
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(popup(w)->isVisible());
        // The menu's corner is placed 11 pixels right of and below the button's own corner, in
        // screen coordinates.
        QCOMPARE(popup(w)->pos(), button->mapToGlobal(QPoint(11, 11)));
        QCOMPARE(shownCommands(popup(w)),
                 Tools + QStringList({"UtilsAddWayBt", "UtilsAddAllWayBt"}));
        popup(w)->close();
        // Still the one message from the first click; the second added none.
        QCOMPARE(w.prompts.asked.size(), 1);
    }

    // Above 1000 nodes the notice shows while the command works and goes when the event loop
    // is idle again; at 1000 or fewer it never shows.
    void waitNoticeOnLargeTrees() {
        // 249 points make 998 nodes: 4 for each point (996) and the 2 above them, "Long" and
        // "Path". That is just within the limit, while 300 points make 1202 and pass it.
        TWindow w;
        auto* wait = w.child<QWidget>("WaitPanel");
        w.open(WriteFixture(m_dir.path(), QStringLiteral("small.kml"), PathKml(249))); // 998 nodes
        QCOMPARE(w.form->kmlTree().tree().nodeCount(), 998);
        RunUntilIdle(); // every load shows the notice while it reads the file
        QVERIFY(!wait->isVisible());
        // The event loop does not run between these commands and the check, so a notice shown by
        // either of them would still be visible.
        w.form->kmlTree().UtilsExpandClick();
        w.form->kmlTree().UtilsContractClick();
        QVERIFY(!wait->isVisible());
        // Emptying a tree of more than 300 nodes shows it too.
        w.open(WriteFixture(m_dir.path(), QStringLiteral("large.kml"), PathKml(300)));
        // Looked at before the loop runs: the notice goes only at idle, so it outlasts the call
        // that showed it.
        QVERIFY(wait->isVisible());
        RunUntilIdle();
        QVERIFY(!wait->isVisible());
        w.form->kmlTree().UtilsExpandClick();
        QVERIFY(wait->isVisible());
        RunUntilIdle();
        QVERIFY(!wait->isVisible());
        // The last point is open, so the command went through to the end of the large tree.
        QVERIFY(w.view()->isExpanded(w.node(QStringLiteral("Long/Path/Point 300"))));
    }
};

// Returns 0 only when no test failed.
int RunKmlTreeCommandsTests(int argc, char** argv) {
    TestKmlTreeCommands t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_tree_commands.moc"
