// Undo steps of the waypoint list. A TListEditRecorder records every change the list makes
// while it is open (an add of a million points, a rename with its type and radius, a move
// of a selection: whatever the window counts as one step) into one TListEdit, which takes
// it back and makes it again exactly: names, types, radii, flags, the order and the ids.
// The window wraps each TListEdit in a QUndoCommand (QUndoStack lives in QtGui).
//
// A step holds what its change took out rather than copies: removed waypoints stay parked
// in the list's store, replaced texts stay as they were packed, and "Delete all items"
// takes the list's whole storage (TListStorage) and gives it back. Undo and redo move that
// storage back and forth; nothing is copied point by point.
//
// Steps must be taken back in the reverse order they were made and made again in the order
// they were taken back, as an undo stack does. Each step knows the list's revision before
// and after its change and refuses (returns false, changing nothing) when the list is not in
// the state it expects: a change that went past the stack, or another list.
#pragma once

#include "waypoints/waypoint_list.h"

#include <QString>

#include <memory>
#include <variant>
#include <vector>

class TListEdit {
public:
    ~TListEdit();
    TListEdit(const TListEdit&) = delete;
    TListEdit& operator=(const TListEdit&) = delete;

    // Takes the change back; false (and nothing done) when list is not as the change left it.
    bool undo(TWaypointList& list);
    // Makes it again; false when list is not as it was before the change.
    bool redo(TWaypointList& list);
    bool isDone() const { return m_done; }

    // What the window names the step after "Undo " and "Redo " ("delete of 12 waypoints").
    const QString& text() const { return m_text; }
    void setText(QString text) { m_text = std::move(text); }

    // The memory the step keeps for its undo or redo (parked waypoints, replaced texts, a
    // whole list), in bytes; worked out when asked.
    size_t heldBytes() const;

private:
    friend class TWaypointList;
    friend class TListEditRecorder;
    using Id = TWaypointList::Id;
    TListEdit() = default;

    // Waypoints that came in at [first, first + count); held (parked) while taken back.
    struct Inserted {
        qsizetype first;
        qsizetype count;
        std::vector<Id> held;
        std::shared_ptr<TWptStore> store;
    };
    // Waypoints that went from the runs (rows before the change); held while done.
    struct Removed {
        std::vector<TRowRun> runs;
        std::vector<Id> held;
        std::shared_ptr<TWptStore> store;
    };
    struct Moved {
        qsizetype first;
        qsizetype count;
        qsizetype destination;
    };
    // The ids of rows [first, first + other.size()) in the arrangement not in the list.
    struct Rearranged {
        qsizetype first;
        std::vector<Id> other;
    };
    // Its own inverse; no positions: the whole list.
    struct Reversed {
        std::vector<qsizetype> positions;
    };
    // The other texts, types and flags of the waypoints named.
    struct Swapped {
        std::vector<TWaypointList::TSlotSwap> swaps;
        bool names;
        std::shared_ptr<TWptStore> store;
    };
    // The other storage: the whole list while done, the emptied one while taken back.
    struct Cleared {
        std::unique_ptr<TListStorage> other;
    };
    using Record = std::variant<Inserted, Removed, Moved, Rearranged, Reversed, Swapped, Cleared>;

    void add(Record record);

    std::vector<Record> m_records;
    quint64 m_before = 0;
    quint64 m_after = 0;
    bool m_done = true;
    QString m_text;
};

// Records the changes of a list from its construction to finish(). A recorder opened while
// another one records the same list adds to that one (finish() then gives null), so that
// operations that record themselves can be put together into one step.
class TListEditRecorder {
public:
    explicit TListEditRecorder(TWaypointList& list);
    // Without finish(), what was recorded is dropped: the changes stay, but no step can take
    // them back (nor any older one, as the list's revision tells).
    ~TListEditRecorder();
    TListEditRecorder(const TListEditRecorder&) = delete;
    TListEditRecorder& operator=(const TListEditRecorder&) = delete;

    // The step of every change since, named text; null when the list did not change.
    std::unique_ptr<TListEdit> finish(QString text = {});

private:
    TWaypointList& m_list;
    std::unique_ptr<TListEdit> m_edit; // null when joined to an outer recorder
};
