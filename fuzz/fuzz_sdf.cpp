// WriteSdf on arbitrary waypoint texts. The first byte picks the mode; the rest is records
// separated by 0x1E, each of fields separated by 0x1F: Lat, Lon, Name, Ele, type ("1" an
// alarm point), Radius, all UTF-8. Properties: a written file has the header and one point
// line per waypoint in CR LF lines and nothing else is left beside it; a refused write
// leaves the file that was at the path untouched and nothing beside it.
#include "fuzz_util.h"

#include "sdf/sdf_writer.h"

#include <QDate>
#include <QTime>

namespace {

const QByteArray Previous = "previous contents\r\n";

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const TSdfMode mode = (data[0] & 1) ? TSdfMode::Track : TSdfMode::Route;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    TWaypointList list;
    for (const QByteArray& record : rest.split('\x1e')) {
        const QList<QByteArray> f = record.split('\x1f');
        TWpt w;
        const auto field = [&](int i) {
            return i < f.size() ? QString::fromUtf8(f[i]) : QString();
        };
        w.Lat = field(0);
        w.Lon = field(1);
        w.Name = field(2);
        w.Ele = field(3);
        w.PointType = field(4) == u"1" ? 1 : 0;
        w.Radius = field(5);
        list.append(w);
    }

    static const QString dir = ScratchDir(QStringLiteral("sdf"));
    const QString path = dir + QStringLiteral("/out.sdf");
    WriteFileOrDie(path, reinterpret_cast<const uint8_t*>(Previous.constData()),
                   size_t(Previous.size()));
    const QDateTime start(QDate(2026, 12, 14), QTime(10, 15, 38));
    const bool written = WriteSdf(list, mode, start, path);

    const QStringList beside = ListTree(dir);
    FUZZ_CHECK(beside == QStringList{QStringLiteral("out.sdf")}, beside.join(u' '));
    const QByteArray file = ReadAll(path);
    QFile::remove(path);
    if (!written) {
        FUZZ_CHECK(file == Previous, QString::fromLatin1(file.left(200)));
        return 0;
    }
    const QByteArray head = mode == TSdfMode::Route ? "[HEADER]\r\nFILEVERSION=1\r\nTYPE=5\r\n"
                                                    : "[HEADER]\r\nFILEVERSION=1\r\nTYPE=28\r\n";
    FUZZ_CHECK(file.startsWith(head), QString::fromLatin1(file.left(200)));
    FUZZ_CHECK(file.endsWith("\r\n"), QString::fromLatin1(file.right(200)));
    const qsizetype points = file.indexOf("\r\n[POINTS]\r\n");
    FUZZ_CHECK(points > 0, QString::fromLatin1(file.left(400)));
    // Point lines start with their kind; names may hold line breaks of their own, so the
    // lines are counted as at least one per waypoint.
    const QByteArray body = file.mid(points + 12);
    const QByteArray kind = mode == TSdfMode::Route ? "\"WP\"," : "\"TP\",";
    FUZZ_CHECK(body.startsWith(kind) || body.startsWith("\"AP\","),
               QString::fromLatin1(body.left(200)));
    FUZZ_CHECK(body.count("\r\n") >= list.count(), QString::number(list.count()));
    return 0;
}
