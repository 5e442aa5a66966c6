// Opening a .kml, .kmz, .gpx or .sdf path into a KML tree, without widgets: the archive steps,
// reading the text, building the tree (by the KML, GPX or SDF reader), and the messages the
// user is to see, in order. The window shows the messages through ShowMessageBox;
// trailbeam-convert prints them.
#pragma once

#include "core/message.h"
#include "doc/kml_tree.h"
#include "doc/read_status.h"

#include <QList>
#include <QString>

#include <optional>

struct TOpenOutcome {
    // False when the path's extension is none of ".kml", ".kmz", ".gpx" and ".sdf" (any
    // letter case): nothing was read and nothing is to be shown.
    bool recognised = false;
    // The reader's result (ParseKml's, ParseGpx's or ReadSdf's), when the load got that far.
    std::optional<TParseResult> parseResult;
    // Each with the message caption and the OK button alone. The message of a build that
    // failed has the reason as its extra text (DetailText); so have "Cannot open file" and
    // "KMZ file not found" when the path names something that is not a regular file (a
    // folder, a named pipe, a device: NotRegularFileText), or a file too large for the
    // memory. The others have none. A reader's notice (an SDF file's skipped lines) comes
    // last, as information.
    QList<TMessage> messages;

    bool hasError() const {
        for (const TMessage& m : messages) {
            if (m.severity == TMessageSeverity::Error)
                return true;
        }
        return false;
    }
    // Whether the reader ran and built the tree.
    bool built() const { return parseResult && parseResult->status == TParseStatus::Ok; }
};

// Empties tree first (whatever the extension), then loads the file into it. A work file
// made for an archive is deleted before this returns, whatever happened.
TOpenOutcome OpenInputFile(const QString& path, TKmlTree& tree);

// The archive steps of opening a .kmz: lists the archive, extracts its document (its first
// root-level ".kml" entry, else its first ".kml" entry in a folder: KmzDocumentEntry) into a
// new work file (workPath), and appends the messages for each failure.
// False when no work file remains.
bool ExtractKmlFromKmz(const QString& path, QString& workPath, QList<TMessage>& messages);
