// The output list: the waypoints that the SDF writer saves, in order. The window's list
// view and trailbeam-convert both work on it; it knows nothing of widgets.
//
// Each waypoint has a row (its place in the list, which moves when an earlier waypoint is
// deleted or the list is reordered) and an id (a number that names it for as long as it is
// in the list, fit for an item model's internal id). Names are kept unique by
// MakeUniqueName through an index that every change keeps true, so none of them walks the
// list. A track appended to an empty list (the whole work of most conversions) leaves the
// index to be built by the first operation that asks it, or at the end of the batch when an
// observer shows the list: a conversion that only saves never builds it.
//
// Every change can be recorded (TListEditRecorder, list_edit.h) as a step that takes it
// back and makes it again exactly; a removed waypoint then stays parked in the store, so
// taking a removal back copies no texts.
#pragma once

#include "core/records.h"
#include "waypoints/name_index.h"
#include "waypoints/row_order.h"
#include "waypoints/row_set.h"
#include "waypoints/wpt_store.h"
#include "waypoints/wpt_text.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <optional>
#include <vector>

class TListEdit;

// A waypoint as stored, without copies: the texts stay valid until the waypoint is changed
// or removed. Fields as in TWpt, and the list's TWptFlag bits.
struct TWptView {
    TWptText Lat;
    TWptText Lon;
    TWptText Name;
    TWptText Ele;
    qint16 PointType = 0;
    TWptText Radius;
    float Dist = 0.0f;
    float Head = 0.0f;
    quint8 Flags = 0;

    TWpt toWpt() const;
};

// What a new waypoint carries beside its coordinates and name (an alarm point read from a
// file, a placemark's flag).
struct TWptExtras {
    qint16 pointType = 0;
    TWptText radius;
    quint8 flags = 0;
};

// Told about every change of the list, before and after, so that an item model can bracket
// it (beginInsertRows/endInsertRows and so on). A batch of appends is announced once; an
// edit of many separate rows (more than TWaypointList::kRunsTold runs) comes as one reorder,
// one change of a stretch or one reset instead of one call per run. Every observer is told,
// in the order they were added.
class TWaypointListObserver {
public:
    virtual ~TWaypointListObserver() = default;
    // count waypoints come in before the one at firstRow (an append: firstRow is count()).
    virtual void waypointsAboutToBeInserted(qsizetype firstRow, qsizetype count) = 0;
    virtual void waypointsInserted() = 0;
    // The count waypoints from firstRow go.
    virtual void waypointsAboutToBeRemoved(qsizetype firstRow, qsizetype count) = 0;
    virtual void waypointsRemoved() = 0;
    // The count waypoints from firstRow go, in their order, before the waypoint now at
    // destination (count() for the end), which lies outside [firstRow, firstRow + count]:
    // the convention of QAbstractItemModel::beginMoveRows.
    virtual void waypointsAboutToBeMoved(qsizetype firstRow, qsizetype count,
                                         qsizetype destination) = 0;
    virtual void waypointsMoved() = 0;
    // The count waypoints from firstRow change places among themselves (a reverse, a move
    // of many separate rows); each keeps its id.
    virtual void waypointsAboutToBeReordered(qsizetype firstRow, qsizetype count) = 0;
    virtual void waypointsReordered() = 0;
    // Texts, type or flags of the count waypoints from firstRow may have changed.
    virtual void waypointsChanged(qsizetype firstRow, qsizetype count) = 0;
    // Every row may change (the list is emptied, or replaced in too many places to tell).
    virtual void listAboutToBeReset() = 0;
    virtual void listReset() = 0;
};

// Everything the list's rows are made of; "Delete all items" hands it to its undo step
// whole and takes it back the same way.
struct TListStorage {
    std::shared_ptr<TWptStore> store = std::make_shared<TWptStore>();
    TRowOrder order;
    TNameIndex names;
    bool namesPending = false;
    qsizetype namesReserve = 0;
};

// The rows of the list at one moment, for a worker thread to read: each waypoint's packed
// texts, type and flags. While it lives, the store keeps every text block it holds (see
// TWptStore), so the list may change meanwhile. It must be destroyed on the list's thread.
class TListSnapshot {
public:
    struct Row {
        const char* blob;
        qint16 pointType;
        quint8 flags;
    };
    TListSnapshot() = default;
    ~TListSnapshot();
    TListSnapshot(TListSnapshot&&) = default;
    TListSnapshot& operator=(TListSnapshot&&) = delete;
    std::vector<Row> rows;

private:
    friend class TWaypointList;
    std::shared_ptr<TWptStore> m_store;
};

class TWaypointList {
public:
    using Id = quint32;
    // Edits of up to this many runs of rows are told run by run.
    static constexpr size_t kRunsTold = 256;

