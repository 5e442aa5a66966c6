/*
 * Keeps each undo step as a list of records and replays them on the waypoint list: backwards with
 * inverse operations in undo(), forwards in redo(). While a recorder is open, the list's m_journal
 * points at the recorder's edit, and finish() detaches it and stamps the revision reached. The
 * revisions before and after tie a step to one state of the list. m_done tells which side owns
 * what a record holds, and the destructor and heldBytes() both go by it.
 */
#include "waypoints/list_edit.h"

#include <type_traits>

namespace {

// Inherits the call operators of the lambdas passed in, so that std::visit picks one by record
// type. A lambda for the exact type wins over a generic auto& one, which therefore takes only the
// remaining types.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>; // clang 14 wants the guide

// Where a block of count rows that went from first before destination is afterwards, and
// the move that puts it back.
void InverseMove(qsizetype first, qsizetype count, qsizetype destination, qsizetype& from,
                 qsizetype& to) {
    // The destination counts rows before the block is taken out. Moving 3 rows from 2 to before 8
    // leaves them at 5 to 7, so the way back is from 5 to before 2. Moving 3 rows from 5 to before
    // 2 leaves them at 2 to 4, and the way back is to before 5 + 3 = 8.
    if (destination > first) {
        from = destination - count;
        to = first;
    } else {
        from = destination;
        to = first + count;
    }
}

size_t HeldIdBytes(const TWptStore& store, const std::vector<quint32>& ids) {
    size_t bytes = ids.size() * (sizeof(TWptSlot) + sizeof(quint32));
    for (const quint32 id : ids)
        bytes += WptBlobBytes(store.slots[id].blob);
    return bytes;
}

} // namespace

TListEdit::~TListEdit() {
    for (Record& r : m_records) {
        std::visit(Overloaded{
                       [this](Inserted& x) {
                           // Inserted waypoints are parked only while the step is taken back. In
                           // the done state the list still uses their slots, so releasing them
                           // then would pull them from under it.
                           if (!m_done)
                               for (const Id id : x.held)
                                   x.store->releaseSlot(id);
                       },
                       [this](Removed& x) {
                           // The mirror case: removed waypoints are parked while the step is done
                           // and back in the list after an undo.
                           if (m_done)
                               for (const Id id : x.held)
                                   x.store->releaseSlot(id);
                       },
                       [](Swapped& x) {
                           // In either state the swaps hold the texts that are not in the list, so
                           // these are released without asking m_done.
                           for (const TWaypointList::TSlotSwap& s : x.swaps)
                               x.store->releaseBlob(s.blob);
                       },
                       [](auto&) {},
                   },
                   r);
    }
}

void TListEdit::add(Record record) {
    // Appends one by one (single points added in one step) make one record.
    if (auto* in = std::get_if<Inserted>(&record); in && !m_records.empty()) {
        // An insert at 10 of 1 row followed by one at 11 joins into a count of 2, as 10 + 1 = 11.
        // An insert anywhere else, even at 10 again, starts a new record, because one run could
        // not describe it.
        if (auto* last = std::get_if<Inserted>(&m_records.back());
            last && last->first + last->count == in->first) {
            last->count += in->count;
            return;
        }
    }
    m_records.push_back(std::move(record));
}

bool TListEdit::undo(TWaypointList& list) {
    // Refuses while a recording or a batch is open, as replaying would mix with changes still
    // being made.
    if (!m_done || list.m_journal || list.m_batchDepth > 0 || list.revision() != m_after)
        return false;
    // Each record's rows refer to the list as the earlier records left it, so the last one has to
    // be taken back first.
    for (auto it = m_records.rbegin(); it != m_records.rend(); ++it) {
        std::visit(Overloaded{
                       [&](Inserted& x) {
                           // The parked ids mean something only in this store. Sharing its
                           // ownership keeps it alive for the destructor, even if the list goes
                           // first.
                           x.store = list.m_store;
                           list.detachRuns({TRowRun{x.first, x.count}}, x.held);
                       },
                       [&](Removed& x) { list.attachRuns(x.runs, x.held); },
                       [&](Moved& x) {
                           qsizetype from, to;
                           InverseMove(x.first, x.count, x.destination, from, to);
                           list.moveBlock(from, x.count, to);
                       },
                       [&](Rearranged& x) { list.rearrange(x.first, x.other); },
                       [&](Reversed& x) { list.reverseAt(x.positions); },
                       [&](Swapped& x) { list.swapSlots(x.swaps, x.names); },
                       [&](Cleared& x) { list.swapStorage(*x.other); },
                   },
                   *it);
    }
    // Going back to the old number, not on to a new one, is what lets the next older step find its
    // own m_after.
    list.m_revision = m_before;
    m_done = false;
    return true;
}

