/*
 * Ranks the waypoints once in the constructor and answers each change of mode or text from that
 * ranking. build() makes the controls and connects them to update(), which reads the active field,
 * stores the answer with the rows it removes, and hands the rows that stay to the preview. done()
 * takes the overlay away and drops the rows unless the dialog was accepted. The list is held by
 * reference, so it must outlive the dialog and keep its rows while the dialog is open.
 */
#include "app/thin_dialog.h"

#include "app/preview_panel.h"
#include "core/number_text.h"
#include "core/wait_notice.h"
#include "route/route_texts.h"
#include "route/thin_list.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// The waypoint count a user starts from: about what the watches' route memories hold.
constexpr qint64 kProposedMaxPoints = 500;
constexpr double kProposedTolerance = 10.0;

// The rows that stay of count when the rows to remove (ascending) go.
std::vector<qsizetype> RemainingRows(qsizetype count, const TRowSet& remove) {
    std::vector<qsizetype> rows;
    // remove must not hold more than count rows: a negative difference would turn into a huge
    // size_t.
    rows.reserve(size_t(count - qsizetype(remove.size())));
    // Both sequences are walked once: with count 5 and remove {1, 3}, next steps past 1 and then
    // 3, and the result is {0, 2, 4}. This relies on the ascending order; a smaller row behind a
    // larger one would never be matched and would hold up all after it.
    auto next = remove.begin();
    for (qsizetype row = 0; row < count; ++row) {
        if (next != remove.end() && *next == row)
            ++next;
        else
            rows.push_back(row);
    }
    return rows;
}

} // namespace

TThinDialog::TThinDialog(const TWaypointList& list, const TRowSet& rows, TPreviewPanel* preview,
                         const std::function<void()>& waitNotice, QWidget* parent)
    : QDialog(parent), m_list(list), m_preview(preview) {
    setObjectName(QStringLiteral("ThinDialog"));
    setWindowTitle(tr("Thin waypoints"));
    if (WaitNoticeNeeded(list.count()) && waitNotice)
        waitNotice();
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_ranking = std::make_unique<TThinRanking>(ListThinInput(list, rows));
        QApplication::restoreOverrideCursor();
    }
    // The order is fixed: build() needs the ranking's row count for its texts, and update() needs
    // both the ranking and the widgets.
    build(m_ranking->thinnedRows(), !rows.empty());
    update();
}

// Covers a dialog that is destroyed without done() having run. The preview, when given, must still
// exist at this point.
TThinDialog::~TThinDialog() {
    if (m_preview)
        m_preview->setOverlay(nullptr);
}

void TThinDialog::build(qsizetype thinned, bool selection) {
    auto* layout = new QVBoxLayout(this);
    const int count = int(qMin<qsizetype>(thinned, INT_MAX)); // Qt's plurals count in int
    auto* what =
        new QLabel(selection ? tr("Thinning the %n selected waypoints.", nullptr, count)
                             : tr("Thinning the %n waypoints of the list.", nullptr, count),
                   this);
    what->setObjectName(QStringLiteral("WhatLabel"));
    layout->addWidget(what);

    auto* grid = new QGridLayout();
    MaxPointsRadio = new QRadioButton(tr("&At most"), this);
    MaxPointsRadio->setObjectName(QStringLiteral("MaxPointsRadio"));
    // The proposal is never more than there is to thin: 120 waypoints start at 120, 3000 start at
    // 500.
    MaxPointsEdit = new QLineEdit(QString::number(qMin<qint64>(kProposedMaxPoints, thinned)), this);
    MaxPointsEdit->setObjectName(QStringLiteral("MaxPointsEdit"));
    ToleranceRadio = new QRadioButton(tr("&Tolerance"), this);
    ToleranceRadio->setObjectName(QStringLiteral("ToleranceRadio"));
    ToleranceEdit = new QLineEdit(QString::number(kProposedTolerance), this);
    ToleranceEdit->setObjectName(QStringLiteral("ToleranceEdit"));
    for (QLineEdit* edit : {MaxPointsEdit, ToleranceEdit}) {
        edit->setMaxLength(20);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(100);
    }
    grid->addWidget(MaxPointsRadio, 0, 0);
    grid->addWidget(MaxPointsEdit, 0, 1);
    grid->addWidget(new QLabel(tr("waypoints"), this), 0, 2);
    grid->addWidget(ToleranceRadio, 1, 0);
    grid->addWidget(ToleranceEdit, 1, 1);
    grid->addWidget(new QLabel(tr("m from the thinned line"), this), 1, 2);
    grid->setColumnStretch(2, 1);
    layout->addLayout(grid);
    MaxPointsRadio->setChecked(true);
    // Set by hand, because modeChanged is connected only further down and does not run for the
    // initial choice.
    ToleranceEdit->setEnabled(false);

    ErrorLabel = new QLabel(this);
    ErrorLabel->setObjectName(QStringLiteral("ErrorLabel"));
    QPalette red = ErrorLabel->palette();
    red.setColor(QPalette::WindowText, QColor(200, 0, 0));
    ErrorLabel->setPalette(red);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    KeptLabel = new QLabel(this);
    KeptLabel->setObjectName(QStringLiteral("KeptLabel"));
    KeptLabel->setWordWrap(true);
    layout->addWidget(ErrorLabel);
    layout->addWidget(CountLabel);
    layout->addWidget(KeptLabel);
    auto* always = new QLabel(tr("The first and the last waypoint, alarm points, renamed "
                                 "waypoints and those of point placemarks always stay."),
                              this);
    always->setWordWrap(true);
    layout->addWidget(always);

    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Only the chosen mode's field can be edited; its text is selected so that typing replaces it.
    // update() must follow, as the other field's text now decides the answer.
    const auto modeChanged = [this] {
        MaxPointsEdit->setEnabled(MaxPointsRadio->isChecked());
        ToleranceEdit->setEnabled(ToleranceRadio->isChecked());
        QLineEdit* edit = MaxPointsRadio->isChecked() ? MaxPointsEdit : ToleranceEdit;
        edit->setFocus();
        edit->selectAll();
        update();
    };
    // The two radio buttons share a parent and so exclude each other: every switch toggles this
    // one, in one direction or the other. Connecting ToleranceRadio too would run modeChanged
    // twice per switch.
    connect(MaxPointsRadio, &QRadioButton::toggled, this, modeChanged);
    connect(MaxPointsEdit, &QLineEdit::textChanged, this, &TThinDialog::update);
    connect(ToleranceEdit, &QLineEdit::textChanged, this, &TThinDialog::update);
    MaxPointsEdit->setFocus();
    MaxPointsEdit->selectAll();
}

