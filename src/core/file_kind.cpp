/*
 * Classifies what a path names from its stat mode and builds guarded opening and reading on that.
 * ReadRegularFile takes its descriptor from OpenRegularFileForReading, which classifies twice: by
 * path before the open and by descriptor after it. A wrong kind or exhausted memory is explained
 * through reason, a failed system call on the way to the descriptor through errno.
 */
#include "core/file_kind.h"

#include <QCoreApplication>

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TFileKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode))
        return TFileKind::Regular;
    if (S_ISDIR(mode))
        return TFileKind::Folder;
    if (S_ISFIFO(mode))
        return TFileKind::NamedPipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return TFileKind::Device;
    if (S_ISSOCK(mode))
        return TFileKind::Socket;
    return TFileKind::Other;
}

} // namespace

TFileKind FileKindOf(const QString& path, int* error) {
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return KindOfMode(st.st_mode);
    // Only ENOENT counts as missing: a path that runs through a plain file, such as a.kml/b, fails
    // with ENOTDIR and gives Unknown.
    if (errno == ENOENT)
        return TFileKind::Missing;
    if (error)
        *error = errno;
    return TFileKind::Unknown;
}

QString NotRegularFileText(TFileKind kind) {
    switch (kind) {
    case TFileKind::Missing:
    case TFileKind::Regular:
    case TFileKind::Unknown:
        break;
    case TFileKind::Folder:
        return QCoreApplication::translate("FileKind", "Is a folder, not a regular file");
    case TFileKind::NamedPipe:
        return QCoreApplication::translate("FileKind", "Is a named pipe, not a regular file");
    case TFileKind::Device:
        return QCoreApplication::translate("FileKind", "Is a device, not a regular file");
    case TFileKind::Socket:
        return QCoreApplication::translate("FileKind", "Is a socket, not a regular file");
    case TFileKind::Other:
        return QCoreApplication::translate("FileKind", "Not a regular file");
    }
    return {};
}

int OpenRegularFileForReading(const QString& path, QString& reason) {
    reason.clear();
    const TFileKind before = FileKindOf(path);
    // Unknown goes on to the open, whose own failure then leaves the errno to report.
    if (before != TFileKind::Regular && before != TFileKind::Unknown) {
        reason = NotRegularFileText(before);
        // The reason text is empty for Missing, so errno alone has to carry the cause.
        if (before == TFileKind::Missing)
            errno = ENOENT;
        return -1;
    }
    const QByteArray native = QFile::encodeName(path);
    int fd;
    // A signal can interrupt the open before it yields a descriptor, hence the retry on EINTR.
    do {
        fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        // close may overwrite errno, so the cause of the fstat failure is kept across it.
        const int saved = errno;
        ::close(fd);
        errno = saved;
        return -1;
    }
    const TFileKind opened = KindOfMode(st.st_mode);
    if (opened != TFileKind::Regular) {
        ::close(fd);
        reason = NotRegularFileText(opened);
        // No system call failed here, so errno is given a definite value to go with reason.
        errno = EINVAL;
        return -1;
    }
    // Reads of a regular file never wait anyway; the flag goes so that the descriptor is
    // an ordinary one for whoever reads it.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

QString FileTooLargeText() {
    return QCoreApplication::translate("Kml", "The file is too large for the memory available");
}

bool ReadRegularFile(const QString& path, QByteArray& bytes, QString& reason) {
    bytes.clear();
    const int fd = OpenRegularFileForReading(path, reason);
    if (fd < 0)
        return false;
    QFile file;
    // Once this open succeeds, file owns fd and closes it on each return below; until then fd must
    // be closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    try {
        bytes = file.readAll();
    } catch (const std::bad_alloc&) {
        bytes.clear();
        reason = FileTooLargeText();
        return false;
    }
    // readAll returns what it got before an error, so only error() tells a partial read from a
    // whole file.
    if (file.error() != QFileDevice::NoError) {
        bytes.clear();
        return false;
    }
    return true;
}
