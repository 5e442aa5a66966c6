/*
 * Packs a waypoint's five texts into one block, reads them back as views, and manages the arena
 * those blocks come from. Packing first picks one character width for all the texts, then sizes
 * the header, then writes flag, lengths and characters. Every reader goes through the same header,
 * and a block's size is not stored but worked out from it again on release. The header must
 * therefore stay intact until then. Bytes from outside have to pass the checking function before
 * they are copied in, as the other readers have no bounds.
 */
#include "waypoints/wpt_blob.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr unsigned char kWide = 1;

// A UTF-16 text whose characters all fit in one byte does not count as wide, so it is stored
// narrow.
bool needsWide(const TWptText& t) {
    if (!t.isWide())
        return false;
    for (QChar c : t.utf16()) {
        if (c.unicode() > 0xFF)
            return true;
    }
    return false;
}

// Must agree with putVarint: the header is sized with this before anything is written.
qsizetype varintSize(quint64 v) {
    qsizetype n = 1;
    while (v >= 0x80) {
        v >>= 7;
        ++n;
    }
    return n;
}

// Seven bits per byte, lowest first, the top bit set while more follow: 300 becomes 0xAC 0x02.
char* putVarint(char* p, quint64 v) {
    while (v >= 0x80) {
        *p++ = char(0x80 | (v & 0x7F));
        v >>= 7;
    }
    *p++ = char(v);
    return p;
}

// Stops only at a byte without the top bit, so p must point into a complete block.
const char* getVarint(const char* p, quint64& v) {
    v = 0;
    int shift = 0;
    unsigned char b;
    do {
        b = static_cast<unsigned char>(*p++);
        v |= quint64(b & 0x7F) << shift;
        shift += 7;
    } while (b & 0x80);
    return p;
}

// Reads the header; returns the start of the texts.
const char* readHeader(const char* blob, bool& wide, std::array<qsizetype, FieldCount>& lens) {
    wide = (static_cast<unsigned char>(blob[0]) & kWide) != 0;
    const char* p = blob + 1;
    for (qsizetype& len : lens) {
        quint64 v;
        p = getVarint(p, v);
        len = qsizetype(v);
    }
    // Wide characters start at an even offset, so that they can be read in place as char16_t;
    // PackWptBlob puts a padding byte there.
    if (wide && ((p - blob) & 1))
        ++p;
    return p;
}

} // namespace

char* TBlobArena::allocate(size_t bytes) {
    if (bytes > kSmallMax) {
        char* block = static_cast<char*>(std::malloc(bytes));
        if (!block)
            throw std::bad_alloc();
        ++m_heapBlocks;
        return block;
    }
    // Sizes are rounded up to the grain: 13 bytes fall in class 2 and take 16.
    const size_t c = classOf(bytes);
    if (char* block = m_free[c]) {
        // A free block holds the pointer to the next one in its first bytes, which is why no block
        // may be smaller than a pointer.
        std::memcpy(&m_free[c], block, sizeof(char*));
        return block;
    }
    const size_t rounded = c * kGrain;
    // What is left of the old chunk is given up, less than one small block.
    if (size_t(m_end - m_next) < rounded) {
        m_chunks.push_back(std::make_unique_for_overwrite<char[]>(kChunk));
        m_next = m_chunks.back().get();
        m_end = m_next + kChunk;
    }
    char* block = m_next;
    m_next += rounded;
    return block;
}

// bytes must give the same size class as on allocation, or the block lands in the wrong free list
// or the wrong heap path.
void TBlobArena::release(char* block, size_t bytes) {
    if (!block)
        return;
    if (bytes > kSmallMax) {
        std::free(block);
        --m_heapBlocks;
        return;
    }
    const size_t c = classOf(bytes);
    std::memcpy(block, &m_free[c], sizeof(char*));
    m_free[c] = block;
}

void TBlobArena::clear() {
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_next = m_end = nullptr;
    m_free.fill(nullptr);
}

