/*
 * Serves a file's bytes through one descriptor in two ways: sequential reads by way of a block
 * buffer, and reads at a given offset that bypass it. Until open succeeds, and again after close,
 * the size is 0 and both return nothing. Both end in pread, which leaves the descriptor's own
 * offset alone, so they can be mixed without disturbing m_pos.
 */
#include "kmz/archive_file.h"

#include "core/file_kind.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

bool TArchiveFile::open(const QString& path) {
    close();
    // Only regular files: a folder or a device opened by mistake is not an archive, and a
    // named pipe put at the path after the caller looked must not block the open.
    QString reason;
    const int fd = OpenRegularFileForReading(path, reason);
    if (fd < 0)
        return false;
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_size = st.st_size;
    m_pos = 0;
    m_bufStart = 0;
    m_bufLen = 0;
    return true;
}

void TArchiveFile::close() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_size = 0;
    m_pos = 0;
    // An empty range keeps the next file from being served this one's bytes; m_buf keeps its
    // memory for reuse.
    m_bufLen = 0;
}

qint64 TArchiveFile::readAt(qint64 offset, void* dst, qint64 count) const {
    if (m_fd < 0 || offset < 0 || count <= 0)
        return 0;
    char* out = static_cast<char*>(dst);
    qint64 done = 0;
    while (done < count) {
        const size_t want = size_t(qMin<qint64>(count - done, qint64(1) << 30));
        const ssize_t got = ::pread(m_fd, out + done, want, off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

qint64 TArchiveFile::read(void* dst, qint64 count) {
    if (count <= 0 || m_pos < 0)
        return 0;
    char* out = static_cast<char*>(dst);
    qint64 done = 0;
    while (done < count) {
        if (m_pos >= m_bufStart && m_pos < m_bufStart + m_bufLen) {
            // With bytes 0 to 65535 buffered and the position at 65530, a read of 100 copies 6
            // here, then refills from 65536 for the other 94.
            const qint64 n = qMin(count - done, m_bufStart + m_bufLen - m_pos);
            std::memcpy(out + done, m_buf.data() + (m_pos - m_bufStart), size_t(n));
            done += n;
            m_pos += n;
            continue;
        }
        if (m_pos >= m_size)
            break;
        // Large reads (compressed data) go straight to their destination.
        if (count - done >= BlockSize) {
            // The buffer keeps its old range, which a later seek back can still use.
            const qint64 got = readAt(m_pos, out + done, count - done);
            done += got;
            m_pos += got;
            break;
        }
        if (m_buf.empty())
            m_buf.resize(size_t(BlockSize));
        m_bufStart = m_pos;
        m_bufLen = readAt(m_pos, m_buf.data(), BlockSize);
        if (m_bufLen <= 0) {
            m_bufLen = 0;
            break;
        }
    }
    return done;
}
