// The edit area under the waypoint list: selecting, renaming, the waypoint/alarm point
// type with its radius, deleting one or all waypoints, and the route/track choice.
#include "app/main_form.h"

#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_model.h"
#include "open/open_file.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// A radio button of an exclusive group cannot be unchecked directly.
void uncheck(QRadioButton* radio) {
    if (!radio->isChecked())
        return;
    // Qt ignores setChecked(false) on the checked button while auto-exclusion is on, so the
    // property is off for just this one call.
    radio->setAutoExclusive(false);
    radio->setChecked(false);
    // Back on at once, or the buttons of the pair would stop excluding each other.
    radio->setAutoExclusive(true);
}

// Blanks and control characters (up to U+0020) off both ends.
QString trimmedName(const QString& text) {
    // Both ends move inwards until they meet a character above U+0020: in a tab, a blank, "A b", a
    // blank and a line feed, begin stops at 2 and end at 5, and the inner blank stays. A text of
    // blanks alone lets begin run up to end and gives an empty name.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

// A selected detail line stands for the waypoint above it. With nothing selected the index is
// invalid, so callers test the row they get from it.
QModelIndex TMainForm::selectedWaypointNode() const {
    const QModelIndexList selected = m_c.SuuntoTree->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return {};
    const QModelIndex node = selected.first();
    return m_listModel->isDetailLine(node) ? node.parent() : node;
}

void TMainForm::clearListSelection() {
    // clearSelection() leaves the current index, which the next key press would select.
    m_c.SuuntoTree->selectionModel()->clear();
}

// Unchecking emits toggled(false), which the lambdas in ConnectWaypointList drop, so
// WayTypeRadioClick does not run from here.
void TMainForm::resetTypeControls() {
    m_c.WayRadio->setEnabled(false);
    uncheck(m_c.WayRadio);
    m_c.AlarmRadio->setEnabled(false);
    uncheck(m_c.AlarmRadio);
    m_c.RadiusEdit->clear();
    m_c.RadiusEdit->setEnabled(false);
}

// Empties and disables the whole edit area first and then fills in what the node has, so nothing
// of the previous selection is left behind.
void TMainForm::SuuntoTreeChange(const QModelIndex& node) {
    m_c.NameEdit->setEnabled(false);
    m_c.NameEdit->clear();
    resetTypeControls();

    const qsizetype row = m_listModel->waypointRow(node);
    if (row >= 0) {
        const TWptView wpt = m_list.view(row);
        m_c.NameEdit->setEnabled(true);
        m_c.NameEdit->setText(wpt.Name.toString());
        // Point type and radius can be edited for a route only; for a track the name alone is
        // enabled.
        if (m_c.RouteRadio->isChecked()) {
            m_c.WayRadio->setEnabled(true);
            m_c.AlarmRadio->setEnabled(true);
            if (wpt.PointType == 0) {
                m_c.WayRadio->setChecked(true);
            } else if (wpt.PointType == 1) {
                const QString radius = wpt.Radius.toString();
                // This runs WayTypeRadioClick at once, which returns early when the selection is
                // empty or a detail line; the two lines below set the radius field in those cases
                // too.
                m_c.AlarmRadio->setChecked(true);
                m_c.RadiusEdit->setText(radius);
                m_c.RadiusEdit->setEnabled(true);
            }
        }
    }
    // Has to come after the radios are set: checking one runs WayTypeRadioClick, which enables
    // ApplyItemBt although the user has changed nothing.
    m_c.ApplyItemBt->setEnabled(false);
    m_c.DelItemBt->setEnabled(row >= 0);
}

void TMainForm::ApplyItemBtClick() {
    const QModelIndexList selected = m_c.SuuntoTree->selectionModel()->selectedIndexes();
    // Noted before the list is changed, because it decides below whether the selection moves up to
    // the waypoint.
    const bool detailSelected = !selected.isEmpty() && m_listModel->isDetailLine(selected.first());
    const QModelIndex node = selectedWaypointNode();
    const qsizetype row = m_listModel->waypointRow(node);
    if (row >= 0) {
        const QString name = trimmedName(m_c.NameEdit->text());
        // The field takes what rename() returns, not the typed text, so it would show a name the
        // list had altered.
        m_c.NameEdit->setText(m_list.rename(row, name));
        // With neither radio checked, as for a track or a point type other than 0 and 1, type and
        // radius stay as they are.
        if (m_c.WayRadio->isChecked()) {
            m_list.setPointType(row, 0);
        } else if (m_c.AlarmRadio->isChecked()) {
            m_list.setPointType(row, 1);
            m_list.setRadius(row, m_c.RadiusEdit->text());
        }
        m_c.SuuntoTree->expand(node);
        if (detailSelected)
            m_c.SuuntoTree->selectionModel()->setCurrentIndex(node,
                                                              QItemSelectionModel::ClearAndSelect);
    }
    m_c.SuuntoTree->setFocus();
    m_c.ApplyItemBt->setEnabled(false);
}

void TMainForm::DelItemBtClick() {
    const TMessageAnswer answer = m_prompts.ShowMessageBox(QuestionMessage(
        QStringLiteral("Are you sure you want to delete this item from the list?")));
    if (answer == TMessageAnswer::No || answer == TMessageAnswer::Cancel)
        return;
    // Looked up after the question is answered, so the row belongs to the selection as it stands
    // now.
    const qsizetype row = m_listModel->waypointRow(selectedWaypointNode());
    if (row >= 0) {
        // Deleting row 4 of 5 leaves a count of 4 and selects row 3; deleting row 1 selects the
        // new row 1; deleting the only waypoint gives -1.
        m_list.removeAt(row);
        // The list selects the waypoint that took the deleted one's place, or the one before
        // when the last went; with the list empty nothing is selected.
        const qsizetype next = row < m_list.count() ? row : row - 1;
        if (next >= 0)
            m_c.SuuntoTree->selectionModel()->setCurrentIndex(m_listModel->waypointIndex(next),
                                                              QItemSelectionModel::ClearAndSelect);
        else
            clearListSelection();
        // Called directly because selectionChanged does not come if the selection already stands
        // on that row, and the fields would go on showing the deleted waypoint.
        SuuntoTreeChange(next >= 0 ? m_listModel->waypointIndex(next) : QModelIndex());
    }
    UpdateWaypointCount();
}

void TMainForm::DelAllItemsBtClick() {
    const TMessageAnswer answer = m_prompts.ShowMessageBox(QuestionMessage(
        QStringLiteral("Are you sure you want to delete all items from this list?")));
    if (answer == TMessageAnswer::No || answer == TMessageAnswer::Cancel)
        return;
    if (WaitNoticeNeeded(m_list.nodeCount()))
        m_c.WaitPanel->ShowWait();
    // Goes before the rows do: if something was selected, SuuntoTreeChange runs and resets the
    // edit area while the list is still whole.
    clearListSelection();
    m_list.clear();
    UpdateWaypointCount();
}

void TMainForm::EditKeyDown() {
    m_c.ApplyItemBt->setEnabled(true);
}

void TMainForm::WayTypeRadioClick() {
    m_c.ApplyItemBt->setEnabled(true);
    if (m_c.AlarmRadio->isChecked()) {
        const QModelIndexList selected = m_c.SuuntoTree->selectionModel()->selectedIndexes();
        if (selected.isEmpty() || m_listModel->isDetailLine(selected.first()))
            return;
        const qsizetype row = m_listModel->waypointRow(selected.first());
        if (row < 0)
            return;
        // Reads the stored radius, so a typed one that was not applied is lost on switching to
        // waypoint and back.
        m_c.RadiusEdit->setText(m_list.view(row).Radius.toString());
        m_c.RadiusEdit->setEnabled(true);
        // Arrow keys moving through the list pass alarm points: the focus stays in the list.
        if (!m_c.SuuntoTree->movingByKey())
            m_c.RadiusEdit->setFocus();
    } else if (m_c.RadiusEdit->isEnabled()) {
        m_c.RadiusEdit->setEnabled(false);
        m_c.RadiusEdit->clear();
    }
}

void TMainForm::RouteRadioClick() {
    clearListSelection();
    // Needed besides the line above, which emits no selectionChanged when nothing was selected.
    SuuntoTreeChange({});
    resetTypeControls();
}

void TMainForm::TrackRadioClick() {
    RouteRadioClick();
}
