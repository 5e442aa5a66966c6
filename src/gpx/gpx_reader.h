// Reading GPX 1.0 and 1.1 documents into the KML tree, so that every add command, the editing
// and both SDF types work on GPS files unchanged:
//
//   gpx       a KndDocument (metadata/name, or name in GPX 1.0; else the file's name)
//   wpt       a KndPoint: name ("Point"), lat/lon, ele ("0"), desc or cmt, time, sym as Snippet
//   rte       a KndRoutePoints path ("Route (N points)") whose points are its rtepts, with
//             their own names ("Point N" without) and times
//   trk       a KndRouteSegments track ("Track") with one KndRoutePoints child per trkseg,
//             "Segment N (M points)", whose points are its trkpts with ele and time
//
// Waypoints, routes and tracks stand under the document node in file order; waypoints that a
// route service wrote inside a rte, trk or trkseg (not valid GPX) follow that route or track,
// in file order. Elements are
// matched by their local name in the document element's namespace (GPX 1.0, 1.1 or none,
// whatever prefix the file uses); extensions and every other element are skipped.
#pragma once

#include "doc/kml_tree.h"
#include "doc/read_status.h"
#include "xml/text_loader.h"
#include "xml/xml_file_reader.h"

#include <QString>

// Builds the tree of a GPX document (lines as LoadKmlLines reads them) into tree, which the
// caller has emptied; defaultName names the document node when the document has no name.
// The result is Ok, NotXml (not well-formed, or a text that cannot be converted: the tree
// then stays empty), WrongType (the document element is not "gpx") or NoItems (no waypoint,
// route or track with a point).
//
// The document is read as it is parsed, a point at a time, so a track of a million points
// never stands as a whole XML tree in memory.
TParseResult ParseGpx(const TKmlLines& lines, TKmlTree& tree, const QString& defaultName);
// The same, giving up the text as the parse goes on (TXmlDocument::parseConsuming).
TParseResult ParseGpx(TKmlLines&& lines, TKmlTree& tree, const QString& defaultName);

// The reader of GPX files: ParseGpx, a document without a name of its own named after the
// file (TReadSource::defaultName).
class TGpxFileReader final : public TXmlFileReader {
protected:
    TParseResult parse(TKmlLines&& lines, const TReadSource& source, TKmlTree& tree) const override;
};

// A latitude or longitude as GPX writes it: a decimal number (no exponent, blanks around it
// allowed) from -limit to limit. Anything else leaves its point out.
bool IsGpxCoordinate(QByteArrayView text, double limit);
