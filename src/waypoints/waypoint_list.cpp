#include "waypoints/waypoint_list.h"

#include <algorithm>

TWpt TWptView::toWpt() const {
    TWpt w;
    w.Lat = Lat.toString();
    w.Lon = Lon.toString();
    w.Name = Name.toString();
    w.Ele = Ele.toString();
    w.PointType = PointType;
    w.Radius = Radius.toString();
    w.Dist = Dist;
    w.Head = Head;
    return w;
}

TWaypointList::TWaypointList() : m_names([this](quint32 id) { return nameOf(id); }) {}

void TWaypointList::addObserver(TWaypointListObserver* observer) {
    m_observers.push_back(observer);
}

void TWaypointList::removeObserver(TWaypointListObserver* observer) {
    std::erase(m_observers, observer);
}

TWaypointList::~TWaypointList() {
    for (Slot& s : m_slots)
        FreeWptBlob(s.blob, m_blobs);
}

TWptText TWaypointList::nameOf(Id id) const {
    return WptBlobField(m_slots[id].blob, FieldName);
}

TNameIndex& TWaypointList::names() const {
    if (m_namesPending) {
        m_namesPending = false;
        m_names.reserve(std::max(m_namesReserve, count()));
        m_namesReserve = 0;
        for (Id id : m_order)
            m_names.insertNew(id, FoldedNameHash(nameOf(id)));
    } else if (m_namesReserve > 0) {
        m_names.reserve(m_namesReserve);
        m_namesReserve = 0;
    }
    return m_names;
}

TWptView TWaypointList::viewOf(Id id) const {
    const Slot& s = m_slots[id];
    const TWptTexts t = UnpackWptBlob(s.blob);
    TWptView v;
    v.Lat = t[FieldLat];
    v.Lon = t[FieldLon];
    v.Name = t[FieldName];
    v.Ele = t[FieldEle];
    v.PointType = s.pointType;
    v.Radius = t[FieldRadius];
    v.Dist = s.dist;
    v.Head = s.head;
    return v;
}

QString TWaypointList::MakeUniqueName(QStringView name) {
    return names().makeUnique(name);
}

TWaypointList::Id TWaypointList::newSlot() {
    if (!m_freeSlots.empty()) {
        const Id id = m_freeSlots.back();
        m_freeSlots.pop_back();
        return id;
    }
    m_slots.emplace_back();
    return Id(m_slots.size() - 1);
}

void TWaypointList::appendSlot(Id id) {
    // The index is brought up to date before id joins the order: one still to be built from
    // the order would take id in as well.
    TNameIndex& index = names();
    appendOrdered(id, &index);
}

void TWaypointList::append(const TWpt& wpt) {
    const Id id = newSlot();
    Slot& s = m_slots[id];
    s.blob = PackWptBlob({wpt.Lat, wpt.Lon, wpt.Name, wpt.Ele, wpt.Radius}, m_blobs);
    s.pointType = wpt.PointType;
    s.dist = wpt.Dist;
    s.head = wpt.Head;
    appendSlot(id);
}

TWaypointList::Id TWaypointList::packPoint(TWptText lat, TWptText lon, TWptText name,
                                           TWptText ele) {
    const Id id = newSlot();
    Slot& s = m_slots[id];
    s.blob = PackWptBlob({lat, lon, name, ele, TWptText()}, m_blobs);
    s.pointType = 0;
    s.dist = 0.0f;
    s.head = 0.0f;
    return id;
}

void TWaypointList::appendPoint(TWptText lat, TWptText lon, TWptText name, TWptText ele) {
    appendSlot(packPoint(lat, lon, name, ele));
}

void TWaypointList::appendUniquePoint(TWptText lat, TWptText lon, TWptText name, TWptText ele) {
    appendUniquePoint(lat, lon, name, ele, FoldedNameHash(name));
}

void TWaypointList::appendUniquePoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                                      quint32 hash) {
    TNameIndex& index = names();
    if (index.contains(name, hash)) {
        const QString unique = index.makeUnique(name.toString());
        appendPoint(lat, lon, unique, ele);
        return;
    }
    // One hash and one probe of the index per point: the common case of a track.
    appendOrdered(packPoint(lat, lon, name, ele), &index, hash);
}

