#include "gpx/gpx_reader.h"

#include "core/gpx_extension.h"
#include "core/html_convert.h"
#include "gpx/gpx_time.h"
#include "xml/child_text.h"
#include "xml/xml_document.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// What an element is to the reader, decided when it starts from its name and its parent's role.
enum class TRole : quint8 {
    Root,       // the gpx element
    Foreign,    // a document element other than gpx, and everything in it
    Metadata,   // GPX 1.1's metadata
    Waypoint,   // wpt
    Route,      // rte
    RoutePoint, // rtept
    Track,      // trk
    Segment,    // trkseg
    TrackPoint, // trkpt
    Field,      // a child the reader reads (name, ele, time, ...), and whatever it holds
    Extensions, // a rtept's extensions, kept for the alarm point mark in them
    Skipped,    // anything else (extensions, links, unknown elements), and whatever it holds
};

// A waypoint, route or track made while the document is read. Nothing goes into the tree
// before the whole document has proved well-formed: a file cut short shows no half of it.
struct TStaged {
    std::unique_ptr<TKmlItem> item;
    TNodeImage image = TNodeImage::Point;
    std::vector<std::unique_ptr<TKmlItem>> segments; // a track's
};

// desc, else cmt, as plain text.
QString readDescription(const TXmlNode& element) {
    QString text = ChildPlainText("desc", element);
    if (text.isEmpty())
        text = ChildPlainText("cmt", element);
    return HtmlToText(text);
}

// The trimmed text of the first child element of that name, as bytes of the document: a
// million track points read without a string made per field.
QByteArrayView childBytes(const char* name, const TXmlNode& element) {
    return element.firstChildElement(name).textUtf8().trimmed();
}

class TGpxReader : public TXmlElementHandler {
public:
    std::vector<TStaged> staged;
    bool wrongRoot = false;

    void elementStarted(const TXmlNode& element) override {
        const TRole role = m_open.empty() ? rootRole(element) : childRole(m_open.back(), element);
        m_open.push_back(role);
        switch (role) {
        case TRole::Route:
            m_route = newPath(TKind::KndRoutePoints);
            break;
        case TRole::Track:
            m_track = std::make_unique<TStaged>();
            m_track->item = std::make_unique<TKmlItem>();
            m_track->item->Kind = TKind::KndRouteSegments;
            m_track->item->DataSet = std::make_shared<TDataSet>();
            m_track->image = TNodeImage::Segments;
            break;
        case TRole::Segment:
            m_segment = newPath(TKind::KndRoutePoints);
            break;
        default:
            break;
        }
    }

    TXmlStep elementEnded(const TXmlNode& element) override {
        const TRole role = m_open.back();
        m_open.pop_back();
        switch (role) {
        case TRole::Root:
        case TRole::Metadata:
        case TRole::Field:
        case TRole::Extensions:
            return TXmlStep::Keep;
        case TRole::Waypoint:
            addWaypoint(element);
            break;
        case TRole::RoutePoint:
            if (m_route)
                appendPoint(m_route->DataSet->Points, element, true);
            break;
        case TRole::Route:
            finishRoute(element);
            break;
        case TRole::TrackPoint:
            if (m_segment)
                appendPoint(m_segment->DataSet->Points, element, false);
            break;
        case TRole::Segment:
            finishSegment();
            break;
        case TRole::Track:
            finishTrack(element);
            break;
        case TRole::Foreign:
        case TRole::Skipped:
            break;
        }
        return TXmlStep::Free;
    }

private:
    std::vector<TRole> m_open; // the roles of the open elements, outermost first
    QByteArray m_namespace;    // the gpx element's
    std::unique_ptr<TKmlItem> m_route;
    std::unique_ptr<TStaged> m_track;
    std::unique_ptr<TKmlItem> m_segment;
    // Waypoints met inside the open route or track: they follow it.
    std::vector<TStaged> m_inner;

    TRole rootRole(const TXmlNode& element) {
        if (!element.nameMatches("gpx")) {
            wrongRoot = true;
            return TRole::Foreign;
        }
        m_namespace = element.namespaceUri().toByteArray();
        return TRole::Root;
    }

    bool is(const TXmlNode& element, const char* name) const {
        return element.nameMatches(name) && element.namespaceUri() == QByteArrayView(m_namespace);
    }
    bool isAny(const TXmlNode& element, std::initializer_list<const char*> names) const {
        for (const char* name : names) {
            if (is(element, name))
                return true;
        }
        return false;
    }

