// The writers of the waypoint list: each file format the list is saved as (SDF, GPX, KML) has a
// writer that writes it to a device; SaveListFile puts what a writer writes into a file in one
// piece. The save side picks the writer by the file's type (src/open).
#pragma once

#include "core/file_type.h"
#include "sdf/sdf_format.h"
#include "waypoints/waypoint_list.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <functional>
#include <vector>

// Results of a save.
enum class TSaveStatus : quint8 {
    Ok = 0,
    // A Lat, Lon or Ele of the list is not a number, or a number does not fit the file:
    // refused before any byte is written.
    BadNumbers = 1,
    WriteFailed = 2, // the device or the file did not take every byte
    // The file cannot be made: no such folder, no permission, or something that is not a
    // regular file at the path (a folder, a device, a named pipe, a socket), which a save
    // never replaces.
    CannotCreate = 3,
    CannotReplace = 4, // the written file cannot be put in the place of the old one
};

// The message the save flow shows for a status of a save as a file of that type ("Error saving
// GPX file.", "... KML file.", "... SUUNTO file." for every other type); empty for Ok.
QString StatusText(TSaveStatus status, TFileType type);

struct TSaveResult {
    TSaveStatus status = TSaveStatus::Ok;
    // The system's reason for a failed write, creation or replacement (the device's or the
    // file's error string); empty otherwise.
    QString errorText;

    bool ok() const { return status == TSaveStatus::Ok; }
    bool operator==(const TSaveResult&) const = default;
};

// Why a save failed, as the window shows it under the message and trailbeam-convert after
// it: the system's reason (errorText), or for BadNumbers what is wrong with the list; empty
// for Ok.
QString ReasonText(const TSaveResult& result);

// Why nothing may be saved at path: something that is not a regular file is there, links
// followed ("Is a device, not a regular file"), or the path cannot be examined (the system's
// reason). Empty when a regular file or nothing is there. A save writes its file beside the
// target and renames it over, which would put a plain file in the place of a device node, a
// named pipe or a socket (or of a link that loops); such targets are refused instead.
QString SaveTargetProblem(const QString& path);

// A name the file carries otherwise than the list holds it.
struct TNameChange {
    qsizetype row = 0;
    QString from; // as the list holds it
    QString to;   // as the file carries it
};

// The texts a file carries otherwise than the list holds them, as the save side decides
// them: an SDF file's code page and line form cannot carry every name (the watch's rule,
// route/watch_names.h, lies above the writers). The list keeps its names as typed.
struct TCarriedTexts {
    // In row order; a writer that writes names writes each listed row's `to`.
    std::vector<TNameChange> names;
    // The header's form of the file's title; none: the title as it is.
    std::function<QString(const QString& title)> title;
};

// What a writer is told besides the list.
struct TWriteSettings {
    TSdfMode mode = TSdfMode::Route; // a route of named waypoints, or a track
    QDateTime start;                 // the local time of the track's first point
    QString title;                   // the name the file states for itself
    // Texts to write otherwise than the list holds them (kept by the caller while the writer
    // runs); none: every text as held.
    const TCarriedTexts* carried = nullptr;
};

class TListWriter {
public:
    virtual ~TListWriter() = default;
    // Writes list to device, which is open for writing. On a failure the device holds what it
    // took (nothing for BadNumbers).
    virtual TSaveResult writeTo(const TWaypointList& list, const TWriteSettings& settings,
                                QIODevice& device) const = 0;
};

// Writes list with writer into the file at path, titled by its name without the last
// extension (settings.title is not read). On any failure whatever was at path before is left
// as it was and no partial file remains, since the file is written beside it and put in its
// place only once every byte is on disk. A link to a regular file is written through: its
// target gets the new file and the link stays. A path that SaveTargetProblem refuses gives
// CannotCreate with that reason, before anything is written; refused when the written file is
// to be put in place (something else came to the path meanwhile), CannotReplace.
TSaveResult SaveListFile(const TListWriter& writer, const TWaypointList& list,
                         TWriteSettings settings, const QString& path);
