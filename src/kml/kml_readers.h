// Reading geometry, times and child texts of KML elements.
#pragma once

#include "core/records.h"
#include "kml/xml_doc.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

// Geometry shapes that ReadGeometry reports.
enum TGeometryShape : int {
    ShapeNone = 0,
    ShapePoint = 1,
    ShapeLineString = 2,
    ShapePolygon = 3,
    ShapeTrack = 4, // a recorded track (gx:Track, or Track of KML 2.3)
};

// The trimmed text of element's first child element of that name (TXmlNode::firstChildElement);
// empty when there is none. Throws EConvertError when that child's content is not plain text.
QString ChildText(const char* name, const TXmlNode& element);

// Sets item's Kind, Point and DataSet from a Point, LineString, Polygon or track element.
int ReadGeometry(const TXmlNode& geometry, TKmlItem& item);

// The coordinate of a Point element; keepAltitude is false when its altitudeMode is given
// and is not "absolute".
TCoord ReadPointCoordinate(const TXmlNode& point, bool& keepAltitude);

// Appends one point per tuple of element's "coordinates" child to list (made when null).
void ReadCoordinateList(const TXmlNode& element, std::shared_ptr<TDataSet>& list,
                        bool zeroAltitude);

// Appends one point per "coord" child of a track element to list (made when null), each with
// the time of the "when" child at its position when the track has as many of both. A coord
// that is not "lon lat" or "lon lat alt" is left out with its when; a when that is not a
// time leaves its point without one. Never throws: a bad track never fails the file.
void ReadTrackPoints(const TXmlNode& track, std::shared_ptr<TDataSet>& list);

// The TimeStamp's "when" and the TimeSpan's "begin" and "end" of element. A text that is not
// a time leaves that time absent.
TKmlDateTime ReadTimes(const TXmlNode& element);

// The coordinates text after its normalisation (trimmed; CR, LF and TAB made spaces; runs of
// spaces collapsed; spaces beside commas dropped; after each space, characters other than
// "-" and digits dropped), over UTF-8 bytes in one pass.
QByteArray NormaliseCoordinateText(QByteArrayView utf8);
