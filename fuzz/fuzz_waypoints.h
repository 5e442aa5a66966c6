// The waypoint records the SDF fuzz targets write: records separated by 0x1E, each of fields
// separated by 0x1F: Lat, Lon, Name, Ele, type ("1" an alarm point), Radius, all UTF-8.
#pragma once

#include "core/records.h"

#include <QByteArray>
#include <QList>
#include <QString>

inline QList<TWpt> FuzzWaypoints(const QByteArray& bytes) {
    QList<TWpt> out;
    for (const QByteArray& record : bytes.split('\x1e')) {
        const QList<QByteArray> f = record.split('\x1f');
        const auto field = [&](int i) {
            return i < f.size() ? QString::fromUtf8(f[i]) : QString();
        };
        TWpt w;
        w.Lat = field(0);
        w.Lon = field(1);
        w.Name = field(2);
        w.Ele = field(3);
        w.PointType = field(4) == u"1" ? 1 : 0;
        w.Radius = field(5);
        out.append(w);
    }
    return out;
}
