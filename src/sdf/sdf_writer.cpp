#include "sdf/sdf_writer.h"

#include "core/cp1252.h"
#include "core/wait_notice.h"
#include "sdf/sdf_numbers.h"
#include "sdf/sdf_summary.h"

#include <QFileInfo>
#include <QSaveFile>

#include <charconv>
#include <cstring>
#include <vector>

namespace {

constexpr size_t kFlushAt = size_t(1) << 16;

// The file's bytes go through one buffer of their own; QByteArray's checks on every small
// append cost more than the formatting of a track point.
class Output {
public:
    explicit Output(QIODevice& device) : m_device(device), m_buf(kFlushAt) { m_p = m_buf.data(); }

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
    void time(TClockMsecs t) { m_p = m_times.write(m_p, t); }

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
            m_ok = m_device.write(m_buf.data(), n) == n;
        m_p = m_buf.data();
        return m_ok;
    }
    bool ok() const { return m_ok; }

    static constexpr size_t kWholeSize = 20;

private:
    QIODevice& m_device;
    std::vector<char> m_buf;
    char* m_p;
    TTrackTimeWriter m_times;
    bool m_ok = true;
};

void headerNumber(Output& out, const char* key, qint64 value) {
    const size_t n = std::strlen(key);
    out.ensure(n + Output::kWholeSize + 2);
    out.put(key, n);
    out.whole(value);
    out.put("\r\n");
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

bool WriteSdf(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
              const QString& title, QIODevice& device) {
    const bool track = mode == TSdfMode::Track;
    const std::optional<TSdfSummary> summary = SummariseSdf(list, mode);
    if (!summary)
        return false;
    const TSdfSummary& s = *summary;
    // Every number that can fail to round is rounded before the first byte goes out.
    qint64 minAlt, maxAlt, ascent, descent;
    if (!RoundHalfEven(s.minAltitude, minAlt) || !RoundHalfEven(s.maxAltitude, maxAlt) ||
        !RoundHalfEven(s.ascent, ascent) || !RoundHalfEven(s.descent, descent))
        return false;
    // The speed as the file states it: MAXSPEED with two decimals, each track point with one.
    const QByteArray maxSpeed = QByteArray::number(track ? kSdfTrackSpeed : 0.0, 'f', 2);
    const QByteArray pointSpeed = "," + QByteArray::number(kSdfTrackSpeed, 'f', 1) + ",";

    Output out(device);
    out.line("[HEADER]");
    out.line("FILEVERSION=1");
    headerNumber(out, "TYPE=", track ? kSdfTypeTrack : kSdfTypeRoute);
    out.line("SOURCE=File");
    out.line(("NAME=" + EncodeCp1252(title)).constData());
    out.line("DATUM=WGS84");
    headerNumber(out, "MINALT=", minAlt);
    headerNumber(out, "MAXALT=", maxAlt);
    out.line(("DISTANCE=" + FormatGeneral15(s.distance)).constData());
    headerNumber(out, "TOTASC=", ascent);
    headerNumber(out, "TOTDSC=", descent);
    out.line(("MAXSPEED=" + maxSpeed).constData());
    headerNumber(out, "DURATION=", s.durationSeconds);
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
                if (!RoundHalfEven((long double)s.rowDistances[row] / kSdfTrackSpeed, step))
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
        out.whole(s.rowElevations[row]);
        if (track) {
            qint64 head;
            if (!RoundHalfEven(s.rowHeadings[row], head))
                return false;
            out.put(pointSpeed.constData(), size_t(pointSpeed.size()));
            out.whole(head);
        } else if (w.PointType == 1) {
            out.put(',');
            if (w.Radius.isEmpty())
                out.whole(kSdfDefaultAlarmRadius);
            else
                out.text(w.Radius);
        }
        out.put("\r\n");
        if (!out.ok())
            return false;
        ++row;
    }
    return out.flush();
}

bool WriteSdf(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
              const QString& path) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && WriteSdf(list, mode, start, fileTitle(path), file) &&
           file.commit();
}
