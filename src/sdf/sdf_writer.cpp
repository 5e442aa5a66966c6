#include "sdf_writer.h"

#include "cp1252.h"
#include "geodesy.h"
#include "sdf_numbers.h"

#include <QFileInfo>
#include <QSaveFile>

#include <vector>

namespace {

constexpr qsizetype kFlushAt = 1 << 16;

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

// Windows-1252 of a stored text. Latin-1 text maps to itself but for U+0080-U+009F, which
// the code page has for other characters.
void appendText(QByteArray& out, const TWptText& text) {
    if (text.isWide()) {
        AppendCp1252(out, text.utf16());
        return;
    }
    const QLatin1StringView v = text.latin1();
    for (char c : v) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0 && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            out.append('?');
        else
            out.append(c);
    }
}

class Output {
public:
    explicit Output(QSaveFile& file) : m_file(file) { m_buf.reserve(kFlushAt + 1024); }
    QByteArray& buf() { return m_buf; }
    void line(const char* text) { m_buf.append(text).append("\r\n"); }
    void endLine() {
        m_buf.append("\r\n");
        if (m_buf.size() >= kFlushAt)
            flush();
    }
    bool flush() {
        if (m_ok && !m_buf.isEmpty())
            m_ok = m_file.write(m_buf) == m_buf.size();
        m_buf.resize(0);
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    QSaveFile& m_file;
    QByteArray m_buf;
    bool m_ok = true;
};

bool headerNumber(Output& out, const char* key, long double value) {
    qint64 whole;
    if (!RoundHalfEven(value, whole))
        return false;
    out.buf().append(key);
    AppendWholeNumber(out.buf(), whole);
    out.endLine();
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
    return list.nodeCount() > 300;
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
    out.buf().append("NAME=");
    AppendCp1252(out.buf(), fileTitle(path));
    out.endLine();
    out.line("DATUM=WGS84");
    if (!headerNumber(out, "MINALT=", s.minAlt) || !headerNumber(out, "MAXALT=", s.maxAlt))
        return false;
    out.buf().append("DISTANCE=").append(FormatGeneral15(s.distance));
    out.endLine();
    if (!headerNumber(out, "TOTASC=", s.ascent) || !headerNumber(out, "TOTDSC=", s.descent))
        return false;
    out.line(track ? "MAXSPEED=3.00" : "MAXSPEED=0.00");
    out.buf().append("DURATION=");
    AppendWholeNumber(out.buf(), duration);
    out.endLine();
    out.line("[POINTS]");

    TClockMsecs time = clockOf(start);
    size_t row = 0;
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        QByteArray& b = out.buf();
        if (track) {
            if (row > 0) {
                qint64 step;
                if (!RoundHalfEven((long double)w.Dist / 3.0L, step))
                    return false;
                time += step * 1000;
            }
            b.append("\"TP\",");
            AppendTrackTime(b, time);
            b.append(',');
        } else {
            b.append(w.PointType == 1 ? "\"AP\",\"" : "\"WP\",\"");
            appendText(b, w.Name);
            b.append("\",");
        }
        appendText(b, w.Lat);
        b.append(',');
        appendText(b, w.Lon);
        b.append(',');
        AppendWholeNumber(b, s.elevations[row]);
        if (track) {
            qint64 head;
            if (!RoundHalfEven(w.Head, head))
                return false;
            b.append(",3.0,");
            AppendWholeNumber(b, head);
        } else if (w.PointType == 1) {
            b.append(',');
            if (w.Radius.isEmpty())
                b.append("100");
            else
                appendText(b, w.Radius);
        }
        out.endLine();
        if (!out.ok())
            return false;
        ++row;
    }
    return out.flush() && file.commit();
}
