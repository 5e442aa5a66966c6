// Edits of the list's rows: removals, moves and reverses, each told to the observers run by
// run (or as one reset or reorder when there are many runs) and recorded when a recorder
// is open.
#include "waypoints/list_edit.h"
#include "waypoints/waypoint_list.h"

#include <algorithm>

namespace {

qsizetype TotalOf(const std::vector<TRowRun>& runs) {
    qsizetype n = 0;
    for (const TRowRun& r : runs)
        n += r.count;
    return n;
}

} // namespace

// Takes the waypoints out of the order and the index but leaves their slots alone; the caller then
// bumps the revision and passes ids to keepDetached. The rows must lie within the list.
void TWaypointList::detachRuns(const std::vector<TRowRun>& runs, std::vector<Id>& ids) {
    ids.clear();
    if (runs.empty())
        return;
    // Of 1000 rows with 700 going, inserting the 300 that stay is less work than 700 removals. At
    // exactly half, the names are removed one by one.
    const qsizetype total = TotalOf(runs);
    TNameIndex& index = names();
    // When most of the list goes, the index is built anew from what stays: the work is the
    // smaller of the two parts.
    const bool rebuild = total > count() - total;
    if (runs.size() <= kRunsTold) {
        ids.resize(size_t(total));
        // Where each run's ids start in the result: runs of 2, 3 and 1 rows give 0, 2 and 5. The
        // ids thus come out in row order although the last run is taken first.
        std::vector<size_t> offsets(runs.size());
        for (size_t i = 1; i < runs.size(); ++i)
            offsets[i] = offsets[i - 1] + size_t(runs[i - 1].count);
        std::vector<Id> part;
        // From the last run up, so that the rows told of are the rows as they are.
        for (size_t i = runs.size(); i-- > 0;) {
            const TRowRun run = runs[i];
            notify(
                [&](TWaypointListObserver& o) { o.waypointsAboutToBeRemoved(run.row, run.count); });
            part.clear();
            m_order.removeRange(run.row, run.count, part);
            std::copy(part.begin(), part.end(), ids.begin() + qsizetype(offsets[i]));
            if (!rebuild)
                for (const Id id : part)
                    index.remove(id);
            notify([](TWaypointListObserver& o) { o.waypointsRemoved(); });
        }
    } else {
        notify([](TWaypointListObserver& o) { o.listAboutToBeReset(); });
        std::vector<Id> kept;
        kept.reserve(size_t(count() - total));
        ids.reserve(size_t(total));
        // One pass over the list, with r the run now being met. For a run at row 3 of 2 rows, rows
        // 3 and 4 go into ids, and at row 4 the next run becomes current.
        size_t r = 0;
        qsizetype row = 0;
        for (const Id id : m_order) {
            if (r < runs.size() && row >= runs[r].row) {
                ids.push_back(id);
                if (row + 1 == runs[r].end())
                    ++r;
            } else {
                kept.push_back(id);
            }
            ++row;
        }
        m_order.assign(kept);
        if (!rebuild)
            for (const Id id : ids)
                index.remove(id);
        notify([](TWaypointListObserver& o) { o.listReset(); });
    }
    if (rebuild) {
        m_names.clear();
        m_names.reserve(count());
        // insert and not insertNew: append takes names unchanged, so two waypoints that stay may
        // have equal ones.
        for (const Id id : m_order)
            m_names.insert(id);
    }
}

