/*
 * Answers whether a name is taken and finds a free numbered variant of one that is. Every lookup
 * goes through find, which relies on probe runs without gaps: insertNew and rehash put an entry in
 * the first empty slot from its home slot on, and eraseEntry closes the gap that a deletion
 * leaves. makeUnique tries suffixes against the table and stores hints to skip long runs, which
 * remove lowers again.
 */
#include "waypoints/name_index.h"

#include <algorithm>

namespace {

inline char16_t foldUnit(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

// Load factor limit of the table, as a fraction of 16.
constexpr qsizetype kMaxLoad16 = 11;
// A base name whose free suffix took this many probes to find gets a hint.
constexpr quint64 kHintRun = 4;

} // namespace

QString FoldName(TWptText name) {
    QString out(name.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < name.size(); ++i)
        d[i] = foldUnit(name.at(i));
    return out;
}

quint32 FoldedNameHash(TWptText name) {
    // FNV-1a over the folded code units, then a finaliser so that the low bits (the table
    // slot) depend on every unit: names like "Point 1" ... "Point 999999" differ in few.
    quint32 h = 2166136261u;
    const qsizetype n = name.size();
    if (name.isWide()) {
        const QStringView v = name.utf16();
        for (qsizetype i = 0; i < n; ++i)
            h = (h ^ foldUnit(v[i].unicode())) * 16777619u;
    } else {
        // Going through unsigned char keeps byte 0xE9 at U+00E9. Where char is signed, widening it
        // directly would give 0xFFE9, and the same name held as UTF-16 would hash differently.
        const char* p = name.latin1().data();
        for (qsizetype i = 0; i < n; ++i)
            h = (h ^ foldUnit(char16_t(static_cast<unsigned char>(p[i])))) * 16777619u;
    }
    h ^= h >> 16;
    h *= 0x85ebca6bu;
    h ^= h >> 13;
    h *= 0xc2b2ae35u;
    h ^= h >> 16;
    return h;
}

bool FoldedNamesEqual(TWptText a, TWptText b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (foldUnit(a.at(i)) != foldUnit(b.at(i)))
            return false;
    }
    return true;
}

TNameIndex::TNameIndex(NameLookup nameOf) : m_nameOf(std::move(nameOf)) {}

// Returns the table slot of the key, not an id, or -1. The loop has no bound of its own: it ends
// because the load limit leaves empty slots. A name is read back only when the stored hash
// matches.
qsizetype TNameIndex::find(TWptText name, quint32 hash) const {
    if (m_table.empty())
        return -1;
    const size_t mask = m_table.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Entry& e = m_table[i];
        if (e.head == 0)
            return -1;
        if (e.hash == hash && FoldedNamesEqual(m_nameOf(e.head - 1), name))
            return qsizetype(i);
    }
}

bool TNameIndex::contains(TWptText name) const {
    return find(name, FoldedNameHash(name)) >= 0;
}

// Doubles until n keys stay within the load limit: for n = 100 and an empty table, 128 slots give
// 128 * 11 = 1408, below 1600, so it takes 256.
void TNameIndex::reserve(qsizetype n) {
    size_t size = m_table.empty() ? 16 : m_table.size();
    while (qsizetype(size) * kMaxLoad16 < n * 16)
        size *= 2;
    if (size > m_table.size())
        rehash(size);
}

void TNameIndex::grow() {
    rehash(m_table.empty() ? 16 : m_table.size() * 2);
}

// size must be a power of two for the mask to work. The keys are distinct and their hashes stored,
// so no name is read, and the chains in m_next stay as they are.
void TNameIndex::rehash(size_t size) {
    std::vector<Entry> old;
    old.swap(m_table);
    m_table.assign(size, Entry{});
    const size_t mask = m_table.size() - 1;
    for (const Entry& e : old) {
        if (e.head == 0)
            continue;
        size_t i = e.hash & mask;
        while (m_table[i].head != 0)
            i = (i + 1) & mask;
        m_table[i] = e;
    }
}

void TNameIndex::insert(quint32 id) {
    if (m_next.size() <= id)
        m_next.resize(std::max<size_t>(size_t(id) + 1, m_next.size() * 2), 0);
    const TWptText name = m_nameOf(id);
    const quint32 hash = FoldedNameHash(name);
    const qsizetype at = find(name, hash);
    if (at >= 0) {
        // The new id goes to the front of the chain: if id 3 holds the key, head is 4, and
        // inserting id 7 sets m_next[7] to 4 and head to 8.
        m_next[id] = m_table[size_t(at)].head;
        m_table[size_t(at)].head = id + 1;
        return;
    }
    insertNew(id, hash);
}

