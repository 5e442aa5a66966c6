/*
 * Packs the coordinate texts of a path's points into one byte buffer and builds a full item for a
 * single point on demand. Appending a point adds one entry that locates its texts in the buffer;
 * texts that cannot be packed go to a side list, and their entry keeps zero lengths. Times, names
 * and types live in separate lists tied to the entries only by the point's index, so the order of
 * appending fixes what each index means. MakeRtePointItem joins these pieces again, reading
 * coordinates through coord because that looks in the side list too.
 */
#include "core/records.h"

#include "core/globe_coordinate.h"

#include <algorithm>
#include <charconv>
#include <cstring>

QString KindName(TKind kind) {
    switch (kind) {
    case TKind::KndDocument:
        return QStringLiteral("KndDocument");
    case TKind::KndFolder:
        return QStringLiteral("KndFolder");
    case TKind::KndPoint:
        return QStringLiteral("KndPoint");
    case TKind::KndRouteSegments:
        return QStringLiteral("KndRouteSegments");
    case TKind::KndRoutePoints:
        return QStringLiteral("KndRoutePoints");
    case TKind::KndRtePoint:
        return QStringLiteral("KndRtePoint");
    // Shares the final return with values outside the enumeration.
    case TKind::KndNotsupported:
        break;
    }
    return QStringLiteral("KndNotsupported");
}

void TPointList::reserve(qsizetype n, qsizetype textBytes) {
    m_entries.reserve(size_t(n));
    // n is a total, but textBytes comes on top of the bytes already held: with 100 stored and 50
    // asked for, room for 150 is reserved.
    if (textBytes > 0 && m_text.size() + textBytes > m_text.capacity())
        m_text.reserve(m_text.size() + textBytes);
}

void TPointList::append(QLatin1StringView lat, QLatin1StringView lon, QLatin1StringView alt) {
    // Must run before the entry is pushed: until then size() is the index of the new point. That
    // also keeps m_offGlobe ascending.
    if (!IsGlobeCoordinate(lat, lon))
        m_offGlobe.push_back(size());
    const qsizetype at = m_text.size();
    if (lat.size() > kLongestPackedText || lon.size() > kLongestPackedText ||
        alt.size() > kLongestPackedText || at > kLargestPackedOffset) {
        m_wide.emplace_back(size(), TCoord{QString(lat), QString(lon), QString(alt)});
        // The entry is pushed for a wide point too, so that m_entries.size() stays the number of
        // points and later indexes do not shift.
        m_entries.push_back(Entry{quint64(at) << 24});
        return;
    }
    // Example: texts of 4, 4 and 3 characters at offset 10 give 10 << 24 | 4 << 16 | 4 << 8 | 3,
    // so Lon starts at 14 and Alt at 18. The checks above keep a length from spilling into its
    // neighbour's bits.
    const Entry e{quint64(at) << 24 | quint64(lat.size()) << 16 | quint64(lon.size()) << 8 |
                  quint64(alt.size())};
    const qsizetype needed = at + lat.size() + lon.size() + alt.size();
    if (needed > m_text.capacity()) {
        // The texts may be views into this very buffer (a point copied within its list), so
        // the old buffer must outlive the copying: grow into a new one, then replace it.
        QByteArray grown;
        // At least doubling keeps the copying of the whole buffer rare over many appends.
        grown.reserve(std::max(needed, 2 * m_text.capacity()));
        grown.append(m_text);
        grown.append(lat.data(), lat.size());
        grown.append(lon.data(), lon.size());
        grown.append(alt.data(), alt.size());
        m_text.swap(grown);
    } else {
        // Within the capacity nothing moves, so views into the buffer stay valid, and they
        // lie before the end, where the copies go.
        m_text.resize(needed);
        char* d = m_text.data() + at;
        // An empty view may have no data at all (a wide point's are all empty), and memcpy
        // must not be given a null pointer even for no bytes.
        for (const QLatin1StringView text : {lat, lon, alt}) {
            if (!text.isEmpty())
                std::memcpy(d, text.data(), size_t(text.size()));
            d += text.size();
        }
    }
    m_entries.push_back(e);
}

