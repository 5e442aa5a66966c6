/*
 * Turns SDF bytes back into points with the program's own reader and judges them against a
 * waypoint list. One path adds the parsed tree's points to a list; the other builds, point by
 * point, what the file should give for the mode and compares it with what was read. An empty
 * string means success on both paths. Track times are cut straight from the raw lines, so they
 * check the reader independently.
 */
#include "sdf_read_back.h"

#include "core/cp1252.h"
#include "core/iso8601.h"
#include "sdf/sdf_summary.h"
#include "sdfread/sdf_reader.h"
#include "waypoints/alarm_radius.h"
#include "waypoints/waypoint_add.h"

namespace {

QString inCodePage(const QString& text) {
    return DecodeCp1252(EncodeCp1252(text));
}

QString describe(const TWpt& w) {
    return QStringList{w.Name, w.Lat, w.Lon, w.Ele, QString::number(w.PointType), w.Radius}.join(
        u'|');
}

} // namespace

QString ReadSdfIntoList(const QByteArray& file, TWaypointList& list) {
    TKmlTree tree;
    const TSdfReadResult r = ReadSdf(file, tree, QStringLiteral("file"));
    // A file without points is a valid result here, not an error; the list stays as it was.
    if (r.status == TParseStatus::NoItems)
        return {};
    if (r.status != TParseStatus::Ok)
        return StatusText(r.status, TFileType::Sdf);
    if (r.skippedLines != 0)
        return SdfSkippedLinesText(r.skippedLines);
    AddAllTreePoints(list, tree);
    return {};
}

QStringList SdfTrackTimes(const QByteArray& file) {
    QStringList out;
    for (const QByteArray& line : file.split('\n')) {
        // The prefix "TP", is 5 characters long, and dd.mm.yy,hh:nn.ss after it is 8 + 1 + 8 = 17.
        if (line.startsWith("\"TP\","))
            out << QString::fromLatin1(line.mid(5, 17));
    }
    return out;
}

QString SdfReadBackMismatch(const TWaypointList& list, TSdfMode mode, const QByteArray& file) {
    TKmlTree tree;
    const TSdfReadResult r = ReadSdf(file, tree, QStringLiteral("file"));
    if (list.isEmpty())
        return r.status == TParseStatus::NoItems ? QString() : QStringLiteral("not empty");
    if (r.status != TParseStatus::Ok || r.skippedLines != 0)
        return QStringLiteral("status %1, %2 skipped").arg(int(r.status)).arg(r.skippedLines);
    const TPointList& points = tree.topLevel()[0]->children()[0]->item->DataSet->Points;
    if (points.size() != list.count())
        return QStringLiteral("%1 points, not %2").arg(points.size()).arg(list.count());
    const std::optional<TSdfSummary> s = SummariseSdf(list, mode);
    const QStringList times = SdfTrackTimes(file);
    for (qsizetype i = 0; i < list.count(); ++i) {
        const TWpt w = list.at(i);
        TWpt expected;
        expected.Lat = w.Lat;
        expected.Lon = w.Lon;
        expected.Ele = QString::number(s->rowElevations[size_t(i)]);
        if (mode == TSdfMode::Route) {
            expected.Name = w.Name.isEmpty() ? RtePointName(i + 1) : inCodePage(w.Name);
            expected.PointType = w.PointType;
            // The radius matters for alarm points alone; an empty or unacceptable radius text is
            // expected back as 100.
            if (w.PointType == 1)
                expected.Radius = IsAlarmRadiusText(w.Radius) && !w.Radius.isEmpty()
                                      ? w.Radius
                                      : QStringLiteral("100");
        } else {
            // Type and radius keep their defaults, so a track point that reads back as an alarm
            // point is a mismatch.
            expected.Name = RtePointName(i + 1);
        }
        const TKmlItem item = MakeRtePointItem(points, i);
        TWpt got;
        got.Name = item.Name;
        got.Lat = item.Point.Lat;
        got.Lon = item.Point.Lon;
        got.Ele = item.Point.Alt;
        got.PointType = item.PointType;
        got.Radius = item.Radius;
        if (describe(got) != describe(expected))
            return QStringLiteral("point %1: %2, not %3")
                .arg(i)
                .arg(describe(got), describe(expected));
        if (mode == TSdfMode::Track) {
            const QString time =
                DaysToDateTime(item.Time.TimeWhen.DateTime).toString(u"dd.MM.yy,HH:mm.ss");
            // value() gives an empty string past the end, so too few "TP" lines end in a mismatch,
            // not an invalid access.
            if (!item.Time.TimeWhen.Exists || time != times.value(i))
                return QStringLiteral("point %1: time %2, not %3").arg(i).arg(time, times.value(i));
        }
    }
    return {};
}
