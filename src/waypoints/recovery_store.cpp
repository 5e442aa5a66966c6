/*
 * Keeps the list's unsaved changes in a locked file of this process, and finds the files that
 * earlier processes left behind. At start TakeRecoveryOffer reads the orphans newest first, and
 * the one restored can be handed to a store with adopt. From then on startWrite pins a snapshot
 * and lets a worker thread write it, while poll or wait joins the worker and passes on its
 * outcome. The store's fields belong to the calling thread; the worker shares the snapshot, the
 * outcome and two atomics, and m_done orders the handover.
 */
#include "waypoints/recovery_store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace {

// Lock files and files set aside append more text to this ending, so the search for "*.recovery"
// does not pick them up.
const QString kSuffix = QStringLiteral(".recovery");

TMessage Warning(QString text) {
    return TMessage{.text = std::move(text), .severity = TMessageSeverity::Warning};
}

QString Native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// Locks path's lock file for this process; null when another running process holds it.
std::shared_ptr<QLockFile> LockFor(const QString& path) {
    auto lock = std::make_shared<QLockFile>(path + QStringLiteral(".lock"));
    // Held for the whole session: only a lock whose process is gone counts as stale.
    lock->setStaleLockTime(0);
    // Does not wait: a lock held elsewhere gives null at once.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

} // namespace

QString RecoveryFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/trailbeam");
}

// The locks travel with the candidates. A caller that drops a candidate frees its file for another
// process.
std::vector<TRecoveryCandidate> FindRecoveryFiles(const QString& folder) {
    std::vector<TRecoveryCandidate> found;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Time);
    for (const QFileInfo& info : files) {
        std::shared_ptr<QLockFile> lock = LockFor(info.filePath());
        if (!lock)
            continue; // a running window's list
        found.push_back(TRecoveryCandidate{info.filePath(), info.lastModified(), std::move(lock)});
    }
    return found;
}

TMessage RecoveryQuestion(qsizetype count) {
    return QuestionMessage(
        count == 1 ? QCoreApplication::translate("Waypoints",
                                                 "Restore the waypoint list of the last session "
                                                 "(1 waypoint)?")
                   : QCoreApplication::translate("Waypoints",
                                                 "Restore the waypoint list of the last session "
                                                 "(%1 waypoints)?")
                         .arg(QLocale().toString(count)));
}

void DiscardRecoveryFile(TRecoveryCandidate& candidate) {
    // The file goes while the lock is still held, so no other starting program can find it
    // unlocked and offer it.
    QFile::remove(candidate.path);
    candidate.lock.reset();
}

QString SetAsideRecoveryFile(TRecoveryCandidate& candidate) {
    // Kept, not deleted: someone may want to look at it.
    QString target = candidate.path + QStringLiteral(".damaged");
    // With ".damaged" taken the next names are ".damaged-2", ".damaged-3" and so on up to 999. If
    // all are taken the rename below fails, since QFile::rename does not overwrite, and the file
    // stays where it is.
    for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
        target = candidate.path + QStringLiteral(".damaged-%1").arg(n);
    if (!QFile::rename(candidate.path, target))
        return {};
    candidate.lock.reset();
    return target;
}

