// The SDF reader, two ways; the first byte chooses.
//
// Even: the rest is an SDF file's bytes for ReadSdf. Properties: a documented status; the tree
// is empty unless the read succeeded, and then is one document over one path whose points all
// have number coordinates on the globe and an elevation the writer takes; its navigation
// agrees with itself; and every file the reader takes saves again as SDF (route and track)
// and reads back with the same points.
//
// Odd: the rest is a waypoint list (records separated by 0x1E, fields by 0x1F: Lat, Lon,
// Name, Ele, type "1" an alarm point, Radius, UTF-8; the second byte picks the mode). What
// WriteSdf writes, the reader reads back: exactly the points whose numbers the reader takes
// (the writer's number form, on the globe), each with its texts as held (names and radii in
// the code page, decoded as the reader decides the file's encoding), its rounded elevation
// and, in a track, its line's time. Names and radii with line breaks, and radii with commas,
// are left out of the list: the format has no way to write them.
#include "fuzz_tree.h"
#include "fuzz_util.h"
#include "fuzz_waypoints.h"

#include "core/cp1252.h"
#include "core/iso8601.h"
#include "sdf/sdf_numbers.h"
#include "sdf/sdf_summary.h"
#include "sdf/sdf_writer.h"
#include "sdfread/sdf_lines.h"
#include "sdfread/sdf_reader.h"
#include "sdfread/sdf_text.h"
#include "waypoints/waypoint_add.h"

#include <QBuffer>
#include <QDate>
#include <QTime>

#include <cmath>

namespace {

const QDateTime kStart(QDate(2026, 12, 14), QTime(10, 15, 38));

QByteArray writeSdf(const TWaypointList& list, TSdfMode mode, bool* ok) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    *ok = WriteSdf(list, mode, kStart, QStringLiteral("out"), buffer).ok();
    return buffer.data();
}

const TPointList& pathOf(const TKmlTree& tree) {
    return tree.topLevel()[0]->children()[0]->item->DataSet->Points;
}

QStringList trackTimes(const QByteArray& file) {
    QStringList out;
    for (const QByteArray& line : file.split('\n')) {
        if (line.startsWith("\"TP\","))
            out << QString::fromLatin1(line.mid(5, 17));
    }
    return out;
}

bool onGlobe(const QString& text, double limit) {
    double v = 0;
    return ReadSdfNumber(text.toLatin1(), v) && std::abs(v) <= limit;
}

void readBytes(const QByteArray& bytes) {
    TKmlTree tree;
    const TSdfReadResult r = ReadSdf(bytes, tree, QStringLiteral("file"));
    FUZZ_CHECK(r.skippedLines >= 0, QString::number(r.skippedLines));
    if (r.status != TParseStatus::Ok) {
        FUZZ_CHECK(r.status == TParseStatus::WrongType || r.status == TParseStatus::NoItems,
                   QString::number(int(r.status)));
        FUZZ_CHECK(tree.isEmpty(), QString());
        return;
    }
    FUZZ_CHECK(tree.topLevel().size() == 1 && tree.topLevel()[0]->children().size() == 1,
               QString());
    WalkTree(tree, TKmlNodeRef());
    const TPointList& points = pathOf(tree);
    FUZZ_CHECK(points.size() > 0, QString());
    for (qsizetype i = 0; i < points.size(); ++i) {
        const TCoord c = points.coord(i);
        FUZZ_CHECK(onGlobe(c.Lat, 90.0) && onGlobe(c.Lon, 180.0) && onGlobe(c.Alt, 1e6),
                   c.Lat + u',' + c.Lon + u',' + c.Alt);
    }
    // Saved again, in both modes: written, and read back with the same positions.
    TWaypointList list;
    AddAllTreePoints(list, tree);
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        bool ok = false;
        const QByteArray file = writeSdf(list, mode, &ok);
        FUZZ_CHECK(ok, QString::number(list.count()));
        TKmlTree again;
        const TSdfReadResult back = ReadSdf(file, again, QStringLiteral("file"));
        FUZZ_CHECK(back.status == TParseStatus::Ok && back.skippedLines == 0,
                   QString::fromLatin1(file.left(400)));
        const TPointList& p = pathOf(again);
        FUZZ_CHECK(p.size() == points.size(), QString::number(p.size()));
        for (qsizetype i = 0; i < p.size(); ++i) {
            FUZZ_CHECK(p.coord(i).Lat == points.coord(i).Lat &&
                           p.coord(i).Lon == points.coord(i).Lon,
                       p.coord(i).Lat + u',' + p.coord(i).Lon);
            if (mode == TSdfMode::Route)
                FUZZ_CHECK(p.pointType(i) == points.pointType(i), QString::number(i));
        }
    }
}

