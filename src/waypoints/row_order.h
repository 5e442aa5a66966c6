// The order of the waypoints: ids (stable numbers of the list's records) by row.
//
// A plain array would make deleting the first of a million waypoints move the other
// 999,999; here rows live in blocks of at most kBlock ids, so a deletion moves at most one
// block's ids and one counter per block, while appending stays amortised O(1) and finding
// a row's id or an id's row is a binary search over the blocks. Inserting or removing a run
// of n rows costs O(n) plus one block and one counter per block, whatever the run's place.
#pragma once

#include <QtGlobal>

#include <memory>
#include <vector>

struct TRowBlock {
    std::vector<quint32> ids;
    quint32 serial = 0;
};

class TRowOrder {
public:
    static constexpr qsizetype kBlock = 1024;

    qsizetype size() const { return m_size; }

    void append(quint32 id);
    quint32 idAt(qsizetype row) const;
    qsizetype rowOf(quint32 id) const; // -1 when id is not in the order
    // Removes the id at row and returns it.
    quint32 removeAt(qsizetype row);
    void clear();

    // Puts n ids (none of them in the order) before the one at row (0 <= row <= size()).
    void insert(qsizetype row, const quint32* ids, size_t n);
    // Removes the count ids from first and adds them, in order, to the end of out.
    void removeRange(qsizetype first, qsizetype count, std::vector<quint32>& out);
    // The order becomes ids (none twice).
    void assign(const std::vector<quint32>& ids);
    // The ids from first on become ids[0..n), which hold the same ids in another order.
    void overwrite(qsizetype first, const quint32* ids, size_t n);
    void setIdAt(qsizetype row, quint32 id);
    void reverse();
    // The count ids from first, in order.
    std::vector<quint32> idsIn(qsizetype first, qsizetype count) const;

    // Forward iteration over the ids in row order.
    class const_iterator {
    public:
        quint32 operator*() const { return (*m_blocks)[m_block]->ids[m_index]; }
        const_iterator& operator++() {
            if (++m_index == qsizetype((*m_blocks)[m_block]->ids.size())) {
                ++m_block;
                m_index = 0;
            }
            return *this;
        }
        bool operator==(const const_iterator& o) const {
            return m_block == o.m_block && m_index == o.m_index;
        }

    private:
        friend class TRowOrder;
        const std::vector<std::unique_ptr<TRowBlock>>* m_blocks = nullptr;
        size_t m_block = 0;
        qsizetype m_index = 0;
    };
    const_iterator begin() const;
    const_iterator end() const;
    // The iterator at row (end() from size() on).
    const_iterator at(qsizetype row) const;

private:
    size_t blockOfRow(qsizetype row) const;
    std::unique_ptr<TRowBlock> newBlock();
    void tagIds(const TRowBlock& block);
    void eraseBlock(size_t pos);
    // Lets the block at pos join a neighbour when it has become small.
    void joinSmall(size_t pos);
    void renumberFrom(size_t pos);

    std::vector<std::unique_ptr<TRowBlock>> m_blocks; // in row order, none empty
    std::vector<qsizetype> m_start;                   // first row of each block
    std::vector<quint32> m_blockOfId;                 // id -> block serial + 1, 0 none
    std::vector<size_t> m_posOfSerial;                // block serial -> position in m_blocks
    std::vector<quint32> m_freeSerials;
    qsizetype m_size = 0;
};