// The reverse of detachRuns: the slots are still filled, so only the order and the index are
// mended. The runs' counts must add up to the number of ids.
void TWaypointList::attachRuns(const std::vector<TRowRun>& runs, std::vector<Id>& ids) {
    if (runs.empty())
        return;
    TNameIndex& index = names();
    index.reserve(count() + qsizetype(ids.size()));
    if (runs.size() <= kRunsTold) {
        size_t offset = 0;
        // Going up the list makes each run.row right when its turn comes, as the earlier runs are
        // already in. Into A D, runs at rows 1 and 3 with ids B and E give A B D, then A B D E.
        for (const TRowRun& run : runs) {
            notify([&](TWaypointListObserver& o) {
                o.waypointsAboutToBeInserted(run.row, run.count);
            });
            m_order.insert(run.row, ids.data() + offset, size_t(run.count));
            for (size_t i = offset; i < offset + size_t(run.count); ++i)
                index.insert(ids[i]);
            offset += size_t(run.count);
            notify([](TWaypointListObserver& o) { o.waypointsInserted(); });
        }
    } else {
        notify([](TWaypointListObserver& o) { o.listAboutToBeReset(); });
        std::vector<Id> merged;
        merged.reserve(size_t(count()) + ids.size());
        auto it = m_order.begin();
        size_t offset = 0;
        for (const TRowRun& run : runs) {
            // Waypoints already in the list fill the rows up to the run, so that it starts exactly
            // at run.row.
            while (qsizetype(merged.size()) < run.row)
                merged.push_back(*it), ++it;
            merged.insert(merged.end(), ids.begin() + qsizetype(offset),
                          ids.begin() + qsizetype(offset) + run.count);
            offset += size_t(run.count);
        }
        for (; it != m_order.end(); ++it)
            merged.push_back(*it);
        m_order.assign(merged);
        for (const Id id : ids)
            index.insert(id);
        notify([](TWaypointListObserver& o) { o.listReset(); });
    }
    // Swapping with an empty vector gives the memory back, which clear() would not promise.
    std::vector<Id>().swap(ids);
}

// Only places change, so the index of names needs no work here or in the reorders below.
void TWaypointList::moveBlock(qsizetype first, qsizetype n, qsizetype destination) {
    notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeMoved(first, n, destination); });
    std::vector<Id> part;
    m_order.removeRange(first, n, part);
    // destination counts rows as they were before the move. Moving 3 rows from row 2 to before row
    // 8 inserts at 5, since the removal shifted that row up by 3; a destination above first is not
    // shifted.
    m_order.insert(destination > first ? destination - n : destination, part.data(), part.size());
    notify([](TWaypointListObserver& o) { o.waypointsMoved(); });
}

void TWaypointList::rearrange(qsizetype first, std::vector<Id>& ids) {
    const qsizetype n = qsizetype(ids.size());
    notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeReordered(first, n); });
    std::vector<Id> old = m_order.idsIn(first, n);
    m_order.overwrite(first, ids.data(), ids.size());
    // ids leaves with the former arrangement, so a second call with the same vector puts it back.
    // Callers record it after this call for that reason.
    ids.swap(old);
    notify([](TWaypointListObserver& o) { o.waypointsReordered(); });
}

// Its own inverse: the same positions given again restore the order. An empty vector means the
// whole list, so a caller with an empty selection must not get here.
void TWaypointList::reverseAt(const std::vector<qsizetype>& positions) {
    if (positions.empty()) {
        notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeReordered(0, count()); });
        m_order.reverse();
    } else {
        const qsizetype first = positions.front();
        // The stretch told of includes unselected rows in between. Positions 2, 5 and 9 are told
        // as 8 rows from row 2, though only 2 and 9 trade places and 5 keeps its own.
        const qsizetype n = positions.back() - first + 1;
        notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeReordered(first, n); });
        std::vector<Id> ids;
        ids.reserve(positions.size());
        // All ids are read before any is written, or the second half would read back what the
        // first half had just put there.
        for (const qsizetype p : positions)
            ids.push_back(m_order.idAt(p));
        for (size_t i = 0; i < positions.size(); ++i)
            m_order.setIdAt(positions[i], ids[ids.size() - 1 - i]);
    }
    notify([](TWaypointListObserver& o) { o.waypointsReordered(); });
}

// Called after the observers have heard of the removal. With a step being recorded the slots stay
// filled and the step shares the store; otherwise nothing can bring the waypoints back and their
// slots are released.
void TWaypointList::keepDetached(std::vector<TRowRun> runs, std::vector<Id> ids) {
    if (m_journal) {
        m_journal->add(TListEdit::Removed{std::move(runs), std::move(ids), m_store});
        return;
    }
    for (const Id id : ids)
        m_store->releaseSlot(id);
}

