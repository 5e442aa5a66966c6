/*
 * Finds the names that do not fit the watch file, converts them and makes each result unique
 * against the names already taken. The overloads for waypoint lists and string lists feed the
 * row-based version a function from row to name. ApplyWatchNames puts the resulting changes into a
 * copy of the names.
 */
#include "route/watch_names.h"

#include "route/watch_name_text.h"
#include "waypoints/name_index.h"

std::vector<TWatchNameChange> WatchNames(qsizetype count,
                                         const std::function<TWptText(qsizetype)>& nameAt) {
    std::vector<qsizetype> misfits;
    for (qsizetype row = 0; row < count; ++row) {
        if (!FitsWatchFile(nameAt(row)))
            misfits.push_back(row);
    }
    std::vector<TWatchNameChange> changes;
    if (misfits.empty())
        return changes;

    // The file's names: ids below count are the rows whose names fit, the others the
    // converted names in the order they are given out.
    std::vector<QString> converted;
    converted.reserve(misfits.size());
    // The index works with ids and gets their text here: with count 5, id 3 is row 3 and id 6 is
    // converted[1].
    TNameIndex taken([&](quint32 id) -> TWptText {
        return id < quint32(count) ? nameAt(qsizetype(id)) : TWptText(converted[id - count]);
    });
    taken.reserve(count + qsizetype(misfits.size()));
    std::vector<bool> misfit(size_t(count), false);
    for (qsizetype row : misfits)
        misfit[size_t(row)] = true;
    for (qsizetype row = 0; row < count; ++row) {
        if (!misfit[size_t(row)])
            taken.insert(quint32(row));
    }

    TWatchNameConverter converter;
    changes.reserve(misfits.size());
    for (qsizetype row : misfits) {
        const QString from = nameAt(row).toString();
        // The name is made unique before its own id is inserted, and stored before that too,
        // because the id must already lead to a text. With count 5 the first one gets id 5 + 1 - 1
        // = 5.
        converted.push_back(taken.makeUnique(converter.convert(from)));
        taken.insert(quint32(count + qsizetype(converted.size()) - 1));
        changes.push_back(TWatchNameChange{row, from, converted.back()});
    }
    return changes;
}

std::vector<TWatchNameChange> WatchNames(const TWaypointList& list) {
    std::vector<TWaypointList::Id> ids;
    ids.reserve(size_t(list.count()));
    for (TWaypointList::Id id : list.ids())
        ids.push_back(id);
    return WatchNames(list.count(),
                      [&](qsizetype row) { return list.viewOf(ids[size_t(row)]).Name; });
}

std::vector<TWatchNameChange> WatchNames(const QStringList& names) {
    return WatchNames(names.size(), [&](qsizetype row) { return TWptText(names[row]); });
}

QStringList ApplyWatchNames(const QStringList& names,
                            const std::vector<TWatchNameChange>& changes) {
    QStringList out = names;
    // Each row indexes the copy directly, so the changes must come from these same names.
    for (const TWatchNameChange& c : changes)
        out[c.row] = c.to;
    return out;
}
