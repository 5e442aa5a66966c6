#include "sdf/sdf_writer.h"

#include "core/cp1252.h"
#include "core/wait_notice.h"
#include "sdf/geodesy.h"
#include "sdf/sdf_numbers.h"

#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kFlushAt = size_t(1) << 16;

// The summary of the header and what the point lines need that is computed before any
// byte is written, so a text that is not a number fails the save before the file is touched.
struct Summary {
    float ascent = 0.0f;
    float descent = 0.0f;
    float minAlt = 0.0f;
    float maxAlt = 0.0f;
    float distance = 0.0f;
    std::vector<qint64> elevations; // rounded, by row
};

bool summarise(TWaypointList& list, TSdfMode mode, Summary& s) {
    const qsizetype n = list.count();
    if (n == 0)
        return true;
    // Extended values as parsed; kept because the maximum starts from the final minimum.
    std::vector<long double> ele;
    ele.reserve(size_t(n));
    s.elevations.reserve(size_t(n));
    TGeoPoint prev;
    float prevEle = 0.0f;
    bool first = true;
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        long double lat, lon, e;
        qint64 rounded;
        if (!ParseSdfNumber(w.Lat, lat) || !ParseSdfNumber(w.Lon, lon) ||
            !ParseSdfNumber(w.Ele, e) || !RoundHalfEven(e, rounded))
            return false;
        ele.push_back(e);
        s.elevations.push_back(rounded);
        const TGeoPoint here = GeoPoint(lat, lon);
        if (first) {
            prevEle = float(e);
            s.minAlt = float(e);
            list.setDist(id, 0.0f);
            list.setHead(id, 0.0f);
            first = false;
        } else {
            if (e > prevEle)
                s.ascent = float(s.ascent + (e - prevEle));
            else if (e < prevEle)
                s.descent = float(s.descent + (prevEle - e));
            prevEle = float(e);
            if (mode == TSdfMode::Track)
                list.setHead(id, InitialBearing(prev, here));
            const float dist = GreatCircleDistance(prev, here);
            list.setDist(id, dist);
            s.distance = float(s.distance + dist);
        }
        prev = here;
    }
    for (long double e : ele) {
        if (e < s.minAlt)
            s.minAlt = float(e);
    }
    s.maxAlt = s.minAlt;
    for (long double e : ele) {
        if (e > s.maxAlt)
            s.maxAlt = float(e);
    }
    return true;
}

// The file's bytes go through one buffer of their own; QByteArray's checks on every small
// append cost more than the formatting of a track point.
class Output {
public:
    explicit Output(QSaveFile& file) : m_file(file), m_buf(kFlushAt) { m_p = m_buf.data(); }

    // Room for n more bytes: flushes, and grows for a line longer than the buffer.
    void ensure(size_t n) {
        if (size_t(m_buf.data() + m_buf.size() - m_p) >= n)
            return;
        flush();
        if (n > m_buf.size()) {
            m_buf.resize(n);
            m_p = m_buf.data();
        }
    }
    void put(char c) { *m_p++ = c; }
    void put(const char* s, size_t n) {
        std::memcpy(m_p, s, n);
        m_p += n;
    }
    template <size_t N> void put(const char (&s)[N]) { put(s, N - 1); }
    void whole(qint64 v) { m_p = std::to_chars(m_p, m_p + kWholeSize, v).ptr; }
    void time(TClockMsecs t) { m_p = WriteTrackTime(m_p, t); }

    // Windows-1252 of a stored text, at most one byte per code unit. Latin-1 text maps to
    // itself but for U+0080-U+009F, which the code page uses for other characters; the five
    // bytes it leaves undefined map back to themselves.
    void text(const TWptText& t) {
        if (t.isWide()) {
            const QByteArray bytes = EncodeCp1252(t.utf16());
            put(bytes.constData(), size_t(bytes.size()));
            return;
        }
        for (char c : t.latin1()) {
            const unsigned char b = static_cast<unsigned char>(c);
            const bool c1 = b >= 0x80 && b < 0xA0 && b != 0x81 && b != 0x8D && b != 0x8F &&
                            b != 0x90 && b != 0x9D;
            *m_p++ = c1 ? '?' : c;
        }
    }
    void line(const char* s) {
        const size_t n = std::strlen(s);
        ensure(n + 2);
        put(s, n);
        put("\r\n");
    }

