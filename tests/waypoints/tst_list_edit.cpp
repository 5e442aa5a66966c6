// The list's row edits as tables: each edit on a list of six waypoints A..F, what the list
// is afterwards, what the observers were told, and that the step takes it back and makes it
// again exactly.
#include "tst_waypoints.h"

#include "list_test_util.h"
#include "waypoints/list_operations.h"

#include <QTest>

using namespace listtest;

namespace {

// Does no sorting or filtering of its own, so rows that are out of order, repeated or outside the
// list reach the edit as the table gives them.
TRowSet rowSet(const QList<int>& rows) {
    return TRowSet(rows.begin(), rows.end());
}

// A list of one waypoint per letter of letters, each named by its letter.
void fill(TWaypointList& list, const QString& letters) {
    for (const QChar c : letters)
        list.append(wpt(QString(c)));
}

// With one distinct letter per waypoint, the joined names show the order of the rows at a glance,
// such as "BACDEF" after the first two swap.
QString letters(const TWaypointList& list) {
    return names(list).join(QString());
}

// Runs the edit on ABCDEF and checks the result, the calls told, and undo and redo.
void checkEdit(const std::function<TListEditPtr(TWaypointList&)>& edit, const QString& expected,
               const QStringList& log = {}, bool checkLog = false) {
    // The macros return only from this helper when they fail, not from the calling test; Qt Test
    // still records the failure.
    TWaypointList list;
    fill(list, QStringLiteral("ABCDEF"));
    const QStringList before = state(list);
    const quint64 revision = list.revision();
    // Attached after the list is filled, so the log holds the edit's own calls and none from the
    // appends.
    Shadow shadow(list);
    TListEditPtr step = edit(list);
    QCOMPARE(letters(list), expected);
    QVERIFY(shadow.matches());
    // An empty log is a real expectation, that nothing was told, so a separate flag says whether
    // to compare it.
    if (checkLog)
        QCOMPARE(shadow.log, log);
    // The letters are distinct, so the same order means that no row moved or went. Such an edit
    // has to return a null step and leave the revision alone.
    if (expected == QLatin1String("ABCDEF")) {
        QVERIFY(!step); // nothing changed: nothing to push
        QCOMPARE(list.revision(), revision);
        return;
    }
    QVERIFY(step);
    const QStringList after = state(list);
    QVERIFY(step->undo(list));
    QCOMPARE(state(list), before);
    // Undo brings back the old revision number too, so the revision marks a state of the list and
    // does not just count edits.
    QCOMPARE(list.revision(), revision);
    QVERIFY(shadow.matches());
    QVERIFY(step->redo(list));
    QCOMPARE(state(list), after);
    QVERIFY(shadow.matches());
}

} // namespace

// A log entry reads "move first count destination", with the destination counted before the rows
// are taken out. What is told is the neighbour jumping over the selected run, not the run itself:
// for rows 1, 2 and 4 up, "move 0 1 3" puts A behind B and C, then "move 3 1 5" puts D behind E,
// giving BCAEDF.
void TestWaypoints::moveUpAndDown_data() {
    QTest::addColumn<bool>("up");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("up: the first stays") << true << QList<int>{0} << "ABCDEF" << QStringList{};
    QTest::newRow("up: the second")
        << true << QList<int>{1} << "BACDEF" << QStringList{"move 0 1 2"};
    QTest::newRow("up: the last") << true << QList<int>{5} << "ABCDFE" << QStringList{"move 4 1 6"};
    // Rows 0 and 1 have nowhere to go and keep their places, but they don't block row 3, which
    // still passes C.
    QTest::newRow("up: a run at the top stays, another moves")
        << true << QList<int>{0, 1, 3} << "ABDCEF" << QStringList{"move 2 1 4"};
    QTest::newRow("up: runs apart")
        << true << QList<int>{1, 2, 4} << "BCAEDF" << QStringList{"move 0 1 3", "move 3 1 5"};
    QTest::newRow("up: all") << true << QList<int>{0, 1, 2, 3, 4, 5} << "ABCDEF" << QStringList{};
    // Rows 9 and -1 are ignored and the repeated 2 counts once, so C moves up by one row and not
    // by two.
    QTest::newRow("up: rows outside and twice")
        << true << QList<int>{9, 2, 2, -1} << "ACBDEF" << QStringList{"move 1 1 3"};
    QTest::newRow("down: the last stays") << false << QList<int>{5} << "ABCDEF" << QStringList{};
    QTest::newRow("down: the first")
        << false << QList<int>{0} << "BACDEF" << QStringList{"move 1 1 0"};
    QTest::newRow("down: a run at the bottom stays")
        << false << QList<int>{2, 4, 5} << "ABDCEF" << QStringList{"move 3 1 2"};
    QTest::newRow("down: a run") << false << QList<int>{1, 2} << "ADBCEF"
                                 << QStringList{"move 3 1 1"};
    QTest::newRow("down: nothing selected") << false << QList<int>{} << "ABCDEF" << QStringList{};
}

