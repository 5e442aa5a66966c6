#include "waypoints/wpt_store.h"

#include <algorithm>

TWptStore::~TWptStore() {
    // The arena's chunks go with it; only blocks of long texts come from the heap, and a
    // million blocks are not touched one by one when there are none.
    if (m_blobs.heapBlocks() == 0)
        return;
    for (TWptSlot& s : slots)
        FreeWptBlob(s.blob, m_blobs);
    for (char* blob : m_deferred)
        FreeWptBlob(blob, m_blobs);
}

TWptStore::Id TWptStore::newSlot() {
    if (!m_freeSlots.empty()) {
        const Id id = m_freeSlots.back();
        m_freeSlots.pop_back();
        return id;
    }
    slots.emplace_back();
    return Id(slots.size() - 1);
}

void TWptStore::releaseSlot(Id id) {
    releaseBlob(slots[id].blob);
    slots[id] = TWptSlot{};
    m_freeSlots.push_back(id);
}

void TWptStore::releaseBlob(char* blob) {
    if (!blob)
        return;
    if (m_pins > 0)
        m_deferred.push_back(blob);
    else
        FreeWptBlob(blob, m_blobs);
}

void TWptStore::unpin() {
    if (--m_pins > 0)
        return;
    for (char* blob : m_deferred)
        FreeWptBlob(blob, m_blobs);
    std::vector<char*>().swap(m_deferred);
}

void TWptStore::reserveMore(size_t n) {
    // Geometric, so that many small batches don't each move every slot.
    const size_t total = slots.size() + n;
    if (m_freeSlots.size() < n && slots.capacity() < total)
        slots.reserve(std::max(total, slots.capacity() + slots.capacity() / 2));
}
