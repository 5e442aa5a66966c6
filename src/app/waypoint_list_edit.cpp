// The edit area under the waypoint list: selecting, renaming, the waypoint/alarm point
// type with its radius, deleting one or all waypoints, and the route/track choice.
#include "app/waypoint_list_area.h"

#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_model.h"
#include "core/wait_notice.h"
#include "waypoints/alarm_radius.h"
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

QModelIndex TWaypointListArea::selectedWaypointNode() const {
    const QModelIndexList selected = SuuntoTree->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    const QModelIndex node = selected.first();
    return m_model->isDetailLine(node) ? node.parent() : node;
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
    const QModelIndexList selected = SuuntoTree->selectionModel()->selectedIndexes();
    const bool detailSelected = !selected.isEmpty() && m_model->isDetailLine(selected.first());
    const QModelIndex node = selectedWaypointNode();
    const qsizetype row = m_model->waypointRow(node);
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
        const QString name = trimmedName(NameEdit->text());
        NameEdit->setText(m_list.rename(row, name));
        if (WayRadio->isChecked()) {
            m_list.setPointType(row, 0);
        } else if (radius) {
            m_list.setPointType(row, 1);
            m_list.setRadius(row, *radius);
            RadiusEdit->setText(*radius);
        }
        SuuntoTree->expand(node);
        if (detailSelected)
            SuuntoTree->selectionModel()->setCurrentIndex(node,
                                                          QItemSelectionModel::ClearAndSelect);
    }
    SuuntoTree->setFocus();
    ApplyItemBt->setEnabled(false);
}

void TWaypointListArea::DelItemBtClick() {
    const TMessageAnswer answer = m_prompts.ShowMessageBox(
        QuestionMessage(tr("Are you sure you want to delete this item from the list?")));
    if (answer == TMessageAnswer::No || answer == TMessageAnswer::Cancel)
        return;
    const qsizetype row = m_model->waypointRow(selectedWaypointNode());
    if (row >= 0) {
        m_list.removeAt(row);
        // The list selects the waypoint that took the deleted one's place, or the one before
        // when the last went; with the list empty nothing is selected.
        const qsizetype next = row < m_list.count() ? row : row - 1;
        if (next >= 0)
            SuuntoTree->selectionModel()->setCurrentIndex(m_model->waypointIndex(next),
                                                          QItemSelectionModel::ClearAndSelect);
        else
            clearListSelection();
        SuuntoTreeChange(next >= 0 ? m_model->waypointIndex(next) : QModelIndex());
    }
    UpdateWaypointCount();
}

void TWaypointListArea::DelAllItemsBtClick() {
    const TMessageAnswer answer = m_prompts.ShowMessageBox(
        QuestionMessage(tr("Are you sure you want to delete all items from this list?")));
    if (answer == TMessageAnswer::No || answer == TMessageAnswer::Cancel)
        return;
    if (WaitNoticeNeeded(m_list.nodeCount()))
        m_wait.ShowWait();
    clearListSelection();
    m_list.clear();
    UpdateWaypointCount();
}

void TWaypointListArea::EditKeyDown() {
    ApplyItemBt->setEnabled(true);
}

void TWaypointListArea::WayTypeRadioClick() {
    ApplyItemBt->setEnabled(true);
    if (AlarmRadio->isChecked()) {
        const QModelIndexList selected = SuuntoTree->selectionModel()->selectedIndexes();
        if (selected.isEmpty() || m_model->isDetailLine(selected.first()))
            return;
        const qsizetype row = m_model->waypointRow(selected.first());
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
