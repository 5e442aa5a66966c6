// What the KML tree does beyond showing the file: it remembers the selected node
// (TreeSelected), fills CmtMemo, offers its popup menu, and runs "Expand items", "Contract
// items" and "Count waypoints". It also loads a file into the tree in one model reset.
#pragma once

#include "doc/kml_tree.h"
#include "open/open_file.h"

#include <QObject>

#include <memory>

class TKmlTreeModel;
class QAbstractButton;
class TCmtMemo;
class TKmlTreePopup;
class TKmlTreeView;
class TPrompts;
class TWaitPanel;

struct TKmlTreeParts {
    TKmlTreeView* view = nullptr;
    TCmtMemo* memo = nullptr;
    TWaitPanel* wait = nullptr;
    QWidget* utilPanel = nullptr;
    QAbstractButton* optionsButton = nullptr;
};

// Points among the nodes of ref's subtree, ref included (the whole tree when ref is none):
// KndPoint and KndRtePoint nodes; the points of a path count one each.
qint64 CountPointNodes(const TKmlTree& tree, const TKmlNodeRef& ref);

class TKmlTreeCommands : public QObject {
    Q_OBJECT
public:
    TKmlTreeCommands(const TKmlTreeParts& parts, TPrompts& prompts, QObject* parent = nullptr);
    ~TKmlTreeCommands() override;

    const TKmlTree& tree() const { return m_tree; }
    TKmlTreeModel* model() const { return m_model.get(); }
    TKmlTreePopup* popup() const { return m_popup; }
    TKmlTreeView* view() const { return m_parts.view; }
    TCmtMemo* memo() const { return m_parts.memo; }

    // The KML tree node the user last selected, or none.
    TKmlNodeRef TreeSelected;

    // Empties the view and loads path into it (OpenInputFile) in one model reset; afterwards the
    // first node is expanded and UtilPanel shown when the tree has nodes and the build
    // succeeded. Returns the outcome; showing its messages is the caller's.
    TOpenOutcome LoadFile(const QString& path);
    // FreeKmlItems and the removal of every node.
    void FreeKmlItems();

    // Event handlers.
    void KmlTreeViewChange(const QModelIndex& node);
    void KmlTreePopupPopup();
    void UtilsExpandClick();
    void UtilsContractClick();
    void UtilsCountClick();
    void KmlOptionsBtClick();
    // The right-click menu at pos (viewport coordinates of the tree).
    void ShowPopupAt(const QPoint& pos);

private:
    TKmlTreeParts m_parts;
    TPrompts& m_prompts;
    TKmlTree m_tree;
    // Goes before the tree it shows; a view still showing it turns to no model.
    std::unique_ptr<TKmlTreeModel> m_model;
    TKmlTreePopup* m_popup;
};