    TRole childRole(TRole parent, const TXmlNode& e) const {
        switch (parent) {
        case TRole::Root:
            if (is(e, "wpt"))
                return TRole::Waypoint;
            if (is(e, "rte"))
                return TRole::Route;
            if (is(e, "trk"))
                return TRole::Track;
            if (is(e, "metadata"))
                return TRole::Metadata;
            // GPX 1.0 keeps the document's name, desc and time in the gpx element itself.
            return isAny(e, {"name", "desc", "time"}) ? TRole::Field : TRole::Skipped;
        case TRole::Metadata:
            return isAny(e, {"name", "desc", "time"}) ? TRole::Field : TRole::Skipped;
        case TRole::Waypoint:
            return isAny(e, {"name", "desc", "cmt", "ele", "time", "sym"}) ? TRole::Field
                                                                           : TRole::Skipped;
        case TRole::Route:
            if (is(e, "rtept"))
                return TRole::RoutePoint;
            // Not valid GPX, but route services write waypoints inside their routes and tracks.
            if (is(e, "wpt"))
                return TRole::Waypoint;
            return isAny(e, {"name", "desc", "cmt"}) ? TRole::Field : TRole::Skipped;
        case TRole::RoutePoint:
            if (is(e, "extensions"))
                return TRole::Extensions;
            return isAny(e, {"name", "ele", "time"}) ? TRole::Field : TRole::Skipped;
        case TRole::Extensions:
            return isAlarm(e) ? TRole::Field : TRole::Skipped;
        case TRole::Track:
            if (is(e, "trkseg"))
                return TRole::Segment;
            if (is(e, "wpt"))
                return TRole::Waypoint;
            return isAny(e, {"name", "desc", "cmt"}) ? TRole::Field : TRole::Skipped;
        case TRole::Segment:
            if (is(e, "wpt"))
                return TRole::Waypoint;
            return is(e, "trkpt") ? TRole::TrackPoint : TRole::Skipped;
        case TRole::TrackPoint:
            return isAny(e, {"ele", "time"}) ? TRole::Field : TRole::Skipped;
        case TRole::Field:
            // Markup inside a field: kept, so that reading the field fails as it does for KML.
            return TRole::Field;
        case TRole::Foreign:
            return TRole::Foreign;
        case TRole::Skipped:
            break;
        }
        return TRole::Skipped;
    }

    static bool isAlarm(const TXmlNode& e) {
        return e.nameMatches("alarm") && e.namespaceUri() == QByteArrayView(kTrailbeamGpxNamespace);
    }

    // This program's mark of an alarm point in a rtept's extensions; null without one.
    static TXmlNode alarmMark(const TXmlNode& point) {
        for (TXmlNode c = point.firstChildElement("extensions").firstChild(); !c.isNull();
             c = c.nextSibling()) {
            if (isAlarm(c))
                return c;
        }
        return {};
    }

    static std::unique_ptr<TKmlItem> newPath(TKind kind) {
        auto item = std::make_unique<TKmlItem>();
        item->Kind = kind;
        item->DataSet = std::make_shared<TDataSet>();
        return item;
    }

    // The point's lat and lon, trimmed; false when either is missing or not a coordinate.
    static bool readLatLon(const TXmlNode& e, QByteArrayView& lat, QByteArrayView& lon) {
        lat = e.attributeUtf8("lat").trimmed();
        lon = e.attributeUtf8("lon").trimmed();
        return IsGpxCoordinate(lat, 90.0) && IsGpxCoordinate(lon, 180.0);
    }

    static void appendPoint(TPointList& points, const TXmlNode& e, bool named) {
        QByteArrayView lat, lon;
        if (!readLatLon(e, lat, lon))
            return;
        QByteArrayView ele = childBytes("ele", e);
        if (ele.isEmpty())
            ele = "0";
        const qsizetype index = points.size();
        // The coordinates are ASCII now; an elevation as written may be any text.
        points.appendUtf8(lat, lon, ele);
        points.setTime(index, ParseGpxTime(childBytes("time", e)));
        if (named) {
            points.setName(index, ChildPlainText("name", e));
            if (const TXmlNode alarm = alarmMark(e); !alarm.isNull())
                points.setPointType(index, 1, QString::fromUtf8(alarm.attributeUtf8("radius")));
        }
    }

    void addWaypoint(const TXmlNode& e) {
        QByteArrayView lat, lon;
        if (!readLatLon(e, lat, lon))
            return;
        auto item = std::make_unique<TKmlItem>();
        item->Kind = TKind::KndPoint;
        item->Name = ChildPlainText("name", e);
        if (item->Name.isEmpty())
            item->Name = QStringLiteral("Point");
        item->Description = readDescription(e);
        item->Snippet = ChildPlainText("sym", e);
        item->Time.TimeWhen = ParseGpxTime(childBytes("time", e));
        item->Point.Lat = QString::fromLatin1(lat);
        item->Point.Lon = QString::fromLatin1(lon);
        item->Point.Alt = ChildPlainText("ele", e);
        if (item->Point.Alt.isEmpty())
            item->Point.Alt = QStringLiteral("0");
        (m_route || m_track ? m_inner : staged)
            .push_back(TStaged{std::move(item), TNodeImage::Point, {}});
    }

    // The waypoints of the route or track that has just ended go after it, in file order.
    void stageInner() {
        for (TStaged& s : m_inner)
            staged.push_back(std::move(s));
        m_inner.clear();
    }

