#include "app/kml_tree_view.h"

#include "app/form_controls.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <vector>

QStringList DroppedLocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

TKmlTreeView::TKmlTreeView(QWidget* parent) : TPickingTreeView(parent) {
    setObjectName(QStringLiteral("KmlTreeView"));
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    // Paths of a million points: rows of one height let the view skip measuring each.
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::DragOnly);
    setDefaultDropAction(Qt::CopyAction);
    // Files from the desktop are the one thing it takes (dragEnterEvent below).
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, kFieldColour);
    setPalette(pal);
    connect(this, &QTreeView::collapsed, this, &TKmlTreeView::KmlTreeViewCollapsing);
}

QModelIndex TKmlTreeView::firstNode() const {
    return model() ? model()->index(0, 0) : QModelIndex();
}

// QTreeView::expandRecursively takes tens of seconds for a path of a million points, and
// there is no recursive collapse. With a relayout pending, expand() and collapse() only
// record the node, so a walk costs one look-up per node rather than a relayout each.
template <class F>
static void walkBranch(const QAbstractItemModel* model, const QModelIndex& top, F&& visit) {
    std::vector<QModelIndex> pending{top};
    while (!pending.empty()) {
        const QModelIndex parent = pending.back();
        pending.pop_back();
        const int rows = model->rowCount(parent);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex child = model->index(row, 0, parent);
            if (child.flags() & Qt::ItemNeverHasChildren || !model->hasChildren(child))
                continue;
            visit(child);
            pending.push_back(child);
        }
    }
}

void TKmlTreeView::expandBranch(const QModelIndex& node) {
    if (!model() || !node.isValid())
        return;
    scheduleDelayedItemsLayout();
    expand(node);
    walkBranch(model(), node, [this](const QModelIndex& i) { expand(i); });
}

void TKmlTreeView::collapseBranch(const QModelIndex& node) {
    if (!model() || !node.isValid())
        return;
    scheduleDelayedItemsLayout();
    collapse(node);
    walkBranch(model(), node, [this](const QModelIndex& i) {
        if (isExpanded(i))
            collapse(i);
    });
}

bool TKmlTreeView::refusesCollapse(const QModelIndex& node) const {
    return node.isValid() && node == firstNode();
}

// Collapsing has no veto in a QTreeView, so the first node is opened again at once; the
// keyboard and double-click paths below keep it from closing in the first place.
void TKmlTreeView::KmlTreeViewCollapsing(const QModelIndex& node) {
    if (refusesCollapse(node))
        expand(node);
}

// KmlTreeMouseDown is TPickingTreeView's press: any button selects the node under the pointer
// when it is on the node's picture or text; anywhere else the selection is cleared (a
// right-click then opens the menu for the whole tree).

void TKmlTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (refusesCollapse(index) && isExpanded(index)) {
        const bool was = expandsOnDoubleClick();
        setExpandsOnDoubleClick(false);
        TPickingTreeView::mouseDoubleClickEvent(event);
        setExpandsOnDoubleClick(was);
        return;
    }
    TPickingTreeView::mouseDoubleClickEvent(event);
}

void TKmlTreeView::keyPressEvent(QKeyEvent* event) {
    const QModelIndex current = currentIndex();
    if (refusesCollapse(current) && isExpanded(current) &&
        (event->key() == Qt::Key_Left || event->key() == Qt::Key_Minus)) {
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// KmlTreeViewDragOver: nodes, its own included, are never taken; files from the desktop are
// (drops from within the program carry a source).
void TKmlTreeView::dragEnterEvent(QDragEnterEvent* event) {
    if (!event->source() && !DroppedLocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKmlTreeView::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->source() && !DroppedLocalFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TKmlTreeView::dropEvent(QDropEvent* event) {
    const QStringList paths =
        event->source() ? QStringList() : DroppedLocalFiles(event->mimeData());
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Opened after the drop has finished: the source application is not kept waiting while
    // the file loads and its messages are answered.
    QMetaObject::invokeMethod(
        this, [this, paths] { Q_EMIT filesDropped(paths); }, Qt::QueuedConnection);
}

void TKmlTreeView::selectionChanged(const QItemSelection& selected,
                                    const QItemSelection& deselected) {
    QTreeView::selectionChanged(selected, deselected);
    const QModelIndexList now = selectionModel()->selectedIndexes();
    Q_EMIT nodeChanged(now.isEmpty() ? QModelIndex() : now.first());
}
