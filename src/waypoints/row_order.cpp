/*
 * Keeps the order of the list's rows as ids in blocks of at most kBlock, so that an insertion or
 * removal shifts the ids of a few blocks and not of the whole list. Two lookups run over the
 * blocks: from row to id by a binary search in the blocks' first rows, and from id to row through
 * the block's serial. A serial stays with its block wherever that moves, so shifting blocks means
 * updating their positions but not their ids' tags. An id may occur once, as it has one tag, and
 * each change must leave starts, positions and tags in agreement.
 */
#include "waypoints/row_order.h"

#include <algorithm>

// Reuses the serial of a block that is gone, so the position table grows only with the largest
// number of blocks held at once. The position is not valid yet: the caller sets it, directly or
// through renumberFrom.
std::unique_ptr<TRowBlock> TRowOrder::newBlock() {
    auto block = std::make_unique<TRowBlock>();
    if (!m_freeSerials.empty()) {
        block->serial = m_freeSerials.back();
        m_freeSerials.pop_back();
    } else {
        block->serial = quint32(m_posOfSerial.size());
        m_posOfSerial.push_back(0);
    }
    block->ids.reserve(size_t(kBlock));
    return block;
}

void TRowOrder::tagIds(const TRowBlock& block) {
    // Tags are serial + 1, so that 0 can mean an id that is in no row.
    const quint32 tag = block.serial + 1;
    for (quint32 id : block.ids) {
        // At least doubled, so that ids arriving in rising order do not cause a reallocation each.
        if (m_blockOfId.size() <= id)
            m_blockOfId.resize(std::max<size_t>(size_t(id) + 1, m_blockOfId.size() * 2), 0);
        m_blockOfId[id] = tag;
    }
}

void TRowOrder::append(quint32 id) {
    if (m_blocks.empty() || qsizetype(m_blocks.back()->ids.size()) >= kBlock) {
        auto block = newBlock();
        m_posOfSerial[block->serial] = m_blocks.size();
        // The new block begins at the row after all present ones, which is the row count so far.
        m_start.push_back(m_size);
        m_blocks.push_back(std::move(block));
    }
    TRowBlock& last = *m_blocks.back();
    last.ids.push_back(id);
    if (m_blockOfId.size() <= id)
        m_blockOfId.resize(std::max<size_t>(size_t(id) + 1, m_blockOfId.size() * 2), 0);
    m_blockOfId[id] = last.serial + 1;
    ++m_size;
}

// Finds the first block that starts after row and steps back one. With starts 0, 100 and 250, row
// 100 gives index 2 - 1 = 1. There must be a block and row must not be negative; a row past the
// end gives the last block.
size_t TRowOrder::blockOfRow(qsizetype row) const {
    const auto it = std::upper_bound(m_start.begin(), m_start.end(), row);
    return size_t(it - m_start.begin()) - 1;
}

quint32 TRowOrder::idAt(qsizetype row) const {
    const size_t pos = blockOfRow(row);
    return m_blocks[pos]->ids[size_t(row - m_start[pos])];
}

// The tag leads straight to the block, so at most kBlock ids are searched. The result is not
// checked against the end, which relies on the tag being right.
qsizetype TRowOrder::rowOf(quint32 id) const {
    if (id >= m_blockOfId.size() || m_blockOfId[id] == 0)
        return -1;
    const size_t pos = m_posOfSerial[m_blockOfId[id] - 1];
    const std::vector<quint32>& ids = m_blocks[pos]->ids;
    const auto it = std::find(ids.begin(), ids.end(), id);
    return m_start[pos] + qsizetype(it - ids.begin());
}

// Rebuilds starts and positions from pos on, each start from the block before it, so everything
// before pos must be right already. Sizes 3, 5 and 2 give the starts 0, 3 and 8.
void TRowOrder::renumberFrom(size_t pos) {
    m_start.resize(m_blocks.size());
    for (size_t p = pos; p < m_blocks.size(); ++p) {
        m_posOfSerial[m_blocks[p]->serial] = p;
        m_start[p] = p == 0 ? 0 : m_start[p - 1] + qsizetype(m_blocks[p - 1]->ids.size());
    }
}

// No id may still carry this block's tag, because the next new block may get its serial.
void TRowOrder::eraseBlock(size_t pos) {
    m_freeSerials.push_back(m_blocks[pos]->serial);
    m_blocks.erase(m_blocks.begin() + qsizetype(pos));
    m_start.erase(m_start.begin() + qsizetype(pos));
    renumberFrom(pos);
}

