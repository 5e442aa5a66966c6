// The list's reading, appending, batches and names. Row edits are in
// waypoint_list_rows.cpp, changes of texts and of the whole storage in
// waypoint_list_slots.cpp.
#include "waypoints/waypoint_list.h"

#include "waypoints/list_edit.h"

#include <algorithm>
#include <atomic>

namespace {

// Revisions are unique across all lists, so that a step never takes another list's state
// for its own.
std::atomic<quint64> g_lastRevision{0};

} // namespace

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

// A moved-from snapshot has a null store, so each pin taken by snapshot() is given back once, by
// the object that ends up holding the store.
TListSnapshot::~TListSnapshot() {
    if (m_store)
        m_store->unpin();
}

// The index keeps no way to names but this callback, which captures this list. An index that
// changes lists therefore has to be given a new callback, as takeFrom does.
TWaypointList::TWaypointList()
    : m_store(std::make_shared<TWptStore>()), m_names([this](quint32 id) { return nameOf(id); }),
      m_revision(++g_lastRevision) {}

TWaypointList::~TWaypointList() = default;

void TWaypointList::addObserver(TWaypointListObserver* observer) {
    m_observers.push_back(observer);
}

void TWaypointList::removeObserver(TWaypointListObserver* observer) {
    std::erase(m_observers, observer);
}

void TWaypointList::bumpRevision() {
    m_revision = ++g_lastRevision;
}

// The index in the new storage already looks names up in this list, so the storage can be swapped
// in for the current one and used at once.
TListStorage TWaypointList::freshStorage() {
    TListStorage s;
    s.names.setNameLookup([this](quint32 id) { return nameOf(id); });
    return s;
}

// Needs only the slot, not a row, so the index can also read the names of waypoints still waiting
// in a batch.
TWptText TWaypointList::nameOf(Id id) const {
    return WptBlobField(slot(id).blob, FieldName);
}

// Const callers such as containsName may trigger the build, hence the mutable fields. A reference
// obtained here is current only until beginNamedApart or a swap of the storage.
TNameIndex& TWaypointList::names() const {
    if (m_namesPending) {
        m_namesPending = false;
        // Room for the larger of the batch announced and the rows there: with 1000 announced and
        // 200 appended so far, the index is sized for 1000 and does not have to grow during the
        // rest.
        m_names.reserve(std::max(m_namesReserve, count()));
        m_namesReserve = 0;
        // insertNew skips the lookup for an equal name. That is allowed because the pending rows
        // came through appendPointNamedApart, whose caller promises names that differ.
        for (Id id : m_order)
            m_names.insertNew(id, FoldedNameHash(nameOf(id)));
    } else if (m_namesReserve > 0) {
        m_names.reserve(m_namesReserve);
        m_namesReserve = 0;
    }
    return m_names;
}

TWptView TWaypointList::viewOf(Id id) const {
    const Slot& s = slot(id);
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
    v.Flags = s.flags;
    return v;
}

QString TWaypointList::MakeUniqueName(QStringView name) {
    return names().makeUnique(name);
}

void TWaypointList::appendSlot(Id id) {
    // The index is brought up to date before id joins the order: one still to be built from
    // the order would take id in as well.
    TNameIndex& index = names();
    // No hash is passed, so the index looks the name up itself: append and appendPacked take names
    // as they are, and one may already be in the list.
    appendOrdered(id, &index);
}

void TWaypointList::append(const TWpt& wpt, quint8 flags) {
    const Id id = m_store->newSlot();
    Slot& s = slot(id);
    // The texts go in the same order as in packPoint; viewOf takes them out again by field index,
    // so the two calls must stay alike.
    s.blob = m_store->pack({wpt.Lat, wpt.Lon, wpt.Name, wpt.Ele, wpt.Radius});
    s.pointType = wpt.PointType;
    s.flags = flags;
    s.dist = wpt.Dist;
    s.head = wpt.Head;
    appendSlot(id);
}

