// Reading Suunto Data Files (SDF: routes and track logs of Suunto wrist computers, as their
// PC software and this program write them) into the one tree every reader builds:
//
//   the file      a KndDocument named by the header's NAME= (else the file's name)
//   [POINTS]      one KndRoutePoints path of every point in file order, "Route (N points)",
//                 or "Track (N points)" when it holds track points
//   WP, AP, MP    a point named as in the file; an AP line's point is an alarm point with
//                 its radius, so that adding it to the list makes it one again
//   TP            "Point N" with its time (local clock time, as the watch logged it)
//
// The file is text: a [HEADER] section of KEY=VALUE lines, then [POINTS]; further sections
// ([CUSTOM1], ...) are skipped, as are fields after those a line's form needs. Lines end in
// CR LF, LF or CR. See sdf_text.h for the encodings and sdf_lines.h for the point lines.
#pragma once

#include "doc/doc_reader.h"
#include "doc/kml_tree.h"
#include "doc/read_status.h"

#include <QByteArray>
#include <QString>

struct TSdfReadResult {
    // Ok: the tree was built. WrongType: no [HEADER] section followed by a [POINTS] section
    // (StatusText's "not a valid SUUNTO file"). NoItems: a Suunto file without a point that
    // could be read. The SDF reader never gives NotXml.
    TParseStatus status = TParseStatus::WrongType;
    // Lines that could not be read and were left out: point lines of no known form, with a
    // field missing, a number that is not one or a place off the globe; header lines without
    // "="; lines before the first section. Blank lines and unknown sections do not count.
    qint64 skippedLines = 0;
};

// Builds the tree of an SDF file's bytes into tree, which the caller has emptied; defaultName
// names the document when the header has no NAME=. The tree stays empty unless the status is
// Ok. Memory in proportion to the file: the points' texts are kept once, in the path's list; a
// file too large for the memory left is WrongType, with an empty tree.
TSdfReadResult ReadSdf(QByteArray bytes, TKmlTree& tree, const QString& defaultName);

// The information the open flow shows after a read that left lines out; empty for none.
QString SdfSkippedLinesText(qint64 skippedLines);

// The reader of SDF files: the file's bytes as they are (ReadSdf decides their encoding) into
// ReadSdf, a document without a NAME= named after the file (TReadSource::defaultName); the
// skipped lines' information as the result's notice. A file that cannot be read whole (not
// a regular file, or too large for the memory: ReadRegularFile, with its reason) is
// CannotOpen.
class TSdfFileReader final : public TDocumentReader {
public:
    TReadResult read(const TReadSource& source, TKmlTree& tree) const override;
};
