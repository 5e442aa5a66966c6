/*
 * Maps rows to ids and back through blocks of ids. A row is found by a binary search over the
 * blocks' first rows; an id leads to its block's serial, and the serial to the block's present
 * position. Because ids refer to serials, erasing a block changes one entry per later block and
 * none per id. Each change has to keep the starts, serial positions and id tags in step.
 */
#include "waypoints/row_order.h"

#include <algorithm>

void TRowOrder::append(quint32 id) {
    if (m_blocks.empty() || qsizetype(m_blocks.back()->ids.size()) >= kBlock) {
        auto block = std::make_unique<TRowBlock>();
        // Reusing the serials of erased blocks keeps m_posOfSerial no longer than the largest
        // number of blocks held at once.
        if (!m_freeSerials.empty()) {
            block->serial = m_freeSerials.back();
            m_freeSerials.pop_back();
        } else {
            block->serial = quint32(m_posOfSerial.size());
            m_posOfSerial.push_back(0);
        }
        block->ids.reserve(size_t(kBlock));
        m_posOfSerial[block->serial] = m_blocks.size();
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

// Takes the block before the first one that starts after row: with starts 0, 1024 and 2048, row
// 1500 gives block 1. The order must not be empty, nor row negative.
size_t TRowOrder::blockOfRow(qsizetype row) const {
    const auto it = std::upper_bound(m_start.begin(), m_start.end(), row);
    return size_t(it - m_start.begin()) - 1;
}

quint32 TRowOrder::idAt(qsizetype row) const {
    const size_t pos = blockOfRow(row);
    return m_blocks[pos]->ids[size_t(row - m_start[pos])];
}

// Needs no search over the blocks: the id's tag names its block, and only that block's ids are
// scanned.
qsizetype TRowOrder::rowOf(quint32 id) const {
    if (id >= m_blockOfId.size() || m_blockOfId[id] == 0)
        return -1;
    const size_t pos = m_posOfSerial[m_blockOfId[id] - 1];
    const std::vector<quint32>& ids = m_blocks[pos]->ids;
    const auto it = std::find(ids.begin(), ids.end(), id);
    return m_start[pos] + qsizetype(it - ids.begin());
}

void TRowOrder::renumberFrom(size_t pos) {
    for (size_t p = pos; p < m_blocks.size(); ++p) {
        m_posOfSerial[m_blocks[p]->serial] = p;
        m_start[p] = p == 0 ? 0 : m_start[p - 1] + qsizetype(m_blocks[p - 1]->ids.size());
    }
}

// The block's ids must be gone or retagged by now. Its serial is read before the block is
// destroyed, and renumbering waits until both vectors have lost their element.
void TRowOrder::eraseBlock(size_t pos) {
    m_freeSerials.push_back(m_blocks[pos]->serial);
    m_blocks.erase(m_blocks.begin() + qsizetype(pos));
    m_start.erase(m_start.begin() + qsizetype(pos));
    renumberFrom(pos);
}

quint32 TRowOrder::removeAt(qsizetype row) {
    size_t pos = blockOfRow(row);
    std::vector<quint32>& ids = m_blocks[pos]->ids;
    const auto at = ids.begin() + (row - m_start[pos]);
    const quint32 id = *at;
    ids.erase(at);
    m_blockOfId[id] = 0;
    --m_size;
    for (size_t p = pos + 1; p < m_start.size(); ++p)
        --m_start[p];
    if (ids.empty()) {
        eraseBlock(pos);
        return id;
    }
    // Keep blocks from thinning out: a small block joins a neighbour it fits into, so the
    // number of blocks stays proportional to the number of rows.
    if (qsizetype(ids.size()) < kBlock / 4) {
        // With kBlock at 1024, a block left with 255 ids joins a neighbour of at most 769, the
        // following one first.
        size_t into = pos;
        if (pos + 1 < m_blocks.size() &&
            qsizetype(ids.size() + m_blocks[pos + 1]->ids.size()) <= kBlock)
            into = pos + 1;
        else if (pos > 0 && qsizetype(ids.size() + m_blocks[pos - 1]->ids.size()) <= kBlock)
            into = pos - 1;
        if (into != pos) {
            TRowBlock& target = *m_blocks[into];
            const quint32 tag = target.serial + 1;
            for (quint32 moved : ids)
                m_blockOfId[moved] = tag;
            // Row order decides the end: ids go before those of a following block and after those
            // of a preceding one.
            if (into > pos)
                target.ids.insert(target.ids.begin(), ids.begin(), ids.end());
            else
                target.ids.insert(target.ids.end(), ids.begin(), ids.end());
            ids.clear();
            eraseBlock(pos);
        }
    }
    return id;
}

void TRowOrder::clear() {
    m_blocks.clear();
    m_blocks.shrink_to_fit();
    std::vector<qsizetype>().swap(m_start);
    std::vector<quint32>().swap(m_blockOfId);
    // The serial table and the free serials have to go together: append numbers new blocks by the
    // table's size, and a leftover free serial could index past its end.
    std::vector<size_t>().swap(m_posOfSerial);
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
    it.m_block = m_blocks.size();
    return it;
}

// The check also covers an empty order, for which blockOfRow has no answer.
TRowOrder::const_iterator TRowOrder::at(qsizetype row) const {
    if (row >= m_size)
        return end();
    const_iterator it;
    it.m_blocks = &m_blocks;
    it.m_block = blockOfRow(row);
    it.m_index = row - m_start[it.m_block];
    return it;
}
