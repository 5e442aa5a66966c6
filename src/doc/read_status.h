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

// Results of building the tree (ParseKml, ParseGpx, ReadSdf).
enum class TParseStatus : int {
    Ok = 0,     // the tree was built (it may have no nodes)
    NotXml = 1, // the text was not parsed, or the walk failed (the XML readers)
    // Well-formed, but its document element is not that of the file's type; for an SDF file,
    // no [HEADER] section followed by [POINTS]. The KML walk takes any document element and
    // never gives it; the GPX and SDF readers do.
    WrongType = 2,
    NoItems = 3, // the document element has no child nodes; an SDF file, no readable point
};

// The message the open flow shows for a status of a reader of files of that type (the
// wrong-type message names the type the file claimed to be); empty for Ok.
QString StatusText(TParseStatus status, TFileType type);

struct TParseResult {
    TParseStatus status = TParseStatus::NotXml;
    // Why the text was not read (NotXml): the parser's reason when the text is not
    // well-formed or went past a limit, or the walk's when it met a text it could not convert
    // (a bad character reference, time or element content); empty for every other status,
    // and when the memory ran out.
    QString detail;
    // Where the parser stopped: 1-based, counted over the whole text. 0 when the reason is not
    // the parser's (the walk's reasons have no place).
    int line = 0;
    int column = 0;
    bool operator==(const TParseResult&) const = default;
};

// The reason of a failed build as the window shows it under its message and trailbeam-convert
// after it: "line L, column C: REASON", or the reason alone when it has no place; empty when
// there is none.
QString DetailText(const TParseResult& result);
