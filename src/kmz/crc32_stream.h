// The CRC-32 of ZIP (reflected polynomial 0xEDB88320, start 0xFFFFFFFF, result complemented)
// over memory and over files.
#pragma once

#include <QIODevice>
#include <QtGlobal>

// The running value after count bytes: no start value and no final complement, so
// ~Crc32Update(data, n, 0xFFFFFFFF) is the CRC-32 of data.
quint32 Crc32Update(const void* data, qint64 count, quint32 value);

// CRC-32 of the bytes from the stream's current position to its end as it was when the call
// began; the stream is left after the bytes read.
quint32 StreamCrc32(QIODevice& stream);

// Moves to the file's start, computes StreamCrc32, moves back to the start, and compares.
bool FileCrcMatches(QIODevice& file, quint32 expected);