// Starts from no answer and no rows, so refused input leaves both empty, OK disabled and the
// overlay gone. The first check that fails gives the error text. A count is capped at
// kMaxPointsLimit while still a long double, because a larger value might not fit into qint64.
void TThinDialog::update() {
    m_answer.reset();
    m_remove.clear();
    QString error;
    const bool byCount = MaxPointsRadio->isChecked();
    const QString text = (byCount ? MaxPointsEdit : ToleranceEdit)->text().trimmed();
    // A decimal comma as the user's keyboard may give it.
    QString decimal = text;
    // "12,5" is read as 12.5, which is fine as a tolerance but refused as a count; "12,0" passes
    // as either.
    decimal.replace(u',', u'.');
    long double value = 0;
    // The test is made on the double, since forTolerance() gets one: a value too large for it
    // counts as no number.
    const bool number =
        ParseNumberText(QStringView(decimal), value) && std::isfinite(double(value));
    if (text.isEmpty())
        error = byCount ? tr("Type the number of waypoints to keep.")
                        : tr("Type the distance in metres.");
    else if (!number)
        error = tr("Not a number.");
    else if (value < 0)
        error = tr("The number must not be negative.");
    else if (byCount && value != std::floor(value))
        error = tr("Not a whole number.");
    // Any count beyond the list's keeps it all.
    const qint64 maxPoints = qint64(std::min<long double>(value, kMaxPointsLimit));
    if (error.isEmpty())
        m_answer =
            byCount ? m_ranking->forMaxPoints(maxPoints) : m_ranking->forTolerance(double(value));
    ErrorLabel->setText(error);
    ErrorLabel->setVisible(!error.isEmpty());
    CountLabel->setText(m_answer ? ThinAnswerText(*m_answer) : QString());
    // ThinKeptText() needs the maximum that was asked for, which a tolerance does not have, so the
    // label stays hidden in that mode.
    const QString kept = m_answer && byCount ? ThinKeptText(*m_answer, maxPoints) : QString();
    KeptLabel->setText(kept);
    KeptLabel->setVisible(!kept.isEmpty());
    if (m_answer)
        m_remove = m_ranking->rowsToRemove(*m_answer);
    // An answer that removes nothing still enables OK; rowsToRemove() is then empty.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(m_answer.has_value());
    // The overlay's rows are counted over the whole list, not just over the selection being
    // thinned.
    if (m_preview)
        m_preview->setOverlay(m_answer ? std::make_shared<const std::vector<qsizetype>>(
                                             RemainingRows(m_list.count(), m_remove))
                                       : nullptr);
}

// OK, Cancel, Escape and the close button all end here. The overlay and the rows are settled
// before QDialog::done(), which emits finished(), so a slot on that signal already sees the final
// rowsToRemove().
void TThinDialog::done(int result) {
    if (m_preview)
        m_preview->setOverlay(nullptr);
    if (result != QDialog::Accepted)
        m_remove.clear();
    QDialog::done(result);
}