    void finishRoute(const TXmlNode& e) {
        std::unique_ptr<TKmlItem> route = std::move(m_route);
        const qsizetype n = route->DataSet->Points.size();
        if (n > 0) {
            route->Name = ChildPlainText("name", e);
            if (route->Name.isEmpty())
                route->Name = QStringLiteral("Route (%1 points)").arg(n);
            route->Description = readDescription(e);
            staged.push_back(TStaged{std::move(route), TNodeImage::Path, {}});
        }
        stageInner();
    }

    void finishSegment() {
        std::unique_ptr<TKmlItem> segment = std::move(m_segment);
        if (!m_track || segment->DataSet->Points.isEmpty())
            return;
        std::vector<std::unique_ptr<TKmlItem>>& segments = m_track->segments;
        segment->Name = QStringLiteral("Segment %1 (%2 points)")
                            .arg(segments.size() + 1)
                            .arg(segment->DataSet->Points.size());
        m_track->item->DataSet->Members.push_back(segment.get());
        segments.push_back(std::move(segment));
    }

    void finishTrack(const TXmlNode& e) {
        std::unique_ptr<TStaged> track = std::move(m_track);
        if (!track->segments.empty()) {
            track->item->Name = ChildPlainText("name", e);
            if (track->item->Name.isEmpty())
                track->item->Name = QStringLiteral("Track");
            track->item->Description = readDescription(e);
            staged.push_back(std::move(*track));
        }
        stageInner();
    }
};

// The document node's item, from GPX 1.1's metadata or GPX 1.0's gpx element.
std::unique_ptr<TKmlItem> readDocument(const TXmlNode& root, const QString& defaultName) {
    const TXmlNode metadata = root.firstChildElement("metadata");
    const auto field = [&](const char* name) {
        QString text = metadata.isNull() ? QString() : ChildPlainText(name, metadata);
        return text.isEmpty() ? ChildPlainText(name, root) : text;
    };
    auto item = std::make_unique<TKmlItem>();
    item->Kind = TKind::KndDocument;
    item->Name = field("name");
    if (item->Name.isEmpty())
        item->Name = defaultName;
    item->Description = HtmlToText(field("desc"));
    item->Time.TimeWhen = ParseGpxTime(field("time").toUtf8());
    return item;
}

} // namespace

bool IsGpxCoordinate(QByteArrayView text, double limit) {
    text = text.trimmed();
    // xsd:decimal: a sign, digits with at most one ".", at least one digit; no exponent.
    qsizetype i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const qsizetype start = i;
    bool digits = false;
    bool dot = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !dot)
            dot = true;
        else
            return false;
    }
    if (!digits)
        return false;
    double value = 0.0;
    const char* first = text.data() + start;
    const char* last = text.data() + text.size();
    if (std::from_chars(first, last, value).ptr != last)
        return false;
    // Out of range is no place on earth: a device given one would have no way to it.
    return std::abs(value) <= limit;
}

namespace {

// parse(doc, reader) parses the text into doc through reader.
template <typename Parse>
TParseResult parseGpxWith(TKmlTree& tree, const QString& defaultName, Parse parse) {
    const TParseResult read = CatchReadFailures([&] {
        TParseResult result;
        TGpxReader reader;
        TXmlDocument doc;
        if (!parse(doc, reader))
            return NotXmlResult(doc.error());
        if (reader.wrongRoot) {
            result.status = TParseStatus::WrongType;
            return result;
        }
        result.status = TParseStatus::NoItems;
        if (reader.staged.empty())
            return result;
        // Everything that can fail has been read: the tree gets the whole document or nothing.
        std::unique_ptr<TKmlItem> document = readDocument(doc.documentElement(), defaultName);
        QString name = document->Name;
        TKmlNode* top =
            tree.addNode(nullptr, std::move(name), TNodeImage::Document, std::move(document));
        for (TStaged& s : reader.staged) {
            QString text = s.item->Name;
            TKmlNode* node = tree.addNode(top, std::move(text), s.image, std::move(s.item));
            for (std::unique_ptr<TKmlItem>& segment : s.segments) {
                QString segmentText = segment->Name;
                tree.addNode(node, std::move(segmentText), TNodeImage::Path, std::move(segment));
            }
        }
        result.status = TParseStatus::Ok;
        return result;
    });
    // Nothing of a document that failed stays.
    if (read.status == TParseStatus::NotXml)
        tree.clear();
    return read;
}

} // namespace

TParseResult ParseGpx(const TKmlLines& lines, TKmlTree& tree, const QString& defaultName) {
    return parseGpxWith(tree, defaultName, [&](TXmlDocument& doc, TGpxReader& reader) {
        return doc.parse(lines.utf8, false, &reader);
    });
}

TParseResult ParseGpx(TKmlLines&& lines, TKmlTree& tree, const QString& defaultName) {
    return parseGpxWith(tree, defaultName, [&](TXmlDocument& doc, TGpxReader& reader) {
        return doc.parseConsuming(std::move(lines.utf8), false, &reader);
    });
}

TParseResult TGpxFileReader::parse(TKmlLines&& lines, const TReadSource& source,
                                   TKmlTree& tree) const {
    return ParseGpx(std::move(lines), tree, source.defaultName());
}
