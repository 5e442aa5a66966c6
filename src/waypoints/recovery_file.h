// The recovery file: a waypoint list with changes not yet saved, kept so that a closed or
// crashed window loses nothing. The format, little-endian:
//
//   header, 40 bytes
//     0   8  magic 89 54 42 4C 0D 0A 1A 0A ("\x89TBL\r\n\x1a\n": a text-mode copy breaks it)
//     8   4  version, 1
//    12   4  the list's mode: 0 route, 1 track
//    16   8  number of waypoints
//    24   8  length of the body in bytes (the file is exactly header + body)
//    32   4  CRC-32 of the body
//    36   4  CRC-32 of header bytes 0 to 35
//   body: one record per waypoint, in list order
//     1 byte   flags (WptFromPlacemark 1, WptRenamed 2; other bits 0)
//     2 bytes  point type (signed)
//     texts    as the list packs them (wpt_blob.h): a byte 0 for Latin-1 or 1 for UTF-16LE,
//              the lengths of Lat, Lon, Name, Ele and Radius in characters (unsigned LEB128),
//              one zero byte when UTF-16 and the texts' header is odd in length, the
//              characters back to back
//
// Dist and Head are not kept: the list holds them only as appended (0 for every waypoint the
// window makes), and the writer works them out itself. A file of a later version is refused
// before anything else in it is read, so a later version may change all that follows.
#pragma once

#include "waypoints/waypoint_list.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <atomic>

enum class TListMode : quint32 {
    Route = 0, // "Save as Route"
    Track = 1, // "Save as Track"
};

constexpr quint32 kRecoveryVersion = 1;

// Writes snapshot in mode to device (open for writing, seekable, at its start). Runs on any
// thread. False when the device refuses bytes (error says why) or when cancel became true;
// the device then holds a part.
bool WriteRecoveryFile(const TListSnapshot& snapshot, TListMode mode, QIODevice& device,
                       QString* error = nullptr, const std::atomic<bool>* cancel = nullptr);

enum class TRecoveryReadStatus {
    Ok,
    Damaged,      // not a recovery file, truncated, altered, or a record that does not read
    NewerVersion, // written by a later version of the program
    Unreadable,   // the file cannot be opened or read
};

struct TRecoveryContents {
    TRecoveryReadStatus status = TRecoveryReadStatus::Damaged;
    TListMode mode = TListMode::Route;
    qsizetype count = 0;
    QString reason; // what is wrong, for a message
};

// Reads the recovery file's bytes into list, which must be empty; on any status but Ok the
// list stays empty.
TRecoveryContents ReadRecoveryBytes(const QByteArray& bytes, TWaypointList& list);
TRecoveryContents ReadRecoveryFile(const QString& path, TWaypointList& list);