    bool flush() {
        const qint64 n = m_p - m_buf.data();
        if (m_ok && n > 0)
            m_ok = m_file.write(m_buf.data(), n) == n;
        m_p = m_buf.data();
        return m_ok;
    }
    bool ok() const { return m_ok; }

    static constexpr size_t kWholeSize = 20;

private:
    QSaveFile& m_file;
    std::vector<char> m_buf;
    char* m_p;
    bool m_ok = true;
};

bool headerNumber(Output& out, const char* key, long double value) {
    qint64 whole;
    if (!RoundHalfEven(value, whole))
        return false;
    const size_t n = std::strlen(key);
    out.ensure(n + Output::kWholeSize + 2);
    out.put(key, n);
    out.whole(whole);
    out.put("\r\n");
    return true;
}

QString fileTitle(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 ? name.left(dot) : name;
}

TClockMsecs clockOf(const QDateTime& start) {
    return start.date().toJulianDay() * 86400000 + start.time().msecsSinceStartOfDay();
}

} // namespace

bool WriteSdfNeedsWaitNotice(const TWaypointList& list) {
    return WaitNoticeNeeded(list.nodeCount());
}

bool WriteSdf(TWaypointList& list, TSdfMode mode, const QDateTime& start, const QString& path) {
    const bool track = mode == TSdfMode::Track;
    Summary s;
    if (!summarise(list, mode, s))
        return false;
    qint64 duration = 0;
    if (track && !RoundHalfEven((long double)s.distance / 3.0L, duration))
        return false;

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    Output out(file);
    out.line("[HEADER]");
    out.line("FILEVERSION=1");
    out.line(track ? "TYPE=28" : "TYPE=5");
    out.line("SOURCE=File");
    out.line(("NAME=" + EncodeCp1252(fileTitle(path))).constData());
    out.line("DATUM=WGS84");
    if (!headerNumber(out, "MINALT=", s.minAlt) || !headerNumber(out, "MAXALT=", s.maxAlt))
        return false;
    out.line(("DISTANCE=" + FormatGeneral15(s.distance)).constData());
    if (!headerNumber(out, "TOTASC=", s.ascent) || !headerNumber(out, "TOTDSC=", s.descent))
        return false;
    out.line(track ? "MAXSPEED=3.00" : "MAXSPEED=0.00");
    if (!headerNumber(out, "DURATION=", duration))
        return false;
    out.line("[POINTS]");

    TClockMsecs time = clockOf(start);
    size_t row = 0;
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        // The fixed parts of the longest line form and three whole numbers fit in 100 bytes.
        out.ensure(100 + size_t(w.Lat.size() + w.Lon.size() + w.Name.size() + w.Radius.size()));
        if (track) {
            if (row > 0) {
                qint64 step;
                if (!RoundHalfEven((long double)w.Dist / 3.0L, step))
                    return false;
                time += step * 1000;
            }
            out.put("\"TP\",");
            out.time(time);
            out.put(',');
        } else {
            if (w.PointType == 1)
                out.put("\"AP\",\"");
            else
                out.put("\"WP\",\"");
            out.text(w.Name);
            out.put("\",");
        }
        out.text(w.Lat);
        out.put(',');
        out.text(w.Lon);
        out.put(',');
        out.whole(s.elevations[row]);
        if (track) {
            qint64 head;
            if (!RoundHalfEven(w.Head, head))
                return false;
            out.put(",3.0,");
            out.whole(head);
        } else if (w.PointType == 1) {
            out.put(',');
            if (w.Radius.isEmpty())
                out.put("100");
            else
                out.text(w.Radius);
        }
        out.put("\r\n");
        if (!out.ok())
            return false;
        ++row;
    }
    return out.flush() && file.commit();
}
