/*
 * Turns each command on the waypoint list into one named undo step. Most commands build the step's
 * name first and then run the change through Recorded(), which opens a recorder, calls the change
 * and finishes the recording. Applying edits and adding waypoints handle the recorder themselves,
 * because their step names depend on what the change returned. A null step means that nothing was
 * recorded, or that an outer recorder has taken the changes into its own step.
 */
#include "waypoints/list_operations.h"

namespace {

// Runs change on list within one recording and names the step.
template <class F> TListEditPtr Recorded(TWaypointList& list, const QString& text, F change) {
    TListEditRecorder recorder(list);
    change();
    return recorder.finish(text);
}

// Counts the rows after normalizing them against the list's present length, so it has to run
// before a change that alters that length.
qsizetype CountIn(const TWaypointList& list, const TRowSet& rows) {
    return qsizetype(NormalizedRows(rows, list.count()).size());
}

} // namespace

QString WaypointCountText(qsizetype count) {
    return count == 1 ? QStringLiteral("1 waypoint") : QStringLiteral("%1 waypoints").arg(count);
}

TListEditPtr MoveRowsUp(TWaypointList& list, const TRowSet& rows) {
    const QString text = QStringLiteral("move up of ") + WaypointCountText(CountIn(list, rows));
    return Recorded(list, text, [&] { list.moveRowsUp(rows); });
}

TListEditPtr MoveRowsDown(TWaypointList& list, const TRowSet& rows) {
    const QString text = QStringLiteral("move down of ") + WaypointCountText(CountIn(list, rows));
    return Recorded(list, text, [&] { list.moveRowsDown(rows); });
}

TListEditPtr MoveRowsTo(TWaypointList& list, const TRowSet& rows, qsizetype dropRow) {
    const QString text = QStringLiteral("move of ") + WaypointCountText(CountIn(list, rows));
    return Recorded(list, text, [&] { list.moveRowsTo(rows, dropRow); });
}

TListEditPtr ReverseList(TWaypointList& list) {
    return Recorded(list, QStringLiteral("reverse of the list"), [&] { list.reverse(); });
}

TListEditPtr ReverseRows(TWaypointList& list, const TRowSet& rows) {
    const QString text = QStringLiteral("reverse of ") + WaypointCountText(CountIn(list, rows));
    return Recorded(list, text, [&] { list.reverseRows(rows); });
}

TListEditPtr KeepUpTo(TWaypointList& list, qsizetype row) {
    // Checked before the arithmetic below, which would give a wrong range for a row outside the
    // list.
    if (row < 0 || row >= list.count())
        return nullptr;
    // With 10 waypoints and row 3 this removes 10 - 3 - 1 = 6 rows from row 4 on. For the last row
    // the count is 0.
    return Recorded(list, QStringLiteral("keep up to here"),
                    [&] { list.removeRange(row + 1, list.count() - row - 1); });
}

TListEditPtr KeepFrom(TWaypointList& list, qsizetype row) {
    if (row < 0 || row >= list.count())
        return nullptr;
    // The row's index is also the number of rows before it: row 3 removes rows 0 to 2 and becomes
    // the first.
    return Recorded(list, QStringLiteral("keep from here"), [&] { list.removeRange(0, row); });
}

TListEditPtr DeleteRows(TWaypointList& list, const TRowSet& rows) {
    // Named before the removal: of 10 waypoints, deleting rows 8 and 9 leaves 8, and both rows
    // would then lie outside the list and go uncounted.
    const QString text = QStringLiteral("delete of ") + WaypointCountText(CountIn(list, rows));
    return Recorded(list, text, [&] { list.removeRows(rows); });
}

TListEditPtr DeleteAll(TWaypointList& list) {
    const QString text = QStringLiteral("delete of all ") + WaypointCountText(list.count());
    return Recorded(list, text, [&] { list.clear(); });
}

TListEditPtr RemoveThinnedRows(TWaypointList& list, const TRowSet& rows) {
    const QString text = QStringLiteral("thinning by ") + WaypointCountText(CountIn(list, rows));
    return Recorded(list, text, [&] { list.removeRows(rows); });
}

TListEditPtr SetElevations(TWaypointList& list, std::vector<TWaypointList::TRowText> elevations) {
    // The size is read here because the change moves the vector away.
    const QString text =
        QStringLiteral("elevations of ") + WaypointCountText(qsizetype(elevations.size()));
    return Recorded(list, text, [&] { list.setElevations(std::move(elevations)); });
}

TApplyResult ApplyWaypointChanges(TWaypointList& list, qsizetype row,
                                  const TWaypointChanges& changes) {
    TApplyResult result;
    // A row outside the list gives an empty name and a null step.
    if (row < 0 || row >= list.count())
        return result;
    TListEditRecorder recorder(list);
    // The name that rename() returns, not the one asked for, goes into the result and the step's
    // text, as the two can differ.
    result.name = list.rename(row, changes.name);
    if (changes.pointType)
        list.setPointType(row, *changes.pointType);
    if (changes.radius)
        list.setRadius(row, *changes.radius);
    // All the setters above ran under one recorder, so a single undo takes back name, type and
    // radius together.
    result.edit = recorder.finish(QStringLiteral("changes of \"") + result.name + u'"');
    return result;
}

TAddStep AddStep(TWaypointList& list, const std::function<TAddResult()>& add) {
    TAddStep step;
    TListEditRecorder recorder(list);
    // Runs inside the recording, so an operation that opens its own recorder on this list joins
    // this step.
    step.result = add();
    // The count is known only after the add. The result is returned even when the step is null.
    step.edit = recorder.finish(QStringLiteral("add of ") + WaypointCountText(step.result.added));
    return step;
}