namespace {

bool IsLatin1(const QString& text) {
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

void TPointList::append(const TCoord& c) {
    if (IsLatin1(c.Lat) && IsLatin1(c.Lon) && IsLatin1(c.Alt)) {
        // The toLatin1 temporaries live until the call ends, which is long enough because append
        // copies the bytes. The off-globe check is left to that call, so a point is not listed
        // twice.
        append(QLatin1StringView(c.Lat.toLatin1()), QLatin1StringView(c.Lon.toLatin1()),
               QLatin1StringView(c.Alt.toLatin1()));
        return;
    }
    if (!IsGlobeCoordinate(QStringView(c.Lat), QStringView(c.Lon)))
        m_offGlobe.push_back(size());
    m_wide.emplace_back(size(), c);
    m_entries.push_back(Entry{quint64(m_text.size()) << 24});
}

namespace {

bool isAscii(QByteArrayView text) {
    for (char c : text) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

void TPointList::appendUtf8(QByteArrayView lat, QByteArrayView lon, QByteArrayView alt) {
    // Only ASCII bytes mean the same in UTF-8 and Latin-1; a two-byte character taken as it is
    // would turn into two wrong ones.
    if (isAscii(lat) && isAscii(lon) && isAscii(alt)) {
        append(QLatin1StringView(lat), QLatin1StringView(lon), QLatin1StringView(alt));
        return;
    }
    append(TCoord{QString::fromUtf8(lat), QString::fromUtf8(lon), QString::fromUtf8(alt)});
}

// The binary search relies on m_wide rising by index, which holds because both append forms add
// size() at its end. The pointer is good only until the next wide point is appended.
const TCoord* TPointList::findWide(qsizetype i) const {
    const auto it =
        std::lower_bound(m_wide.begin(), m_wide.end(), i,
                         [](const auto& entry, qsizetype at) { return entry.first < at; });
    return it != m_wide.end() && it->first == i ? &it->second : nullptr;
}

void TPointList::setTime(qsizetype i, const TDateTimeZ& time) {
    // Past the end, an absent time already reads as absent, so nothing is allocated for it. Within
    // the list it overwrites, which clears an earlier time.
    if (size_t(i) >= m_times.size()) {
        if (!time.Exists)
            return;
        m_times.resize(size_t(i) + 1);
    }
    m_times[size_t(i)] = time;
}

TDateTimeZ TPointList::time(qsizetype i) const {
    return size_t(i) < m_times.size() ? m_times[size_t(i)] : TDateTimeZ{};
}

void TPointList::setName(qsizetype i, QString name) {
    // An empty name must not start the list, since hasOwnTexts takes a non-empty m_names as a sign
    // of names.
    if (size_t(i) >= m_names.size()) {
        if (name.isEmpty())
            return;
        m_names.resize(size_t(i) + 1);
    }
    m_names[size_t(i)] = std::move(name);
}

QString TPointList::name(qsizetype i) const {
    return size_t(i) < m_names.size() ? m_names[size_t(i)] : QString();
}

// Gives the first entry at or after point i, which may belong to a later point or be the end, so
// callers compare the index before using it.
std::vector<TPointList::TypedPoint>::const_iterator TPointList::findTyped(qsizetype i) const {
    return std::lower_bound(m_types.begin(), m_types.end(), i,
                            [](const TypedPoint& p, qsizetype at) { return p.index < at; });
}

void TPointList::setPointType(qsizetype i, qint16 type, QString radius) {
    // Turns the const iterator into a mutable one by its distance from the start.
    const auto at = m_types.begin() + (findTyped(i) - m_types.cbegin());
    const bool present = at != m_types.end() && at->index == i;
    // Type 0 without a radius is what a missing entry reads as, so it is stored by removing the
    // entry. Type 0 with a radius is kept.
    if (type == 0 && radius.isEmpty()) {
        if (present)
            m_types.erase(at);
        return;
    }
    if (present)
        *at = TypedPoint{i, type, std::move(radius)};
    else // readers set them in point order, so this is an append
        m_types.insert(at, TypedPoint{i, type, std::move(radius)});
}

qint16 TPointList::pointType(qsizetype i) const {
    const auto at = m_types.empty() ? m_types.end() : findTyped(i);
    return at != m_types.end() && at->index == i ? at->type : qint16(0);
}

QString TPointList::radius(qsizetype i) const {
    const auto at = m_types.empty() ? m_types.end() : findTyped(i);
    return at != m_types.end() && at->index == i ? at->radius : QString();
}

// The index is not checked, and the view points into m_text, so an append that replaces the buffer
// ends its life.
QLatin1StringView TPointList::lat(qsizetype i) const {
    const Entry& e = m_entries[size_t(i)];
    return QLatin1StringView(m_text.constData() + e.offset(), e.latLen());
}

QLatin1StringView TPointList::lon(qsizetype i) const {
    const Entry& e = m_entries[size_t(i)];
    return QLatin1StringView(m_text.constData() + e.offset() + e.latLen(), e.lonLen());
}

QLatin1StringView TPointList::alt(qsizetype i) const {
    const Entry& e = m_entries[size_t(i)];
    return QLatin1StringView(m_text.constData() + e.offset() + e.latLen() + e.lonLen(), e.altLen());
}

TCoord TPointList::coord(qsizetype i) const {
    // The side list comes first because the packed texts of a wide point read as empty.
    if (const TCoord* wide = m_wide.empty() ? nullptr : findWide(i))
        return *wide;
    return TCoord{QString(lat(i)), QString(lon(i)), QString(alt(i))};
}

int WriteRtePointName(char* out, quint64 number) {
    static constexpr char prefix[] = "Point ";
    constexpr int prefixSize = int(sizeof(prefix)) - 1;
    std::memcpy(out, prefix, prefixSize);
    // Cannot run out of room: the prefix takes 6 of the 32 bytes and the largest quint64 has 20
    // digits. No terminating zero is written, so callers need the returned length; for 42 it is 8.
    char* end = std::to_chars(out + prefixSize, out + kRtePointNameSize, number).ptr;
    return int(end - out);
}

QString RtePointName(qint64 number) {
    char text[kRtePointNameSize];
    return QString::fromLatin1(text, WriteRtePointName(text, quint64(number)));
}

TKmlItem MakeRtePointItem(const TPointList& points, qsizetype index) {
    TKmlItem item;
    item.Name = points.name(index);
    // Indexes count from 0 and names from 1, so the unnamed point at index 0 becomes "Point 1".
    if (item.Name.isEmpty())
        item.Name = RtePointName(index + 1);
    item.Kind = TKind::KndRtePoint;
    item.Point = points.coord(index);
    item.Time.TimeWhen = points.time(index);
    item.PointType = points.pointType(index);
    item.Radius = points.radius(index);
    return item;
}
