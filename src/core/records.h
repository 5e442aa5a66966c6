// The records that the whole program shares: KML items (one per KML tree node that stands
// for a KML element) and output waypoints (one per entry of the waypoint list).
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <memory>
#include <utility>
#include <vector>

enum class TKind : quint8 {
    KndDocument,
    KndFolder,
    KndPoint,
    KndRouteSegments,
    KndRoutePoints,
    KndRtePoint,
    KndNotsupported,
};

// "KndDocument" ... "KndNotsupported".
QString KindName(TKind kind);

// The kinds whose item is one point and gives one waypoint.
constexpr bool IsPointKind(TKind kind) {
    return kind == TKind::KndPoint || kind == TKind::KndRtePoint;
}

struct TCoord {
    QString Lat;
    QString Lon;
    QString Alt;
    bool operator==(const TCoord&) const = default;
};

struct TDateTimeZ {
    double DateTime = 0.0; // days since 1899-12-30 00:00, clock time of the stated zone
    qint16 TimeZone = 0;   // minutes east of UTC
    bool Exists = false;
};

struct TKmlDateTime {
    TDateTimeZ TimeWhen;
    TDateTimeZ TimeBegin;
    TDateTimeZ TimeEnd;
};

// The points of one path, polygon ring or track, in file order. A path of a million points
// is common, so the points are not separate items: their coordinate texts (which the tuple
// reader builds from number characters only, so they are ASCII) sit back to back in one
// buffer. A point's item is made on demand (MakeRtePointItem).
//
// Recorded tracks and GPS files give more than coordinates: a time per point, and now and
// then a name or a coordinate text that is not Latin-1. Those are kept beside the buffer,
// allocated only once the first point has one.
class TPointList {
public:
    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    // Room for n points in all, whose texts take textBytes more bytes (a hint: appending
    // past it still works).
    void reserve(qsizetype n, qsizetype textBytes = 0);

    // Appends one point.
    void append(QLatin1StringView lat, QLatin1StringView lon, QLatin1StringView alt);
    // Any texts; those that are not all Latin-1 go beside the buffer (isWide), and so do
    // texts of more than 255 characters.
    void append(const TCoord& c);
    // UTF-8 texts: taken as they are when all three are ASCII, else converted (append(TCoord)).
    void appendUtf8(QByteArrayView lat, QByteArrayView lon, QByteArrayView alt);

    // The texts of a point that is not wide; empty for a wide one (use coord).
    QLatin1StringView lat(qsizetype i) const;
    QLatin1StringView lon(qsizetype i) const;
    QLatin1StringView alt(qsizetype i) const;
    bool isWide(qsizetype i) const { return !m_wide.empty() && findWide(i); }
    TCoord coord(qsizetype i) const;

    // A point's time; Exists is false where none was set.
    void setTime(qsizetype i, const TDateTimeZ& time);
    TDateTimeZ time(qsizetype i) const;
    // A point's own name; empty where none was set (the point is then "Point N").
    void setName(qsizetype i, QString name);
    QString name(qsizetype i) const;
    bool hasName(qsizetype i) const {
        return size_t(i) < m_names.size() && !m_names[size_t(i)].isEmpty();
    }
    // A point's type as a route file states it (0 waypoint, 1 alarm point) and its alarm
    // radius as written; 0 and empty where none was set. Alarm points are few, so only the
    // points given a type other than 0 are kept, by point.
    void setPointType(qsizetype i, qint16 type, QString radius = QString());
    qint16 pointType(qsizetype i) const;
    QString radius(qsizetype i) const;
    // Some point has a name of its own, wide texts or a type other than 0.
    bool hasOwnTexts() const { return !m_names.empty() || !m_wide.empty() || !m_types.empty(); }

    // The points whose Lat or Lon is not a number or lies off the globe (IsGlobeCoordinate),
    // by index, ascending: the add operations leave them out. Each point is checked as it is
    // appended, while its texts are at hand; nearly always there are none.
    const std::vector<qsizetype>& offGlobe() const { return m_offGlobe; }

private:
    // Where a point's texts are, in eight bytes (a million-point track holds a million): the
    // offset of Lat in the buffer, Lon and Alt following it, and the three lengths. Texts
    // longer than a length holds go beside the buffer, as wide ones do.
    struct Entry {
        quint64 bits; // offset << 24 | Lat length << 16 | Lon length << 8 | Alt length
        qsizetype offset() const { return qsizetype(bits >> 24); }
        qsizetype latLen() const { return qsizetype((bits >> 16) & 0xFF); }
        qsizetype lonLen() const { return qsizetype((bits >> 8) & 0xFF); }
        qsizetype altLen() const { return qsizetype(bits & 0xFF); }
    };
    static constexpr qsizetype kLongestPackedText = 0xFF;
    static constexpr qsizetype kLargestPackedOffset = (qsizetype(1) << 40) - 1;
    const TCoord* findWide(qsizetype i) const;
    struct TypedPoint {
        qsizetype index;
        qint16 type;
        QString radius;
    };
    std::vector<TypedPoint>::const_iterator findTyped(qsizetype i) const;

    QByteArray m_text;
    std::vector<Entry> m_entries;
    std::vector<TDateTimeZ> m_times;                  // by point, up to the last one set
    std::vector<QString> m_names;                     // by point, up to the last one set
    std::vector<std::pair<qsizetype, TCoord>> m_wide; // by point, in order
    std::vector<TypedPoint> m_types;                  // by point, in order
    std::vector<qsizetype> m_offGlobe;
};

struct TKmlItem;

// What a KndRouteSegments or KndRoutePoints item lists. It never owns the items it refers
// to: each of them belongs to its own tree node.
struct TDataSet {
    // KndRouteSegments: the items of the multi-geometry's geometry members, in document order.
    std::vector<const TKmlItem*> Members;
    // KndRoutePoints: its KndRtePoint items, in the order of the coordinate tuples.
    TPointList Points;

    qsizetype count() const { return qsizetype(Members.size()) + Points.size(); }
};

struct TKmlItem {
    QString Name;
    QString Description;
    QString Snippet;
    TKmlDateTime Time;
    QString Open;
    QString Visibility;
    QString StyleUrl;
    TKind Kind = TKind::KndNotsupported;
    TCoord Point;
    // A point's waypoint type and alarm radius, as TWpt holds them, where a file states them
    // (a route's alarm points); the add operations carry them into the list.
    qint16 PointType = 0;
    QString Radius;
    // Shared so that an item can be copied as a value; the list itself is held by one item.
    std::shared_ptr<TDataSet> DataSet;
};

// The name of a path's point: "Point " and its 1-based number. The char form writes it to
// out (room for kRtePointNameSize bytes) and returns its length, for loops over a million
// points that make no string per point.
QString RtePointName(qint64 number);
constexpr int kRtePointNameSize = 32;
int WriteRtePointName(char* out, quint64 number);

// The item of the index-th (0-based) point of a path: named by its own name or
// RtePointName(index + 1), with its time as TimeWhen, its type and radius, no other texts or
// times, no DataSet.
TKmlItem MakeRtePointItem(const TPointList& points, qsizetype index);

struct TWpt {
    QString Lat;
    QString Lon;
    QString Name;
    QString Ele;
    qint16 PointType = 0; // 0 waypoint, 1 alarm point
    QString Radius;
    float Dist = 0.0f;
    float Head = 0.0f;
};
