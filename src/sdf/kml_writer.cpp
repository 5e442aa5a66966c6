/*
 * Writes the waypoint list as KML by handing WriteXmlList a header, a route body, a track body and
 * the closing tags. The header opens the Document and defines the line style that both bodies
 * refer to. Each body goes over the list twice, because KML wants the data in separate runs: the
 * line before the point placemarks in a route, the times before the coordinates in a track.
 */
#include "sdf/kml_writer.h"

#include "sdf/xml_output.h"

namespace {

void header(TXmlOutput& out, const QString& title) {
    // KML colours are written alpha, blue, green, red, so ff00aaff is opaque with no blue, aa of
    // green and full red: an orange line.
    out.put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
            "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\n"
            "<Document>\n"
            "  <name>");
    out.text(title);
    out.put("</name>\n"
            "  <Style id=\"route\">\n"
            "    <LineStyle><color>ff00aaff</color><width>3</width></LineStyle>\n"
            "  </Style>\n");
}

// The position as a KML tuple: "lon,lat,alt" (a gx:coord: blanks between).
void tuple(TXmlOutput& out, const TWptView& w, char separator) {
    // Longitude comes first, the reverse of the GPX attribute order; swapping the two would still
    // give well-formed XML but misplace the points.
    out.number(w.Lon);
    // The length is given because a single char has no terminating zero.
    out.put(&separator, 1);
    out.number(w.Lat);
    out.put(&separator, 1);
    out.number(w.Ele);
}

TSaveStatus route(TXmlOutput& out, const TWaypointList& list, const QString& title) {
    // The alarm style is defined here and not in the header, as only route placemarks refer to it.
    out.put("  <Style id=\"alarm\">\n"
            "    <IconStyle><color>ff0000ff</color><scale>1.3</scale></IconStyle>\n"
            "    <LabelStyle><color>ff0000ff</color></LabelStyle>\n"
            "  </Style>\n"
            "  <Placemark>\n"
            "    <name>");
    out.text(title);
    out.put("</name>\n"
            "    <styleUrl>#route</styleUrl>\n"
            "    <LineString>\n"
            "      <tessellate>1</tessellate>\n"
            "      <coordinates>\n");
    for (TWaypointList::Id id : list.ids()) {
        out.put("        ");
        tuple(out, list.viewOf(id), ',');
        out.put("\n");
        if (!out.ok())
            return TSaveStatus::WriteFailed;
    }
    out.put("      </coordinates>\n"
            "    </LineString>\n"
            "  </Placemark>\n"
            "  <Folder>\n"
            "    <name>Waypoints</name>\n");
    for (TWaypointList::Id id : list.ids()) {
        const TWptView w = list.viewOf(id);
        const bool alarm = w.PointType == 1;
        out.put("    <Placemark>\n"
                "      <name>");
        out.text(w.Name);
        out.put("</name>\n");
        // A plain waypoint gets no styleUrl, which leaves it with the viewer's default pin.
        if (alarm) {
            out.put("      <description>");
            out.text(KmlAlarmDescription(w.Radius));
            out.put("</description>\n"
                    "      <styleUrl>#alarm</styleUrl>\n");
        }
        out.put("      <Point><coordinates>");
        tuple(out, w, ',');
        out.put("</coordinates></Point>\n"
                "    </Placemark>\n");
        if (!out.ok())
            return TSaveStatus::WriteFailed;
    }
    out.put("  </Folder>\n");
    return TSaveStatus::Ok;
}

TSaveStatus track(TXmlOutput& out, const TWaypointList& list, const QString& title,
                  const QDateTime& start, const TSdfSummary& summary) {
    out.put("  <Placemark>\n"
            "    <name>");
    out.text(title);
    out.put("</name>\n"
            "    <styleUrl>#route</styleUrl>\n"
            "    <gx:Track>\n");
    TSdfTrackClock clock(UtcClockMsecsOf(start), summary);
    // A gx:Track pairs its nth when with its nth gx:coord, so this loop and the next must give the
    // same number of entries in the same order. Only the row number is needed for a time, hence no
    // waypoint is looked up.
    for (size_t row = 0; row < size_t(list.count()); ++row) {
        TClockMsecs time;
        if (!clock.next(row, time))
            return TSaveStatus::BadNumbers;
        out.put("      <when>");
        out.utcTime(time);
        out.put("</when>\n");
        if (!out.ok())
            return TSaveStatus::WriteFailed;
    }
    for (TWaypointList::Id id : list.ids()) {
        out.put("      <gx:coord>");
        tuple(out, list.viewOf(id), ' ');
        out.put("</gx:coord>\n");
        if (!out.ok())
            return TSaveStatus::WriteFailed;
    }
    out.put("    </gx:Track>\n"
            "  </Placemark>\n");
    return TSaveStatus::Ok;
}

} // namespace

QString KmlAlarmDescription(TWptText radius) {
    // Only an empty radius takes the default; a radius of "0" is shown as 0.
    const QString r =
        radius.isEmpty() ? QString::number(kSdfDefaultAlarmRadius) : radius.toString();
    return QStringLiteral("Alarm point, radius %1 m").arg(r);
}

TSaveResult TKmlWriter::writeTo(const TWaypointList& list, const TWriteSettings& settings,
                                QIODevice& device) const {
    return WriteXmlList(list, settings, device, {header, route, track, "</Document>\n</kml>\n"});
}