void TWaypointList::removeRange(qsizetype first, qsizetype n) {
    first = std::max<qsizetype>(first, 0);
    // Cut to the rows that exist: 5 rows from row 8 of 10 become 2. A first row at or past the end
    // leaves nothing, and the list keeps its revision.
    n = std::min(n, count() - first);
    if (n <= 0)
        return;
    std::vector<TRowRun> runs{TRowRun{first, n}};
    std::vector<Id> ids;
    detachRuns(runs, ids);
    bumpRevision();
    keepDetached(std::move(runs), std::move(ids));
}

void TWaypointList::removeRows(const TRowSet& rows) {
    std::vector<TRowRun> runs = RowRuns(NormalizedRows(rows, count()));
    if (runs.empty())
        return;
    std::vector<Id> ids;
    detachRuns(runs, ids);
    bumpRevision();
    keepDetached(std::move(runs), std::move(ids));
}

void TWaypointList::rotateSpan(qsizetype first, qsizetype last, const std::vector<TRowRun>& runs,
                               bool up) {
    // Many runs: the span's new arrangement in one pass, told as one reorder.
    std::vector<Id> ids = m_order.idsIn(first, last - first);
    // Turns a row of the list into a place in the copied span. The caller's span has to include
    // the neighbour that each run trades places with.
    const auto at = [&](qsizetype row) { return ids.begin() + (row - first); };
    // For run B C with A above it, A B C becomes B C A going up; with D below it, B C D becomes D
    // B C going down. An unselected row between runs keeps their rotations apart.
    for (const TRowRun& run : runs) {
        if (up)
            std::rotate(at(run.row - 1), at(run.row), at(run.end()));
        else
            std::rotate(at(run.row), at(run.end()), at(run.end() + 1));
    }
    rearrange(first, ids);
    // After rearrange, ids holds the arrangement from before, which is what the step needs to take
    // the move back.
    if (m_journal)
        m_journal->add(TListEdit::Rearranged{first, std::move(ids)});
}

bool TWaypointList::moveRowsUp(const TRowSet& rows) {
    std::vector<TRowRun> runs = RowRuns(NormalizedRows(rows, count()));
    // A run at the top has nothing to trade with and is dropped, while the others still move: of
    // rows 0, 1 and 4, only 4 goes up.
    if (!runs.empty() && runs.front().row == 0)
        runs.erase(runs.begin());
    if (runs.empty())
        return false;
    if (runs.size() <= kRunsTold) {
        // The waypoint above each run goes below it.
        for (const TRowRun& run : runs) {
            // Moves the one neighbour instead of the run, however long that is. For rows 5 and 6,
            // row 4 goes before row 7, and the two end up at 4 and 5.
            moveBlock(run.row - 1, 1, run.end());
            if (m_journal)
                m_journal->add(TListEdit::Moved{run.row - 1, 1, run.end()});
        }
    } else {
        rotateSpan(runs.front().row - 1, runs.back().end(), runs, true);
    }
    bumpRevision();
    return true;
}

bool TWaypointList::moveRowsDown(const TRowSet& rows) {
    std::vector<TRowRun> runs = RowRuns(NormalizedRows(rows, count()));
    if (!runs.empty() && runs.back().end() == count())
        runs.pop_back();
    if (runs.empty())
        return false;
    if (runs.size() <= kRunsTold) {
        // Each move touches only the run's rows and the one below, so the rows of the later runs
        // stay right.
        for (const TRowRun& run : runs) {
            moveBlock(run.end(), 1, run.row);
            if (m_journal)
                m_journal->add(TListEdit::Moved{run.end(), 1, run.row});
        }
    } else {
        // The end is one past the last run's end, to take in the waypoint below it that moves up.
        rotateSpan(runs.front().row, runs.back().end() + 1, runs, false);
    }
    bumpRevision();
    return true;
}

