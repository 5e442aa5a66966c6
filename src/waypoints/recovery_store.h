// Where recovery files live and who owns them. Every running window keeps its list in a file
// of its own, list-<pid>-<random>.recovery in the user's state folder, claimed with a lock
// file beside it (QLockFile, ".lock" appended) for as long as the window's store lives. A
// file whose lock is free (its program closed, or died: QLockFile takes a lock whose process
// is gone as free) belongs to nobody: the next start offers it. A file another running
// window holds is never touched, so two windows never mix their lists.
//
// Writing: startWrite() takes a snapshot of the list on the calling thread (a copy of each
// row's text pointer, type and flags: a few milliseconds for a million waypoints) and a
// worker thread writes the file through QSaveFile (so a half-written file never replaces a
// whole one); poll() collects the outcome. The window calls startWrite at most once a second
// while !isCurrent(), and at close. A list that holds no changes since its save (markSaved;
// also after undoing back to that state) or no waypoint has no file: startWrite removes it.
#pragma once

#include "core/message.h"
#include "waypoints/recovery_file.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

// The user's state folder for the program: $XDG_STATE_HOME/trailbeam, or
// ~/.local/state/trailbeam when that is unset or not an absolute path.
QString RecoveryFolder();

// A recovery file no running program holds, held by this process from now on.
struct TRecoveryCandidate {
    QString path;
    QDateTime modified;
    std::shared_ptr<QLockFile> lock;
};

// The orphaned recovery files of folder, newest first, each locked for this process.
std::vector<TRecoveryCandidate> FindRecoveryFiles(const QString& folder);

// What the start offers: the newest orphaned file that reads, read into the list given to
// TakeRecoveryOffer; every damaged one met on the way set aside (renamed to ".damaged"), a
// file of a newer version or one that cannot be read left as it is, each with a message.
// Files after the one offered wait for a later start.
struct TRecoveryOffer {
    std::optional<TRecoveryCandidate> candidate;
    TListMode mode = TListMode::Route;
    std::vector<TMessage> messages;
};
TRecoveryOffer TakeRecoveryOffer(const QString& folder, TWaypointList& list);

// "Restore the waypoint list of the last session (N waypoints)?" with Yes, No and Cancel; N
// in the locale's digit grouping, as the window's other counts.
TMessage RecoveryQuestion(qsizetype count);
// No: the file and its lock go.
void DiscardRecoveryFile(TRecoveryCandidate& candidate);
// Renames a damaged file out of the way; the new path, or empty when it could not.
QString SetAsideRecoveryFile(TRecoveryCandidate& candidate);

struct TRecoveryWriteOutcome {
    bool ok = true;
    QString error;                   // why not, when !ok
    std::optional<TMessage> message; // for the user: only the first failure of a store
    double milliseconds = 0;         // the worker's time
};

class TRecoveryStore {
public:
    explicit TRecoveryStore(QString folder = RecoveryFolder());
    // Waits for a running write; the file stays (a list with changes is what the next start
    // offers), its lock goes.
    ~TRecoveryStore();
    TRecoveryStore(const TRecoveryStore&) = delete;
    TRecoveryStore& operator=(const TRecoveryStore&) = delete;

    const QString& folder() const { return m_folder; }
    // This process's file; empty until the first write or adopt().
    QString filePath() const { return m_path; }

    // Whether the last write (or removal) was of list as it is now, in mode: nothing to do.
    // After a failed write too, so that a folder that can't be written costs one attempt per
    // change, not one a second.
    bool isCurrent(const TWaypointList& list, TListMode mode) const;
    // Brings the file up to date with list in mode: written when the list holds changes not
    // saved, removed when it is empty or as saved. False while a write runs: poll() and try
    // again.
    bool startWrite(const TWaypointList& list, TListMode mode);
    bool isWriting() const { return m_worker.joinable(); }
    // The outcome of a write that has finished, collected on the calling (GUI) thread.
    std::optional<TRecoveryWriteOutcome> poll();
    // The same, waiting for a running write first.
    std::optional<TRecoveryWriteOutcome> wait();
    // After a save: the file goes (a running write is cancelled first), and list as it is now
    // counts as saved.
    void markSaved(const TWaypointList& list);
    // Takes over a file the user restored: it becomes this process's file, holding list
    // (read from it) in mode.
    void adopt(TRecoveryCandidate candidate, const TWaypointList& list, TListMode mode);

private:
    bool claim(QString& error);
    void join();
    void removeFile();
    TRecoveryWriteOutcome finished(TRecoveryWriteOutcome outcome);

    QString m_folder;
    QString m_path;
    std::shared_ptr<QLockFile> m_lock;
    quint64 m_revision = 0; // of the list last written or removed
    TListMode m_mode = TListMode::Route;
    quint64 m_savedRevision = 0;
    bool m_tried = false;  // a write or removal has run
    bool m_warned = false; // the failure message was given
    std::thread m_worker;
    std::atomic<bool> m_done{false};
    std::atomic<bool> m_cancel{false};
    std::unique_ptr<TListSnapshot> m_snapshot;      // released on this thread
    TRecoveryWriteOutcome m_outcome;                // the worker's, read after m_done
    std::optional<TRecoveryWriteOutcome> m_pending; // an outcome known without a worker
};
