/*
 * Presents a tree owned elsewhere to Qt's views as a single column. Each index carries a tree id
 * as its internalId: refAt() turns it into a reference, the tree answers the question, and refId()
 * turns a resulting node back into an id. Ids held by the views go stale when the content changes,
 * so changes belong inside replaceContent().
 */
#include "app/kml_tree_model.h"

#include "app/item_images.h"

#include <QMimeData>

namespace {

// The detail lines' labels as the tree writes them.
constexpr QLatin1StringView DetailLabels[] = {
    QLatin1StringView("Lat: "), QLatin1StringView("Lon: "), QLatin1StringView("Alt: ")};

} // namespace

TKmlTreeModel::TKmlTreeModel(TKmlTree& tree, QObject* parent)
    : QAbstractItemModel(parent),
      m_tree(tree), m_detailFormats{tr("Lat: %1"), tr("Lon: %1"), tr("Alt: %1")} {
    // Untranslated formats equal label plus "%1", which leaves the flag false and lets shownText()
    // return the tree's text unchanged.
    for (int i = 0; i < 3; ++i)
        m_detailsTranslated |= m_detailFormats[i] != DetailLabels[i] + QStringLiteral("%1");
}

// The detail lines are the tree's data ("Lat: 45.97", as trailbeam-convert --tree prints
// them); the view shows their labels in the window's language.
QString TKmlTreeModel::shownText(const TKmlNodeRef& ref) const {
    QString text = m_tree.text(ref);
    if (!m_detailsTranslated || ref.detail < 0 || ref.detail > 2)
        return text;
    const QLatin1StringView label = DetailLabels[ref.detail];
    if (!text.startsWith(label))
        return text;
    // With a format of "Breite: %1", "Lat: 45.97" loses its five-character label and becomes
    // "Breite: 45.97".
    return m_detailFormats[ref.detail].arg(QStringView(text).sliced(label.size()));
}

void TKmlTreeModel::replaceContent(const std::function<void(TKmlTree&)>& change) {
    beginResetModel();
    // The reset ends whatever the change does, or the views would keep stale ids.
    struct EndReset {
        TKmlTreeModel* model;
        ~EndReset() { model->endResetModel(); }
    } end{this};
    // The change runs before this method returns, so a caller's lambda may capture its locals by
    // reference.
    change(m_tree);
}

TKmlNodeRef TKmlTreeModel::refAt(const QModelIndex& index) const {
    // An index of another model is refused because its internalId means nothing to this tree. The
    // empty reference returned here stands for the invisible root in index() and rowCount().
    if (!index.isValid() || index.model() != this)
        return {};
    return m_tree.refFromId(quint64(index.internalId()));
}

QModelIndex TKmlTreeModel::indexOf(const TKmlNodeRef& ref) const {
    if (!ref.isValid())
        return {};
    // The row is looked up so that the result compares equal to the index that index() makes for
    // the same node; Qt compares row, column, id and model.
    return createIndex(int(m_tree.row(ref)), 0, quintptr(m_tree.refId(ref)));
}

QModelIndex TKmlTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const TKmlNodeRef child = m_tree.child(refAt(parent), row);
    if (!child.isValid())
        return {};
    return createIndex(row, 0, quintptr(m_tree.refId(child)));
}

QModelIndex TKmlTreeModel::parent(const QModelIndex& child) const {
    // A top-level node has no parent reference, so indexOf() yields the invalid index Qt expects
    // there.
    return indexOf(m_tree.parent(refAt(child)));
}

int TKmlTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return m_tree.childCount(refAt(parent));
}

int TKmlTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool TKmlTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant TKmlTreeModel::data(const QModelIndex& index, int role) const {
    const TKmlNodeRef ref = refAt(index);
    if (!ref.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return shownText(ref);
    case Qt::DecorationRole:
        return ItemImage(m_tree.image(ref));
    default:
        return {};
    }
}

Qt::ItemFlags TKmlTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (!hasChildren(index))
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QString TKmlTreeModel::nodeMimeType() {
    return QStringLiteral("application/x-trailbeam-kml-node");
}

QStringList TKmlTreeModel::mimeTypes() const {
    return {nodeMimeType()};
}

QMimeData* TKmlTreeModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    // Only the first index travels, its id as decimal text: 42 becomes "42". The id is good only
    // until the next reset, and the caller takes ownership of the returned object.
    data->setData(nodeMimeType(), QByteArray::number(quint64(indexes.first().internalId())));
    return data;
}

Qt::DropActions TKmlTreeModel::supportedDragActions() const {
    return Qt::CopyAction;
}
