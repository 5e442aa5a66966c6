/*
 * Builds waypoint lists from plain strings, runs a list writer on them into a memory buffer or
 * through SaveListFile, and moves raw bytes to and from files. Both writing paths pass the same
 * fixed start time, so output can be compared byte for byte.
 */
#include "writer_test_util.h"

#include <QBuffer>
#include <QTimeZone>

QDateTime WriterTestStart() {
    return QDateTime(QDate(2026, 12, 14), QTime(10, 15, 38), QTimeZone(3600));
}

TWpt MakeWpt(const QString& name, const QString& lat, const QString& lon, const QString& ele,
             qint16 type, const QString& radius) {
    TWpt w;
    w.Name = name;
    w.Lat = lat;
    w.Lon = lon;
    w.Ele = ele;
    w.PointType = type;
    w.Radius = radius;
    return w;
}

TWptList AlpsPoints() {
    return {MakeWpt("Start", "46.5", "7.25", "1200.4"),
            MakeWpt("Hut", "46.51", "7.27", "1315.6", 1)};
}

void FillList(TWaypointList& list, const TWptList& points) {
    for (const TWpt& w : points)
        list.append(w);
}

QByteArray WriteToMemory(const TListWriter& writer, const TWaypointList& list, TSdfMode mode,
                         const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // What reached the buffer tells the failures apart, so a test that compares output also
    // notices a writer that failed halfway.
    if (!writer.writeTo(list, {mode, WriterTestStart(), title}, buffer).ok())
        return buffer.data().isEmpty() ? QByteArray("<failed>")
                                       : QByteArray("<bytes after a failure>");
    return buffer.data();
}

TSaveResult SaveToFile(const TListWriter& writer, const TWaypointList& list, TSdfMode mode,
                       const QString& path) {
    return SaveListFile(writer, list, {mode, WriterTestStart(), {}}, path);
}

QByteArray ReadFileBytes(const QString& path) {
    QFile f(path);
    // An empty file gives an empty array, so the marker stands only for a file that could not be
    // opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

bool PutFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
