// Recorded tracks (gx:Track, and Track of KML 2.3): their coords and whens as a path's points
// with times.
//
// A recorded track is two elements per point. Held as a document, a million points are four
// million nodes and a gigabyte; so while a KML document is parsed, TKmlTrackReader reads each
// coord and when of a track as it ends and frees it on the spot, and the tree walk takes the
// finished points from it. ReadTrackPoints reads a track whose children are all still there.
#pragma once

#include "core/records.h"
#include "xml/xml_document.h"

#include <memory>
#include <unordered_map>
#include <vector>

// The altitude-mode rule, over the trimmed text of an altitudeMode element: altitudes become
// "0" when a mode is given and is not exactly "absolute".
bool AltitudeModeZeroes(QByteArrayView mode);

// Appends one point per "coord" child of a track element to list (made when null), each with
// the time of the "when" child at its position when the track has as many of both. A coord
// that is not "lon lat" or "lon lat alt" is left out with its when; a when that is not a
// time leaves its point without one. Altitudes are "0" when the track's first altitudeMode
// child is given and is not "absolute". Never throws: a bad track never fails the file.
void ReadTrackPoints(const TXmlNode& track, std::shared_ptr<TDataSet>& list);

// The handler of a KML parse that reads tracks as they are parsed (see above). The elements of
// a track other than its coords and whens stay in the document. What an Update holds, which
// the tree walk skips, is freed as the Update ends.
class TKmlTrackReader : public TXmlElementHandler {
public:
    void elementStarted(const TXmlNode& element) override;
    TXmlStep elementEnded(const TXmlNode& element) override;

    // The points read for a track element while it was parsed; null when it has no coord, when
    // or altitude mode child (it is then read from the document as it stands).
    std::shared_ptr<TDataSet> pointsOf(const TXmlNode& track) const;

private:
    struct TTrack {
        std::shared_ptr<TDataSet> points = std::make_shared<TDataSet>();
        std::vector<TDateTimeZ> times; // of every when, in order
        std::vector<bool> kept;        // by coord: it gave a point
        bool modeSeen = false;         // the first altitude mode has been read
        bool zeroAltitude = false;     // ... and it zeroes altitudes
        bool altitudesKept = false;    // a point before it kept its altitude
    };
    TTrack& trackOf(_xmlNode* track);
    static void finish(TTrack& track);

    std::unordered_map<_xmlNode*, TTrack> m_tracks;
    _xmlNode* m_last = nullptr; // the track trackOf gave last, and its state
    TTrack* m_lastTrack = nullptr;
};