void TWaypointList::appendPacked(const char* texts, size_t size, qint16 pointType, quint8 flags) {
    const Id id = m_store->newSlot();
    Slot& s = slot(id);
    s.blob = m_store->copy(texts, size);
    s.pointType = pointType;
    s.flags = flags;
    appendSlot(id);
}

// Fills a slot but leaves it outside the order and the index. The waypoint is thus complete before
// appendOrdered tells any observer of it.
TWaypointList::Id TWaypointList::packPoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                                           const TWptExtras& extras) {
    const Id id = m_store->newSlot();
    Slot& s = slot(id);
    s.blob = m_store->pack({lat, lon, name, ele, extras.radius});
    s.pointType = extras.pointType;
    s.flags = extras.flags;
    s.dist = 0.0f;
    s.head = 0.0f;
    return id;
}

void TWaypointList::appendPoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                                const TWptExtras& extras) {
    appendSlot(packPoint(lat, lon, name, ele, extras));
}

void TWaypointList::appendUniquePoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                                      const TWptExtras& extras) {
    appendUniquePoint(lat, lon, name, ele, FoldedNameHash(name), extras);
}

void TWaypointList::appendUniquePoint(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                                      quint32 hash, const TWptExtras& extras) {
    TNameIndex& index = names();
    // With "Camp" taken, the point becomes "Camp (1)". The hash at hand belongs to the old name,
    // so this path goes through appendPoint, which passes none on.
    if (index.contains(name, hash)) {
        const QString unique = index.makeUnique(name.toString());
        appendPoint(lat, lon, unique, ele, extras);
        return;
    }
    // One hash and one probe of the index per point: the common case of a track.
    appendOrdered(packPoint(lat, lon, name, ele, extras), &index, hash);
}

void TWaypointList::appendOrdered(Id id, TNameIndex* index, std::optional<quint32> newNameHash) {
    const bool single = m_batchDepth == 0;
    // Outside a batch each append has its own pair of notices; count() is still the old count here
    // and so the new waypoint's row. Inside one, the batch gives them.
    if (single)
        notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeInserted(count(), 1); });
    // In a batch bound for a middle row the id is held back, yet its name enters the index below
    // at once, so later names of the same batch are made unique against it.
    if (m_batchRow >= 0)
        m_batchWaiting.push_back(id);
    else
        m_order.append(id);
    if (index && newNameHash)
        index->insertNew(id, *newNameHash);
    else if (index)
        index->insert(id);
    if (single) {
        recordInserted(count() - 1, 1);
        notify([](TWaypointListObserver& o) { o.waypointsInserted(); });
    }
}

// One revision and one recorded step for the whole insertion, be it a single append or a batch.
void TWaypointList::recordInserted(qsizetype first, qsizetype n) {
    bumpRevision();
    if (m_journal)
        m_journal->add(TListEdit::Inserted{first, n, {}, {}});
}

bool TWaypointList::beginNamedApart() {
    // A batch waiting for a middle row is refused because its ids are not in m_order, from which
    // names() builds the index.
    if (!isEmpty() || m_batchRow >= 0)
        return false;
    m_names.clear();
    m_namesPending = true;
    return true;
}

void TWaypointList::appendPointNamedApart(TWptText lat, TWptText lon, TWptText name, TWptText ele,
                                          const TWptExtras& extras) {
    // Any lookup in between, such as containsName, builds the index and clears the flag. From then
    // on the points must enter the index one by one.
    if (!m_namesPending) {
        appendUniquePoint(lat, lon, name, ele, extras);
        return;
    }
    appendOrdered(packPoint(lat, lon, name, ele, extras), nullptr);
}

