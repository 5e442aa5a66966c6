// What reading a file into the tree gives: the status of loading its text, the status of
// building the tree from it, and the messages the open flow shows for them. Every reader
// reports in these terms, so the window and trailbeam-convert never ask which one ran.
#pragma once

#include "core/file_type.h"

#include <QString>

// Results of loading a file's text (LoadKmlLines).
enum class TLoadStatus : int {
    Ok = 0,                   // the text was read (possibly empty)
    CannotOpen = -1,          // the file cannot be opened or read
    EncodingUnsupported = -2, // UTF-32 big-endian text; the lines stay empty
};

// The message the open flow shows for a status; empty for Ok.
QString StatusText(TLoadStatus status);

// Results of building the tree (ParseKml, ParseGpx).
enum class TParseStatus : int {
    Ok = 0,     // the tree was built (it may have no nodes)
    NotXml = 1, // the text was not parsed, or the walk failed
    // Well-formed, but its document element is not that of the file's type. The KML walk
    // takes any document element and never gives it; the GPX reader does.
    WrongType = 2,
    NoItems = 3, // the document element has no child nodes
};

// The message the open flow shows for a status of a reader of files of that type (the
// wrong-type message names the type the file claimed to be); empty for Ok.
QString StatusText(TParseStatus status, TFileType type);

struct TParseResult {
    TParseStatus status = TParseStatus::NotXml;
    // Why the walk stopped, when it met a text it could not convert (a bad character
    // reference, time or element content); empty otherwise. The window never shows it: its
    // message is the status's text alone.
    QString detail;
    bool operator==(const TParseResult&) const = default;
};
