#include "sdf/gpx_writer.h"

#include "core/version.h"
#include "sdf/atomic_save.h"
#include "sdf/xml_output.h"

namespace {

void header(TXmlOutput& out, const QString& title) {
    out.put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx version=\"1.1\" creator=\"Trailbeam " TRAILBEAM_VERSION "\"\n"
            "     xmlns=\"http://www.topografix.com/GPX/1/1\"\n"
            "     xmlns:trailbeam=\"");
    out.put(kTrailbeamGpxNamespace);
    out.put("\"\n"
            "     xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
            "     xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1 "
            "http://www.topografix.com/GPX/1/1/gpx.xsd\">\n"
            "  <metadata>\n"
            "    <name>");
    out.text(title);
    out.put("</name>\n"
            "  </metadata>\n");
}

void position(TXmlOutput& out, const TWptView& w) {
    out.put(" lat=\"");
    out.number(w.Lat);
    out.put("\" lon=\"");
    out.number(w.Lon);
    out.put("\">\n");
}

bool route(TXmlOutput& out, const TWaypointList& list, const QString& title) {
    out.put("  <rte>\n"
            "    <name>");
    out.text(title);
    out.put("</name>\n");
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        out.put("    <rtept");
        position(out, w);
        out.put("      <ele>");
        out.number(w.Ele);
        out.put("</ele>\n"
                "      <name>");
        out.text(w.Name);
        out.put("</name>\n");
        if (w.PointType == 1) {
            out.put("      <extensions>\n"
                    "        <trailbeam:alarm radius=\"");
            out.attribute(w.Radius);
            out.put("\"/>\n"
                    "      </extensions>\n");
        }
        out.put("    </rtept>\n");
        if (!out.ok())
            return false;
    }
    out.put("  </rte>\n");
    return true;
}

bool track(TXmlOutput& out, const TWaypointList& list, const QString& title, const QDateTime& start,
           const TSdfSummary& summary) {
    out.put("  <trk>\n"
            "    <name>");
    out.text(title);
    out.put("</name>\n"
            "    <trkseg>\n");
    TSdfTrackClock clock(start, summary);
    size_t row = 0;
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        TClockMsecs time;
        if (!clock.next(row++, time))
            return false;
        out.put("      <trkpt");
        position(out, w);
        out.put("        <ele>");
        out.number(w.Ele);
        out.put("</ele>\n"
                "        <time>");
        out.utcTime(time);
        out.put("</time>\n"
                "      </trkpt>\n");
        if (!out.ok())
            return false;
    }
    out.put("    </trkseg>\n"
            "  </trk>\n");
    return true;
}

} // namespace

bool WriteGpx(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
              const QString& title, QIODevice& device) {
    std::optional<TSdfSummary> summary;
    if (mode == TSdfMode::Track) {
        summary = SummariseSdf(list, mode);
        if (!summary)
            return false;
    } else if (!ListReadsAsNumbers(list)) {
        return false;
    }
    TXmlOutput out(device);
    header(out, title);
    const bool body = mode == TSdfMode::Track ? track(out, list, title, start, *summary)
                                              : route(out, list, title);
    if (!body)
        return false;
    out.put("</gpx>\n");
    return out.flush();
}

bool WriteGpx(const TWaypointList& list, TSdfMode mode, const QDateTime& start,
              const QString& path) {
    return SaveAtomically(path, [&](const QString& title, QIODevice& device) {
        return WriteGpx(list, mode, start, title, device);
    });
}