void TWaypointList::beginInsert(qsizetype row, qsizetype n) {
    // An inner batch only deepens the count; the room, the starting row and the notice come from
    // the outermost call.
    if (m_batchDepth++ > 0)
        return;
    m_store->reserveMore(size_t(std::max<qsizetype>(n, 0)));
    m_namesReserve = count() + n; // made by the first lookup: appends named apart need none
    m_batchFirst = count();
    // With 10 rows, row 4 makes the batch wait, while -1 or 10 lets its waypoints join the end one
    // by one under the single notice given below.
    if (row >= 0 && row < count()) {
        // Told when they join the rows, with the number that came.
        m_batchRow = row;
        m_batchWaiting.reserve(size_t(std::max<qsizetype>(n, 0)));
        return;
    }
    m_batchRow = -1;
    notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeInserted(count(), n); });
}

void TWaypointList::endAppend() {
    if (--m_batchDepth > 0)
        return;
    if (m_batchRow >= 0) {
        // The batch's state is taken out and reset before anyone is told, so an observer called
        // back finds no batch open.
        const qsizetype row = m_batchRow;
        std::vector<Id> waiting;
        waiting.swap(m_batchWaiting);
        m_batchRow = -1;
        // No opening notice was given for a waiting batch, so an empty one ends without any.
        if (waiting.empty())
            return;
        const qsizetype n = qsizetype(waiting.size());
        notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeInserted(row, n); });
        m_order.insert(row, waiting.data(), waiting.size());
        recordInserted(row, n);
        notify([](TWaypointListObserver& o) { o.waypointsInserted(); });
        return;
    }
    // A batch that brought nothing leaves the revision alone, so the list still counts as
    // unchanged. The closing notice below is given even then, since beginInsert gave the opening
    // one.
    if (count() > m_batchFirst)
        recordInserted(m_batchFirst, count() - m_batchFirst);
    if (!m_observers.empty()) {
        // A list that is shown gets its index now, while the add's wait notice is up, so
        // that the first rename after a long track is as quick as the others.
        names();
        notify([](TWaypointListObserver& o) { o.waypointsInserted(); });
    }
}

void TWaypointList::takeFrom(TWaypointList& other) {
    Q_ASSERT(isEmpty() && m_batchDepth == 0 && other.m_batchDepth == 0);
    // Read before the swaps, after which other is empty.
    const qsizetype n = other.count();
    other.notify([](TWaypointListObserver& o) { o.listAboutToBeReset(); });
    // Made by other, so that the empty index it keeps after the swap looks names up in other and
    // not in this list.
    TListStorage taken = other.freshStorage();
    std::swap(taken.store, other.m_store);
    std::swap(taken.order, other.m_order);
    std::swap(taken.names, other.m_names);
    std::swap(taken.namesPending, other.m_namesPending);
    std::swap(taken.namesReserve, other.m_namesReserve);
    other.bumpRevision();
    other.notify([](TWaypointListObserver& o) { o.listReset(); });
    // The index taken still looks names up through other, whose store is now the empty one; it
    // must be pointed at this list before its next use.
    taken.names.setNameLookup([this](quint32 id) { return nameOf(id); });
    notify([&](TWaypointListObserver& o) { o.waypointsAboutToBeInserted(0, n); });
    m_store = std::move(taken.store);
    m_order = std::move(taken.order);
    m_names = std::move(taken.names);
    m_namesPending = taken.namesPending;
    m_namesReserve = taken.namesReserve;
    bumpRevision();
    notify([](TWaypointListObserver& o) { o.waypointsInserted(); });
}

TListSnapshot TWaypointList::snapshot() const {
    TListSnapshot shot;
    // Sharing the store keeps it alive even if the list swaps in another one; the pin keeps its
    // text blocks.
    shot.m_store = m_store;
    m_store->pin();
    shot.rows.reserve(size_t(count()));
    const std::vector<TWptSlot>& slots = m_store->slots;
    for (const Id id : m_order) {
        const TWptSlot& s = slots[id];
        // Only the pointer to the texts is copied. The slot's other values are copied too, so the
        // reader never touches the slots, which the list goes on changing.
        shot.rows.push_back(TListSnapshot::Row{s.blob, s.pointType, s.flags});
    }
    return shot;
}
