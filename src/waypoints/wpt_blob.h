// One waypoint's texts packed into one heap block: a flag byte, the five lengths as
// variable-length numbers, then the texts back to back, one byte per character when all
// of them fit in Latin-1 (coordinates always do), else UTF-16. A million waypoints then
// cost a million small blocks instead of five million strings.
#pragma once

#include "waypoints/wpt_text.h"

#include <array>
#include <memory>
#include <vector>

// Where the blocks live. Small blocks are cut from large chunks and go back to a free list
// of their size when released, so a block carries no allocator header and costs no call
// into the heap: a track of a million points touches a quarter fewer pages. Long blocks
// (long names) come from the heap.
class TBlobArena {
public:
    TBlobArena() = default;
    TBlobArena(const TBlobArena&) = delete;
    TBlobArena& operator=(const TBlobArena&) = delete;

    char* allocate(size_t bytes);
    void release(char* block, size_t bytes);
    // Drops every chunk; heap blocks must have been released first.
    void clear();
    // Blocks from the heap not yet released: when none, dropping the arena releases all.
    size_t heapBlocks() const { return m_heapBlocks; }

private:
    static constexpr size_t kGrain = 8;
    static constexpr size_t kSmallMax = 256;
    static constexpr size_t kChunk = size_t(1) << 20;
    static size_t classOf(size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

    std::vector<std::unique_ptr<char[]>> m_chunks;
    char* m_next = nullptr;
    char* m_end = nullptr;
    size_t m_heapBlocks = 0;
    std::array<char*, kSmallMax / kGrain + 1> m_free{}; // by size class, linked through the blocks
};

enum TWptField : int { FieldLat, FieldLon, FieldName, FieldEle, FieldRadius, FieldCount };

using TWptTexts = std::array<TWptText, FieldCount>;

// The returned block is owned by the caller and released with FreeWptBlob.
char* PackWptBlob(const TWptTexts& texts, TBlobArena& arena);
void FreeWptBlob(char* blob, TBlobArena& arena);

TWptTexts UnpackWptBlob(const char* blob);
TWptText WptBlobField(const char* blob, TWptField field);

// The bytes of the block that carry its texts: the header and the characters, without the
// padding the arena adds. These bytes, as they are, are also a waypoint's texts in the
// recovery file (UTF-16 in little-endian order), so a change of the layout is a new file
// version.
size_t WptBlobBytes(const char* blob);
// The length of the block that starts at bytes when it is whole and sound within the first
// available bytes (a flag byte of 0 or 1, five lengths, the characters); 0 when it is not.
// For bytes from outside: it reads nothing beyond available.
size_t CheckedWptBlobBytes(const char* bytes, size_t available);
// A copy of a block that CheckedWptBlobBytes accepted, into arena (for FreeWptBlob).
char* CopyWptBlob(const char* bytes, size_t size, TBlobArena& arena);
