#include "kml/kml_readers.h"

#include "core/coord_readers.h"
#include "core/iso8601.h"
#include "kml/kml_names.h"
#include "kml/track_reader.h"

namespace {

// The trimmed text of element's first child element of that name, as UTF-8 bytes in the
// document or in storage (ChildText).
QByteArrayView childBytes(const char* name, const TXmlNode& element, QByteArray& storage) {
    const TXmlNode child = element.firstChildElement(name);
    if (child.isNull())
        return {};
    return TrimmedXmlText(child.contentUtf8(storage));
}

bool altitudeZeroed(const TXmlNode& geometry) {
    QByteArray storage;
    return AltitudeModeZeroes(childBytes("altitudeMode", geometry, storage));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text that is not a time leaves it absent: what a file's texts hold never fails it.
TDateTimeZ childTime(const char* name, const TXmlNode& element) {
    QByteArray storage;
    return ReadIsoDateTime(childBytes(name, element, storage));
}

} // namespace

TCoord ReadPointCoordinate(const TXmlNode& point, bool& keepAltitude) {
    const TCoord c = ParseCoordTuple(ChildText("coordinates", point));
    keepAltitude = !altitudeZeroed(point);
    return c;
}

int ReadGeometry(const TXmlNode& geometry, TKmlItem& item, const TKmlTrackReader* tracks) {
    if (KmlNameIs(geometry, "point")) {
        if (geometry.hasChildNodes()) {
            item.Kind = TKind::KndPoint;
            bool keep = true;
            item.Point = ReadPointCoordinate(geometry, keep);
            if (!keep)
                item.Point.Alt = QStringLiteral("0");
        }
        return ShapePoint;
    }
    if (KmlNameIs(geometry, "linestring")) {
        if (geometry.hasChildNodes()) {
            const bool zero = altitudeZeroed(geometry);
            item.Kind = TKind::KndRoutePoints;
            ReadCoordinateList(geometry, item.DataSet, zero);
        }
        return ShapeLineString;
    }
    if (KmlNameIs(geometry, "polygon")) {
        if (geometry.hasChildNodes()) {
            const bool zero = altitudeZeroed(geometry);
            const TXmlNode outer = geometry.firstChildElement("outerBoundaryIs");
            const TXmlNode ring = outer.firstChildElement("LinearRing");
            if (!ring.isNull()) {
                item.Kind = TKind::KndRoutePoints;
                ReadCoordinateList(ring, item.DataSet, zero);
            }
        }
        return ShapePolygon;
    }
    if (KmlNameIs(geometry, "track")) {
        std::shared_ptr<TDataSet> read = tracks ? tracks->pointsOf(geometry) : nullptr;
        if (read) {
            item.Kind = TKind::KndRoutePoints;
            item.DataSet = std::move(read);
        } else if (geometry.hasChildNodes()) {
            item.Kind = TKind::KndRoutePoints;
            ReadTrackPoints(geometry, item.DataSet);
        }
        return ShapeTrack;
    }
    return ShapeNone;
}

QByteArray NormaliseCoordinateText(QByteArrayView utf8, qsizetype* spaces) {
    // One pass through three filters, each the streaming form of a rewrite of the whole
    // text: (a) CR, LF and TAB to space and runs of spaces collapsed; (b) a space dropped
    // when a comma stands before or after it; (c) after each space, everything up to the
    // next "-" or digit dropped. A coordinates text can be tens of megabytes, and rewriting
    // it step by step would copy it each time.
    const QByteArrayView text = TrimmedXmlText(utf8);
    QByteArray out(text.size(), Qt::Uninitialized);
    char* d = out.data();
    bool dropping = false; // (c): after a space, until a "-" or digit
    qsizetype spaceCount = 0;
    auto put = [&](char c) {
        if (dropping) {
            if (c != '-' && !isDigit(c))
                return;
            dropping = false;
        }
        *d++ = c;
        if (c == ' ') {
            dropping = true;
            ++spaceCount;
        }
    };
    char last = 0;           // last character that (a) produced
    bool pending = false;    // (a) produced a space not yet passed to (b)
    bool afterComma = false; // ... and a comma stood before it
    for (char c : text) {
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
        if (c == ' ') {
            if (last == ' ')
                continue;
            pending = true;
            afterComma = last == ',';
            last = ' ';
            continue;
        }
        if (pending) {
            if (!afterComma && c != ',')
                put(' ');
            pending = false;
        }
        put(c);
        last = c;
    }
    out.truncate(d - out.constData());
    if (spaces)
        *spaces = spaceCount;
    return out;
}

void ReadCoordinateList(const TXmlNode& element, std::shared_ptr<TDataSet>& list,
                        bool zeroAltitude) {
    if (!list)
        list = std::make_shared<TDataSet>();
    const TXmlNode coordinates = element.firstChildElement("coordinates");
    if (coordinates.isNull())
        return;
    QByteArray storage;
    qsizetype spaces = 0;
    const QByteArray text = NormaliseCoordinateText(coordinates.contentUtf8(storage), &spaces);
    storage.clear();
    if (text.isEmpty())
        return;
    TPointList& points = list->Points;
    // Tuples are separated by single spaces now: a close upper bound of their number. Their
    // stored texts lose the separators, so the text's size bounds them too.
    points.reserve(points.size() + spaces + 1, text.size());
    const QByteArrayView view(text);
    const QLatin1StringView zero("0");
    TAsciiCoord tuple;
    qsizetype pos = 0;
    while (pos < view.size()) {
        ParseNextCoordTuple(view, pos, tuple);
        points.append(tuple.Lat, tuple.Lon, zeroAltitude ? zero : tuple.Alt);
    }
}

TKmlDateTime ReadTimes(const TXmlNode& element) {
    TKmlDateTime times;
    const TXmlNode stamp = element.firstChildElement("TimeStamp");
    if (stamp.hasChildNodes())
        times.TimeWhen = childTime("when", stamp);
    const TXmlNode span = element.firstChildElement("TimeSpan");
    if (span.hasChildNodes()) {
        times.TimeBegin = childTime("begin", span);
        times.TimeEnd = childTime("end", span);
    }
    return times;
}
