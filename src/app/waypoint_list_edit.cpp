// The edit area under the waypoint list: selecting, renaming, the waypoint/alarm point
// type with its radius, deleting one, several or all waypoints, and the route/track choice.
// Each change is one step of the list's undo history.
#include "app/waypoint_list_area.h"

#include "app/list_step_names.h"
#include "app/list_undo.h"
#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_model.h"
#include "core/wait_notice.h"
#include "waypoints/alarm_radius.h"
#include "waypoints/list_operations.h"
#include "waypoints/waypoint_list.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A radio button of an exclusive group cannot be unchecked directly.
void uncheck(QRadioButton* radio) {
    if (!radio->isChecked())
        return;
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    radio->setAutoExclusive(true);
}

// Blanks and control characters (up to U+0020) off both ends.
QString trimmedName(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

QModelIndex TWaypointListArea::selectedNode() const {
    // The selection's ranges, not its indexes: a million selected rows are one range.
    const QItemSelectionModel* s = SuuntoTree->selectionModel();
    const QModelIndex current = s->currentIndex();
    if (current.isValid() && s->isSelected(current))
        return current;
    const QItemSelection selection = s->selection();
    return selection.isEmpty() ? QModelIndex() : QModelIndex(selection.first().topLeft());
}

QModelIndex TWaypointListArea::selectedWaypointNode() const {
    const QModelIndex node = selectedNode();
    return m_model->isDetailLine(node) ? node.parent() : node;
}

void TWaypointListArea::showSelection() {
    const TRowSet rows = selectedRows();
    if (rows.size() == 1) {
        SuuntoTreeChange(selectedNode());
        return;
    }
    // Several waypoints: the edit area edits one, so it stays off; they can be deleted.
    SuuntoTreeChange({});
    DelItemBt->setEnabled(!rows.empty());
}

void TWaypointListArea::clearListSelection() {
    // clearSelection() leaves the current index, which the next key press would select.
    SuuntoTree->selectionModel()->clear();
}

void TWaypointListArea::resetTypeControls() {
    WayRadio->setEnabled(false);
    uncheck(WayRadio);
    AlarmRadio->setEnabled(false);
    uncheck(AlarmRadio);
    RadiusEdit->clear();
    RadiusEdit->setEnabled(false);
}

void TWaypointListArea::SuuntoTreeChange(const QModelIndex& node) {
    NameEdit->setEnabled(false);
    NameEdit->clear();
    resetTypeControls();

    const qsizetype row = m_model->waypointRow(node);
    if (row >= 0) {
        const TWptView wpt = m_list.view(row);
        NameEdit->setEnabled(true);
        NameEdit->setText(wpt.Name.toString());
        if (RouteRadio->isChecked()) {
            WayRadio->setEnabled(true);
            AlarmRadio->setEnabled(true);
            if (wpt.PointType == 0) {
                WayRadio->setChecked(true);
            } else if (wpt.PointType == 1) {
                const QString radius = wpt.Radius.toString();
                AlarmRadio->setChecked(true);
                RadiusEdit->setText(radius);
                RadiusEdit->setEnabled(true);
            }
        }
    }
    ApplyItemBt->setEnabled(false);
    DelItemBt->setEnabled(row >= 0);
}

void TWaypointListArea::ApplyItemBtClick() {
    const bool detailSelected = m_model->isDetailLine(selectedNode());
    const QModelIndex node = selectedWaypointNode();
    const qsizetype row = selectedRows().size() == 1 ? m_model->waypointRow(node) : -1;
    if (row >= 0) {
        // The radius first: a file must never get one the watch cannot read, and the edits go
        // together or not at all.
        std::optional<QString> radius;
        if (AlarmRadio->isChecked()) {
            radius = TypedAlarmRadius(RadiusEdit->text());
            if (!radius) {
                m_prompts.ShowMessageBox(AlarmRadiusMessage(RadiusEdit->text()));
                if (RadiusEdit->isEnabled()) {
                    RadiusEdit->setFocus(Qt::OtherFocusReason);
                    RadiusEdit->selectAll();
                }
                return;
            }
        }
        TWaypointChanges changes;
        changes.name = trimmedName(NameEdit->text());
        if (WayRadio->isChecked()) {
            changes.pointType = 0;
        } else if (radius) {
            changes.pointType = 1;
            changes.radius = radius;
            RadiusEdit->setText(*radius);
        }
        TApplyResult applied = ApplyWaypointChanges(m_list, row, changes);
        NameEdit->setText(applied.name);
        pushStep(std::move(applied.edit), ListStepName(TListStepKind::Changes, 1, applied.name));
        SuuntoTree->expand(node);
        if (detailSelected)
            SuuntoTree->selectionModel()->setCurrentIndex(node,
                                                          QItemSelectionModel::ClearAndSelect);
    }
    SuuntoTree->setFocus();
    ApplyItemBt->setEnabled(false);
}

void TWaypointListArea::DelItemBtClick() {
    const TRowSet rows = selectedRows();
    const qsizetype n = qsizetype(rows.size());
    const TMessageAnswer answer = m_prompts.ShowMessageBox(
        QuestionMessage(n > 1 ? tr("Delete %Ln waypoints?", nullptr, int(n))
                              : tr("Are you sure you want to delete this item from the list?")));
    if (answer == TMessageAnswer::No || answer == TMessageAnswer::Cancel)
        return;
    if (n > 0) {
        if (WaitNoticeNeeded(qint64(n) * (1 + TWaypointList::kDetailLines)))
            m_wait.ShowWait();
        const QString name = n == 1 ? m_list.name(rows.front()) : QString();
        pushStep(DeleteRows(m_list, rows), ListStepName(TListStepKind::Delete, n, name));
        selectAfterDelete(rows.front());
    }
    UpdateWaypointCount();
}

void TWaypointListArea::selectAfterDelete(qsizetype row) {
    // The list selects the waypoint that took the (first) deleted one's place, or the last
    // one when the deleted ones were at the end; with the list empty nothing is selected.
    const qsizetype next = qMin(row, m_list.count() - 1);
    if (next >= 0)
        SuuntoTree->selectionModel()->setCurrentIndex(m_model->waypointIndex(next),
                                                      QItemSelectionModel::ClearAndSelect);
    else
        clearListSelection();
    SuuntoTreeChange(next >= 0 ? m_model->waypointIndex(next) : QModelIndex());
}

void TWaypointListArea::DelAllItemsBtClick() {
    const TMessageAnswer answer = m_prompts.ShowMessageBox(
        QuestionMessage(tr("Are you sure you want to delete all items from this list?")));
    if (answer == TMessageAnswer::No || answer == TMessageAnswer::Cancel)
        return;
    if (WaitNoticeNeeded(m_list.nodeCount()))
        m_wait.ShowWait();
    clearListSelection();
    const qsizetype n = m_list.count();
    const QString name = n == 1 ? m_list.name(0) : QString();
    pushStep(DeleteAll(m_list), ListStepName(TListStepKind::DeleteAll, n, name));
    UpdateWaypointCount();
}

void TWaypointListArea::EditKeyDown() {
    ApplyItemBt->setEnabled(true);
}

void TWaypointListArea::WayTypeRadioClick() {
    ApplyItemBt->setEnabled(true);
    if (AlarmRadio->isChecked()) {
        const QModelIndex selected = selectedNode();
        if (!selected.isValid() || m_model->isDetailLine(selected))
            return;
        const qsizetype row = m_model->waypointRow(selected);
        if (row < 0)
            return;
        RadiusEdit->setText(m_list.view(row).Radius.toString());
        RadiusEdit->setEnabled(true);
        // Arrow keys moving through the list pass alarm points: the focus stays in the list.
        if (!SuuntoTree->movingByKey())
            RadiusEdit->setFocus();
    } else if (RadiusEdit->isEnabled()) {
        RadiusEdit->setEnabled(false);
        RadiusEdit->clear();
    }
}

void TWaypointListArea::RouteRadioClick() {
    clearListSelection();
    SuuntoTreeChange({});
    resetTypeControls();
}

void TWaypointListArea::TrackRadioClick() {
    RouteRadioClick();
}
