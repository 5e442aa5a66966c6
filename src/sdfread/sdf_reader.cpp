#include "sdfread/sdf_reader.h"

#include "core/file_kind.h"
#include "core/iso8601.h"
#include "sdfread/sdf_lines.h"
#include "sdfread/sdf_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;

enum class TSection { None, Header, Points, Other };

// Track times are clock times without a zone: they are shown in the zone the computer has at
// that clock time. The offset is asked once per hour of the track, not once per point.
class TLocalTimes {
public:
    TDateTimeZ at(const TSdfClock& c) {
        if (c.year != m_year || c.month != m_month || c.day != m_dayOfMonth) {
            m_year = c.year;
            m_month = c.month;
            m_dayOfMonth = c.day;
            m_days = QDate(1899, 12, 30).daysTo(QDate(c.year, c.month, c.day));
            m_hour = -1;
        }
        if (c.hour != m_hour) {
            m_hour = c.hour;
            const QDateTime local(QDate(c.year, c.month, c.day), QTime(c.hour, 30), Qt::LocalTime);
            m_offset = qint16(local.offsetFromUtc() / 60);
        }
        TDateTimeZ t;
        const qint64 msecs = ((qint64(c.hour) * 60 + c.minute) * 60 + c.second) * 1000;
        t.DateTime = double(m_days) + double(msecs) / double(kMsecsPerDay);
        t.TimeZone = m_offset;
        t.Exists = true;
        return t;
    }

private:
    int m_year = 0, m_month = 0, m_dayOfMonth = 0, m_hour = -1;
    qint64 m_days = 0;
    qint16 m_offset = 0;
};

// The lines of the text one after the other, each without its end (CR LF, LF or CR).
class TLines {
public:
    explicit TLines(QByteArrayView text) : m_text(text) {}
    bool next(QByteArrayView& line) {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        const char* start = m_text.data() + m_pos;
        const void* lf = std::memchr(start, '\n', size_t(n - m_pos));
        qsizetype end = lf ? static_cast<const char*>(lf) - m_text.data() : n;
        // A lone CR ends a line too (old Macintosh files); it is rare, so looked for only
        // within the line found.
        const void* cr = std::memchr(start, '\r', size_t(end - m_pos));
        if (cr) {
            const qsizetype at = static_cast<const char*>(cr) - m_text.data();
            line = m_text.sliced(m_pos, at - m_pos);
            m_pos = at + 1 < n && m_text[at + 1] == '\n' ? at + 2 : at + 1;
            return true;
        }
        line = m_text.sliced(m_pos, end - m_pos);
        m_pos = end + 1;
        return true;
    }
    // Lines yet to come, at most (a hint to reserve room).
    qsizetype remainingAtMost() const {
        if (m_pos >= m_text.size())
            return 0;
        return m_text.sliced(m_pos).count('\n') + 1;
    }

private:
    QByteArrayView m_text;
    qsizetype m_pos = 0;
};

bool isBlank(QByteArrayView line) {
    return TrimmedSdfBlanks(line).isEmpty();
}

// "[NAME]": the section's name; false for any other line.
bool sectionName(QByteArrayView line, QByteArrayView& name) {
    const QByteArrayView t = TrimmedSdfBlanks(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']')
        return false;
    name = TrimmedSdfBlanks(t.sliced(1, t.size() - 2));
    return true;
}

class TSdfBuilder {
public:
    TSdfBuilder(TSdfEncoding encoding, qsizetype lines) : m_encoding(encoding) {
        m_path->Kind = TKind::KndRoutePoints;
        m_path->DataSet = std::make_shared<TDataSet>();
        m_path->DataSet->Points.reserve(lines);
    }

    void headerLine(QByteArrayView line, TSdfReadResult& result) {
        const qsizetype eq = line.indexOf('=');
        if (eq < 0) {
            ++result.skippedLines;
            return;
        }
        if (m_name.isNull() && EqualsAsciiCaseless(TrimmedSdfBlanks(line.first(eq)), "NAME"))
            m_name = DecodeSdfText(TrimmedSdfBlanks(line.sliced(eq + 1)), m_encoding);
    }

    void pointLine(QByteArrayView line, TSdfReadResult& result) {
        if (!ReadSdfPointLine(line, m_line)) {
            ++result.skippedLines;
            return;
        }
        TPointList& points = m_path->DataSet->Points;
        const qsizetype index = points.size();
        points.append(QLatin1StringView(m_line.lat), QLatin1StringView(m_line.lon),
                      QLatin1StringView(m_line.ele));
        if (m_line.named && !m_line.name.isEmpty())
            points.setName(index, DecodeSdfText(m_line.name, m_encoding));
        if (m_line.alarm)
            points.setPointType(index, 1, DecodeSdfText(m_line.radius, m_encoding));
        if (m_line.hasTime)
            points.setTime(index, m_times.at(m_line.time));
        m_tracked = m_tracked || m_line.tracked;
    }

