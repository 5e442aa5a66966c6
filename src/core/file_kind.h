// What a path names on disk, for the checks that keep reading and saving to regular files. A
// named pipe blocks a reader until some writer comes, a device such as /dev/zero reads without
// end, and a save, which writes a new file beside the old one and renames it over, would put a
// plain file in the place of a device node, a pipe or a socket.
#pragma once

#include <QByteArray>
#include <QString>

enum class TFileKind : quint8 {
    Missing,   // nothing at the path (a dangling link included)
    Regular,   // a regular file
    Folder,    // a directory
    NamedPipe, // a FIFO
    Device,    // a character or block device
    Socket,    // a Unix-domain socket
    Other,     // anything else the system may have
    Unknown,   // the path cannot be examined (no permission, a loop of links, ...)
};

// The kind of what path names, links followed. For Unknown, error (when given) gets the
// system's error number.
TFileKind FileKindOf(const QString& path, int* error = nullptr);

// The reason given for something that is not a regular file: "Is a named pipe, not a regular
// file" and the like; empty for Missing, Regular and Unknown.
QString NotRegularFileText(TFileKind kind);

// Opens path read-only if it names a regular file (links followed) and returns the
// descriptor, -1 otherwise. The kind is looked at before the open, so that nothing else is
// opened at all (opening a device can have effects of its own), and again on the opened
// descriptor, since the path may change in between: that open neither waits for a pipe's
// writer nor takes a terminal as the controlling one. For something that is not a regular file
// reason gets NotRegularFileText; for every other failure it is left empty and errno says why.
int OpenRegularFileForReading(const QString& path, QString& reason);

// Reads every byte of the regular file at path into bytes (OpenRegularFileForReading, then
// the whole file: there is no size limit, a track of a million points is a hundred megabytes
// and more). False when the file does not open or is not a regular file, when a read fails
// after the open (half a file would pass for a whole one cut short) and when the file is
// larger than the memory can hold, which is refused rather than ending the program. reason
// gets why where the system's "cannot open" would not say it (NotRegularFileText, or
// FileTooLargeText) and is left empty otherwise.
bool ReadRegularFile(const QString& path, QByteArray& bytes, QString& reason);

// "The file is too large for the memory available".
QString FileTooLargeText();