bool TWaypointList::moveRowsTo(const TRowSet& selected, qsizetype dropRow) {
    const TRowSet rows = NormalizedRows(selected, count());
    dropRow = std::clamp<qsizetype>(dropRow, 0, count());
    // The runs above the drop row join it from the nearest up, each right before the ones
    // already there; the runs below join from the nearest down, each right after.
    std::vector<TRowRun> runs;
    for (const TRowRun& run : RowRuns(rows)) {
        // A run lying across the drop row is split there: rows 3 to 6 dropped at 5 become 3-4 and
        // 5-6. Both parts already touch the drop row, so alone they cause no move.
        if (run.row < dropRow && run.end() > dropRow) {
            runs.push_back(TRowRun{run.row, dropRow - run.row});
            runs.push_back(TRowRun{dropRow, run.end() - dropRow});
        } else {
            runs.push_back(run);
        }
    }
    std::vector<TListEdit::Moved> moves;
    const auto below =
        std::find_if(runs.begin(), runs.end(), [&](const TRowRun& r) { return r.row >= dropRow; });
    // For rows 1, 3 and 8 dropped at 5, the moves are 3 before 5, 1 before 4, then 8 before 5.
    // Working outward from the drop row leaves the rows of runs still to come undisturbed, so each
    // move can use the numbers found at the start.
    qsizetype before = dropRow;
    for (auto it = std::make_reverse_iterator(below); it != runs.rend(); ++it) {
        // A run already in its place needs no move but still takes up room, so before shifts all
        // the same.
        if (it->end() != before)
            moves.push_back(TListEdit::Moved{it->row, it->count, before});
        before -= it->count;
    }
    qsizetype after = dropRow;
    for (auto it = below; it != runs.end(); ++it) {
        if (it->row != after)
            moves.push_back(TListEdit::Moved{it->row, it->count, after});
        after += it->count;
    }
    // Reached with nothing selected, or when the selection already sits together around the drop
    // row; no revision is spent on it.
    if (moves.empty())
        return false;
    if (moves.size() <= kRunsTold) {
        for (const TListEdit::Moved& m : moves) {
            moveBlock(m.first, m.count, m.destination);
            if (m_journal)
                m_journal->add(m);
        }
    } else {
        // The smallest stretch that holds both the selection and the drop row; rows outside it
        // keep their waypoints. For rows 1, 3 and 8 dropped at 5 it is rows 1 to 8.
        const qsizetype first = std::min(rows.front(), dropRow);
        const qsizetype last = std::max(rows.back() + 1, dropRow);
        std::vector<Id> span = m_order.idsIn(first, last - first);
        std::vector<Id> ids;
        ids.reserve(span.size());
        std::vector<bool> chosen(span.size());
        for (const qsizetype r : rows)
            chosen[size_t(r - first)] = true;
        // Three parts make the new order: the unselected above the drop row, the selected, then
        // the unselected from the drop row on. Each id of the span goes in once, so the length
        // that rearrange relies on is kept.
        for (qsizetype r = first; r < dropRow; ++r)
            if (!chosen[size_t(r - first)])
                ids.push_back(span[size_t(r - first)]);
        for (const qsizetype r : rows)
            ids.push_back(span[size_t(r - first)]);
        for (qsizetype r = dropRow; r < last; ++r)
            if (!chosen[size_t(r - first)])
                ids.push_back(span[size_t(r - first)]);
        rearrange(first, ids);
        if (m_journal)
            m_journal->add(TListEdit::Rearranged{first, std::move(ids)});
    }
    bumpRevision();
    return true;
}

bool TWaypointList::reverse() {
    if (count() < 2)
        return false;
    // No positions stands for the whole list, here and in the recorded step, so neither has to
    // hold a number for each row.
    reverseAt({});
    if (m_journal)
        m_journal->add(TListEdit::Reversed{});
    bumpRevision();
    return true;
}

bool TWaypointList::reverseRows(const TRowSet& selected) {
    TRowSet rows = NormalizedRows(selected, count());
    if (rows.size() < 2)
        return false;
    // A full selection takes the way of the whole list, which spares both the list of positions
    // and its copy in the step.
    if (qsizetype(rows.size()) == count())
        return reverse();
    reverseAt(rows);
    // rows is handed over only now, after reverseAt has read it.
    if (m_journal)
        m_journal->add(TListEdit::Reversed{std::move(rows)});
    bumpRevision();
    return true;
}
