// The output list: the waypoints that the SDF writer saves, in order. The window's list
// view and trailbeam-convert both work on it; it knows nothing of widgets.
//
// Each waypoint has a row (its place in the list, which moves when an earlier waypoint is
// deleted) and an id (a number that names it for as long as it is in the list, fit for an
// item model's internal id). Names are kept unique by MakeUniqueName through an index that
// every append, rename, deletion and clear keeps true, so none of them walks the list. A
// track appended to an empty list (the whole work of most conversions) leaves the index to
// be built by the first operation that asks it, or at the end of the batch when an observer
// shows the list: a conversion that only saves never builds it.
#pragma once

#include "core/records.h"
#include "waypoints/name_index.h"
#include "waypoints/row_order.h"
#include "waypoints/wpt_blob.h"
#include "waypoints/wpt_text.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// A waypoint as stored, without copies: the texts stay valid until the waypoint is changed
// or removed. Fields as in TWpt.
struct TWptView {
    TWptText Lat;
    TWptText Lon;
    TWptText Name;
    TWptText Ele;
    qint16 PointType = 0;
    TWptText Radius;
    float Dist = 0.0f;
    float Head = 0.0f;

    TWpt toWpt() const;
};

// Told about every change of the list, before and after, so that an item model can bracket
// it (beginInsertRows/endInsertRows and so on). A batch of appends is announced once. Every
// observer is told, in the order they were added.
class TWaypointListObserver {
public:
    virtual ~TWaypointListObserver() = default;
    // count waypoints come in before the one at firstRow (an append: firstRow is count()).
    virtual void waypointsAboutToBeInserted(qsizetype firstRow, qsizetype count) = 0;
    virtual void waypointsInserted() = 0;
    // The count waypoints from firstRow go.
    virtual void waypointsAboutToBeRemoved(qsizetype firstRow, qsizetype count) = 0;
    virtual void waypointsRemoved() = 0;
    virtual void waypointChanged(qsizetype row) = 0; // name, type or radius
    // Every row may change (the list is emptied).
    virtual void listAboutToBeReset() = 0;
    virtual void listReset() = 0;
};

class TWaypointList {
public:
    using Id = quint32;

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
    void append(const TWpt& wpt);
    // Appends a fresh waypoint (type 0, no radius, Dist and Head 0) without making strings.
    void appendPoint(TWptText lat, TWptText lon, TWptText name, TWptText ele);
    // The same under MakeUniqueName(name); returns nothing to spare the string when the
    // name is free, as it nearly always is.
    void appendUniquePoint(TWptText lat, TWptText lon, TWptText name, TWptText ele);
    // The same with FoldedNameHash(name) at hand; prefetchName(hash) ahead of it lets a loop
    // hide the index's memory latency behind the previous point's work.
    void appendUniquePoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                           quint32 nameHash);
    void prefetchName(quint32 nameHash) const { names().prefetch(nameHash); }

    // Starts appending points whose names differ from one another (a path's "Point 1" ...
    // "Point N") with appendPointNamedApart, without looking them up: true when the list is
    // empty, so no other name can clash with them. The next operation that needs the index
    // of names builds it for all of them at once. False: use appendUniquePoint.
    bool beginNamedApart();
    // Appends a fresh waypoint (as appendPoint) after beginNamedApart gave true; the name
    // must differ (ignoring the case of A-Z) from every name appended so since.
    void appendPointNamedApart(TWptText lat, TWptText lon, TWptText name, TWptText ele);

    // Announces count appends that follow as one batch (calls nest; the outermost counts).
    void beginAppend(qsizetype count);
    void endAppend();

    // The edit area's "Apply changes" (the window trims the typed text first): a name that differs
    // (case counts) from the current one becomes MakeUniqueName of it, the waypoint's own old name
    // still counting as taken; an equal one changes nothing. Returns the name the waypoint has
    // afterwards.
    QString rename(qsizetype row, QStringView newName);
    void setPointType(qsizetype row, qint16 pointType);
    void setRadius(qsizetype row, QStringView radius);

    // "Delete this item".
    void removeAt(qsizetype row);
    // "Delete all items" and FreeWaypoints: releases every waypoint.
    void clear();

private:
    struct Slot {
        char* blob = nullptr; // null: the slot is free
        // As appended: the SDF writer works out distances and headings of its own
        // (TSdfSummary) and writes nothing back.
        float dist = 0.0f;
        float head = 0.0f;
        qint16 pointType = 0;
    };
    Id newSlot();
    void appendSlot(Id id);
    Id packPoint(TWptText lat, TWptText lon, TWptText name, TWptText ele);
    // Puts a packed waypoint at the end, announced to the observer unless in a batch, and
    // into index unless index is null (names appended apart): under newNameHash when its name
    // is known to be in no entry yet, else looked up there.
    void appendOrdered(Id id, TNameIndex* index, std::optional<quint32> newNameHash = {});
    void replaceTexts(Id id, const TWptTexts& texts);
    TWptText nameOf(Id id) const;
    // The index of names, brought up to date first (built for the waypoints appended named
    // apart, sized for the batch announced).
    TNameIndex& names() const;

    TBlobArena m_blobs;
    std::vector<Slot> m_slots;
    std::vector<Id> m_freeSlots;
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
};