    qsizetype pointCount() const { return m_path->DataSet->Points.size(); }

    void build(TKmlTree& tree, const QString& defaultName) {
        auto document = std::make_unique<TKmlItem>();
        document->Kind = TKind::KndDocument;
        document->Name = m_name.trimmed().isEmpty() ? defaultName : m_name;
        QString text = document->Name;
        TKmlNode* top =
            tree.addNode(nullptr, std::move(text), TNodeImage::Document, std::move(document));
        m_path->Name = QStringLiteral("%1 (%2 points)")
                           .arg(m_tracked ? QStringLiteral("Track") : QStringLiteral("Route"))
                           .arg(pointCount());
        QString pathText = m_path->Name;
        tree.addNode(top, std::move(pathText), TNodeImage::Path, std::move(m_path));
    }

private:
    TSdfEncoding m_encoding;
    std::unique_ptr<TKmlItem> m_path = std::make_unique<TKmlItem>();
    QString m_name;
    bool m_tracked = false;
    TSdfPointLine m_line;
    TLocalTimes m_times;
};

TSdfReadResult readSdf(QByteArray& bytes, TKmlTree& tree, const QString& defaultName) {
    TSdfReadResult result;
    const TSdfEncoding encoding = PrepareSdfBytes(bytes);
    TLines lines(bytes);
    QByteArrayView line;
    // Up to [HEADER]: lines before it are no part of the format.
    qint64 before = 0;
    TSection section = TSection::None;
    bool seenHeader = false, seenPoints = false;
    std::unique_ptr<TSdfBuilder> builder;
    while (lines.next(line)) {
        QByteArrayView name;
        if (sectionName(line, name)) {
            if (EqualsAsciiCaseless(name, "HEADER")) {
                section = TSection::Header;
                if (!builder) // the point list is sized for the lines that follow
                    builder = std::make_unique<TSdfBuilder>(encoding, lines.remainingAtMost());
                seenHeader = true;
            } else if (EqualsAsciiCaseless(name, "POINTS") && seenHeader) {
                section = TSection::Points;
                seenPoints = true;
            } else {
                section = TSection::Other;
            }
            continue;
        }
        if (isBlank(line))
            continue;
        switch (section) {
        case TSection::None:
            ++before;
            break;
        case TSection::Header:
            builder->headerLine(line, result);
            break;
        case TSection::Points:
            builder->pointLine(line, result);
            break;
        case TSection::Other:
            break;
        }
    }
    if (!seenPoints)
        return TSdfReadResult{};
    result.skippedLines += before;
    if (builder->pointCount() == 0) {
        result.status = TParseStatus::NoItems;
        return result;
    }
    // The file's bytes are no longer needed: they go before the tree takes its share.
    bytes = QByteArray();
    builder->build(tree, defaultName);
    result.status = TParseStatus::Ok;
    return result;
}

} // namespace

TSdfReadResult ReadSdf(QByteArray bytes, TKmlTree& tree, const QString& defaultName) {
    try {
        return readSdf(bytes, tree, defaultName);
    } catch (const std::bad_alloc&) {
        // A file too large for the memory left: nothing of it is shown.
        tree.clear();
        return TSdfReadResult{};
    }
}

QString SdfSkippedLinesText(qint64 skippedLines) {
    if (skippedLines <= 0)
        return {};
    if (skippedLines == 1)
        return QCoreApplication::translate("Sdf",
                                           "1 line of the file could not be read and was skipped.");
    return QCoreApplication::translate("Sdf",
                                       "%1 lines of the file could not be read and were skipped.")
        .arg(skippedLines);
}

TReadResult TSdfFileReader::read(const TReadSource& source, TKmlTree& tree) const {
    // A regular file only, as for every other type: a named pipe or a device named .sdf is
    // refused with what it is.
    QByteArray bytes;
    QString reason;
    if (!ReadRegularFile(source.textPath, bytes, reason))
        return {TLoadStatus::CannotOpen, reason, std::nullopt, {}};
    const TSdfReadResult r = ReadSdf(std::move(bytes), tree, source.defaultName());
    return {
        TLoadStatus::Ok, {}, TParseResult{r.status, {}, 0, 0}, SdfSkippedLinesText(r.skippedLines)};
}