    TWaypointList();
    ~TWaypointList();
    TWaypointList(const TWaypointList&) = delete;
    TWaypointList& operator=(const TWaypointList&) = delete;

    // observer is told of every change until it is removed; it must be removed before it dies.
    void addObserver(TWaypointListObserver* observer);
    void removeObserver(TWaypointListObserver* observer);

    qsizetype count() const { return m_order.size(); }
    bool isEmpty() const { return count() == 0; }
    // The lines the list view shows under each waypoint: "Lat: ", "Lon: ", "Ele: ", "Type: ".
    static constexpr int kDetailLines = 4;
    // Nodes of the list view: each waypoint and its detail lines.
    qint64 nodeCount() const { return qint64(count()) * (1 + kDetailLines); }
    // A number that changes with every change of the list and comes back when an undo step
    // brings the list back to a state it had: a list is unchanged since it was saved exactly
    // when its revision is the one it had then.
    quint64 revision() const { return m_revision; }

    // Reading by row (0 <= row < count()).
    TWpt at(qsizetype row) const { return viewOf(idAt(row)).toWpt(); }
    TWptView view(qsizetype row) const { return viewOf(idAt(row)); }
    QString name(qsizetype row) const { return view(row).Name.toString(); }

    // Ids. rowOf gives -1 for an id that is not in the list.
    Id idAt(qsizetype row) const { return m_order.idAt(row); }
    qsizetype rowOf(Id id) const { return m_order.rowOf(id); }
    TWptView viewOf(Id id) const;
    // The ids in row order: for (TWaypointList::Id id : list.ids()) ...
    const TRowOrder& ids() const { return m_order; }

    // The name a new or renamed waypoint gets: the first of Name, "Name (1)", "Name (2)", ...
    // that no waypoint has, ignoring the case of A-Z only.
    QString MakeUniqueName(QStringView name);
    bool containsName(TWptText name) const { return names().contains(name); }

    // AppendWaypointNode: appends the record as it is (its name is not changed).
    void append(const TWpt& wpt, quint8 flags = 0);
    // Appends a fresh waypoint (Dist and Head 0) without making strings.
    void appendPoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                     const TWptExtras& extras = {});
    // The same under MakeUniqueName(name); returns nothing to spare the string when the
    // name is free, as it nearly always is.
    void appendUniquePoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                           const TWptExtras& extras = {});
    // The same with FoldedNameHash(name) at hand; prefetchName(hash) ahead of it lets a loop
    // hide the index's memory latency behind the previous point's work.
    void appendUniquePoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                           quint32 nameHash, const TWptExtras& extras = {});
    void prefetchName(quint32 nameHash) const { names().prefetch(nameHash); }

    // Appends a waypoint whose texts come packed, as bytes that CheckedWptBlobBytes accepted
    // (the recovery file's records), as they are.
    void appendPacked(const char* texts, size_t size, qint16 pointType, quint8 flags);

    // Starts appending points whose names differ from one another (a path's "Point 1" ...
    // "Point N") with appendPointNamedApart, without looking them up: true when the list is
    // empty, so no other name can clash with them. The next operation that needs the index
    // of names builds it for all of them at once. False: use appendUniquePoint.
    bool beginNamedApart();
    // Appends a fresh waypoint (as appendPoint) after beginNamedApart gave true; the name
    // must differ (ignoring the case of A-Z) from every name appended so since.
    void appendPointNamedApart(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                               const TWptExtras& extras = {});

    // Announces count appends that follow as one batch (calls nest; the outermost counts).
    void beginAppend(qsizetype count) { beginInsert(-1, count); }
    // The same, but the waypoints appended in the batch go before the one at row, in their
    // order (row outside [0, count()): at the end). They join the rows at endAppend, told to
    // the observers then as one insertion; until then count() leaves them out.
    void beginInsert(qsizetype row, qsizetype count);
    void endAppend();

    // The edit area's "Apply changes" (the window trims the typed text first): a name that differs
    // (case counts) from the current one becomes MakeUniqueName of it, the waypoint's own old name
    // still counting as taken, and the waypoint counts as renamed (WptRenamed); an equal one
    // changes nothing. Returns the name the waypoint has afterwards.
    QString rename(qsizetype row, QStringView newName);
    void setPointType(qsizetype row, qint16 pointType);
    void setRadius(qsizetype row, QStringView radius);
    // New elevation texts, each for the waypoint at its row (rows in any order, none twice).
    struct TRowText {
        qsizetype row = 0;
        QString text;
    };
    void setElevations(std::vector<TRowText> elevations);

    // "Delete this item".
    void removeAt(qsizetype row) { removeRange(row, 1); }
    void removeRange(qsizetype first, qsizetype count);
    // Several selected waypoints at once (rows normalized).
    void removeRows(const TRowSet& rows);
    // "Delete all items" and FreeWaypoints: releases every waypoint (kept by the undo step
    // when one is being recorded).
    void clear();

    // The selected waypoints (rows normalized) one row up or down: each run of them changes
    // places with the waypoint before or after it; a run at the top (bottom) stays. False
    // when nothing moved.
    bool moveRowsUp(const TRowSet& rows);
    bool moveRowsDown(const TRowSet& rows);
    // The selected waypoints, in their order, before the waypoint at dropRow (count() for
    // the end): a drag within the list. False when nothing moved.
    bool moveRowsTo(const TRowSet& rows, qsizetype dropRow);
    // The whole list turned round, or the selected waypoints reversed among the rows they
    // hold. False when nothing moved.
    bool reverse();
    bool reverseRows(const TRowSet& rows);

    // Takes every waypoint of other, which is left empty, into this list, which must be empty
    // (a restored list read aside first). Not recorded as an undo step.
    void takeFrom(TWaypointList& other);

    // Waypoints out of the list but kept in its store by undo steps (parked).
    qsizetype parkedCount() const { return qsizetype(m_store->usedSlots()) - m_order.size(); }

    // The rows as they are now, for the recovery writer.
    TListSnapshot snapshot() const;

