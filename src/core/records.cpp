#include "core/records.h"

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
    case TKind::KndNotsupported:
        break;
    }
    return QStringLiteral("KndNotsupported");
}

void TPointList::reserve(qsizetype n, qsizetype textBytes) {
    m_entries.reserve(size_t(n));
    if (textBytes > 0 && m_text.size() + textBytes > m_text.capacity())
        m_text.reserve(m_text.size() + textBytes);
}

void TPointList::append(QLatin1StringView lat, QLatin1StringView lon, QLatin1StringView alt) {
    const qsizetype at = m_text.size();
    Entry e{quint64(at), quint32(lat.size()), quint32(lon.size()), quint32(alt.size())};
    const qsizetype needed = at + lat.size() + lon.size() + alt.size();
    if (needed > m_text.capacity()) {
        // The texts may be views into this very buffer (a point copied within its list), so
        // the old buffer must outlive the copying: grow into a new one, then replace it.
        QByteArray grown;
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
        std::memcpy(d, lat.data(), size_t(lat.size()));
        d += lat.size();
        std::memcpy(d, lon.data(), size_t(lon.size()));
        d += lon.size();
        std::memcpy(d, alt.data(), size_t(alt.size()));
    }
    m_entries.push_back(e);
}

void TPointList::append(const TCoord& c) {
    append(QLatin1StringView(c.Lat.toLatin1()), QLatin1StringView(c.Lon.toLatin1()),
           QLatin1StringView(c.Alt.toLatin1()));
}

QLatin1StringView TPointList::lat(qsizetype i) const {
    const Entry& e = m_entries[size_t(i)];
    return QLatin1StringView(m_text.constData() + e.offset, e.latLen);
}

QLatin1StringView TPointList::lon(qsizetype i) const {
    const Entry& e = m_entries[size_t(i)];
    return QLatin1StringView(m_text.constData() + e.offset + e.latLen, e.lonLen);
}

QLatin1StringView TPointList::alt(qsizetype i) const {
    const Entry& e = m_entries[size_t(i)];
    return QLatin1StringView(m_text.constData() + e.offset + e.latLen + e.lonLen, e.altLen);
}

TCoord TPointList::coord(qsizetype i) const {
    return TCoord{QString(lat(i)), QString(lon(i)), QString(alt(i))};
}

int WriteRtePointName(char* out, quint64 number) {
    static constexpr char prefix[] = "Point ";
    constexpr int prefixSize = int(sizeof(prefix)) - 1;
    std::memcpy(out, prefix, prefixSize);
    char* end = std::to_chars(out + prefixSize, out + kRtePointNameSize, number).ptr;
    return int(end - out);
}

QString RtePointName(qint64 number) {
    char text[kRtePointNameSize];
    return QString::fromLatin1(text, WriteRtePointName(text, quint64(number)));
}

TKmlItem MakeRtePointItem(const TPointList& points, qsizetype index) {
    TKmlItem item;
    item.Name = RtePointName(index + 1);
    item.Kind = TKind::KndRtePoint;
    item.Point = points.coord(index);
    return item;
}