void TestWaypoints::moveUpAndDown() {
    QFETCH(bool, up);
    QFETCH(QList<int>, rows);
    QFETCH(QString, expected);
    QFETCH(QStringList, log);
    checkEdit(
        [&](TWaypointList& l) {
            return up ? MoveRowsUp(l, rowSet(rows)) : MoveRowsDown(l, rowSet(rows));
        },
        expected, log, true);
}

// Drops of several selections at every row, from before the first to after the last,
// against the rule: the rows above the drop that stay, the selection in its order, the rest.
void TestWaypoints::moveToEveryRow_data() {
    // The drop is a gap counted in the list as it was, selected rows included: 0 is before A and 6
    // is after F. For rows 1 and 3 at drop 2, A stays above, then come B and D, then C, E and F:
    // "ABDCEF". Where the rule gives back "ABCDEF", as for row 2 at drop 2 or 3, checkEdit demands
    // that no step is made.
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("drop");
    QTest::addColumn<QString>("expected");
    const QList<QList<int>> selections{{0},
                                       {5},
                                       {2},
                                       {1, 3},
                                       {0, 1},
                                       {2, 3, 4},
                                       {0, 5},
                                       {1, 4},
                                       {0, 2, 3, 5},
                                       {},
                                       {0, 1, 2, 3, 4, 5}};
    const QString base = QStringLiteral("ABCDEF");
    for (const QList<int>& sel : selections) {
        for (int drop = 0; drop <= 6; ++drop) {
            QString expected;
            for (int r = 0; r < drop; ++r)
                if (!sel.contains(r))
                    expected += base[r];
            for (int r : sel)
                expected += base[r];
            for (int r = drop; r < 6; ++r)
                if (!sel.contains(r))
                    expected += base[r];
            QStringList rowTexts;
            for (int r : sel)
                rowTexts << QString::number(r);
            QTest::addRow("{%s} at %d", qPrintable(rowTexts.join(u',')), drop)
                << sel << drop << expected;
        }
    }
}

void TestWaypoints::moveToEveryRow() {
    QFETCH(QList<int>, rows);
    QFETCH(int, drop);
    QFETCH(QString, expected);
    // The log is left unchecked here; moveToTellsBlocks covers the calls for a move of this kind.
    checkEdit([&](TWaypointList& l) { return MoveRowsTo(l, rowSet(rows), drop); }, expected);
}

void TestWaypoints::moveToTellsBlocks() {
    TWaypointList list;
    fill(list, QStringLiteral("ABCDEFGH"));
    Shadow shadow(list);
    // B and D join the drop before G from the nearest up; H joins from below.
    QVERIFY(list.moveRowsTo({1, 3, 7}, 6));
    QCOMPARE(letters(list), QStringLiteral("ACEFBDHG"));
    // Each entry counts rows as the one before left them. D goes before G, giving ABCEFDGH; B goes
    // before D, now at row 5, giving ACEFBDGH; H then goes from row 7 to row 6. Taking the nearest
    // row first keeps B ahead of D.
    QCOMPARE(shadow.log, (QStringList{"move 3 1 6", "move 1 1 5", "move 7 1 6"}));
    QVERIFY(shadow.matches());
}

