// The edit area under the waypoint list: what selecting shows in route and track mode,
// applying names, types and radii, and the two delete questions.
#include "app/help_panel.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "open/open_file.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Adds waypoints that differ only in their names, straight into the window's record and not
// through a file. The count is refreshed by hand once at the end, for the label and buttons that
// depend on it.
void fill(TWindow& w, const QStringList& names) {
    for (const QString& name : names)
        w.waypoints().appendPoint(QStringLiteral("46.5"), QStringLiteral("7.25"), name,
                                  QStringLiteral("1200"));
    w.list().UpdateWaypointCount();
}

// Reads the names from the waypoint record, not from the tree, so a test sees what was really
// stored.
QStringList listNames(const TWindow& w) {
    QStringList names;
    for (qsizetype row = 0; row < w.waypoints().count(); ++row)
        names.append(w.waypoints().name(row));
    return names;
}

// The waypoint at row, or its line-th detail line (0-based).
QModelIndex listNode(const TWindow& w, int row, int line = -1) {
    const QModelIndex top = w.list().model()->waypointIndex(row);
    return line < 0 ? top : top.model()->index(line, 0, top);
}

// Moves the current node without any mouse event, so what only a click does, such as taking the
// focus into the radius field, does not happen. An empty index deselects.
void select(const TWindow& w, const QModelIndex& node) {
    w.list().SuuntoTree->setCurrentIndex(node);
}

// The edit area as text: which controls are enabled, what they hold.
QString editArea(const TWindow& w) {
    const TWaypointListArea& c = w.list();
    const auto on = [](QWidget* x) { return x->isEnabled() ? QStringLiteral("+") : QString(); };
    const auto mark = [](QRadioButton* r) {
        return r->isChecked() ? QStringLiteral("*") : QString();
    };
    // "+" stands for enabled, "*" for checked, and the brackets hold a field's text. "name+[P2]
    // way+* alarm+ radius[] apply del+" reads: name editable with P2, waypoint chosen, alarm
    // available, radius disabled and empty, nothing to apply, deleting possible. All ten values go
    // in with one call, so a "%" in a name is not taken for a placeholder.
    return QStringLiteral("name%1[%2] way%3%4 alarm%5%6 radius%7[%8] apply%9 del%10")
        .arg(on(c.NameEdit), c.NameEdit->text(), on(c.WayRadio), mark(c.WayRadio), on(c.AlarmRadio),
             mark(c.AlarmRadio), on(c.RadiusEdit), c.RadiusEdit->text(), on(c.ApplyItemBt),
             on(c.DelItemBt));
}

// The state with no waypoint selected: everything disabled, empty and unchecked.
const QString Nothing = QStringLiteral("name[] way alarm radius[] apply del");

} // namespace