// Ends at the first file that holds waypoints. The locks of the files after it are released on
// return, when the vector of candidates goes.
TRecoveryOffer TakeRecoveryOffer(const QString& folder, TWaypointList& list) {
    TRecoveryOffer offer;
    for (TRecoveryCandidate& c : FindRecoveryFiles(folder)) {
        const TRecoveryContents read = ReadRecoveryFile(c.path, list);
        const QString file = Native(c.path);
        switch (read.status) {
        case TRecoveryReadStatus::Ok:
            // Nothing to offer, so the file is deleted. The list is still empty, as the next read
            // requires.
            if (read.count == 0) {
                DiscardRecoveryFile(c);
                continue;
            }
            offer.mode = read.mode;
            // Moved out so that the lock outlives the loop's candidates and the file stays claimed
            // while the user decides.
            offer.candidate = std::move(c);
            return offer;
        case TRecoveryReadStatus::Damaged: {
            const QString aside = SetAsideRecoveryFile(c);
            offer.messages.push_back(
                Warning(aside.isEmpty()
                            ? QCoreApplication::translate(
                                  "Waypoints",
                                  "The recovery file %1 is damaged (%2) and cannot be set aside.")
                                  .arg(file, read.reason)
                            : QCoreApplication::translate(
                                  "Waypoints",
                                  "The recovery file %1 is damaged (%2); it was set aside as %3.")
                                  .arg(file, read.reason, Native(aside))));
            break;
        }
        case TRecoveryReadStatus::NewerVersion:
            offer.messages.push_back(
                Warning(QCoreApplication::translate("Waypoints",
                                                    "The recovery file %1 was written by a newer "
                                                    "version of Trailbeam; it is left as it is.")
                            .arg(file)));
            break;
        case TRecoveryReadStatus::Unreadable:
            offer.messages.push_back(
                Warning(QCoreApplication::translate("Waypoints",
                                                    "The recovery file %1 cannot be read (%2).")
                            .arg(file, read.reason)));
            break;
        }
    }
    return offer;
}

TRecoveryStore::TRecoveryStore(QString folder) : m_folder(std::move(folder)) {}

TRecoveryStore::~TRecoveryStore() {
    join();
}

bool TRecoveryStore::isCurrent(const TWaypointList& list, TListMode mode) const {
    // Before the first attempt there is no file, which is right for an empty list and for no
    // other.
    if (!m_tried)
        return list.isEmpty();
    // Whether the list calls for a file at all. Without one the mode is written nowhere, so
    // switching from Route to Track on a saved list needs no work; with unsaved changes it calls
    // for a new write.
    const bool kept = !list.isEmpty() && list.revision() != m_savedRevision;
    return m_revision == list.revision() && (m_mode == mode || !kept);
}