private:
    friend class TListEdit;
    friend class TListEditRecorder;
    using Slot = TWptSlot;

    TWptSlot& slot(Id id) { return m_store->slots[id]; }
    const TWptSlot& slot(Id id) const { return m_store->slots[id]; }
    void appendSlot(Id id);
    Id packPoint(TWptText lat, TWptText lon, TWptText name, TWptText ele, const TWptExtras& extras);
    // Puts a packed waypoint at the end (or among the batch's waiting ones), announced to the
    // observers unless in a batch, and into index unless index is null (names appended apart):
    // under newNameHash when its name is known to be in no entry yet, else looked up there.
    void appendOrdered(Id id, TNameIndex* index, std::optional<quint32> newNameHash = {});
    TWptText nameOf(Id id) const;
    // The index of names, brought up to date first (built for the waypoints appended named
    // apart, sized for the batch announced).
    TNameIndex& names() const;
    void bumpRevision();
    TListStorage freshStorage();

    // The changes themselves, told to the observers, not recorded: the recorded edits call
    // them, and an undo step calls them again to take its change back or make it again.
    // Runs are ascending; detach parks the runs' waypoints (ids in row order into ids), attach
    // puts parked waypoints (ids in row order) back so that the runs are their rows after.
    void detachRuns(const std::vector<TRowRun>& runs, std::vector<Id>& ids);
    void attachRuns(const std::vector<TRowRun>& runs, std::vector<Id>& ids);
    void moveBlock(qsizetype first, qsizetype count, qsizetype destination);
    // The ids from first become ids, which get the ones that were there.
    void rearrange(qsizetype first, std::vector<Id>& ids);
    // The waypoints at positions (ascending; all rows when empty) in reverse order.
    void reverseAt(const std::vector<qsizetype>& positions);
    // Each waypoint named takes the swap's texts (unless its blob is null), type and flags,
    // and the swap gets the waypoint's; names: the texts may hold another name.
    struct TSlotSwap {
        qsizetype row;
        Id id;
        char* blob;
        qint16 pointType;
        quint8 flags;
    };
    void swapSlots(std::vector<TSlotSwap>& swaps, bool names);
    void swapStorage(TListStorage& other);
    // Records (when recording) or releases what a change took out.
    void keepDetached(std::vector<TRowRun> runs, std::vector<Id> ids);
    void keepSwapped(std::vector<TSlotSwap> swaps, bool names);
    void recordInserted(qsizetype first, qsizetype count);
    void rotateSpan(qsizetype first, qsizetype last, const std::vector<TRowRun>& runs, bool up);
    void tellChanged(const std::vector<TSlotSwap>& swaps);

    std::shared_ptr<TWptStore> m_store;
    TRowOrder m_order;
    // Logically part of the list's state: names() completes it on first use.
    mutable TNameIndex m_names;
    mutable bool m_namesPending = false;  // every waypoint in the list is missing from m_names
    mutable qsizetype m_namesReserve = 0; // room the index is to make before its next use
    // Calls f on every observer in the order they were added.
    template <typename F> void notify(F f) const {
        for (TWaypointListObserver* o : m_observers)
            f(*o);
    }
    std::vector<TWaypointListObserver*> m_observers;
    int m_batchDepth = 0;
    qsizetype m_batchFirst = 0;     // count() when the batch began
    qsizetype m_batchRow = -1;      // where the batch's waypoints go; -1 the end
    std::vector<Id> m_batchWaiting; // their ids until then
    TListEdit* m_journal = nullptr; // the step being recorded
    quint64 m_revision = 0;
};
