/*
 * Composes SDF text for the reader and flattens what was read into strings that tests can compare.
 * RouteFile sends a fixed header and the caller's point lines through CrLf; PathPoints walks a
 * tree down to its point list and renders each point with PointText.
 */
#include "sdfread_test_util.h"

#include "core/iso8601.h"

QByteArray CrLf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

QByteArray RouteFile(const QList<QByteArray>& points, const QByteArray& name) {
    return CrLf({"[HEADER]", "FILEVERSION=1", "TYPE=5", "SOURCE=File", "NAME=" + name,
                 "DATUM=WGS84", "MINALT=0", "MAXALT=0", "DISTANCE=0", "TOTASC=0", "TOTDSC=0",
                 "MAXSPEED=0.00", "DURATION=0", "[POINTS]"}) +
           CrLf(points);
}

QString PointText(const TPointList& points, qsizetype i) {
    const TCoord c = points.coord(i);
    const TDateTimeZ t = points.time(i);
    const QString time =
        t.Exists ? DaysToDateTime(t.DateTime).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                 : QStringLiteral("-");
    // An empty field keeps its separator, so the later fields stay in their places.
    return QStringList{MakeRtePointItem(points, i).Name,
                       c.Lat,
                       c.Lon,
                       c.Alt,
                       QString::number(points.pointType(i)),
                       points.radius(i),
                       time}
        .join(u'|');
}

QStringList PathPoints(const TKmlTree& tree) {
    QStringList out;
    if (tree.topLevel().size() != 1 || tree.topLevel()[0]->children().size() != 1)
        return out;
    const TKmlNode* path = tree.topLevel()[0]->children()[0].get();
    // A child without an item or data set gives the same empty list as a path without points, so
    // an empty result does not say which it was.
    if (!path->item || !path->item->DataSet)
        return out;
    const TPointList& points = path->item->DataSet->Points;
    for (qsizetype i = 0; i < points.size(); ++i)
        out << PointText(points, i);
    return out;
}