// Picks the file's name and lock once; later writes reuse both, also after the file itself was
// removed. m_path is set only together with a lock held.
bool TRecoveryStore::claim(QString& error) {
    if (m_lock)
        return true;
    // The folder holds the user's lists: readable by the user alone when it is made here.
    if (!QFileInfo::exists(m_folder)) {
        if (!QDir().mkpath(m_folder)) {
            error = QCoreApplication::translate("Waypoints", "the folder cannot be made");
            return false;
        }
        QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
    }
    for (int attempt = 0; attempt < 8 && !m_lock; ++attempt) {
        const QString path =
            m_folder +
            QStringLiteral("/list-%1-%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')) +
            kSuffix;
        // An orphan of an earlier process with the same pid could bear this name. Its lock would
        // be free, so without this check it would be claimed and overwritten.
        if (QFileInfo::exists(path))
            continue;
        m_lock = LockFor(path);
        if (m_lock) {
            m_path = path;
            return true;
        }
    }
    error = QCoreApplication::translate("Waypoints", "no lock file can be made there");
    return false;
}

// Returns true when the request was dealt with, not when it succeeded: success or failure comes
// from poll or wait. A worker that has finished but was not collected still counts as writing.
bool TRecoveryStore::startWrite(const TWaypointList& list, TListMode mode) {
    if (isWriting())
        return false;
    // Noted before the outcome is known, so isCurrent also holds after a failure and the same
    // state is not tried again and again.
    m_tried = true;
    m_revision = list.revision();
    m_mode = mode;
    if (list.isEmpty() || list.revision() == m_savedRevision) {
        removeFile();
        // No worker runs for a removal, so its outcome is left for poll to hand out.
        m_pending = TRecoveryWriteOutcome{};
        return true;
    }
    QString error;
    if (!claim(error)) {
        TRecoveryWriteOutcome failed;
        failed.ok = false;
        failed.error = error;
        m_pending = failed;
        return true;
    }
    m_snapshot = std::make_unique<TListSnapshot>(list.snapshot());
    // Both flags are reset before the thread starts. A leftover m_done would make poll join a
    // worker still at work, and the m_cancel that markSaved sets would stop this write.
    m_done = false;
    m_cancel = false;
    // Path and mode are copied, but the worker also uses members through this, which is why the
    // destructor joins before they go.
    m_worker = std::thread([this, path = m_path, mode] {
        QElapsedTimer timer;
        timer.start();
        TRecoveryWriteOutcome outcome;
        QSaveFile file(path);
        QString writeError;
        if (!file.open(QIODevice::WriteOnly)) {
            outcome.ok = false;
            outcome.error = file.errorString();
        } else {
            // Set before the first byte is written, so the user's waypoints are never readable by
            // others in the temporary file.
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            if (!WriteRecoveryFile(*m_snapshot, mode, file, &writeError, &m_cancel)) {
                file.cancelWriting();
                outcome.ok = false;
                outcome.error = writeError;
            } else if (!file.commit()) {
                outcome.ok = false;
                outcome.error = file.errorString();
            }
        }
        outcome.milliseconds = double(timer.nsecsElapsed()) / 1e6;
        m_outcome = outcome;
        // Must come last: the release here pairs with the acquire in poll, which makes m_outcome
        // readable there once m_done is seen true.
        m_done.store(true, std::memory_order_release);
    });
    return true;
}

// Does no harm when no worker runs. The snapshot goes only after the thread has ended, as the
// worker reads from it.
void TRecoveryStore::join() {
    if (m_worker.joinable())
        m_worker.join();
    m_snapshot.reset(); // unpins the store on the list's thread
}

// Adds the user's message to the first failure of this store. Later failures still report ok and
// error, but stay quiet, so a folder that remains unwritable does not warn at each change.
TRecoveryWriteOutcome TRecoveryStore::finished(TRecoveryWriteOutcome outcome) {
    if (!outcome.ok && !m_warned) {
        m_warned = true;
        outcome.message =
            Warning(QCoreApplication::translate(
                        "Waypoints", "Unsaved changes of the waypoint list cannot be kept for "
                                     "recovery in %1 (%2).")
                        .arg(Native(m_folder), outcome.error));
    }
    return outcome;
}

std::optional<TRecoveryWriteOutcome> TRecoveryStore::poll() {
    if (m_pending) {
        TRecoveryWriteOutcome outcome = std::move(*m_pending);
        m_pending.reset();
        return finished(std::move(outcome));
    }
    if (!m_worker.joinable() || !m_done.load(std::memory_order_acquire))
        return std::nullopt;
    // Hardly blocks: m_done is the last thing the worker sets. Joining also makes isWriting false,
    // so the outcome is given once.
    join();
    return finished(m_outcome);
}

std::optional<TRecoveryWriteOutcome> TRecoveryStore::wait() {
    if (m_worker.joinable()) {
        join();
        return finished(m_outcome);
    }
    return poll();
}

void TRecoveryStore::removeFile() {
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}

void TRecoveryStore::markSaved(const TWaypointList& list) {
    // The order matters. The worker may be past its last look at m_cancel and still commit, so the
    // file is removed only after the join; otherwise saved changes could be offered at the next
    // start. The cancelled outcome is not collected.
    m_cancel = true;
    join();
    m_pending.reset();
    removeFile();
    m_savedRevision = list.revision();
    m_revision = list.revision();
    m_tried = true;
}

void TRecoveryStore::adopt(TRecoveryCandidate candidate, const TWaypointList& list,
                           TListMode mode) {
    join();
    // The store's own earlier file would otherwise be offered at a later start beside the adopted
    // one. It is removed while m_lock still holds its lock, which the assignment below gives up.
    if (!m_path.isEmpty() && m_path != candidate.path)
        removeFile();
    m_path = candidate.path;
    m_lock = std::move(candidate.lock);
    m_tried = true;
    // The file already holds this list, so nothing is written until the list or its mode changes.
    m_revision = list.revision();
    m_mode = mode;
}
