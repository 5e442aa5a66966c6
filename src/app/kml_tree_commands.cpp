/*
 * Connects the tree view, its popup menu, the memo and the wait panel to the one tree held here. A
 * selection change arrives from the view as a model index and is kept as TreeSelected, which the
 * menu and the expand, contract and count commands then read instead of asking the view. Loading
 * and emptying replace the nodes inside a model reset, and TreeSelected has to be cleared with
 * them because it refers to a node of the old content. Slow work is preceded by the wait notice,
 * which has to be shown before the work blocks the event loop.
 */
#include "app/kml_tree_commands.h"

#include "app/cmt_memo.h"
#include "app/item_info.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/prompts.h"
#include "app/wait_panel.h"
#include "core/wait_notice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLocale>

#include <vector>

namespace {

// Display updates of the tree are held off while a command changes many nodes.
class TUpdatesHeld {
public:
    explicit TUpdatesHeld(QWidget* w) : m_w(w), m_was(w->updatesEnabled()) {
        w->setUpdatesEnabled(false);
    }
    // Puts back the former state rather than plain true, so a hold on a view whose updates were
    // already off does not switch them on early.
    ~TUpdatesHeld() { m_w->setUpdatesEnabled(m_was); }
    TUpdatesHeld(const TUpdatesHeld&) = delete;
    TUpdatesHeld& operator=(const TUpdatesHeld&) = delete;

private:
    QWidget* m_w;
    bool m_was;
};

} // namespace

// Walks the subtree with its own stack instead of recursion, so deep nesting can't exhaust the
// call stack. The order of visits doesn't matter for a sum.
qint64 CountPointNodes(const TKmlTree& tree, const TKmlNodeRef& ref) {
    if (ref.isValid() && !ref.isStored())
        return tree.hasItem(ref) && IsPointKind(tree.kind(ref)) ? 1 : 0; // a path point or a line
    std::vector<const TKmlNode*> pending;
    if (ref.isValid()) {
        pending.push_back(ref.node);
    } else {
        for (const auto& top : tree.topLevel())
            pending.push_back(top.get());
    }
    qint64 count = 0;
    while (!pending.empty()) {
        const TKmlNode* n = pending.back();
        pending.pop_back();
        if (n->item && IsPointKind(n->item->Kind))
            ++count;
        // The points of a path are added as a number, not visited. A folder holding one KndPoint
        // and one path of 500 points gives 1 + 500 = 501.
        count += PathPointCount(n);
        for (const auto& c : n->children())
            pending.push_back(c.get());
    }
    return count;
}

// The model is built on m_tree, so m_tree must stay declared before m_model. The popup is a child
// of the view, which deletes it. The view has to be given, while optionsButton may be null.
TKmlTreeCommands::TKmlTreeCommands(const TKmlTreeParts& parts, TPrompts& prompts, QObject* parent)
    : QObject(parent), m_parts(parts), m_prompts(prompts),
      m_model(std::make_unique<TKmlTreeModel>(m_tree)), m_popup(new TKmlTreePopup(parts.view)) {
    m_parts.view->setModel(m_model.get());
    connect(m_parts.view, &TKmlTreeView::nodeChanged, this, &TKmlTreeCommands::KmlTreeViewChange);
    connect(m_parts.view, &QWidget::customContextMenuRequested, this,
            &TKmlTreeCommands::ShowPopupAt);
    connect(m_popup, &QMenu::aboutToShow, this, &TKmlTreeCommands::KmlTreePopupPopup);
    connect(m_popup->UtilsExpand, &QAction::triggered, this, &TKmlTreeCommands::UtilsExpandClick);
    connect(m_popup->UtilsContract, &QAction::triggered, this,
            &TKmlTreeCommands::UtilsContractClick);
    connect(m_popup->UtilsCount, &QAction::triggered, this, &TKmlTreeCommands::UtilsCountClick);
    if (m_parts.optionsButton)
        connect(m_parts.optionsButton, &QAbstractButton::clicked, this,
                &TKmlTreeCommands::KmlOptionsBtClick);
}

TKmlTreeCommands::~TKmlTreeCommands() = default;

void TKmlTreeCommands::FreeKmlItems() {
    if (WaitNoticeNeeded(m_tree.nodeCount()) && m_parts.view->isVisible())
        m_parts.wait->ShowWait();
    m_model->replaceContent([](TKmlTree& tree) { tree.clear(); });
    // A model reset drops the view's selection without a selectionChanged call, so
    // KmlTreeViewChange doesn't run and the reference is cleared by hand.
    TreeSelected = {};
}

