/*
 * Creates pipes, sockets and devices at a path through system calls, each maker returning false on
 * failure, and runs the thread behind TPipeRelease. That thread sleeps on a condition variable
 * until its time is up or the destructor sets m_done, which the mutex guards.
 */
#include "support/special_files.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

} // namespace

bool MakeNamedPipe(const QString& path) {
    return ::mkfifo(native(path).constData(), 0600) == 0;
}

bool MakeSocketFile(const QString& path) {
    const QByteArray name = native(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, which leaves room for the final NUL that the zeroed address
    // supplies.
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // Binding creates the file, and closing the socket does not remove it.
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

bool CanMakeDeviceNodes() {
    return ::geteuid() == 0;
}

bool MakeDevice(const QString& path, const char* name) {
    // The numbers Linux gives its memory devices.
    const unsigned minor = std::strcmp(name, "null") == 0   ? 3
                           : std::strcmp(name, "zero") == 0 ? 5
                           : std::strcmp(name, "full") == 0 ? 7
                                                            : 0;
    if (minor == 0)
        return false;
    if (CanMakeDeviceNodes())
        return ::mknod(native(path).constData(), S_IFCHR | 0644, makedev(1, minor)) == 0;
    return QFile::link(QStringLiteral("/dev/") + QLatin1String(name), path);
}

TPipeRelease::TPipeRelease(QString path, int milliseconds) : m_path(std::move(path)) {
    m_thread = std::thread([this, milliseconds] {
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(milliseconds),
                            [this] { return m_done; }))
            return;
        // Succeeds only while a reader waits; tried until the guard is disarmed, since the
        // reader may reach its open only after the time is up.
        while (!m_done) {
            // With O_NONBLOCK, opening a pipe for writing fails at once when nobody has it open
            // for reading.
            const int fd = ::open(native(m_path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_fired = true;
                ::close(fd);
            }
            // The wait gives up the mutex, so the destructor can get in and set m_done.
            m_wake.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; });
        }
    });
}

TPipeRelease::~TPipeRelease() {
    {
        // The lock ends with this block: holding it during join() would keep the thread from
        // waking, and both would wait forever.
        std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
}
