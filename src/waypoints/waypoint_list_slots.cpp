// Changes of the waypoints themselves (names, types, radii, elevations) and of the list's
// whole storage ("Delete all items"). A change packs the new texts and swaps them with the
// old ones, which the undo step keeps to swap back.
#include "waypoints/list_edit.h"
#include "waypoints/waypoint_list.h"

#include <algorithm>

// Neighbouring rows are merged so that observers get few calls: rows 3, 4, 5 and 9 become the runs
// 3 to 5 and 9. Rows out of order would give more runs, and a wrong span below.
void TWaypointList::tellChanged(const std::vector<TSlotSwap>& swaps) {
    // swaps are in row order.
    std::vector<TRowRun> runs;
    for (const TSlotSwap& s : swaps) {
        if (!runs.empty() && runs.back().end() == s.row)
            ++runs.back().count;
        else
            runs.push_back(TRowRun{s.row, 1});
    }
    // Past the limit, one run covers all from the first changed row to the last, including rows
    // between them that did not change.
    if (runs.size() > kRunsTold)
        runs = {TRowRun{runs.front().row, runs.back().end() - runs.front().row}};
    for (const TRowRun& run : runs)
        notify([&](TWaypointListObserver& o) { o.waypointsChanged(run.row, run.count); });
}

// A swap is its own inverse: afterwards swaps holds the old values, and passing it in again
// restores them. withNames must be true when a name differs, or the name index goes stale.
void TWaypointList::swapSlots(std::vector<TSlotSwap>& swaps, bool withNames) {
    TNameIndex* index = withNames ? &names() : nullptr;
    for (TSlotSwap& s : swaps) {
        Slot& target = slot(s.id);
        if (s.blob) {
            // The index is given only the id, so the entry goes while the slot still holds the old
            // name, and the new one is added after the swap.
            if (index)
                index->remove(s.id);
            std::swap(target.blob, s.blob);
            if (index)
                index->insert(s.id);
        }
        // Type and flags are swapped even when there is no new block, so a caller that changes
        // only one of them must fill in the other's current value.
        std::swap(target.pointType, s.pointType);
        std::swap(target.flags, s.flags);
    }
    tellChanged(swaps);
}

// Takes over the old blocks after swapSlots. The undo step also gets the store, since the blocks
// live in that store's arena; without a journal they are released at once.
void TWaypointList::keepSwapped(std::vector<TSlotSwap> swaps, bool withNames) {
    if (m_journal) {
        m_journal->add(TListEdit::Swapped{std::move(swaps), withNames, m_store});
        return;
    }
    for (const TSlotSwap& s : swaps)
        m_store->releaseBlob(s.blob);
}

QString TWaypointList::rename(qsizetype row, QStringView newName) {
    const Id id = idAt(row);
    if (TWptText(newName) == nameOf(id))
        return newName.toString();
    const QString unique = names().makeUnique(newName);
    const Slot& s = slot(id);
    // These texts are views into the old block. pack copies them into a new block before the swap,
    // and the old block is released only in keepSwapped.
    TWptTexts texts = UnpackWptBlob(s.blob);
    texts[FieldName] = TWptText(unique);
    std::vector<TSlotSwap> swaps{
        TSlotSwap{row, id, m_store->pack(texts), s.pointType, quint8(s.flags | WptRenamed)}};
    swapSlots(swaps, true);
    bumpRevision();
    keepSwapped(std::move(swaps), true);
    return unique;
}

void TWaypointList::setPointType(qsizetype row, qint16 pointType) {
    const Id id = idAt(row);
    const Slot& s = slot(id);
    if (s.pointType == pointType)
        return;
    // A null block tells swapSlots to leave the texts alone.
    std::vector<TSlotSwap> swaps{TSlotSwap{row, id, nullptr, pointType, s.flags}};
    swapSlots(swaps, false);
    bumpRevision();
    keepSwapped(std::move(swaps), false);
}

void TWaypointList::setRadius(qsizetype row, QStringView radius) {
    const Id id = idAt(row);
    const Slot& s = slot(id);
    TWptTexts texts = UnpackWptBlob(s.blob);
    if (texts[FieldRadius] == TWptText(radius))
        return;
    texts[FieldRadius] = TWptText(radius);
    // The name is packed again unchanged, so the index needs no update.
    std::vector<TSlotSwap> swaps{TSlotSwap{row, id, m_store->pack(texts), s.pointType, s.flags}};
    swapSlots(swaps, false);
    bumpRevision();
    keepSwapped(std::move(swaps), false);
}

void TWaypointList::setElevations(std::vector<TRowText> elevations) {
    std::erase_if(elevations, [&](const TRowText& e) { return e.row < 0 || e.row >= count(); });
    std::sort(elevations.begin(), elevations.end(),
              [](const TRowText& a, const TRowText& b) { return a.row < b.row; });
    std::vector<TSlotSwap> swaps;
    swaps.reserve(elevations.size());
    auto it = m_order.begin();
    qsizetype at = 0;
    qsizetype lastRow = -1;
    for (const TRowText& e : elevations) {
        if (e.row == lastRow)
            continue; // the first text given for a row counts
        lastRow = e.row;
        // The iterator it stands at row at. A near row is reached step by step, from 10 to 12 in
        // two steps; one more than kBlock rows away is looked up afresh.
        if (e.row - at > TRowOrder::kBlock) {
            it = m_order.at(e.row);
            at = e.row;
        }
        for (; at < e.row; ++at)
            ++it;
        const Id id = *it;
        const Slot& s = slot(id);
        TWptTexts texts = UnpackWptBlob(s.blob);
        if (texts[FieldEle] == TWptText(e.text))
            continue;
        texts[FieldEle] = TWptText(e.text);
        swaps.push_back(TSlotSwap{e.row, id, m_store->pack(texts), s.pointType, s.flags});
    }
    if (swaps.empty())
        return;
    swapSlots(swaps, false);
    bumpRevision();
    keepSwapped(std::move(swaps), false);
}

// Leaves the list's former storage in other, so a second call with the same object undoes the
// first.
void TWaypointList::swapStorage(TListStorage& other) {
    const qsizetype incoming = other.order.size();
    // Into an empty list (the undo of "Delete all items"), the waypoints come as one insertion.
    const bool insertion = isEmpty() && incoming > 0;
    if (insertion)
        notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeInserted(0, incoming); });
    else
        notify([](TWaypointListObserver& o) { o.listAboutToBeReset(); });
    // The order holds ids that are slot numbers in the store, so the store, the order and the name
    // state must change hands together.
    std::swap(m_store, other.store);
    std::swap(m_order, other.order);
    std::swap(m_names, other.names);
    std::swap(m_namesPending, other.namesPending);
    std::swap(m_namesReserve, other.namesReserve);
    if (insertion)
        notify([](TWaypointListObserver& o) { o.waypointsInserted(); });
    else
        notify([](TWaypointListObserver& o) { o.listReset(); });
}

void TWaypointList::clear() {
    // Read before the swap, which empties the list. An empty list still gets fresh storage and a
    // reset notice, but no new revision and no undo step.
    const bool changed = !isEmpty();
    TListStorage other = freshStorage();
    swapStorage(other);
    if (!changed)
        return;
    bumpRevision();
    if (m_journal)
        m_journal->add(TListEdit::Cleared{std::make_unique<TListStorage>(std::move(other))});
    // Else other, now the old storage, goes here with every waypoint (or when the last
    // snapshot or undo step that holds its store goes).
}
