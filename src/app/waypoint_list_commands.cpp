// The list's own commands: its popup menu, Ctrl+Up / Ctrl+Down and the drags within it
// (moving, reversing, splitting), and the undo history every change of the list goes to.
#include "app/list_step_names.h"
#include "app/list_undo.h"
#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"

#include <QAction>
#include <QPushButton>

void TWaypointListArea::connectCommands() {
    TSuuntoTreeView* v = SuuntoTree;
    connect(v->MoveUpCmd, &QAction::triggered, this, &TWaypointListArea::MoveUpCmdClick);
    connect(v->MoveDownCmd, &QAction::triggered, this, &TWaypointListArea::MoveDownCmdClick);
    connect(v->ReverseCmd, &QAction::triggered, this, &TWaypointListArea::ReverseCmdClick);
    connect(v->KeepUpToCmd, &QAction::triggered, this, &TWaypointListArea::KeepUpToCmdClick);
    connect(v->KeepFromCmd, &QAction::triggered, this, &TWaypointListArea::KeepFromCmdClick);
    connect(v, &TSuuntoTreeView::moveUpPressed, this, &TWaypointListArea::MoveUpCmdClick);
    connect(v, &TSuuntoTreeView::moveDownPressed, this, &TWaypointListArea::MoveDownCmdClick);
    connect(v, &TSuuntoTreeView::rowsDropped, this, &TWaypointListArea::SuuntoTreeRowsDrop);
    // An undo or redo may have changed the selected waypoint: the edit area shows it anew.
    connect(m_undo, &TListUndo::listRestored, this, &TWaypointListArea::showSelection);
}

TRowSet TWaypointListArea::selectedRows() const {
    TRowSet rows;
    const QItemSelection selection = SuuntoTree->selectionModel()->selection();
    for (const QItemSelectionRange& range : selection) {
        if (range.parent().isValid()) {
            rows.push_back(m_model->waypointRow(range.parent()));
            continue;
        }
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    }
    return NormalizedRows(std::move(rows), m_list.count());
}

qsizetype TWaypointListArea::currentRow() const {
    const QItemSelectionModel* s = SuuntoTree->selectionModel();
    const QModelIndex current = s->currentIndex();
    return current.isValid() && s->isSelected(current) ? m_model->waypointRow(current) : -1;
}

void TWaypointListArea::enableCommands() {
    const TRowSet rows = selectedRows();
    const qsizetype n = qsizetype(rows.size());
    const qsizetype count = m_list.count();
    const qsizetype here = currentRow();
    TSuuntoTreeView* v = SuuntoTree;
    // A move does something unless the selection is one block at that end already.
    v->MoveUpCmd->setEnabled(n > 0 && rows.back() != n - 1);
    v->MoveDownCmd->setEnabled(n > 0 && rows.front() != count - n);
    v->ReverseCmd->setEnabled(count > 1);
    v->KeepUpToCmd->setEnabled(here >= 0 && here < count - 1);
    v->KeepFromCmd->setEnabled(here > 0);
    ThinCmd->setEnabled(count > 0);
    TerrainCmd->setEnabled(count > 0);
    v->DelItemCmd->setEnabled(DelItemBt->isEnabled());
    v->DelAllItemsCmd->setEnabled(DelAllItemsBt->isEnabled());
}

void TWaypointListArea::pushStep(TListEditPtr edit, const QString& text) {
    m_undo->push(std::move(edit), text);
}

namespace {

// A step's name for a command on the selected rows: the waypoint's when it is one.
QString RowsStepName(TListStepKind kind, const TWaypointList& list, const TRowSet& rows) {
    return ListStepName(kind, qsizetype(rows.size()),
                        rows.size() == 1 ? list.name(rows.front()) : QString());
}

} // namespace

// The moves keep the selection on the moved waypoints (the view's selection follows its
// rows), with the current one in view.
void TWaypointListArea::MoveUpCmdClick() {
    const TRowSet rows = selectedRows();
    if (rows.empty())
        return;
    pushStep(MoveRowsUp(m_list, rows), RowsStepName(TListStepKind::MoveUp, m_list, rows));
    SuuntoTree->scrollTo(SuuntoTree->currentIndex());
}

void TWaypointListArea::MoveDownCmdClick() {
    const TRowSet rows = selectedRows();
    if (rows.empty())
        return;
    pushStep(MoveRowsDown(m_list, rows), RowsStepName(TListStepKind::MoveDown, m_list, rows));
    SuuntoTree->scrollTo(SuuntoTree->currentIndex());
}

void TWaypointListArea::SuuntoTreeRowsDrop(qsizetype row) {
    const TRowSet rows = selectedRows();
    if (rows.empty())
        return;
    const qsizetype before = row < 0 ? m_list.count() : row;
    pushStep(MoveRowsTo(m_list, rows, before), RowsStepName(TListStepKind::Move, m_list, rows));
}

// Two or more selected waypoints are reversed among their rows; otherwise the whole list.
void TWaypointListArea::ReverseCmdClick() {
    const TRowSet rows = selectedRows();
    if (rows.size() > 1)
        pushStep(ReverseRows(m_list, rows),
                 ListStepName(TListStepKind::Reverse, qsizetype(rows.size())));
    else
        pushStep(ReverseList(m_list), ListStepName(TListStepKind::ReverseList, m_list.count()));
    SuuntoTree->scrollTo(SuuntoTree->currentIndex());
}

void TWaypointListArea::KeepUpToCmdClick() {
    const qsizetype here = currentRow();
    if (here < 0)
        return;
    const qsizetype cut = m_list.count() - here - 1;
    const QString name = m_list.name(here);
    pushStep(KeepUpTo(m_list, here), ListStepName(TListStepKind::KeepUpTo, cut, name));
    SuuntoTree->scrollTo(SuuntoTree->currentIndex());
    UpdateWaypointCount();
}

void TWaypointListArea::KeepFromCmdClick() {
    const qsizetype here = currentRow();
    if (here < 0)
        return;
    const QString name = m_list.name(here);
    pushStep(KeepFrom(m_list, here), ListStepName(TListStepKind::KeepFrom, here, name));
    SuuntoTree->scrollTo(SuuntoTree->currentIndex());
    UpdateWaypointCount();
}
