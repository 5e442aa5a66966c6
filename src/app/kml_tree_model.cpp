#include "app/kml_tree_model.h"

#include "app/item_images.h"

#include <QMimeData>

KmlTreeModel::KmlTreeModel(KmlTree& tree, QObject* parent)
    : QAbstractItemModel(parent), m_tree(tree) {}

void KmlTreeModel::replaceContent(const std::function<void(KmlTree&)>& change) {
    beginResetModel();
    // The reset ends whatever the change does, or the views would keep stale ids.
    struct EndReset {
        KmlTreeModel* model;
        ~EndReset() { model->endResetModel(); }
    } end{this};
    change(m_tree);
}

KmlNodeRef KmlTreeModel::refAt(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this)
        return {};
    return m_tree.refFromId(quint64(index.internalId()));
}

QModelIndex KmlTreeModel::indexOf(const KmlNodeRef& ref) const {
    if (!ref.isValid())
        return {};
    return createIndex(int(m_tree.row(ref)), 0, quintptr(m_tree.refId(ref)));
}

QModelIndex KmlTreeModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0 || (parent.isValid() && parent.column() != 0))
        return {};
    const KmlNodeRef child = m_tree.child(refAt(parent), row);
    if (!child.isValid())
        return {};
    return createIndex(row, 0, quintptr(m_tree.refId(child)));
}

QModelIndex KmlTreeModel::parent(const QModelIndex& child) const {
    return indexOf(m_tree.parent(refAt(child)));
}

int KmlTreeModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() && parent.column() != 0)
        return 0;
    return m_tree.childCount(refAt(parent));
}

int KmlTreeModel::columnCount(const QModelIndex&) const {
    return 1;
}

bool KmlTreeModel::hasChildren(const QModelIndex& parent) const {
    return rowCount(parent) > 0;
}

QVariant KmlTreeModel::data(const QModelIndex& index, int role) const {
    const KmlNodeRef ref = refAt(index);
    if (!ref.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_tree.text(ref);
    case Qt::DecorationRole:
        return ItemImage(m_tree.image(ref));
    default:
        return {};
    }
}

Qt::ItemFlags KmlTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
    if (!hasChildren(index))
        flags |= Qt::ItemNeverHasChildren;
    return flags;
}

QString KmlTreeModel::nodeMimeType() {
    return QStringLiteral("application/x-trailbeam-kml-node");
}

QStringList KmlTreeModel::mimeTypes() const {
    return {nodeMimeType()};
}

QMimeData* KmlTreeModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(nodeMimeType(), QByteArray::number(quint64(indexes.first().internalId())));
    return data;
}

Qt::DropActions KmlTreeModel::supportedDragActions() const {
    return Qt::CopyAction;
}
