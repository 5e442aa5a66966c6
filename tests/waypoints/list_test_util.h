// What the list tests share: small records, the list's whole state as text, the walking
// reference of MakeUniqueName, and an observer that mirrors the list from what it is told.
#pragma once

#include "waypoints/waypoint_list.h"

#include <QStringList>
#include <QTest>

#include <vector>

namespace listtest {

inline TWpt wpt(const QString& name, const QString& lat = QStringLiteral("46.5")) {
    TWpt w;
    w.Lat = lat;
    w.Lon = QStringLiteral("7.25");
    w.Name = name;
    w.Ele = QStringLiteral("1200");
    return w;
}

inline QStringList names(const TWaypointList& list) {
    QStringList out;
    for (qsizetype r = 0; r < list.count(); ++r)
        out << list.name(r);
    return out;
}

// Every row with its id and every field: two lists of equal state give equal lists.
inline QStringList state(const TWaypointList& list) {
    QStringList out;
    for (qsizetype r = 0; r < list.count(); ++r) {
        const TWptView v = list.view(r);
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                   .arg(list.idAt(r))
                   .arg(v.Lat.toString(), v.Lon.toString(), v.Name.toString(), v.Ele.toString())
                   .arg(v.PointType)
                   .arg(v.Radius.toString())
                   .arg(v.Flags);
    }
    return out;
}

inline bool asciiFoldedEqual(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'A' && x <= u'Z')
            x += 32;
        if (y >= u'A' && y <= u'Z')
            y += 32;
        if (x != y)
            return false;
    }
    return true;
}

// MakeUniqueName as the window first did it: walk the list, start again on every match.
inline QString walkingUniqueName(const QStringList& list, const QString& name) {
    QString candidate = name;
    int counter = 1;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (asciiFoldedEqual(list[i], candidate)) {
            candidate = name + QStringLiteral(" (") + QString::number(counter++) + u')';
            i = -1;
        }
    }
    return candidate;
}

// Keeps the ids of the list's rows as the calls tell them, and checks each call against
// the list: the "about to" calls see the list as it was, the others as it is; a move's
// destination lies outside its block. After any change, ids == the list's ids when the
// calls were true. log has one line per change.
class Shadow : public TWaypointListObserver {
public:
    explicit Shadow(TWaypointList& list) : m_list(list) {
        for (TWaypointList::Id id : list.ids())
            ids.push_back(id);
        list.addObserver(this);
    }
    ~Shadow() override { m_list.removeObserver(this); }
    std::vector<TWaypointList::Id> ids;
    QStringList log;
    bool faults = false; // a call that did not fit the list

    bool matches() const {
        std::vector<TWaypointList::Id> now;
        for (TWaypointList::Id id : m_list.ids())
            now.push_back(id);
        return !faults && now == ids;
    }

    void waypointsAboutToBeInserted(qsizetype first, qsizetype count) override {
        check(first >= 0 && first <= qsizetype(ids.size()) && count >= 0);
        m_first = first;
        m_count = count;
        log << QStringLiteral("insert %1 %2").arg(first).arg(count);
    }
    void waypointsInserted() override {
        check(m_list.count() == qsizetype(ids.size()) + m_count);
        for (qsizetype i = 0; i < m_count && m_first + i < m_list.count(); ++i)
            ids.insert(ids.begin() + m_first + i, m_list.idAt(m_first + i));
    }
    void waypointsAboutToBeRemoved(qsizetype first, qsizetype count) override {
        check(first >= 0 && count > 0 && first + count <= qsizetype(ids.size()));
        check(m_list.count() == qsizetype(ids.size()));
        m_first = first;
        m_count = count;
        log << QStringLiteral("remove %1 %2").arg(first).arg(count);
    }
    void waypointsRemoved() override {
        ids.erase(ids.begin() + m_first, ids.begin() + m_first + m_count);
        check(m_list.count() == qsizetype(ids.size()));
    }
    void waypointsAboutToBeMoved(qsizetype first, qsizetype count, qsizetype to) override {
        check(first >= 0 && count > 0 && first + count <= qsizetype(ids.size()));
        check(to >= 0 && to <= qsizetype(ids.size()) && (to < first || to > first + count));
        m_first = first;
        m_count = count;
        m_to = to;
        log << QStringLiteral("move %1 %2 %3").arg(first).arg(count).arg(to);
    }
    void waypointsMoved() override {
        std::vector<TWaypointList::Id> block(ids.begin() + m_first,
                                             ids.begin() + m_first + m_count);
        ids.erase(ids.begin() + m_first, ids.begin() + m_first + m_count);
        const qsizetype at = m_to > m_first ? m_to - m_count : m_to;
        ids.insert(ids.begin() + at, block.begin(), block.end());
    }
    void waypointsAboutToBeReordered(qsizetype first, qsizetype count) override {
        check(first >= 0 && first + count <= qsizetype(ids.size()));
        m_first = first;
        m_count = count;
        log << QStringLiteral("reorder %1 %2").arg(first).arg(count);
    }
    void waypointsReordered() override {
        // The rows outside the span keep their ids; inside, the same ids in another order.
        std::vector<TWaypointList::Id> span;
        for (qsizetype i = 0; i < m_count; ++i)
            span.push_back(m_list.idAt(m_first + i));
        std::vector<TWaypointList::Id> a = span,
                                       b(ids.begin() + m_first, ids.begin() + m_first + m_count);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        check(a == b);
        std::copy(span.begin(), span.end(), ids.begin() + m_first);
    }
    void waypointsChanged(qsizetype first, qsizetype count) override {
        check(first >= 0 && count > 0 && first + count <= m_list.count());
        log << QStringLiteral("changed %1 %2").arg(first).arg(count);
    }
    void listAboutToBeReset() override { log << QStringLiteral("reset"); }
    void listReset() override {
        ids.clear();
        for (TWaypointList::Id id : m_list.ids())
            ids.push_back(id);
    }

private:
    void check(bool ok) { faults = faults || !ok; }
    TWaypointList& m_list;
    qsizetype m_first = 0, m_count = 0, m_to = 0;
};

} // namespace listtest