void TWaypointList::appendOrdered(Id id, TNameIndex* index, std::optional<quint32> newNameHash) {
    const bool single = m_batchDepth == 0;
    if (single)
        notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeInserted(count(), 1); });
    m_order.append(id);
    if (index && newNameHash)
        index->insertNew(id, *newNameHash);
    else if (index)
        index->insert(id);
    if (single)
        notify([](TWaypointListObserver& o) { o.waypointsInserted(); });
}

bool TWaypointList::beginNamedApart() {
    if (!isEmpty())
        return false;
    m_names.clear();
    m_namesPending = true;
    return true;
}

void TWaypointList::appendPointNamedApart(TWptText lat, TWptText lon, TWptText name, TWptText ele) {
    if (!m_namesPending) {
        appendUniquePoint(lat, lon, name, ele);
        return;
    }
    appendOrdered(packPoint(lat, lon, name, ele), nullptr);
}

void TWaypointList::beginAppend(qsizetype n) {
    if (m_batchDepth++ == 0) {
        // Geometric, so that many small batches don't each move every slot.
        const size_t total = m_slots.size() + size_t(n);
        if (m_freeSlots.size() < size_t(n) && m_slots.capacity() < total)
            m_slots.reserve(std::max(total, m_slots.capacity() + m_slots.capacity() / 2));
        m_namesReserve = count() + n; // made by the first lookup: appends named apart need none
        notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeInserted(count(), n); });
    }
}

void TWaypointList::endAppend() {
    if (--m_batchDepth == 0 && !m_observers.empty()) {
        // A list that is shown gets its index now, while the add's wait notice is up, so
        // that the first rename after a long track is as quick as the others.
        names();
        notify([](TWaypointListObserver& o) { o.waypointsInserted(); });
    }
}

void TWaypointList::replaceTexts(Id id, const TWptTexts& texts) {
    char* blob = PackWptBlob(texts, m_blobs);
    FreeWptBlob(m_slots[id].blob, m_blobs);
    m_slots[id].blob = blob;
}

QString TWaypointList::rename(qsizetype row, QStringView newName) {
    const Id id = idAt(row);
    if (TWptText(newName) == nameOf(id))
        return newName.toString();
    TNameIndex& index = names();
    const QString unique = index.makeUnique(newName);
    index.remove(id);
    TWptTexts texts = UnpackWptBlob(m_slots[id].blob);
    texts[FieldName] = TWptText(unique);
    replaceTexts(id, texts);
    index.insert(id);
    notify([&](TWaypointListObserver& o) { o.waypointChanged(row); });
    return unique;
}

void TWaypointList::setPointType(qsizetype row, qint16 pointType) {
    m_slots[idAt(row)].pointType = pointType;
    notify([&](TWaypointListObserver& o) { o.waypointChanged(row); });
}

void TWaypointList::setRadius(qsizetype row, QStringView radius) {
    const Id id = idAt(row);
    TWptTexts texts = UnpackWptBlob(m_slots[id].blob);
    texts[FieldRadius] = TWptText(radius);
    replaceTexts(id, texts);
    notify([&](TWaypointListObserver& o) { o.waypointChanged(row); });
}

void TWaypointList::removeAt(qsizetype row) {
    notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeRemoved(row, 1); });
    TNameIndex& index = names();
    const Id id = m_order.removeAt(row);
    index.remove(id);
    FreeWptBlob(m_slots[id].blob, m_blobs);
    m_slots[id] = Slot{};
    m_freeSlots.push_back(id);
    notify([](TWaypointListObserver& o) { o.waypointsRemoved(); });
}

void TWaypointList::clear() {
    notify([](TWaypointListObserver& o) { o.listAboutToBeReset(); });
    for (Slot& s : m_slots)
        FreeWptBlob(s.blob, m_blobs);
    m_blobs.clear();
    std::vector<Slot>().swap(m_slots);
    std::vector<Id>().swap(m_freeSlots);
    m_order.clear();
    m_names.clear();
    m_namesPending = false;
    m_namesReserve = 0;
    notify([](TWaypointListObserver& o) { o.listReset(); });
}