char* PackWptBlob(const TWptTexts& texts, TBlobArena& arena) {
    bool wide = false;
    for (const TWptText& t : texts)
        wide = wide || needsWide(t);
    qsizetype header = 1;
    qsizetype chars = 0;
    for (const TWptText& t : texts) {
        header += varintSize(quint64(t.size()));
        chars += t.size();
    }
    // With five lengths below 128 the header is 6 bytes and needs no padding; one length of 128
    // makes it 7, padded to 8.
    const bool padded = wide && (header & 1);
    if (padded)
        ++header;
    const size_t bytes = size_t(header + chars * (wide ? 2 : 1));
    char* blob = arena.allocate(std::max<size_t>(bytes, sizeof(char*)));
    blob[0] = char(wide ? kWide : 0);
    char* p = blob + 1;
    for (const TWptText& t : texts)
        p = putVarint(p, quint64(t.size()));
    if (padded)
        *p = 0; // the recovery file copies the block's bytes: no stray byte in it
    p = blob + header;
    for (const TWptText& t : texts) {
        if (t.isEmpty())
            continue; // an empty view may have no data pointer at all
        if (wide) {
            char16_t* d = reinterpret_cast<char16_t*>(p);
            for (qsizetype i = 0; i < t.size(); ++i)
                d[i] = t.at(i);
            p += t.size() * 2;
        } else if (!t.isWide()) {
            std::memcpy(p, t.latin1().data(), size_t(t.size()));
            p += t.size();
        } else {
            // Wide in form only: needsWide found no character above 0xFF, so the cast loses
            // nothing.
            for (qsizetype i = 0; i < t.size(); ++i)
                *p++ = char(t.at(i));
        }
    }
    return blob;
}

namespace {

// Repeats the minimum used on allocation, so that release finds the same class.
size_t blobSize(const char* blob) {
    return std::max<size_t>(WptBlobBytes(blob), sizeof(char*));
}

} // namespace

size_t WptBlobBytes(const char* blob) {
    bool wide;
    std::array<qsizetype, FieldCount> lens;
    const char* p = readHeader(blob, wide, lens);
    qsizetype chars = 0;
    for (qsizetype len : lens)
        chars += len;
    return size_t(p - blob) + size_t(chars) * (wide ? 2 : 1);
}

size_t CheckedWptBlobBytes(const char* bytes, size_t available) {
    if (available < 1 + FieldCount)
        return 0;
    const unsigned char flag = static_cast<unsigned char>(bytes[0]);
    if (flag > kWide)
        return 0;
    size_t at = 1;
    quint64 chars = 0;
    for (int f = 0; f < FieldCount; ++f) {
        quint64 v = 0;
        int shift = 0;
        for (;;) {
            // Allows five bytes per length, with shifts 0 to 28. Those can carry 35 bits, hence
            // the check against INT_MAX below.
            if (at >= available || shift > 28)
                return 0;
            const unsigned char b = static_cast<unsigned char>(bytes[at++]);
            v |= quint64(b & 0x7F) << shift;
            shift += 7;
            if (!(b & 0x80))
                break;
        }
        if (v > quint64(INT_MAX))
            return 0;
        chars += v;
    }
    // This may step one past available; the comparison with total then rejects the block.
    if (flag == kWide && (at & 1))
        ++at;
    const quint64 total = quint64(at) + chars * (flag == kWide ? 2 : 1);
    return total <= available ? size_t(total) : 0;
}

char* CopyWptBlob(const char* bytes, size_t size, TBlobArena& arena) {
    char* blob = arena.allocate(std::max<size_t>(size, sizeof(char*)));
    std::memcpy(blob, bytes, size);
    return blob;
}

void FreeWptBlob(char* blob, TBlobArena& arena) {
    if (blob)
        arena.release(blob, blobSize(blob));
}

// The texts point into the block and are valid only while it lives.
TWptTexts UnpackWptBlob(const char* blob) {
    bool wide;
    std::array<qsizetype, FieldCount> lens;
    const char* p = readHeader(blob, wide, lens);
    TWptTexts out;
    for (int f = 0; f < FieldCount; ++f) {
        if (wide) {
            out[f] = TWptText(QStringView(reinterpret_cast<const char16_t*>(p), lens[f]));
            p += lens[f] * 2;
        } else {
            out[f] = TWptText(QLatin1StringView(p, lens[f]));
            p += lens[f];
        }
    }
    return out;
}

TWptText WptBlobField(const char* blob, TWptField field) {
    bool wide;
    std::array<qsizetype, FieldCount> lens;
    const char* p = readHeader(blob, wide, lens);
    const qsizetype unit = wide ? 2 : 1;
    // With lengths 9, 10 and 4, the third text starts 19 bytes after the header, or 38 when wide.
    for (int f = 0; f < field; ++f)
        p += lens[f] * unit;
    if (wide)
        return TWptText(QStringView(reinterpret_cast<const char16_t*>(p), lens[field]));
    return TWptText(QLatin1StringView(p, lens[field]));
}
