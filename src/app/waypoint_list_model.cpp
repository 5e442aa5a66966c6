/*
 * Answers a view's questions straight from the waypoint list and turns the list's notices into the
 * signals Qt expects. No row data is kept here: an index carries its waypoint's id, and the row is
 * looked up from the list when asked. Inserts, removals, moves, reorders and resets come as two
 * calls, the first of which must arrive before the list changes and the second after it, since Qt
 * adjusts its persistent indexes between them.
 */
#include "app/waypoint_list_model.h"

#include "app/item_images.h"

namespace {

// Internal ids: (list id << 3) | line, line 0 for the waypoint itself and 1 to kDetailLines
// for its detail lines.
constexpr int kDetailLines = TWaypointList::kDetailLines;
constexpr int kLineBits = 3;
static_assert(kDetailLines < (1 << kLineBits), "a waypoint's lines must fit the line bits");
constexpr quintptr kLineMask = (quintptr(1) << kLineBits) - 1;

quintptr packId(TWaypointList::Id id, int line) {
    return (quintptr(id) << kLineBits) | quintptr(line);
}
TWaypointList::Id listId(const QModelIndex& index) {
    return TWaypointList::Id(index.internalId() >> kLineBits);
}
int lineOf(const QModelIndex& index) {
    return int(index.internalId() & kLineMask);
}

} // namespace

TWaypointListModel::TWaypointListModel(TWaypointList& list, QObject* parent)
    : QAbstractItemModel(parent), m_list(list) {
    m_list.addObserver(this);
}

// The list is held by reference and called once more here, so it has to outlive the model.
TWaypointListModel::~TWaypointListModel() {
    m_list.removeObserver(this);
}

// A detail line carries its waypoint's id too, so it gives the same row as the waypoint itself. An
// index of another model is turned away first, because its internal id would mean something else.
qsizetype TWaypointListModel::waypointRow(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return -1;
    return m_list.rowOf(listId(index));
}

bool TWaypointListModel::isDetailLine(const QModelIndex& index) const {
    return index.isValid() && index.model() == this && lineOf(index) != 0;
}

QModelIndex TWaypointListModel::waypointIndex(qsizetype row) const {
    if (row < 0 || row >= m_list.count())
        return {};
    return createIndex(int(row), 0, packId(m_list.idAt(row), 0));
}

QModelIndex TWaypointListModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0)
        return {};
    if (!parent.isValid())
        return waypointIndex(row);
    if (parent.column() != 0 || lineOf(parent) != 0 || row >= kDetailLines)
        return {};
    return createIndex(row, 0, packId(listId(parent), row + 1));
}

QModelIndex TWaypointListModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || lineOf(child) == 0)
        return {};
    // The row is looked up afresh, so a detail line finds its parent after the waypoint has moved;
    // an id no longer in the list gives an invalid index.
    const qsizetype row = m_list.rowOf(listId(child));
    return row < 0 ? QModelIndex() : createIndex(int(row), 0, packId(listId(child), 0));
}

int TWaypointListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return int(m_list.count());
    return parent.column() == 0 && lineOf(parent) == 0 ? kDetailLines : 0;
}

int TWaypointListModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool TWaypointListModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant TWaypointListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::DecorationRole))
        return {};
    const TWaypointList::Id id = listId(index);
    // An index may outlast its waypoint, so the id is checked before viewOf() is asked for it.
    if (m_list.rowOf(id) < 0)
        return {};
    const int line = lineOf(index);
    if (role == Qt::DecorationRole)
        return ItemImage(line == 0              ? TNodeImage::PathPoint
                         : line == kDetailLines ? TNodeImage::DetailLast
                                                : TNodeImage::Detail);
    const TWptView w = m_list.viewOf(id);
    switch (line) {
    case 0:
        return w.Name.toString();
    case 1:
        return tr("Lat: %1").arg(w.Lat.toString());
    case 2:
        return tr("Lon: %1").arg(w.Lon.toString());
    case 3:
        return tr("Ele: %1").arg(w.Ele.toString());
    default:
        return w.PointType == 1 ? tr("Type: Alarm point") : tr("Type: Waypoint");
    }
}

Qt::ItemFlags TWaypointListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (lineOf(index) != 0)
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

// Qt takes the last row inclusively: 2 waypoints at row 3 are announced as rows 3 to 4. The flag
// lets waypointsInserted() end only an insertion that was begun.
void TWaypointListModel::waypointsAboutToBeInserted(qsizetype firstRow, qsizetype count) {
    // An announced batch that turns out empty inserts no rows.
    m_inserting = count > 0;
    if (m_inserting)
        beginInsertRows({}, int(firstRow), int(firstRow + count - 1));
}

void TWaypointListModel::waypointsInserted() {
    if (m_inserting)
        endInsertRows();
    m_inserting = false;
}

void TWaypointListModel::waypointsAboutToBeRemoved(qsizetype firstRow, qsizetype count) {
    beginRemoveRows({}, int(firstRow), int(firstRow + count - 1));
}

void TWaypointListModel::waypointsRemoved() {
    endRemoveRows();
}

// Qt reads destination as the row the block will stand before, numbered as before the move: taking
// rows 1 and 2 of six to the end needs 6, not 4.
void TWaypointListModel::waypointsAboutToBeMoved(qsizetype firstRow, qsizetype count,
                                                 qsizetype destination) {
    beginMoveRows({}, int(firstRow), int(firstRow + count - 1), {}, int(destination));
}

void TWaypointListModel::waypointsMoved() {
    endMoveRows();
}

// Sent while the old order still stands, so that views can take persistent indexes of what they
// must keep, such as the selection.
void TWaypointListModel::waypointsAboutToBeReordered(qsizetype, qsizetype) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TWaypointListModel::waypointsReordered() {
    // A waypoint's index keeps its internal id: only the rows of the top-level ones change,
    // found again by id; a detail line's row and id stay, and its parent follows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& i : before) {
        if (lineOf(i) != 0) {
            after.append(i);
            continue;
        }
        // An id that is not found still gets an entry, an invalid index, because
        // changePersistentIndexList() pairs the two lists by position.
        const qsizetype row = m_list.rowOf(listId(i));
        after.append(row < 0 ? QModelIndex() : createIndex(int(row), i.column(), i.internalId()));
    }
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void TWaypointListModel::waypointsChanged(qsizetype firstRow, qsizetype count) {
    const QModelIndex first = waypointIndex(firstRow);
    // Only the text is reported: the icon depends on the line number alone.
    Q_EMIT dataChanged(first, waypointIndex(firstRow + count - 1), {Qt::DisplayRole});
    // The detail lines have a parent each: one signal per waypoint up to a limit, beyond it
    // one layout change for the views to draw again (the thousands of rows an elevation
    // lookup changes).
    constexpr qsizetype kLinesTold = 1000;
    // 1000 changed waypoints still get a signal each and 1001 get the layout change. No persistent
    // index needs changing there, as the rows stay where they are.
    if (count > kLinesTold) {
        Q_EMIT layoutAboutToBeChanged();
        Q_EMIT layoutChanged();
        return;
    }
    for (qsizetype row = firstRow; row < firstRow + count; ++row) {
        const QModelIndex top = waypointIndex(row);
        Q_EMIT dataChanged(index(0, 0, top), index(kDetailLines - 1, 0, top), {Qt::DisplayRole});
    }
}

void TWaypointListModel::listAboutToBeReset() {
    beginResetModel();
}

void TWaypointListModel::listReset() {
    endResetModel();
}