void TRowOrder::joinSmall(size_t pos) {
    // Keep blocks from thinning out: a small block joins a neighbour it fits into, so the
    // number of blocks stays proportional to the number of rows.
    if (pos >= m_blocks.size())
        return;
    std::vector<quint32>& ids = m_blocks[pos]->ids;
    if (qsizetype(ids.size()) >= kBlock / 4)
        return;
    size_t into = pos;
    // The next block is tried first, then the one before. A block that fits into neither stays
    // small.
    if (pos + 1 < m_blocks.size() &&
        qsizetype(ids.size() + m_blocks[pos + 1]->ids.size()) <= kBlock)
        into = pos + 1;
    else if (pos > 0 && qsizetype(ids.size() + m_blocks[pos - 1]->ids.size()) <= kBlock)
        into = pos - 1;
    if (into == pos)
        return;
    TRowBlock& target = *m_blocks[into];
    // The moved ids are tagged anew before the block goes and its serial is free for reuse.
    const quint32 tag = target.serial + 1;
    for (quint32 moved : ids)
        m_blockOfId[moved] = tag;
    if (into > pos)
        target.ids.insert(target.ids.begin(), ids.begin(), ids.end());
    else
        target.ids.insert(target.ids.end(), ids.begin(), ids.end());
    ids.clear();
    // Also puts the starts right. If 2 ids from row 100 joined the next block, which began at 102,
    // that block moves down to pos and its start is worked out as 100.
    eraseBlock(pos);
}

quint32 TRowOrder::removeAt(qsizetype row) {
    size_t pos = blockOfRow(row);
    std::vector<quint32>& ids = m_blocks[pos]->ids;
    const auto at = ids.begin() + (row - m_start[pos]);
    const quint32 id = *at;
    ids.erase(at);
    m_blockOfId[id] = 0;
    --m_size;
    // Done before the block is erased or joined, since joinSmall may change nothing and then
    // leaves the starts as they are here.
    for (size_t p = pos + 1; p < m_start.size(); ++p)
        --m_start[p];
    if (ids.empty())
        eraseBlock(pos);
    else
        joinSmall(pos);
    return id;
}

void TRowOrder::insert(qsizetype row, const quint32* ids, size_t n) {
    if (n == 0)
        return;
    // Appending fills the last block before opening another, so loading a list at its end gives
    // full blocks.
    if (row >= m_size) {
        for (size_t i = 0; i < n; ++i)
            append(ids[i]);
        return;
    }
    const size_t pos = blockOfRow(row);
    TRowBlock& block = *m_blocks[pos];
    const auto at = block.ids.begin() + (row - m_start[pos]);
    m_size += qsizetype(n);
    if (qsizetype(block.ids.size() + n) <= kBlock) {
        block.ids.insert(at, ids, ids + n);
        for (size_t i = 0; i < n; ++i) {
            if (m_blockOfId.size() <= ids[i])
                m_blockOfId.resize(std::max<size_t>(size_t(ids[i]) + 1, m_blockOfId.size() * 2));
            m_blockOfId[ids[i]] = block.serial + 1;
        }
        for (size_t p = pos + 1; p < m_start.size(); ++p)
            m_start[p] += qsizetype(n);
        return;
    }
    // The block's ids with the new ones among them, spread evenly over as few blocks as
    // hold them, the first of them the block itself.
    std::vector<quint32> all;
    // Copied out first, as the loop below overwrites the block's own ids with the first part.
    all.reserve(block.ids.size() + n);
    all.insert(all.end(), block.ids.begin(), at);
    all.insert(all.end(), ids, ids + n);
    all.insert(all.end(), at, block.ids.end());
    // Rounded up, so no part exceeds kBlock. If kBlock were 4, 10 ids would make (10 + 3) / 4 = 3
    // parts, cut at 3, 6 and 10.
    const size_t parts = (all.size() + size_t(kBlock) - 1) / size_t(kBlock);
    std::vector<std::unique_ptr<TRowBlock>> fresh;
    size_t from = 0;
    for (size_t k = 0; k < parts; ++k) {
        const size_t to = all.size() * (k + 1) / parts;
        TRowBlock* target = &block;
        if (k > 0) {
            fresh.push_back(newBlock());
            target = fresh.back().get();
        }
        target->ids.assign(all.begin() + qsizetype(from), all.begin() + qsizetype(to));
        // Old ids are tagged along with the new ones, because those behind the insertion may now
        // be in another block.
        tagIds(*target);
        from = to;
    }
    m_blocks.insert(m_blocks.begin() + qsizetype(pos) + 1, std::make_move_iterator(fresh.begin()),
                    std::make_move_iterator(fresh.end()));
    renumberFrom(pos);
}

