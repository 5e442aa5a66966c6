// WriteSdf on arbitrary waypoint texts, into memory. The first byte picks the mode; the rest
// is records separated by 0x1E, each of fields separated by 0x1F: Lat, Lon, Name, Ele, type
// ("1" an alarm point), Radius, all UTF-8. Properties: a written file has the header and
// at least one CR LF line per waypoint, and agrees with SummariseSdf; a refused write
// writes no byte, and a list that SummariseSdf refuses is never written.
#include "fuzz_util.h"
#include "fuzz_waypoints.h"

#include "sdf/sdf_summary.h"
#include "sdf/sdf_writer.h"

#include <QBuffer>
#include <QDate>
#include <QTime>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const TSdfMode mode = (data[0] & 1) ? TSdfMode::Track : TSdfMode::Route;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    TWaypointList list;
    for (const TWpt& w : FuzzWaypoints(rest))
        list.append(w);

    const QDateTime start(QDate(2026, 12, 14), QTime(10, 15, 38));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const bool written = WriteSdf(list, mode, start, QStringLiteral("out"), buffer).ok();
    const QByteArray file = buffer.data();
    const std::optional<TSdfSummary> summary = SummariseSdf(list, mode);
    // The writer also refuses totals that do not round to 64 bits, which the summary keeps.
    FUZZ_CHECK(summary || !written, QString::number(list.count()));
    if (!written) {
        FUZZ_CHECK(file.isEmpty(), QString::fromLatin1(file.left(200)));
        return 0;
    }
    const size_t rows = size_t(list.count());
    FUZZ_CHECK(summary->rowDistances.size() == rows && summary->rowElevations.size() == rows &&
                   summary->rowHeadings.size() == (mode == TSdfMode::Track ? rows : 0),
               QString::number(rows));
    const QByteArray head = mode == TSdfMode::Route ? "[HEADER]\r\nFILEVERSION=1\r\nTYPE=5\r\n"
                                                    : "[HEADER]\r\nFILEVERSION=1\r\nTYPE=28\r\n";
    FUZZ_CHECK(file.startsWith(head), QString::fromLatin1(file.left(200)));
    FUZZ_CHECK(file.endsWith("\r\n"), QString::fromLatin1(file.right(200)));
    const QByteArray duration =
        "\r\nDURATION=" + QByteArray::number(summary->durationSeconds) + "\r\n[POINTS]\r\n";
    const qsizetype points = file.indexOf(duration);
    FUZZ_CHECK(points > 0, QString::fromLatin1(file.left(400)));
    // Point lines start with their kind; names may hold line breaks of their own, so the
    // lines are counted as at least one per waypoint.
    const QByteArray body = file.mid(points + duration.size());
    const QByteArray kind = mode == TSdfMode::Route ? "\"WP\"," : "\"TP\",";
    FUZZ_CHECK(body.startsWith(kind) || body.startsWith("\"AP\","),
               QString::fromLatin1(body.left(200)));
    FUZZ_CHECK(body.count("\r\n") >= list.count(), QString::number(list.count()));
    return 0;
}
