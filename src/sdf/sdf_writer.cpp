#include "sdf/sdf_writer.h"

#include "core/cp1252.h"
#include "core/wait_notice.h"
#include "sdf/sdf_numbers.h"
#include "sdf/sdf_summary.h"
#include "waypoints/alarm_radius.h"

#include <charconv>
#include <cstring>
#include <vector>

namespace {

// A stored radius as a watch reads it (IsAlarmRadiusText), without a string for the plain
// Latin-1 texts that radii always are.
bool isRadiusText(TWptText radius) {
    if (radius.isWide())
        return IsAlarmRadiusText(radius.utf16());
    const QLatin1StringView text = radius.latin1();
    if (text.size() > 4 || text.front() == u'0')
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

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

    // Windows-1252 of a stored text, at most one byte per code unit.
    void text(const TWptText& t) {
        if (t.isWide()) {
            const QByteArray bytes = EncodeCp1252(t.utf16());
            put(bytes.constData(), size_t(bytes.size()));
            return;
        }
        m_p = WriteCp1252(t.latin1(), m_p);
    }
    void line(const char* s) {
        const size_t n = std::strlen(s);
        ensure(n + 2);
        put(s, n);
        put("\r\n");
    }

    // A short write is tried again with the rest: a file that has run out of room takes what
    // fits and says why only when asked for more.
    bool flush() {
        const char* p = m_buf.data();
        while (m_ok && p < m_p) {
            const qint64 n = m_device.write(p, m_p - p);
            m_ok = n > 0;
            p += qMax<qint64>(n, 0);
        }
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

} // namespace

bool WriteSdfNeedsWaitNotice(const TWaypointList& list) {
    return WaitNoticeNeeded(list.nodeCount());
}

TSaveResult TSdfWriter::writeTo(const TWaypointList& list, const TWriteSettings& settings,
                                QIODevice& device) const {
    const TSdfMode mode = settings.mode;
    const bool track = mode == TSdfMode::Track;
    const std::optional<TSdfSummary> summary = SummariseSdf(list, mode);
    if (!summary)
        return {TSaveStatus::BadNumbers, {}};
    const TSdfSummary& s = *summary;
    // Every number that can fail to round is rounded before the first byte goes out.
    qint64 minAlt, maxAlt, ascent, descent;
    if (!RoundHalfEven(s.minAltitude, minAlt) || !RoundHalfEven(s.maxAltitude, maxAlt) ||
        !RoundHalfEven(s.ascent, ascent) || !RoundHalfEven(s.descent, descent))
        return {TSaveStatus::BadNumbers, {}};
    // The speed as the file states it: MAXSPEED with two decimals, each track point with one.
    const QByteArray maxSpeed = QByteArray::number(track ? kSdfTrackSpeed : 0.0, 'f', 2);
    const QByteArray pointSpeed = "," + QByteArray::number(kSdfTrackSpeed, 'f', 1) + ",";

    Output out(device);
    out.line("[HEADER]");
    out.line("FILEVERSION=1");
    headerNumber(out, "TYPE=", track ? kSdfTypeTrack : kSdfTypeRoute);
    out.line("SOURCE=File");
    const TCarriedTexts* carried = settings.carried;
    const QString title =
        carried && carried->title ? carried->title(settings.title) : settings.title;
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

    TSdfTrackClock clock(ClockMsecsOf(settings.start), s);
    // The names the file carries otherwise, in row order: the next one to come.
    const TNameChange* nextName = carried ? carried->names.data() : nullptr;
    const TNameChange* const namesEnd = carried ? nextName + carried->names.size() : nullptr;
    size_t row = 0;
    for (TWaypointList::Id id : list.ids()) {
        TWptView w = list.viewOf(id);
        while (nextName != namesEnd && nextName->row < qsizetype(row))
            ++nextName;
        if (nextName != namesEnd && nextName->row == qsizetype(row) && !track)
            w.Name = TWptText(nextName->to);
        // The fixed parts of the longest line form and three whole numbers fit in 100 bytes.
        out.ensure(100 + size_t(w.Lat.size() + w.Lon.size() + w.Name.size() + w.Radius.size()));
        if (track) {
            TClockMsecs time;
            if (!clock.next(row, time))
                return {TSaveStatus::BadNumbers, {}};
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
                return {TSaveStatus::BadNumbers, {}};
            out.put(pointSpeed.constData(), size_t(pointSpeed.size()));
            out.whole(head);
        } else if (w.PointType == 1) {
            out.put(',');
            // The list keeps only radii a watch reads (FileAlarmRadius, the edit area's
            // check); anything else that reached it is written as the default.
            if (w.Radius.isEmpty() || !isRadiusText(w.Radius))
                out.whole(kSdfDefaultAlarmRadius);
            else
                out.text(w.Radius);
        }
        out.put("\r\n");
        if (!out.ok())
            return {TSaveStatus::WriteFailed, device.errorString()};
        ++row;
    }
    if (!out.flush())
        return {TSaveStatus::WriteFailed, device.errorString()};
    return {};
}

TSaveResult WriteSdf(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
                     const QString& title, QIODevice& device, const TCarriedTexts* carried) {
    return TSdfWriter().writeTo(list, {mode, start, title, carried}, device);
}

TSaveResult WriteSdf(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
                     const QString& path, const TCarriedTexts* carried) {
    return SaveListFile(TSdfWriter(), list, {mode, start, {}, carried}, path);
}
