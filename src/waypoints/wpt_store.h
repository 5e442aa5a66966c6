// Where the waypoint list keeps its records: one slot per waypoint id (its packed texts,
// type and flags) and the arena the packed texts live in.
//
// The list holds its store through a shared pointer because others may hold it too: an
// undo step keeps the waypoints it took out of the list as slots of the store they came
// from ("parked": neither in the list nor free), and the recovery writer's snapshot keeps
// the store alive while a worker thread reads its texts. While a snapshot is taken the
// store is pinned: released texts are kept until the pin goes, so that the worker never
// reads a block that was handed out again.
#pragma once

#include "waypoints/wpt_blob.h"

#include <QtGlobal>

#include <vector>

// What the list records of a waypoint's origin and history, beside its fields.
enum TWptFlag : quint8 {
    WptFromPlacemark = 1, // added from a point placemark, not a path's or track's "Point N"
    WptRenamed = 2,       // renamed by the user (a suffix given on adding is no rename)
};
constexpr quint8 kKnownWptFlags = WptFromPlacemark | WptRenamed;

// A million waypoints cost a million slots: the flags must not make them bigger.
struct TWptSlot {
    char* blob = nullptr; // null: the slot is free
    // As appended: the SDF writer works out distances and headings of its own
    // (TSdfSummary) and writes nothing back.
    float dist = 0.0f;
    float head = 0.0f;
    qint16 pointType = 0;
    quint8 flags = 0; // TWptFlag bits; fits in what the slot's alignment leaves over
};
static_assert(sizeof(TWptSlot) <= 3 * sizeof(void*));

class TWptStore {
public:
    using Id = quint32;

    TWptStore() = default;
    ~TWptStore();
    TWptStore(const TWptStore&) = delete;
    TWptStore& operator=(const TWptStore&) = delete;

    // A slot for a new waypoint: a free one, else a new one at the end.
    Id newSlot();
    // Releases the slot's texts and makes it free again.
    void releaseSlot(Id id);
    // Releases a packed text block of this store (kept while pinned).
    void releaseBlob(char* blob);
    char* pack(const TWptTexts& texts) { return PackWptBlob(texts, m_blobs); }
    char* copy(const char* blob, size_t size) { return CopyWptBlob(blob, size, m_blobs); }

    // While pinned (calls nest), released blocks are kept, not reused.
    void pin() { ++m_pins; }
    void unpin();

    // Room for n more slots without moving them all again.
    void reserveMore(size_t n);
    // Slots not free: in the list, or parked by an undo step.
    size_t usedSlots() const { return slots.size() - m_freeSlots.size(); }

    std::vector<TWptSlot> slots;

private:
    TBlobArena m_blobs;
    std::vector<Id> m_freeSlots;
    int m_pins = 0;
    std::vector<char*> m_deferred; // released while pinned
};