void writeAndRead(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    const TSdfMode mode = (bytes[0] & 1) ? TSdfMode::Track : TSdfMode::Route;
    TWaypointList list;
    for (const TWpt& w : FuzzWaypoints(bytes.mid(1))) {
        const auto breaks = [](const QString& s) { return s.contains(u'\r') || s.contains(u'\n'); };
        if (breaks(w.Name) || breaks(w.Radius) || w.Radius.contains(u','))
            continue;
        list.append(w);
    }
    // The writer's numbers and the reader's agree: what ParseSdfNumber takes within the range
    // of a double, ReadSdfNumber takes, at the same value.
    for (qsizetype i = 0; i < list.count(); ++i) {
        for (const QString& text : {list.at(i).Lat, list.at(i).Lon, list.at(i).Ele}) {
            long double extended = 0;
            if (!ParseSdfNumber(TWptText(text), extended) || std::fabs(extended) > 1e300L)
                continue;
            double v = 0;
            FUZZ_CHECK(ReadSdfNumber(text.toLatin1(), v), text);
            const double e = double(extended);
            FUZZ_CHECK(v == e || std::fabs(v - e) <= std::fabs(e) * 1e-15 + 1e-300, text);
        }
    }
    bool ok = false;
    const QByteArray file = writeSdf(list, mode, &ok);
    if (!ok)
        return;
    const std::optional<TSdfSummary> summary = SummariseSdf(list, mode);
    FUZZ_CHECK(summary, QString());
    // The encoding the reader will decide on, to know how the names come back.
    QByteArray prepared = file;
    const TSdfEncoding encoding = PrepareSdfBytes(prepared);
    const auto back = [&](const QString& text) {
        return DecodeSdfText(EncodeCp1252(text), encoding);
    };

    TKmlTree tree;
    const TSdfReadResult r = ReadSdf(file, tree, QStringLiteral("file"));
    QList<qsizetype> kept; // the rows the reader is to take
    for (qsizetype i = 0; i < list.count(); ++i) {
        const TWpt w = list.at(i);
        if (onGlobe(w.Lat, 90.0) && onGlobe(w.Lon, 180.0) && onGlobe(w.Ele, 1e6))
            kept.append(i);
    }
    if (kept.isEmpty()) {
        FUZZ_CHECK(r.status == TParseStatus::NoItems, QString::number(int(r.status)));
        return;
    }
    FUZZ_CHECK(r.status == TParseStatus::Ok, QString::number(int(r.status)));
    FUZZ_CHECK(r.skippedLines == list.count() - kept.size(),
               QString::number(r.skippedLines) + u'/' + QString::number(list.count()));
    const TPointList& points = pathOf(tree);
    FUZZ_CHECK(points.size() == kept.size(), QString::number(points.size()));
    const QStringList times = trackTimes(file);
    for (qsizetype k = 0; k < kept.size(); ++k) {
        const qsizetype row = kept[k];
        const TWpt w = list.at(row);
        const TKmlItem item = MakeRtePointItem(points, k);
        const QString where = QStringLiteral("row %1: ").arg(row);
        FUZZ_CHECK(item.Point.Lat == w.Lat && item.Point.Lon == w.Lon, where + item.Point.Lat);
        FUZZ_CHECK(item.Point.Alt == QString::number(summary->rowElevations[size_t(row)]),
                   where + item.Point.Alt);
        if (mode == TSdfMode::Route) {
            const QString name = back(w.Name);
            FUZZ_CHECK(item.Name == (name.isEmpty() ? RtePointName(k + 1) : name),
                       where + item.Name + u'|' + name);
            FUZZ_CHECK(item.PointType == w.PointType, where + QString::number(item.PointType));
            if (w.PointType == 1) {
                const QString radius = w.Radius.isEmpty() ? QStringLiteral("100") : back(w.Radius);
                FUZZ_CHECK(item.Radius == radius, where + item.Radius + u'|' + radius);
            }
        } else {
            FUZZ_CHECK(item.Name == RtePointName(k + 1), where + item.Name);
            const QString time =
                item.Time.TimeWhen.Exists
                    ? DaysToDateTime(item.Time.TimeWhen.DateTime).toString(u"dd.MM.yy,HH:mm.ss")
                    : QStringLiteral("none");
            FUZZ_CHECK(time == times.value(row), where + time + u'|' + times.value(row));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    if (data[0] & 1)
        writeAndRead(rest);
    else
        readBytes(rest);
    return 0;
}