// The selected waypoints swap among their own rows and the others stay put: rows 1, 3 and 4 hold
// B, D and E, then E, D and B, with C still at row 2. The log gives first row and count of the
// span from first to last selected row, so "reorder 1 4" includes C.
void TestWaypoints::reverse_data() {
    QTest::addColumn<QList<int>>("rows"); // none: the whole list
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("all") << QList<int>{} << "FEDCBA" << QStringList{"reorder 0 6"};
    QTest::newRow("a selection") << QList<int>{1, 3, 4} << "AECDBF" << QStringList{"reorder 1 4"};
    QTest::newRow("two at the ends") << QList<int>{0, 5} << "FBCDEA" << QStringList{"reorder 0 6"};
    QTest::newRow("a run") << QList<int>{2, 3, 4} << "ABEDCF" << QStringList{"reorder 2 3"};
    QTest::newRow("every row selected")
        << QList<int>{0, 1, 2, 3, 4, 5} << "FEDCBA" << QStringList{"reorder 0 6"};
    QTest::newRow("one row") << QList<int>{2} << "ABCDEF" << QStringList{};
}

void TestWaypoints::reverse() {
    QFETCH(QList<int>, rows);
    QFETCH(QString, expected);
    QFETCH(QStringList, log);
    checkEdit(
        [&](TWaypointList& l) {
            // An empty row list in the table picks ReverseList, so these rows say nothing of
            // ReverseRows with an empty selection.
            return rows.isEmpty() ? ReverseList(l) : ReverseRows(l, rowSet(rows));
        },
        expected, log, true);
}

// The given row is kept on both sides: row 2 leaves "ABC" one way and "CDEF" the other. A row past
// the end changes nothing, rather than emptying the list or being moved to the last row.
void TestWaypoints::split_data() {
    QTest::addColumn<bool>("upTo");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("up to the first") << true << 0 << "A" << QStringList{"remove 1 5"};
    QTest::newRow("up to the middle") << true << 2 << "ABC" << QStringList{"remove 3 3"};
    QTest::newRow("up to the last") << true << 5 << "ABCDEF" << QStringList{};
    QTest::newRow("from the first") << false << 0 << "ABCDEF" << QStringList{};
    QTest::newRow("from the middle") << false << 2 << "CDEF" << QStringList{"remove 0 2"};
    QTest::newRow("from the last") << false << 5 << "F" << QStringList{"remove 0 5"};
    QTest::newRow("no such row") << true << 6 << "ABCDEF" << QStringList{};
}

void TestWaypoints::split() {
    QFETCH(bool, upTo);
    QFETCH(int, row);
    QFETCH(QString, expected);
    QFETCH(QStringList, log);
    checkEdit([&](TWaypointList& l) { return upTo ? KeepUpTo(l, row) : KeepFrom(l, row); },
              expected, log, true);
}

// Runs are told from the bottom up, so that a removal doesn't shift the rows still to go. For 5,
// 0, 2 and 3 the list goes from ABCDE to ABE to BE, with the neighbours 2 and 3 told as one run.
void TestWaypoints::deleteRows_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("log");
    QTest::newRow("one") << QList<int>{2} << "ABDEF" << QStringList{"remove 2 1"};
    QTest::newRow("scattered, with both ends")
        << QList<int>{5, 0, 2, 3} << "BE" << QStringList{"remove 5 1", "remove 2 2", "remove 0 1"};
    QTest::newRow("all of them") << QList<int>{0, 1, 2, 3, 4, 5} << "" << QStringList{"remove 0 6"};
    QTest::newRow("none") << QList<int>{} << "ABCDEF" << QStringList{};
}

void TestWaypoints::deleteRows() {
    QFETCH(QList<int>, rows);
    QFETCH(QString, expected);
    QFETCH(QStringList, log);
    checkEdit([&](TWaypointList& l) { return DeleteRows(l, rowSet(rows)); }, expected, log, true);
}