// Most tests follow one path: fill the list, select a node, work the controls, then compare the
// edit area's text with what the record holds. Questions are answered from a queue in w.prompts,
// which also keeps what was asked, so no real dialog waits for a user.
class TestEditArea : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // One long walk in which every step builds on the state left by the one before, so steps
    // cannot be reordered or removed on their own.
    void statesInRouteAndTrackMode() {
        TWindow w;
        fill(w, {QStringLiteral("P1"), QStringLiteral("P2")});
        const TWaypointListArea& c = w.list();
        QCOMPARE(editArea(w), Nothing);

        select(w, listNode(w, 1));
        QCOMPARE(editArea(w), QStringLiteral("name+[P2] way+* alarm+ radius[] apply del+"));
        // "Alarm point" on a top-level node: the radius field opens with the focus.
        c.AlarmRadio->click();
        QCOMPARE(editArea(w), QStringLiteral("name+[P2] way+ alarm+* radius+[] apply+ del+"));
        QCOMPARE(QApplication::focusWidget(), c.RadiusEdit);
        QTest::keyClicks(c.RadiusEdit, QStringLiteral("250"));
        c.ApplyItemBt->click();
        QCOMPARE(listNode(w, 1, 3).data().toString(), QStringLiteral("Type: Alarm point"));
        // The record must hold the radius too, not just the type line in the tree.
        QCOMPARE(w.waypoints().view(1).Radius.toString(), QStringLiteral("250"));
        QVERIFY(c.SuuntoTree->isExpanded(listNode(w, 1)));
        // After applying, the focus returns from the radius field to the list.
        QCOMPARE(QApplication::focusWidget(), c.SuuntoTree);

        // Its "Ele: " line shows the same waypoint.
        select(w, listNode(w, 1, 2));
        QCOMPARE(editArea(w), QStringLiteral("name+[P2] way+ alarm+* radius+[250] apply del+"));

        // Track mode deselects; there only names change, the type line stays.
        c.TrackRadio->click();
        QCOMPARE(editArea(w), Nothing);
        QVERIFY(!c.SuuntoTree->selectionModel()->hasSelection());
        select(w, listNode(w, 1));
        // The waypoint is still an alarm point, but track mode neither shows nor offers types and
        // radii.
        QCOMPARE(editArea(w), QStringLiteral("name+[P2] way alarm radius[] apply del+"));
        // The cursor is at the end after the selection filled the field, so the key is appended:
        // P2 becomes P2x.
        QTest::keyClicks(c.NameEdit, QStringLiteral("x"));
        c.ApplyItemBt->click();
        QCOMPARE(listNames(w), (QStringList{"P1", "P2x"}));
        // Applying in track mode must not write the unchecked radio buttons back as a type.
        QCOMPARE(w.waypoints().view(1).PointType, 1);
        QCOMPARE(listNode(w, 1, 3).data().toString(), QStringLiteral("Type: Alarm point"));

        c.RouteRadio->click();
        QCOMPARE(editArea(w), Nothing);
        select(w, listNode(w, 1));
        QCOMPARE(editArea(w), QStringLiteral("name+[P2x] way+ alarm+* radius+[250] apply del+"));
        // Back to a waypoint: the radius is kept in the record and shows again later.
        c.WayRadio->click();
        QCOMPARE(editArea(w), QStringLiteral("name+[P2x] way+* alarm+ radius[] apply+ del+"));
        c.ApplyItemBt->click();
        QCOMPARE(listNode(w, 1, 3).data().toString(), QStringLiteral("Type: Waypoint"));
        // The record is a plain waypoint by now, yet its old radius comes back into the field.
        c.AlarmRadio->click();
        QCOMPARE(c.RadiusEdit->text(), QStringLiteral("250"));
    }

    void pressBesideTheNodesDeselects() {
        TWindow w;
        fill(w, {QStringLiteral("P1")});
        const TWaypointListArea& c = w.list();
        const QRect row = c.SuuntoTree->visualRect(listNode(w, 0));
        // Ten pixels in from the left edge of the row hits the name itself.
        QTest::mouseClick(c.SuuntoTree->viewport(), Qt::LeftButton, {},
                          QPoint(row.left() + 10, row.center().y()));
        QCOMPARE(editArea(w), QStringLiteral("name+[P1] way+* alarm+ radius[] apply del+"));
        // Forty pixels below the only row, which is collapsed, there are no more nodes.
        QTest::mouseClick(c.SuuntoTree->viewport(), Qt::LeftButton, {},
                          QPoint(row.left() + 10, row.bottom() + 40));
        QVERIFY(!c.SuuntoTree->selectionModel()->hasSelection());
        QCOMPARE(editArea(w), Nothing);
    }

    // Right of a waypoint's text the row is not the waypoint: the click clears the selection.
    void clickRightOfTheTextDeselects_data() {
        // The row selected before the click, or -1 for none.
        QTest::addColumn<int>("selectedBefore");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("nothing selected, left") << -1 << Qt::LeftButton;
        QTest::newRow("that waypoint selected, left") << 1 << Qt::LeftButton;
        QTest::newRow("another selected, left") << 0 << Qt::LeftButton;
        QTest::newRow("another selected, right") << 0 << Qt::RightButton;
    }
    void clickRightOfTheTextDeselects() {
        QFETCH(int, selectedBefore);
        QFETCH(Qt::MouseButton, button);
        TWindow w;
        fill(w, {QStringLiteral("A"), QStringLiteral("B")});
        const TWaypointListArea& c = w.list();
        if (selectedBefore >= 0)
            select(w, listNode(w, selectedBefore));
        const QRect row = c.SuuntoTree->visualRect(listNode(w, 1));
        // The row's rectangle reaches far beyond a name of one letter, so a point just inside its
        // right edge is in the row but not on the text.
        QTest::mouseClick(c.SuuntoTree->viewport(), button, {},
                          QPoint(row.right() - 4, row.center().y()));
        QVERIFY(!c.SuuntoTree->selectionModel()->hasSelection());
        QCOMPARE(editArea(w), Nothing);
    }

    // F1 shows the help and, like any key in the two fields, enables "Apply changes".
    void f1InAFieldEnablesApply_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("Name") << "NameEdit";
        QTest::newRow("Radius") << "RadiusEdit";
    }
    void f1InAFieldEnablesApply() {
        QFETCH(QString, field);
        TWindow w;
        fill(w, {QStringLiteral("A")});
        // The radius field is enabled only for an alarm point, and the Radius row needs to type
        // into it.
        w.waypoints().setPointType(0, 1);
        select(w, listNode(w, 0));
        w.form->HelpClick();
        const TWaypointListArea& c = w.list();
        auto* edit = w.child<QLineEdit>(field.toLatin1().constData());
        QVERIFY(edit->isEnabled());
        // Selecting alone leaves the button disabled, so it is the key below that enables it.
        QVERIFY(!c.ApplyItemBt->isEnabled());
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F1);
        QVERIFY(c.ApplyItemBt->isEnabled());
        QVERIFY(w.child<QWidget>("HelpPanel")->isVisible());
    }

    // The Delete key in the list asks what "Delete this item" asks, and only when it could.
    void deleteKeyAsksAsTheButtonDoes_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<TMessageAnswer>("answer");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("Yes") << 1 << TMessageAnswer::Yes << QStringList{"A", "C"};
        QTest::newRow("No") << 1 << TMessageAnswer::No << QStringList{"A", "B", "C"};
        QTest::newRow("nothing selected")
            << -1 << TMessageAnswer::Yes << QStringList{"A", "B", "C"};
    }
    void deleteKeyAsksAsTheButtonDoes() {
        QFETCH(int, selected);
        QFETCH(TMessageAnswer, answer);
        QFETCH(QStringList, after);
        TWindow w;
        fill(w, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        if (selected >= 0)
            select(w, listNode(w, selected));
        // The answer is queued even when nothing is selected. It is then left unused, because no
        // question may be asked.
        w.prompts.messageAnswers = {answer};
        const TWaypointListArea& c = w.list();
        // The key counts only in the list; in the name field Delete would edit the text.
        c.SuuntoTree->setFocus();
        QTest::keyClick(c.SuuntoTree, Qt::Key_Delete);
        QCOMPARE(w.prompts.asked.size(), selected >= 0 ? 1 : 0);
        if (selected >= 0) {
            QCOMPARE(w.prompts.asked[0].text,
                     QStringLiteral("Are you sure you want to delete this item from the list?"));
            QCOMPARE(w.prompts.asked[0].buttons, int(ButtonsYesNoCancel));
        }
        QCOMPARE(listNames(w), after);
        // The label has to follow the record, after a deletion as well as after a refusal.
        QCOMPARE(c.CountLabel->text(), QString::number(after.size()));
    }

    // A right-click on the list opens its menu, which ends in the two delete commands, enabled
    // as the buttons are; on a waypoint it selects it first, beside the nodes it clears the
    // selection.
    void listPopupOffersTheDeleteCommands() {
        TWindow w;
        fill(w, {QStringLiteral("A"), QStringLiteral("B")});
        const TWaypointListArea& c = w.list();
        QMenu* menu = c.SuuntoTree->popup();
        QWidget* viewport = c.SuuntoTree->viewport();
        // A simulated press brings no context menu event with it, so the event that opens the menu
        // is sent separately, at the same point.
        const auto rightClick = [&](const QPoint& at) {
            QTest::mousePress(viewport, Qt::RightButton, {}, at);
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
            QCoreApplication::sendEvent(viewport, &event);
        };
        // Clicks the entry inside the open menu as a user would, so the menu must be visible. A
        // disabled entry would not be triggered.
        const auto choose = [&](QAction* command) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(command).center());
        };
        // Kept for the rest of the test. After B is deleted, a point 40 pixels below its old place
        // is still clear of the remaining row.
        const QRect b = c.SuuntoTree->visualRect(listNode(w, 1));
        rightClick(QPoint(b.left() + 10, b.center().y()));
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->actions().mid(menu->actions().size() - 2),
                 (QList<QAction*>{c.SuuntoTree->DelItemCmd, c.SuuntoTree->DelAllItemsCmd}));
        QCOMPARE(c.SuuntoTree->DelItemCmd->text(), QStringLiteral("Delete this item"));
        QCOMPARE(c.SuuntoTree->DelAllItemsCmd->text(), QStringLiteral("Delete all items"));
        QCOMPARE(c.NameEdit->text(), QStringLiteral("B"));
        QVERIFY(c.SuuntoTree->DelItemCmd->isEnabled() && c.SuuntoTree->DelAllItemsCmd->isEnabled());
        // One answer for each of the two deletions below, used up in that order.
        w.prompts.messageAnswers = {TMessageAnswer::Yes, TMessageAnswer::Yes};
        choose(c.SuuntoTree->DelItemCmd);
        QCOMPARE(listNames(w), QStringList{"A"});
        QCOMPARE(w.prompts.asked.size(), 1);

        rightClick(QPoint(b.left() + 10, b.bottom() + 40));
        QVERIFY(menu->isVisible());
        QVERIFY(!c.SuuntoTree->selectionModel()->hasSelection());
        QVERIFY(!c.SuuntoTree->DelItemCmd->isEnabled());
        // Waypoint A is still in the list, so deleting all remains possible without a selection.
        QVERIFY(c.SuuntoTree->DelAllItemsCmd->isEnabled());
        choose(c.SuuntoTree->DelAllItemsCmd);
        QCOMPARE(w.prompts.asked.size(), 2);
        QCOMPARE(w.prompts.asked[1].text,
                 QStringLiteral("Are you sure you want to delete all items from this list?"));
        QCOMPARE(listNames(w), QStringList());

        rightClick(QPoint(b.left() + 10, b.bottom() + 40));
        // With the list empty neither command has anything left to delete.
        QVERIFY(!c.SuuntoTree->DelItemCmd->isEnabled());
        QVERIFY(!c.SuuntoTree->DelAllItemsCmd->isEnabled());
        menu->close();
    }

    // The arrow keys move on past an alarm point (whose selection fills the radius field);
    // a click on one still takes the focus into the radius field.
    void arrowKeysMovePastAnAlarmPoint() {
        TWindow w;
        fill(w, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        // The type and radius are set in the record before anything is selected, so selecting B
        // fills the edit area from them.
        w.waypoints().setPointType(1, 1);
        w.waypoints().setRadius(1, u"250");
        const TWaypointListArea& c = w.list();
        select(w, listNode(w, 0));
        c.SuuntoTree->setFocus();
        QCOMPARE(w.form->focusWidget(), c.SuuntoTree);
        // Each key goes to whatever has the focus, not to the list by name. If the radius field
        // took the focus on B, the next Down would land there and C would never be reached.
        QTest::keyClick(w.form->focusWidget(), Qt::Key_Down);
        QCOMPARE(editArea(w), QStringLiteral("name+[B] way+ alarm+* radius+[250] apply del+"));
        QCOMPARE(w.form->focusWidget(), c.SuuntoTree);
        QTest::keyClick(w.form->focusWidget(), Qt::Key_Down);
        QCOMPARE(c.NameEdit->text(), QStringLiteral("C"));
        QCOMPARE(w.form->focusWidget(), c.SuuntoTree);

        const QRect b = c.SuuntoTree->visualRect(listNode(w, 1));
        QTest::mouseClick(c.SuuntoTree->viewport(), Qt::LeftButton, {},
                          QPoint(b.left() + 10, b.center().y()));
        QCOMPARE(c.NameEdit->text(), QStringLiteral("B"));
        // The same waypoint, but reached by a click: this time the radius field gets the focus.
        QCOMPARE(w.form->focusWidget(), c.RadiusEdit);
    }

    // Closing alone must empty the record, while the window object still exists.
    void closingReleasesTheWaypoints() {
        TWindow w;
        fill(w, {QStringLiteral("P1"), QStringLiteral("P2")});
        QVERIFY(w.form->close());
        QCOMPARE(w.waypoints().count(), 0);
    }

    void alarmOnADetailLineGetsAnEmptyRadius() {
        TWindow w;
        fill(w, {QStringLiteral("P1")});
        const TWaypointListArea& c = w.list();
        select(w, listNode(w, 0, 1));
        c.AlarmRadio->click();
        QCOMPARE(editArea(w), QStringLiteral("name+[P1] way+ alarm+* radius[] apply+ del+"));
        c.ApplyItemBt->click();
        QCOMPARE(w.waypoints().view(0).PointType, 1);
        // The alarm point is stored all the same, with an empty radius.
        QCOMPARE(w.waypoints().view(0).Radius.toString(), QString());
        // Applying from a detail line selects the waypoint itself.
        QCOMPARE(c.SuuntoTree->selectionModel()->selectedIndexes(),
                 QModelIndexList{listNode(w, 0)});
        // With the waypoint's own node selected, the radius field is open and can now be filled.
        QCOMPARE(editArea(w), QStringLiteral("name+[P1] way+ alarm+* radius+[] apply del+"));
    }

    // Each row gives the names in the list, the text typed for the first waypoint and the names
    // expected afterwards.
    void renames_data() {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("after");
        // Names are compared without regard to case, and the waypoint's own name takes part: "Hut"
        // meets the old "hut" and becomes "Hut (1)".
        QTest::newRow("own old name counts as taken")
            << QStringList{"hut", "B"} << "Hut" << QStringList{"Hut (1)", "B"};
        // Exactly the same text is no rename, so no number is added although the name is in use.
        QTest::newRow("unchanged")
            << QStringList{"Hut", "Hut (1)"} << "Hut" << QStringList{"Hut", "Hut (1)"};
        QTest::newRow("taken elsewhere")
            << QStringList{"A", "B"} << "b" << QStringList{"b (1)", "B"};
        // Tabs and control characters at the ends are cut off like blanks; the blank inside "New
        // hut" stays.
        QTest::newRow("blanks around")
            << QStringList{"A"} << " \t New hut \x01" << QStringList{"New hut"};
        // An empty name is accepted and gets no number.
        QTest::newRow("blanks only") << QStringList{"A"} << "   " << QStringList{""};
    }
    void renames() {
        QFETCH(QStringList, list);
        QFETCH(QString, typed);
        QFETCH(QStringList, after);
        TWindow w;
        fill(w, list);
        // Starts from the type line, so renaming has to find the waypoint that the line belongs
        // to.
        select(w, listNode(w, 0, 3));
        const TWaypointListArea& c = w.list();
        c.NameEdit->setText(typed);
        // Setting the text from code sends no key, so the button would still be disabled and the
        // click below would do nothing.
        c.ApplyItemBt->setEnabled(true);
        c.ApplyItemBt->click();
        // The record, the field and the tree's node must all show the final name, including an
        // added number.
        QCOMPARE(listNames(w), after);
        QCOMPARE(c.NameEdit->text(), after.first());
        QCOMPARE(listNode(w, 0).data().toString(), after.first());
    }

    void anyKeyEnablesApplyAndEnterAppliesNothing() {
        TWindow w;
        fill(w, {QStringLiteral("P1")});
        select(w, listNode(w, 0));
        const TWaypointListArea& c = w.list();
        c.NameEdit->setFocus();
        // Only keys enable the button; a text set by code does not.
        c.NameEdit->setText(QStringLiteral("Other"));
        QVERIFY(!c.ApplyItemBt->isEnabled());
        QTest::keyClick(c.NameEdit, Qt::Key_Return);
        QVERIFY(c.ApplyItemBt->isEnabled());
        QCOMPARE(listNames(w), QStringList{"P1"});
        // Selecting anew discards the typed text and disables the button again.
        select(w, {});
        select(w, listNode(w, 0));
        QVERIFY(!c.ApplyItemBt->isEnabled());
        // The left arrow changes no text and still counts as a key.
        QTest::keyClick(c.NameEdit, Qt::Key_Left);
        QVERIFY(c.ApplyItemBt->isEnabled());
        // With nothing selected, applying changes nothing.
        c.SuuntoTree->selectionModel()->clear();
        // Forced on, since the button is normally disabled without a selection, to reach the
        // handler with nothing to apply to.
        c.ApplyItemBt->setEnabled(true);
        c.ApplyItemBt->click();
        QCOMPARE(listNames(w), QStringList{"P1"});
        QVERIFY(!c.ApplyItemBt->isEnabled());
    }

    void deleteOneAsksFirst_data() {
        QTest::addColumn<TMessageAnswer>("answer");
        QTest::addColumn<QStringList>("after");
        // The name shown afterwards. When B in row 1 is deleted, C moves up into that row and is
        // selected; after any other answer B stays.
        QTest::addColumn<QString>("selected");
        QTest::newRow("Yes") << TMessageAnswer::Yes << QStringList{"A", "C"} << "C";
        QTest::newRow("No") << TMessageAnswer::No << QStringList{"A", "B", "C"} << "B";
        QTest::newRow("Cancel") << TMessageAnswer::Cancel << QStringList{"A", "B", "C"} << "B";
    }
    void deleteOneAsksFirst() {
        QFETCH(TMessageAnswer, answer);
        QFETCH(QStringList, after);
        QFETCH(QString, selected);
        TWindow w;
        fill(w, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        select(w, listNode(w, 1, 2)); // B's "Ele: " line: the whole waypoint goes
        w.prompts.messageAnswers = {answer};
        w.list().DelItemBt->click();
        QCOMPARE(w.prompts.asked.size(), 1);
        const TAsked& a = w.prompts.asked.first();
        // Caption, icon and buttons are part of the expected question, so a change to any of them
        // shows up here.
        QCOMPARE(a.caption, MessageCaption());
        QCOMPARE(a.text,
                 QStringLiteral("Are you sure you want to delete this item from the list?"));
        QCOMPARE(a.icon, int(IconQuestion));
        QCOMPARE(a.buttons, int(ButtonsYesNoCancel));
        QCOMPARE(listNames(w), after);
        QCOMPARE(w.list().CountLabel->text(), QString::number(after.size()));
        QCOMPARE(w.list().NameEdit->text(), selected);
    }

    // Deletes from the end: with B gone there is no next row, so the selection falls back to A,
    // and with A gone there is nothing left to select.
    void deletingTheLastWaypointEmptiesTheEditArea() {
        TWindow w;
        fill(w, {QStringLiteral("A"), QStringLiteral("B")});
        w.prompts.messageAnswers = {TMessageAnswer::Yes, TMessageAnswer::Yes};
        select(w, listNode(w, 1));
        // Calls the button's handler directly, without a click.
        w.list().DelItemBtClick();
        QCOMPARE(editArea(w), QStringLiteral("name+[A] way+* alarm+ radius[] apply del+"));
        w.list().DelItemBtClick();
        QCOMPARE(editArea(w), Nothing);
        const TWaypointListArea& c = w.list();
        QCOMPARE(c.CountLabel->text(), QStringLiteral("0"));
        // With no waypoints left there is nothing to save and nothing to delete.
        QVERIFY(!w.form->saving().SaveBt->isEnabled() && !c.DelAllItemsBt->isEnabled());
    }

    void deleteAllAsksFirst_data() {
        QTest::addColumn<TMessageAnswer>("answer");
        QTest::addColumn<int>("waypoints");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("notice");
        // The boundary of the wait notice: deleting 60 waypoints goes without it, 61 is the first
        // count that shows it.
        QTest::newRow("Yes, 60") << TMessageAnswer::Yes << 60 << true << false;
        QTest::newRow("Yes, 61") << TMessageAnswer::Yes << 61 << true << true;
        QTest::newRow("No") << TMessageAnswer::No << 61 << false << false;
        QTest::newRow("Cancel") << TMessageAnswer::Cancel << 61 << false << false;
    }
    void deleteAllAsksFirst() {
        QFETCH(TMessageAnswer, answer);
        QFETCH(int, waypoints);
        QFETCH(bool, deleted);
        QFETCH(bool, notice);
        TWindow w;
        QStringList names;
        for (int i = 0; i < waypoints; ++i)
            names.append(QString::number(i));
        fill(w, names);
        RunUntilIdle();
        // A selection in the middle of the list, so that a refused deletion can be seen to leave
        // the edit area enabled.
        select(w, listNode(w, 3));
        bool shown = false;
        auto* wait = w.child<TWaitPanel>("WaitPanel");
        // The notice is looked at in the moment the model is about to be reset, because it may be
        // gone again when the click returns. Without a reset, as after No, the flag stays false.
        QObject::connect(w.list().model(), &QAbstractItemModel::modelAboutToBeReset, wait,
                         [&] { shown = wait->isVisible(); });
        w.prompts.messageAnswers = {answer};
        w.list().DelAllItemsBt->click();
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked.first().text,
                 QStringLiteral("Are you sure you want to delete all items from this list?"));
        QCOMPARE(w.prompts.asked.first().icon, int(IconQuestion));
        QCOMPARE(w.prompts.asked.first().buttons, int(ButtonsYesNoCancel));
        QCOMPARE(shown, notice);
        QCOMPARE(w.waypoints().count(), deleted ? 0 : waypoints);
        const TWaypointListArea& c = w.list();
        // After a refusal both the waypoints and the selection remain, so the button and the name
        // field stay enabled; after Yes both are disabled.
        QCOMPARE(c.DelAllItemsBt->isEnabled(), !deleted);
        QCOMPARE(c.NameEdit->isEnabled(), !deleted);
    }
};

int RunEditAreaTests(int argc, char** argv) {
    TestEditArea t;
    // Passes the outcome on to the caller: 0 when every test passed.
    return QTest::qExec(&t, argc, argv);
}

#include "tst_edit_area.moc"
