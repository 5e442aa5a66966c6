#include "kml/track_reader.h"

#include "core/convert_error.h"
#include "core/iso8601.h"
#include "kml/kml_names.h"

namespace {

bool isTrackSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A coord: "lon lat" or "lon lat alt" split on runs of white space, the fields as written.
// False for fewer than two or more than three fields.
bool appendCoord(QByteArrayView text, TPointList& points, bool zeroAltitude) {
    QByteArrayView fields[3];
    int count = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && isTrackSpace(text[i]))
            ++i;
        if (i == n)
            break;
        const qsizetype start = i;
        while (i < n && !isTrackSpace(text[i]))
            ++i;
        if (count == 3)
            return false;
        fields[count++] = text.sliced(start, i - start);
    }
    if (count < 2)
        return false;
    const QByteArrayView alt = count == 3 && !zeroAltitude ? fields[2] : QByteArrayView("0");
    points.appendUtf8(fields[1], fields[0], alt);
    return true;
}

// An element's trimmed text; empty when it cannot be read (an entity reference).
QByteArrayView textOf(const TXmlNode& element, QByteArray& storage) {
    try {
        return TrimmedXmlText(element.contentUtf8(storage));
    } catch (const EConvertError&) {
        return {};
    }
}

} // namespace

bool AltitudeModeZeroes(QByteArrayView mode) {
    return !mode.isEmpty() && mode != QByteArrayView("absolute");
}

void ReadTrackPoints(const TXmlNode& track, std::shared_ptr<TDataSet>& list) {
    if (!list)
        list = std::make_shared<TDataSet>();
    // First the counts (times go with the points only when they pair up one to one) and the
    // altitude mode; then coords and whens side by side, each list walked once.
    qsizetype coords = 0;
    qsizetype whens = 0;
    TXmlNode mode;
    for (TXmlNode c = track.firstChild(); !c.isNull(); c = c.nextSibling()) {
        switch (KmlNameIndex(c, {"coord", "when", "altitudemode"})) {
        case 0:
            ++coords;
            break;
        case 1:
            ++whens;
            break;
        case 2:
            if (mode.isNull())
                mode = c;
            break;
        }
    }
    QByteArray storage;
    const bool zeroAltitude = !mode.isNull() && AltitudeModeZeroes(textOf(mode, storage));
    const bool timed = whens == coords;
    TPointList& points = list->Points;
    points.reserve(points.size() + coords);
    TXmlNode when = track.firstChild();
    for (TXmlNode c = track.firstChild(); !c.isNull(); c = c.nextSibling()) {
        if (!KmlNameIs(c, "coord"))
            continue;
        TXmlNode paired;
        if (timed) {
            while (!KmlNameIs(when, "when"))
                when = when.nextSibling();
            paired = when;
            when = when.nextSibling();
        }
        if (!appendCoord(textOf(c, storage), points, zeroAltitude) || paired.isNull())
            continue;
        const TDateTimeZ time = ReadIsoDateTime(textOf(paired, storage));
        if (time.Exists)
            points.setTime(points.size() - 1, time);
    }
}

TKmlTrackReader::TTrack& TKmlTrackReader::trackOf(_xmlNode* track) {
    // A track's children come one after another: the last track asked for is the likely one.
    if (track != m_last) {
        m_lastTrack = &m_tracks[track];
        m_last = track;
    }
    return *m_lastTrack;
}

void TKmlTrackReader::elementStarted(const TXmlNode& element) {
    // An element made where a freed track was (freed with its parent, inside a coord) takes
    // nothing over from it: neither the track state nor being the track seen last.
    if (element.raw() == m_last)
        m_last = nullptr;
    // A live track never starts again, so an entry at this address is a freed track's.
    if (!m_tracks.empty())
        m_tracks.erase(element.raw());
}

TXmlStep TKmlTrackReader::elementEnded(const TXmlNode& element) {
    enum { Track, Coord, When, AltitudeMode, Update };
    const TXmlNode parent = element.parent();
    const int name = KmlNameIndex(element, {"track", "coord", "when", "altitudemode", "update"});
    // The tree walk skips an Update with all it holds: what it holds goes as it ends. The
    // Update itself stays, empty, so that its parent still has the child nodes it had (a
    // folder holding only an Update is still a folder).
    if (name == Update)
        return TXmlStep::FreeContent;
    if (name == Track) {
        const auto found = m_tracks.find(element.raw());
        if (found != m_tracks.end())
            finish(found->second);
        return TXmlStep::Keep;
    }
    if (name < 0 || parent.isNull())
        return TXmlStep::Keep;
    // The children of a track come one after another: the track seen last needs no new look
    // at its name.
    if (parent.raw() != m_last && !KmlNameIs(parent, "track"))
        return TXmlStep::Keep;
    QByteArray storage;
    if (name == Coord) {
        TTrack& track = trackOf(parent.raw());
        // zeroAltitude is only ever set with modeSeen.
        const bool kept =
            appendCoord(textOf(element, storage), track.points->Points, track.zeroAltitude);
        track.kept.push_back(kept);
        track.altitudesKept = track.altitudesKept || (kept && !track.modeSeen);
        return TXmlStep::Free;
    }
    if (name == When) {
        trackOf(parent.raw()).times.push_back(ReadIsoDateTime(textOf(element, storage)));
        return TXmlStep::Free;
    }
    TTrack& track = trackOf(parent.raw());
    if (!track.modeSeen) {
        track.modeSeen = true;
        track.zeroAltitude = AltitudeModeZeroes(textOf(element, storage));
    }
    return TXmlStep::Keep;
}

// Once a track has ended: altitudes zeroed by a mode that came after some coords, and the
// times when they pair up with the coords.
void TKmlTrackReader::finish(TTrack& track) {
    TPointList& points = track.points->Points;
    if (track.zeroAltitude && track.altitudesKept) {
        TPointList zeroed;
        zeroed.reserve(points.size());
        const QLatin1StringView zero("0");
        for (qsizetype i = 0; i < points.size(); ++i) {
            if (points.isWide(i)) {
                TCoord c = points.coord(i);
                c.Alt = zero;
                zeroed.append(c);
            } else {
                zeroed.append(points.lat(i), points.lon(i), zero);
            }
        }
        points = std::move(zeroed);
    }
    if (track.times.size() == track.kept.size()) {
        qsizetype point = 0;
        for (size_t c = 0; c < track.kept.size(); ++c) {
            if (!track.kept[c])
                continue;
            if (track.times[c].Exists)
                points.setTime(point, track.times[c]);
            ++point;
        }
    }
    track.times = {};
    track.kept = {};
}

std::shared_ptr<TDataSet> TKmlTrackReader::pointsOf(const TXmlNode& track) const {
    // A track is here once a coord, when or altitude mode of it has ended.
    const auto found = m_tracks.find(track.raw());
    return found == m_tracks.end() ? nullptr : found->second.points;
}
