// The waypoint list's item model under every kind of edit and its undo, with Qt's model
// checks watching: row moves, reorders that carry persistent indexes by id, changed lines.
#include "app/waypoint_list_model.h"
#include "app_tests.h"
#include "waypoints/list_operations.h"

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// Position and elevation are the same in each waypoint made here, so the name alone tells two of
// them apart.
TWpt Wpt(const QString& name) {
    TWpt w;
    w.Lat = QStringLiteral("46.5");
    w.Lon = QStringLiteral("7.25");
    w.Name = name;
    w.Ele = QStringLiteral("1200");
    return w;
}

// Reads the names through the model's top-level rows, not from the list, so a comparison covers
// what a view would be shown, in row order.
QStringList Names(const QAbstractItemModel& m) {
    QStringList out;
    for (int row = 0; row < m.rowCount(); ++row)
        out << m.index(row, 0).data().toString();
    return out;
}

} // namespace

class TestWaypointListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyEditAndItsUndo_data() {
        QTest::addColumn<int>("which");
        // A name's position is the number handed to the test, which picks the edit at that
        // position there; both lists must keep the same order and length.
        const char* names[] = {"insert at a row", "move up",          "move down",
                               "move to a row",   "reverse all",      "reverse a selection",
                               "move many runs",  "delete scattered", "delete many runs",
                               "keep up to",      "delete all",       "elevations",
                               "many elevations", "apply changes"};
        for (int i = 0; i < int(std::size(names)); ++i)
            QTest::newRow(names[i]) << i;
    }

    // Runs one edit, its undo and its redo on a fresh list, comparing the names in row order and
    // the persistent indexes after each step.
    void everyEditAndItsUndo() {
        QFETCH(int, which);
        TWaypointList list;
        for (int i = 0; i < 1200; ++i)
            list.append(Wpt(QStringLiteral("W%1").arg(i)));
        TWaypointListModel model(list);
        // Attached before the edit, so it sees the signals of edit, undo and redo; a broken model
        // rule is reported as a failure of this test.
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Rows 3, 6, 9 up to 1197: 399 rows, no two adjacent, so each is a run of its own.
        TRowSet many;
        for (qsizetype r = 3; r < 1200; r += 3)
            many.push_back(r);
        // The edits are only stored here and work on the list by reference; the one chosen runs
        // later, once the indexes and names to compare have been taken.
        const std::vector<std::function<TListEditPtr()>> edits{
            [&] {
                return AddStep(
                           list,
                           [&] {
                               // The row and count given here are repeated in the result below:
                               // two points, the first at row 5.
                               list.beginInsert(5, 2);
                               list.appendPoint(QLatin1StringView("1"), QLatin1StringView("2"),
                                                QLatin1StringView("New"), QLatin1StringView("3"));
                               list.appendPoint(QLatin1StringView("1"), QLatin1StringView("2"),
                                                QLatin1StringView("Newer"), QLatin1StringView("3"));
                               list.endAppend();
                               TAddResult added;
                               added.added = 2;
                               added.firstRow = 5;
                               return added;
                           })
                    .edit;
            },
            [&] {
                // Row 0 has nothing above it, while 4 and 5 form a run and 9 stands alone.
                return MoveRowsUp(list, {0, 4, 5, 9});
            },
            [&] {
                // Row 1199 is the last one, with nothing below it to change places with.
                return MoveRowsDown(list, {2, 1199});
            },
            [&] {
                return MoveRowsTo(list, {1, 7, 8, 300}, 0);
            },
            [&] { return ReverseList(list); },
            [&] {
                return ReverseRows(list, {2, 5, 1000});
            },
            [&] { return MoveRowsTo(list, many, 600); },
            [&] {
                return DeleteRows(list, {0, 3, 4, 1199});
            },
            [&] { return DeleteRows(list, many); },
            [&] { return KeepUpTo(list, 10); },
            [&] { return DeleteAll(list); },
            [&] {
                return SetElevations(list, {{3, QStringLiteral("7")}, {4, QStringLiteral("8")}});
            },
            [&] {
                std::vector<TWaypointList::TRowText> e;
                // Every second row, 600 in all, so no two changed rows touch.
                for (qsizetype r = 0; r < 1200; r += 2)
                    e.push_back({r, QStringLiteral("9")});
                return SetElevations(list, std::move(e));
            },
            [&] {
                // Row 6 is not among the rows kept below, so a new name there cannot upset
                // follow().
                return ApplyWaypointChanges(list, 6, {QStringLiteral("W7"), 1, QString()}).edit;
            },
        };

        // Persistent indexes of some waypoints and of a detail line follow their waypoint.
        std::vector<std::pair<QPersistentModelIndex, QString>> kept;
        // The name is copied now, as the expected value for later. Rows 9 and 300 are also in the
        // scattered selection, so deleting that may end their indexes.
        for (int row : {0, 2, 5, 9, 300, 601, 1199})
            kept.emplace_back(model.index(row, 0), model.index(row, 0).data().toString());
        const QPersistentModelIndex line = model.index(2, 0, model.index(9, 0));
        const auto follow = [&] {
            for (const auto& [index, name] : kept) {
                if (!index.isValid())
                    continue; // its waypoint went
                // The index's row is its waypoint's row now (its data alone would come by id).
                if (model.index(index.row(), 0).data().toString() != name)
                    return false;
            }
            // The detail line is checked through its parent, which must still be W9 wherever that
            // row has gone.
            return !line.isValid() || line.parent().data().toString() == QStringLiteral("W9");
        };

        const QStringList before = Names(model);
        TListEditPtr step = edits[size_t(which)]();
        // Stops the test here on a null step, which the undo below would dereference.
        QVERIFY(step);
        QVERIFY(follow());
        const QStringList after = Names(model);
        QVERIFY(step->undo(list));
        QCOMPARE(Names(model), before);
        QVERIFY(follow());
        QVERIFY(step->redo(list));
        QCOMPARE(Names(model), after);
        QVERIFY(follow());
    }

    // Checks on six rows which signals each change sends, and with what arguments.
    void movesAndReordersAreTheirSignals() {
        TWaypointList list;
        for (int i = 0; i < 6; ++i)
            list.append(Wpt(QStringLiteral("W%1").arg(i)));
        TWaypointListModel model(list);
        // The spies start after the list is filled, so they count only the changes below.
        QSignalSpy moved(&model, &QAbstractItemModel::rowsMoved);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QVERIFY(list.moveRowsDown({1, 2}));
        QCOMPARE(moved.size(), 1);
        // Arguments 1 and 4 of rowsMoved are the first source row and the destination row. Moving
        // W1 and W2 down is told as one move of W3 from row 3 to row 1.
        QCOMPARE(moved[0][1].toInt(), 3); // the row below goes up before row 1
        QCOMPARE(moved[0][4].toInt(), 1);
        QVERIFY(list.reverse());
        QCOMPARE(layout.size(), 1);
        // The move left W0, W3, W1, W2, W4, W5; this is that order reversed.
        QCOMPARE(Names(model), (QStringList{"W5", "W4", "W2", "W1", "W3", "W0"}));
        // After the reversal row 1 is W4, whose elevation is the detail line at row 2.
        list.setElevations({{1, QStringLiteral("99")}});
        const QModelIndex w4 = model.index(1, 0);
        QCOMPARE(model.index(2, 0, w4).data().toString(), QStringLiteral("Ele: 99"));
        bool lineTold = false;
        for (const QList<QVariant>& args : changed) {
            const QModelIndex from = args[0].value<QModelIndex>();
            const QModelIndex to = args[1].value<QModelIndex>();
            // A wider range counts too, as long as it lies under W4 and includes row 2.
            lineTold = lineTold || (from.parent() == w4 && from.row() <= 2 && to.row() >= 2);
        }
        QVERIFY(lineTold);
    }
};

// Returns what qExec gives: 0 when all tests pass, otherwise not 0.
int RunWaypointListModelTests(int argc, char** argv) {
    TestWaypointListModel t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_waypoint_list_model.moc"
