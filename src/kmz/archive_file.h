// A read-only archive file with a small read buffer, so that header fields cost no system
// call each and a backward search reads whole blocks. Internal to the KMZ reader.
#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

class TArchiveFile {
public:
    // Blocks of the backward end-record search and of the header buffer.
    static constexpr qint64 BlockSize = 64 * 1024;

    TArchiveFile() = default;
    ~TArchiveFile() { close(); }
    TArchiveFile(const TArchiveFile&) = delete;
    TArchiveFile& operator=(const TArchiveFile&) = delete;

    // Read-only. Windows opened the archive without sharing; Linux has no such lock, so
    // another process may still write the file while it is read.
    bool open(const QString& path);
    void close();

    qint64 size() const { return m_size; }
    qint64 pos() const { return m_pos; }
    // Any position, also past the end (the next read then returns nothing).
    void seek(qint64 pos) { m_pos = pos; }
    void skip(qint64 count) { m_pos += count; }

    // Reads up to count bytes at the current position and moves past them; fewer only at
    // the end of the file or on a read error.
    qint64 read(void* dst, qint64 count);
    bool readExact(void* dst, qint64 count) { return read(dst, count) == count; }

    // Unbuffered read at an offset; does not move the position.
    qint64 readAt(qint64 offset, void* dst, qint64 count) const;

private:
    int m_fd = -1;
    qint64 m_size = 0;
    qint64 m_pos = 0;
    std::vector<char> m_buf;
    qint64 m_bufStart = 0; // file offset of m_buf[0]
    qint64 m_bufLen = 0;   // valid bytes in m_buf
};

// Little-endian fields of a header held in memory.
inline quint16 LoadLe16(const unsigned char* p) {
    return quint16(p[0] | (p[1] << 8));
}
inline quint32 LoadLe32(const unsigned char* p) {
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
}