// Edits of more runs than are told one by one: one reset, reorder or change instead, with
// the same result as the run-by-run path.
void TestWaypoints::manyRunsAreToldAsOne() {
    const auto make = [](TWaypointList& list) {
        for (int i = 0; i < 1500; ++i)
            list.append(wpt(QStringLiteral("W%1").arg(i), QString::number(i)));
    };
    // No two selected rows touch, so each is a run of its own: 750 runs in everyOther (1, 3 to
    // 1499) and 500 in everyThird (2, 5 to 1499).
    TRowSet everyOther, everyThird;
    for (qsizetype r = 1; r < 1500; r += 2)
        everyOther.push_back(r);
    for (qsizetype r = 2; r < 1500; r += 3)
        everyThird.push_back(r);

    // Against the same edit on small pieces (few runs each), joined.
    const auto expectUp = [&] {
        QStringList n;
        for (int i = 0; i < 1500; ++i)
            n << QStringLiteral("W%1").arg(i);
        // Moving a single row up swaps it with the row above. The rows are three apart, so the
        // swaps don't overlap and their order doesn't matter.
        for (qsizetype r : everyThird)
            n.swapItemsAt(r - 1, r);
        return n;
    };
    const std::vector<std::pair<const char*, std::function<TListEditPtr(TWaypointList&)>>> edits{
        {"delete", [&](TWaypointList& l) { return DeleteRows(l, everyOther); }},
        {"up", [&](TWaypointList& l) { return MoveRowsUp(l, everyThird); }},
        {"down", [&](TWaypointList& l) { return MoveRowsDown(l, everyThird); }},
        {"to", [&](TWaypointList& l) { return MoveRowsTo(l, everyThird, 700); }},
        {"reverse", [&](TWaypointList& l) { return ReverseRows(l, everyThird); }},
        {"elevations", [&](TWaypointList& l) {
             std::vector<TWaypointList::TRowText> e;
             for (qsizetype r : everyThird)
                 e.push_back({r, QStringLiteral("9%1").arg(r)});
             return SetElevations(l, std::move(e));
         }}};
    // Each edit gets a fresh list, since the row numbers and expected names below hold only for
    // the untouched order.
    for (const auto& [what, edit] : edits) {
        TWaypointList list;
        make(list);
        const QStringList before = state(list);
        Shadow shadow(list);
        TListEditPtr step = edit(list);
        QVERIFY2(step, what);
        QVERIFY2(shadow.matches(), what);
        // One call for hundreds of runs. This has to be checked before undo and redo, which tell
        // the observer more.
        QCOMPARE(shadow.log.size(), 1);
        // Wrapped in a QByteArray to compare the characters; == on two char pointers would compare
        // addresses.
        if (QByteArray(what) == "delete") {
            QCOMPARE(shadow.log, QStringList{"reset"});
            QCOMPARE(list.count(), 750);
            // The odd rows are gone, so W2 follows W0.
            QCOMPARE(list.name(1), QStringLiteral("W2"));
        } else if (QByteArray(what) == "up") {
            QCOMPARE(names(list), expectUp());
        } else if (QByteArray(what) == "to") {
            // Of the selected rows, 233 lie above the drop at 700 (2, 5 to 698). Taking them out
            // moves the gap up to 467, where the block starts with W2; its 500 rows end at 966
            // with W1499.
            QCOMPARE(list.name(700 - 233), QStringLiteral("W2"));
            QCOMPARE(list.name(700 - 233 + 499), QStringLiteral("W1499"));
        } else if (QByteArray(what) == "elevations") {
            // The one call covers the span from the first changed row to the last, 2 to 1499,
            // which is 1498 rows, including those between that kept their elevation.
            QCOMPARE(shadow.log, QStringList{"changed 2 1498"});
            QCOMPARE(list.view(1499).Ele.toString(), QStringLiteral("91499"));
        }
        const QStringList after = state(list);
        QVERIFY(step->undo(list));
        QCOMPARE(state(list), before);
        QVERIFY(step->redo(list));
        QCOMPARE(state(list), after);
        QVERIFY2(shadow.matches(), what);
    }
}
