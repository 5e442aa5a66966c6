// "Thin...": the dialog that thins the output list (or the selected waypoints) to at most N
// waypoints, or to the fewest whose line no removed waypoint lies further from than a
// tolerance in metres, as GPS tools offer the two: one of them at a time. While the user
// types, it says how many waypoints remain and how far the farthest removed one lies from
// the thinned line, and the preview draws that line over the list's. OK gives the rows to
// remove (the caller pushes them as one undo step, RemoveThinnedRows); Cancel changes
// nothing. The ranking behind the answers is made once, when the dialog opens (half a
// second for a million waypoints, behind the wait notice); each answer is then a lookup.
#pragma once

#include "route/thinning.h"
#include "waypoints/row_set.h"
#include "waypoints/waypoint_list.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class TPreviewPanel;

class TThinDialog : public QDialog {
    Q_OBJECT
public:
    // rows: the waypoints to thin (empty: the whole list). preview, when given, draws the
    // thinned line while the dialog is open. waitNotice is called before a long ranking.
    TThinDialog(const TWaypointList& list, const TRowSet& rows, TPreviewPanel* preview,
                const std::function<void()>& waitNotice, QWidget* parent = nullptr);
    ~TThinDialog() override;

    // The rows the current answer removes, in row order (empty while the input is not valid
    // or nothing would go): after OK, what the caller removes.
    const TRowSet& rowsToRemove() const { return m_remove; }
    // The current answer; nothing while the input is not valid.
    const std::optional<TThinAnswer>& answer() const { return m_answer; }

    QRadioButton* MaxPointsRadio = nullptr;
    QLineEdit* MaxPointsEdit = nullptr;
    QRadioButton* ToleranceRadio = nullptr;
    QLineEdit* ToleranceEdit = nullptr;
    QLabel* ErrorLabel = nullptr;
    QLabel* CountLabel = nullptr;
    QLabel* KeptLabel = nullptr;
    QDialogButtonBox* Buttons = nullptr;

    // N beyond this keeps every waypoint, as any N beyond the list's length does.
    static constexpr qint64 kMaxPointsLimit = qint64(1) << 40;

protected:
    void done(int result) override;

private:
    void build(qsizetype thinned, bool selection);
    // Reads the field of the chosen mode, answers, and shows the answer or the input's fault.
    void update();

    const TWaypointList& m_list;
    TPreviewPanel* m_preview;
    std::unique_ptr<TThinRanking> m_ranking;
    std::optional<TThinAnswer> m_answer;
    TRowSet m_remove;
};
