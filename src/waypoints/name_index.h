// The index of waypoint names that MakeUniqueName consults. Names are compared without
// regard to the case of ASCII letters only, so the key of a name is its text with A-Z
// folded to a-z; every other code unit must match exactly.
//
// A list of a million track points makes a million names, so the index holds no copies of
// them: each entry is the folded hash and one waypoint id, and the name itself is read back
// from the list when a probe needs it. Ids that share a key (possible only when a record
// is appended with a name already in use) are chained.
#pragma once

#include "waypoints/wpt_text.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

// The folded key of a name, and the hash the index uses for it.
QString FoldName(TWptText name);
quint32 FoldedNameHash(TWptText name);
bool FoldedNamesEqual(TWptText a, TWptText b);

class TNameIndex {
public:
    // nameOf(id) gives the current name of a waypoint that is in the index.
    using NameLookup = std::function<TWptText(quint32 id)>;
    TNameIndex() = default;
    explicit TNameIndex(NameLookup nameOf);
    // The list that owns the index reads names for it; an index handed to another list is
    // told so.
    void setNameLookup(NameLookup nameOf) { m_nameOf = std::move(nameOf); }

    // id must not be in the index; its name is read through nameOf.
    void insert(quint32 id);
    // Removes id, whose name (read through nameOf) must still be the one it was inserted
    // under. Lowers the suffix hint that the freed name may have been holding up.
    void remove(quint32 id);
    void clear();

    bool contains(TWptText name) const;
    // The same with the name's FoldedNameHash already at hand.
    bool contains(TWptText name, quint32 hash) const { return find(name, hash) >= 0; }
    // Starts loading the table entry where a name of that hash would be found, so that a
    // loop can look up the next name while it stores the current one.
    void prefetch(quint32 hash) const {
        if (!m_table.empty())
            __builtin_prefetch(&m_table[hash & (m_table.size() - 1)]);
    }
    // Inserts id whose name (of that hash) is known to be in no entry yet.
    void insertNew(quint32 id, quint32 hash);
    // Room for n keys in all without growing the table again.
    void reserve(qsizetype n);

    // The first free name among Name, "Name (1)", "Name (2)", ...
    QString makeUnique(QStringView name);

    qsizetype size() const { return m_used; }

private:
    struct Entry {
        quint32 hash = 0;
        quint32 head = 0; // first id + 1 with this key; 0: the entry is empty
    };
    qsizetype find(TWptText name, quint32 hash) const;
    void grow();
    void rehash(size_t size);
    void eraseEntry(qsizetype at);
    void lowerHint(TWptText freedName);

    NameLookup m_nameOf;
    std::vector<Entry> m_table;  // open addressing, linear probing, size a power of two
    std::vector<quint32> m_next; // id -> next id + 1 with the same key
    qsizetype m_used = 0;
    // Folded base name -> a number k such that "Name (1)" ... "Name (k-1)" are all taken.
    // Only bases that needed a long run of suffixes get one, so adding the same point over
    // and over stays linear; every removal of a "Name (j)" keeps it a true lower bound.
    QHash<QString, quint64> m_hints;
};