void TNameIndex::insertNew(quint32 id, quint32 hash) {
    if (m_next.size() <= id)
        m_next.resize(std::max<size_t>(size_t(id) + 1, m_next.size() * 2), 0);
    // 16 slots hold 11 keys; the twelfth doubles the table. The slot is chosen only afterwards, as
    // growing moves the entries.
    if ((m_used + 1) * 16 > qsizetype(m_table.size()) * kMaxLoad16)
        grow();
    const size_t mask = m_table.size() - 1;
    size_t i = hash & mask;
    while (m_table[i].head != 0)
        i = (i + 1) & mask;
    m_table[i] = Entry{hash, id + 1};
    m_next[id] = 0;
    ++m_used;
}

void TNameIndex::eraseEntry(qsizetype at) {
    // Backward-shift deletion keeps every probe run unbroken without tombstones.
    const size_t mask = m_table.size() - 1;
    size_t hole = size_t(at);
    size_t j = hole;
    for (;;) {
        j = (j + 1) & mask;
        if (m_table[j].head == 0)
            break;
        // With 16 slots and the hole at 14, an entry at j = 1 whose home is 15 stays, since its
        // probe never crosses the hole; one whose home is 14 moves, or its probe would stop at the
        // hole.
        const size_t home = m_table[j].hash & mask;
        // The entry at j may move into the hole unless its home lies cyclically in (hole, j].
        const bool stays = hole <= j ? (home > hole && home <= j) : (home > hole || home <= j);
        if (!stays) {
            m_table[hole] = m_table[j];
            hole = j;
        }
    }
    m_table[hole] = Entry{};
}

void TNameIndex::remove(quint32 id) {
    const TWptText name = m_nameOf(id);
    const qsizetype at = find(name, FoldedNameHash(name));
    if (at < 0)
        return;
    Entry& e = m_table[size_t(at)];
    if (e.head == id + 1) {
        e.head = m_next[id];
    } else {
        quint32 prev = e.head - 1;
        while (m_next[prev] != 0 && m_next[prev] != id + 1)
            prev = m_next[prev] - 1;
        if (m_next[prev] == id + 1)
            m_next[prev] = m_next[id];
    }
    m_next[id] = 0;
    if (e.head == 0) {
        eraseEntry(at);
        --m_used;
    }
    // This runs even if another id still holds the name; a hint that is too low only costs
    // makeUnique more probes.
    lowerHint(name);
}

void TNameIndex::clear() {
    std::vector<Entry>().swap(m_table);
    std::vector<quint32>().swap(m_next);
    m_used = 0;
    m_hints.clear();
}

void TNameIndex::lowerHint(TWptText freed) {
    if (m_hints.isEmpty())
        return;
    // Only a name of the form Name + " (" + k + ")" with k written without leading zeros
    // can be a suffix that MakeUniqueName hands out.
    const qsizetype n = freed.size();
    if (n < 4 || freed.at(n - 1) != u')')
        return;
    qsizetype i = n - 2;
    while (i >= 0 && freed.at(i) >= u'0' && freed.at(i) <= u'9')
        --i;
    const qsizetype digits = n - 2 - i;
    // For "Camp (12)", i stops at 5 with 2 digits, so the base is "Camp" and k is 12; a hint of 20
    // drops to 12. The limit of 19 digits keeps k within 64 bits.
    if (digits < 1 || digits > 19 || freed.at(i + 1) == u'0' || i < 1 || freed.at(i) != u'(' ||
        freed.at(i - 1) != u' ')
        return;
    quint64 k = 0;
    for (qsizetype d = i + 1; d < n - 1; ++d)
        k = k * 10 + quint64(freed.at(d) - u'0');
    auto it = m_hints.find(FoldName(freed.mid(0, i - 1)));
    if (it != m_hints.end() && it.value() > k)
        it.value() = k;
}

QString TNameIndex::makeUnique(QStringView name) {
    if (!contains(TWptText(name)))
        return name.toString();
    quint64 k = 1;
    bool hinted = false;
    QString key;
    if (!m_hints.isEmpty()) {
        key = FoldName(TWptText(name));
        const auto it = m_hints.constFind(key);
        if (it != m_hints.constEnd()) {
            k = it.value();
            hinted = true;
        }
    }
    // If "Camp" and its suffixes 1 to 4 are taken, k runs from 1 to 5, and that run of 4 stores
    // the hint 5, where the next call starts.
    const quint64 first = k;
    QString candidate;
    candidate.reserve(name.size() + 24);
    for (;; ++k) {
        candidate.resize(0);
        candidate.append(name);
        candidate.append(u" (");
        candidate.append(QString::number(k));
        candidate.append(u')');
        if (!contains(TWptText(candidate)))
            break;
    }
    // The hint says that every suffix below k is taken; k itself is only proposed.
    if (hinted || k - first >= kHintRun) {
        if (!hinted)
            key = FoldName(TWptText(name));
        m_hints.insert(key, k);
    }
    return candidate;
}
