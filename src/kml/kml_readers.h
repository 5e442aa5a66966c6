// Reading geometry, times and child texts of KML elements.
#pragma once

#include "core/records.h"
#include "xml/child_text.h"
#include "xml/xml_node.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class TKmlTrackReader;

// Geometry shapes that ReadGeometry reports.
enum TGeometryShape : int {
    ShapeNone = 0,
    ShapePoint = 1,
    ShapeLineString = 2,
    ShapePolygon = 3,
    ShapeTrack = 4, // a recorded track (gx:Track, or Track of KML 2.3)
};

// Sets item's Kind, Point and DataSet from a Point, LineString, Polygon or track element.
// tracks holds the points of the tracks read while the document was parsed, if any.
int ReadGeometry(const TXmlNode& geometry, TKmlItem& item, const TKmlTrackReader* tracks = nullptr);

// The coordinate of a Point element; keepAltitude is false when its altitudeMode is given
// and is not "absolute".
TCoord ReadPointCoordinate(const TXmlNode& point, bool& keepAltitude);

// Appends one point per tuple of element's "coordinates" child to list (made when null).
void ReadCoordinateList(const TXmlNode& element, std::shared_ptr<TDataSet>& list,
                        bool zeroAltitude);

// The TimeStamp's "when" and the TimeSpan's "begin" and "end" of element. A text that is not
// a time leaves that time absent.
TKmlDateTime ReadTimes(const TXmlNode& element);

// The coordinates text after its normalisation (trimmed; CR, LF and TAB made spaces; runs of
// spaces collapsed; spaces beside commas dropped; after each space, characters other than
// "-" and digits dropped), over UTF-8 bytes in one pass; spaces, when given, receives the
// number of spaces left (tuples are one more, at most).
QByteArray NormaliseCoordinateText(QByteArrayView utf8, qsizetype* spaces = nullptr);
