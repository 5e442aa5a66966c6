// Things at a path that are not regular files, for the tests that open and save onto them,
// and a guard that keeps a test from hanging on a named pipe.
#pragma once

#include <QString>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// A named pipe (FIFO) at path.
bool MakeNamedPipe(const QString& path);
// A Unix-domain socket's file at path (the socket itself is closed again).
bool MakeSocketFile(const QString& path);
// A device at path that behaves as the system's /dev/NAME ("null", "zero" or "full"): a node
// of its own where the process may make one (as root), which a save that renames over it
// would really replace; else a link to the system's device.
bool MakeDevice(const QString& path, const char* name);
// Whether MakeDevice makes a node of its own (rather than a link).
bool CanMakeDeviceNodes();

// Releases a reader that an open of the named pipe at path keeps waiting for a writer: after
// the time given, it opens the pipe for writing without waiting and closes it again, which
// ends the reader's wait (its read then sees the end). fired() tells whether it had to, so
// that a test fails instead of hanging. Disarmed when it goes out of scope.
class TPipeRelease {
public:
    TPipeRelease(QString path, int milliseconds);
    ~TPipeRelease();
    TPipeRelease(const TPipeRelease&) = delete;
    TPipeRelease& operator=(const TPipeRelease&) = delete;

    bool fired() const { return m_fired; }

private:
    QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    std::atomic<bool> m_fired{false};
    std::thread m_thread;
};