bool TListEdit::redo(TWaypointList& list) {
    if (m_done || list.m_journal || list.m_batchDepth > 0 || list.revision() != m_before)
        return false;
    for (Record& r : m_records) {
        std::visit(Overloaded{
                       [&](Inserted& x) {
                           list.attachRuns({TRowRun{x.first, x.count}}, x.held);
                       },
                       [&](Removed& x) {
                           x.store = list.m_store;
                           list.detachRuns(x.runs, x.held);
                       },
                       [&](Moved& x) { list.moveBlock(x.first, x.count, x.destination); },
                       [&](Rearranged& x) { list.rearrange(x.first, x.other); },
                       [&](Reversed& x) { list.reverseAt(x.positions); },
                       [&](Swapped& x) { list.swapSlots(x.swaps, x.names); },
                       [&](Cleared& x) { list.swapStorage(*x.other); },
                   },
                   r);
    }
    // Likewise, the next step to be made again expects this number as its m_before.
    list.m_revision = m_after;
    m_done = true;
    return true;
}

size_t TListEdit::heldBytes() const {
    size_t bytes = 0;
    for (const Record& r : m_records) {
        std::visit(Overloaded{
                       [&](const Inserted& x) {
                           if (!m_done)
                               bytes += HeldIdBytes(*x.store, x.held);
                       },
                       [&](const Removed& x) {
                           bytes += x.runs.size() * sizeof(TRowRun);
                           if (m_done)
                               bytes += HeldIdBytes(*x.store, x.held);
                       },
                       [&](const Rearranged& x) { bytes += x.other.size() * sizeof(Id); },
                       [&](const Reversed& x) { bytes += x.positions.size() * sizeof(qsizetype); },
                       [&](const Swapped& x) {
                           bytes += x.swaps.size() * sizeof(TWaypointList::TSlotSwap);
                           // A swap may hold no blob, which counts as nothing beyond its own
                           // entry.
                           for (const TWaypointList::TSlotSwap& s : x.swaps)
                               bytes += s.blob ? WptBlobBytes(s.blob) : 0;
                       },
                       [&](const Cleared& x) {
                           std::vector<Id> ids;
                           ids.reserve(size_t(x.other->order.size()));
                           for (const Id id : x.other->order)
                               ids.push_back(id);
                           bytes += HeldIdBytes(*x.other->store, ids);
                       },
                       [](const Moved&) {},
                   },
                   r);
    }
    return bytes;
}

TListEditRecorder::TListEditRecorder(TWaypointList& list) : m_list(list) {
    // An outer recorder is already writing, so m_edit stays null and the changes go into the outer
    // step.
    if (list.m_journal)
        return;
    // The constructor of TListEdit is private and open to this class as a friend, which
    // std::make_unique is not.
    m_edit.reset(new TListEdit);
    m_edit->m_before = list.revision();
    list.m_journal = m_edit.get();
}

TListEditRecorder::~TListEditRecorder() {
    // After finish() m_edit is null, so a journal opened since by another recorder is left alone.
    if (m_edit && m_list.m_journal == m_edit.get())
        m_list.m_journal = nullptr;
}

std::unique_ptr<TListEdit> TListEditRecorder::finish(QString text) {
    if (!m_edit)
        return nullptr;
    Q_ASSERT(m_list.m_batchDepth == 0);
    m_list.m_journal = nullptr;
    std::unique_ptr<TListEdit> edit = std::move(m_edit);
    // The journal is detached by now, so dropping the empty edit leaves no dangling pointer in the
    // list.
    if (edit->m_records.empty())
        return nullptr;
    edit->m_after = m_list.revision();
    edit->m_text = std::move(text);
    return edit;
}
