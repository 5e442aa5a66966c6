/*
 * Writes the waypoint list as GPX by handing WriteXmlList a header, a route body, a track body and
 * the closing tag. The header leaves the gpx element open for the body, and the closing tag must
 * match it. Both bodies walk the list in order, share position for the coordinates, and stop at
 * the first point after which the output is no longer ok.
 */
#include "sdf/gpx_writer.h"

#include "core/version.h"
#include "sdf/xml_output.h"

namespace {

void header(TXmlOutput& out, const QString& title) {
    out.put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<gpx version=\"1.1\" creator=\"Trailbeam " TRAILBEAM_VERSION "\"\n"
            "     xmlns=\"http://www.topografix.com/GPX/1/1\"\n"
            "     xmlns:trailbeam=\"");
    // The prefix must be bound on the root element, since route uses it for the alarm element;
    // without the binding the XML would not be namespace-valid.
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
    // Continues a start tag the caller has left open after "<rtept" or "<trkpt", and closes it
    // with ">".
    out.put(" lat=\"");
    out.number(w.Lat);
    out.put("\" lon=\"");
    out.number(w.Lon);
    out.put("\">\n");
}

TSaveStatus route(TXmlOutput& out, const TWaypointList& list, const QString& title) {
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
            // The radius is passed on as the list holds it; no default is put in here for an empty
            // one, unlike in the KML description.
            out.attribute(w.Radius);
            out.put("\"/>\n"
                    "      </extensions>\n");
        }
        out.put("    </rtept>\n");
        if (!out.ok())
            return TSaveStatus::WriteFailed;
    }
    out.put("  </rte>\n");
    return TSaveStatus::Ok;
}

TSaveStatus track(TXmlOutput& out, const TWaypointList& list, const QString& title,
                  const QDateTime& start, const TSdfSummary& summary) {
    out.put("  <trk>\n"
            "    <name>");
    out.text(title);
    out.put("</name>\n"
            "    <trkseg>\n");
    TSdfTrackClock clock(UtcClockMsecsOf(start), summary);
    size_t row = 0;
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        TClockMsecs time;
        // The time is asked for before the point's start tag, so a refused row leaves no
        // half-written trkpt. Rows go to the clock from 0 upwards, one per waypoint, in the same
        // order as the ids.
        if (!clock.next(row++, time))
            return TSaveStatus::BadNumbers;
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
            return TSaveStatus::WriteFailed;
    }
    out.put("    </trkseg>\n"
            "  </trk>\n");
    return TSaveStatus::Ok;
}

} // namespace

TSaveResult TGpxWriter::writeTo(const TWaypointList& list, const TWriteSettings& settings,
                                QIODevice& device) const {
    return WriteXmlList(list, settings, device, {header, route, track, "</gpx>\n"});
}