TOpenOutcome TKmlTreeCommands::LoadFile(const QString& path) {
    m_parts.utilPanel->hide();
    // Every load shows the notice first: reading a large file takes a while even when the
    // tree it replaces is small, and painting it also clears what the file dialog left.
    m_parts.wait->ShowWait();
    m_parts.memo->ShowPlaceholder();
    TreeSelected = {};
    TOpenOutcome outcome;
    // Emptying and building happen in one reset: the view never sees a half-built tree.
    m_model->replaceContent([&](TKmlTree& tree) { outcome = OpenInputFile(path, tree); });
    TreeSelected = {};
    // Expanding has to wait until the reset is over, as only then do the view's indexes belong to
    // the new tree. After a failed build or an empty result, utilPanel stays hidden as set above.
    if (outcome.built() && !m_tree.isEmpty()) {
        m_parts.view->expand(m_parts.view->firstNode());
        m_parts.utilPanel->show();
        m_parts.utilPanel->raise();
    }
    return outcome;
}

// A cleared selection arrives as an invalid index, which gives an invalid TreeSelected and an
// empty text. Without text the memo returns to its placeholder only while its tag is 1; otherwise
// it is left as it is.
void TKmlTreeCommands::KmlTreeViewChange(const QModelIndex& node) {
    TreeSelected = m_model->refAt(node);
    QString text;
    if (TreeSelected.isValid() && m_tree.hasItem(TreeSelected))
        text = ItemInfoText(m_tree.item(TreeSelected));
    if (!text.isEmpty())
        m_parts.memo->ShowInfo(text);
    else if (m_parts.memo->tag() == 1)
        m_parts.memo->ShowPlaceholder();
}

// Runs on aboutToShow, so the right-click and the options button both get a menu fitted to the
// current TreeSelected.
void TKmlTreeCommands::KmlTreePopupPopup() {
    m_popup->ShowCommandsFor(m_tree, TreeSelected);
}

void TKmlTreeCommands::ShowPopupAt(const QPoint& pos) {
    // An empty tree has no command to offer: no menu rather than a lone separator.
    if (m_tree.isEmpty())
        return;
    m_popup->popup(m_parts.view->viewport()->mapToGlobal(pos));
}

void TKmlTreeCommands::UtilsExpandClick() {
    if (BranchWaitNoticeNeeded(m_tree.nodeCount()))
        m_parts.wait->ShowWait();
    TKmlTreeView* view = m_parts.view;
    TUpdatesHeld held(view);
    if (TreeSelected.isValid())
        view->expandBranch(m_model->indexOf(TreeSelected));
    else
        view->expandAll();
}

void TKmlTreeCommands::UtilsContractClick() {
    if (BranchWaitNoticeNeeded(m_tree.nodeCount()))
        m_parts.wait->ShowWait();
    TKmlTreeView* view = m_parts.view;
    {
        // The inner block ends the hold before the first node is looked at again. Collapsing
        // everything closes that node too, and the view is meant to keep it open, so it is
        // expanded below unless it is open already.
        TUpdatesHeld held(view);
        if (TreeSelected.isValid())
            view->collapseBranch(m_model->indexOf(TreeSelected));
        else
            view->collapseAll();
    }
    const QModelIndex first = view->firstNode();
    if (first.isValid() && !view->isExpanded(first))
        view->expand(first);
}

void TKmlTreeCommands::UtilsCountClick() {
    if (m_tree.isEmpty()) {
        m_prompts.ShowMessageBox(InformationMessage(tr("No items to count")));
        return;
    }
    if (WaitNoticeNeeded(m_tree.nodeCount()))
        m_parts.wait->ShowWait();
    const qint64 count = CountPointNodes(m_tree, TreeSelected);
    m_prompts.ShowMessageBox(
        // Qt's plural forms count in int: far more points than memory could hold. %Ln: in the
        // locale's digit grouping.
        InformationMessage(tr("%Ln waypoints", nullptr, int(count))));
}

void TKmlTreeCommands::KmlOptionsBtClick() {
    // Override cursors form a stack, and one restore removes only the top one, so the loop runs
    // until none is left over the menu or message.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (!TreeSelected.isValid()) {
        m_prompts.ShowMessageBox(
            TMessage{.text = tr("Please select an item from this list and them "
                                "click here to display the option menu..."),
                     .caption = QString()});
        return;
    }
    QAbstractButton* button = m_parts.optionsButton;
    // The menu opens from the button's centre: a 40 by 20 button gives the point (20, 10), turned
    // into screen coordinates.
    m_popup->popup(button->mapToGlobal(QPoint(button->width() / 2, button->height() / 2)));
}