// Adds the removed ids to out in row order, behind what it already holds. The rows first to first
// + count - 1 must exist: the walk over the blocks does not check for the last one.
void TRowOrder::removeRange(qsizetype first, qsizetype count, std::vector<quint32>& out) {
    if (count <= 0)
        return;
    const size_t pos = blockOfRow(first);
    qsizetype offset = first - m_start[pos];
    qsizetype left = count;
    size_t p = pos;
    bool emptied = false;
    while (left > 0) {
        std::vector<quint32>& ids = m_blocks[p]->ids;
        const qsizetype take = std::min(left, qsizetype(ids.size()) - offset);
        const auto from = ids.begin() + offset;
        for (auto it = from; it != from + take; ++it)
            m_blockOfId[*it] = 0;
        out.insert(out.end(), from, from + take);
        ids.erase(from, from + take);
        emptied = emptied || ids.empty();
        left -= take;
        // Only the first block is cut from its middle; the following ones lose ids from their
        // front.
        offset = 0;
        ++p;
    }
    m_size -= count;
    if (emptied) {
        // A partition and not a remove_if, which would leave moved-from pointers at the end: the
        // emptied blocks are still needed there for their serials.
        const auto keep = std::stable_partition(
            m_blocks.begin() + qsizetype(pos), m_blocks.begin() + qsizetype(p),
            [](const std::unique_ptr<TRowBlock>& b) { return !b->ids.empty(); });
        for (auto it = keep; it != m_blocks.begin() + qsizetype(p); ++it)
            m_freeSerials.push_back((*it)->serial);
        m_blocks.erase(keep, m_blocks.begin() + qsizetype(p));
    }
    renumberFrom(pos);
    // At most the blocks at either end of the gap were cut short.
    if (pos + 1 < m_blocks.size())
        joinSmall(pos + 1);
    // Comes after the block at pos + 1, because joining this one may erase it and shift the blocks
    // behind it.
    joinSmall(pos);
}

void TRowOrder::assign(const std::vector<quint32>& ids) {
    clear();
    for (quint32 id : ids)
        append(id);
}

// Writes over rows that exist, going from block to block, with sizes and starts unchanged. It is
// meant for ids the list already holds, put in another order: the tag table is not grown, and ids
// written over are not untagged.
void TRowOrder::overwrite(qsizetype first, const quint32* ids, size_t n) {
    if (n == 0)
        return;
    size_t pos = blockOfRow(first);
    size_t offset = size_t(first - m_start[pos]);
    for (size_t i = 0; i < n; ++pos, offset = 0) {
        TRowBlock& block = *m_blocks[pos];
        const quint32 tag = block.serial + 1;
        for (; offset < block.ids.size() && i < n; ++offset, ++i) {
            block.ids[offset] = ids[i];
            m_blockOfId[ids[i]] = tag;
        }
    }
}

void TRowOrder::setIdAt(qsizetype row, quint32 id) {
    const size_t pos = blockOfRow(row);
    m_blocks[pos]->ids[size_t(row - m_start[pos])] = id;
    // The id may be higher than any seen so far, so the table may have to grow here.
    if (m_blockOfId.size() <= id)
        m_blockOfId.resize(std::max<size_t>(size_t(id) + 1, m_blockOfId.size() * 2), 0);
    m_blockOfId[id] = m_blocks[pos]->serial + 1;
}

void TRowOrder::reverse() {
    // Every id stays in its block: only the blocks' order and their contents turn round.
    std::reverse(m_blocks.begin(), m_blocks.end());
    for (auto& block : m_blocks)
        std::reverse(block->ids.begin(), block->ids.end());
    // Tags still hold, but starts and positions do not: blocks of 3 and 5 ids started at 0 and 3,
    // and now start at 0 and 5.
    renumberFrom(0);
}

// Gives fewer ids when the rows run out before count, and none when first is past the end. count
// must not be negative, as it also sizes the reservation.
std::vector<quint32> TRowOrder::idsIn(qsizetype first, qsizetype count) const {
    std::vector<quint32> out;
    out.reserve(size_t(count));
    for (auto it = at(first); count > 0 && it != end(); ++it, --count)
        out.push_back(*it);
    return out;
}

void TRowOrder::clear() {
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    // Swapping with an empty vector gives the memory back, which clear() alone would not.
    std::vector<qsizetype>().swap(m_start);
    std::vector<quint32>().swap(m_blockOfId);
    std::vector<size_t>().swap(m_posOfSerial);
    // Has to go together with the position table: a freed serial kept here would point past the
    // end of the emptied table.
    m_freeSerials.clear();
    m_size = 0;
}

TRowOrder::const_iterator TRowOrder::begin() const {
    const_iterator it;
    it.m_blocks = &m_blocks;
    return it;
}

TRowOrder::const_iterator TRowOrder::end() const {
    const_iterator it;
    it.m_blocks = &m_blocks;
    // One past the last block. In an empty list that is block 0.
    it.m_block = m_blocks.size();
    return it;
}

TRowOrder::const_iterator TRowOrder::at(qsizetype row) const {
    // Needed because blockOfRow would give the last block for such a row.
    if (row >= m_size)
        return end();
    const_iterator it;
    it.m_blocks = &m_blocks;
    it.m_block = blockOfRow(row);
    it.m_index = row - m_start[it.m_block];
    return it;
}
