// The KML tree shown by KmlTreeView: a read-only item model over TKmlTree. Every node, the
// derived path points and detail lines included, is addressed by its TKmlTree id, so index()
// and parent() are O(1) and no per-node object exists beyond what TKmlTree stores.
#pragma once

#include "doc/kml_tree.h"

#include <QAbstractItemModel>

#include <functional>

class TKmlTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit TKmlTreeModel(TKmlTree& tree, QObject* parent = nullptr);

    // Changes the tree in one model reset (loading a file, emptying the view).
    void replaceContent(const std::function<void(TKmlTree&)>& change);

    const TKmlTree& tree() const { return m_tree; }
    TKmlNodeRef refAt(const QModelIndex& index) const;
    QModelIndex indexOf(const TKmlNodeRef& ref) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    // The format that carries a dragged node's id.
    static QString nodeMimeType();

private:
    QString shownText(const TKmlNodeRef& ref) const;

    TKmlTree& m_tree;
    QString m_detailFormats[3]; // "Lat: %1", "Lon: %1", "Alt: %1" in the window's language
    bool m_detailsTranslated = false;
};
