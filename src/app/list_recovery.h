// Nothing of the list lost at close or in a crash: the window's side of the recovery file
// (waypoints/recovery_store.h). At start it offers the list a closed or crashed window left;
// while it runs it brings its own file up to date at most once a second, written on a worker
// thread; after a save the file goes; at close (which it never refuses nor holds up on the
// screen: the window is hidden first) the last changes are written.
#pragma once

#include "waypoints/recovery_store.h"

#include <QObject>
#include <QTimer>

class TPrompts;
class TWaitPanel;
class TWaypointListArea;

class TListRecovery : public QObject {
    Q_OBJECT
public:
    // folder: where the files live (the user's state folder unless a test gives another).
    TListRecovery(TWaypointListArea& list, TPrompts& prompts, TWaitPanel& wait,
                  const QString& folder = RecoveryFolder(), QObject* parent = nullptr);

    // Once the window is first shown: the messages about files that can't be offered
    // (set aside when damaged), then "Restore the waypoint list of the last session (N
    // waypoints)?" for the newest one that reads. Yes restores the list and its mode, No
    // deletes the file, Cancel leaves it for a later start. Then the writes begin.
    void offer();
    // Once a second: the file written anew when the list or its mode changed since; a
    // failure's message shown once.
    void tick();
    // After the list was saved as it is now: its file goes.
    void saved();
    // At close: the last changes written, waiting for the worker.
    void close();

    TRecoveryStore& store() { return m_store; }
    static constexpr int kIntervalMs = 1000;

private:
    TListMode mode() const;

    TWaypointListArea& m_list;
    TPrompts& m_prompts;
    TWaitPanel& m_wait;
    TRecoveryStore m_store;
    QTimer m_timer;
    bool m_ticking = false; // a tick's message box is open
};
