/*
 * Keeps a window's waypoint list in step with a recovery store. offer() has to run first: it
 * settles what an earlier session left and only then starts the timer, so no tick writes while the
 * question is open. From then on tick() compares list and mode with the store, starts a write when
 * they differ and collects the outcome of a finished one. close() stops the timer and waits for
 * the last write.
 */
#include "app/list_recovery.h"

#include "app/list_undo.h"
#include "app/prompts.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_area.h"
#include "core/wait_notice.h"

#include <QDir>
#include <QRadioButton>

namespace {

// Reading back a file this long (some 25,000 waypoints) takes long enough to be seen.
constexpr qint64 kReadNoticeBytes = 1 << 20;

// Judges by file size alone, without opening anything. One file above 1,048,576 bytes is enough;
// several smaller ones don't add up.
bool LongRead(const QString& folder) {
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.recovery")}, QDir::Files);
    for (const QFileInfo& f : files)
        if (f.size() > kReadNoticeBytes)
            return true;
    return false;
}

} // namespace

TListRecovery::TListRecovery(TWaypointListArea& list, TPrompts& prompts, TWaitPanel& wait,
                             const QString& folder, QObject* parent)
    : QObject(parent), m_list(list), m_prompts(prompts), m_wait(wait), m_store(folder) {
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &TListRecovery::tick);
}

TListMode TListRecovery::mode() const {
    return m_list.mode() == TSdfMode::Track ? TListMode::Track : TListMode::Route;
}

void TListRecovery::offer() {
    // The file is read into a separate list, so the window's own stays untouched until the answer
    // is Yes.
    TWaypointList scratch;
    if (LongRead(m_store.folder()))
        m_wait.ShowWait();
    TRecoveryOffer offer = TakeRecoveryOffer(m_store.folder(), scratch);
    for (const TMessage& m : offer.messages)
        m_prompts.ShowMessageBox(m);
    TWaypointList& list = m_list.waypoints();
    // A list the window holds already (nothing at a start) is never mixed with another.
    if (offer.candidate && list.isEmpty()) {
        const TMessageAnswer answer = m_prompts.ShowMessageBox(RecoveryQuestion(scratch.count()));
        if (answer == TMessageAnswer::Yes) {
            // The mode first: choosing it clears the list's selection.
            if (offer.mode == TListMode::Track)
                m_list.TrackRadio->setChecked(true);
            else
                m_list.RouteRadio->setChecked(true);
            if (WaitNoticeNeeded(scratch.nodeCount()))
                m_wait.ShowWait();
            list.takeFrom(scratch);
            // Comes after takeFrom() because the store is handed the list in its restored state.
            m_store.adopt(std::move(*offer.candidate), list, offer.mode);
            m_list.undo().clear();
            m_list.UpdateWaypointCount();
        } else if (answer == TMessageAnswer::No) {
            DiscardRecoveryFile(*offer.candidate);
        }
    }
    m_timer.start();
}

void TListRecovery::tick() {
    // The message box below runs its own event loop, in which the timer goes on firing; the flag
    // keeps those ticks from opening a second box.
    if (m_ticking)
        return;
    const TWaypointList& list = m_list.waypoints();
    // A change made while a write is running waits for a later tick.
    if (!m_store.isWriting() && !m_store.isCurrent(list, mode()))
        m_store.startWrite(list, mode());
    const std::optional<TRecoveryWriteOutcome> outcome = m_store.poll();
    if (outcome && outcome->message) {
        m_ticking = true;
        m_prompts.ShowMessageBox(*outcome->message);
        m_ticking = false;
    }
}

void TListRecovery::saved() {
    m_store.markSaved(m_list.waypoints());
}

void TListRecovery::close() {
    m_timer.stop();
    const TWaypointList& list = m_list.waypoints();
    // A write still running is finished first, so the comparison below is made with the worker
    // idle. The second wait is needed only if a new write did start.
    m_store.wait();
    if (!m_store.isCurrent(list, mode()) && m_store.startWrite(list, mode()))
        m_store.wait();
}
