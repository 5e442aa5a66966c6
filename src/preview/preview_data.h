// What the preview draws of the output list, worked out once per change of the list: the
// summary that the SDF header carries (SummariseSdf, the writer's own computation), the
// points on the plan's projection, the distance along the list and the alarm circles.
#pragma once

#include "sdf/geodesy.h"
#include "sdf/sdf_format.h"
#include "sdf/sdf_summary.h"
#include "waypoints/waypoint_list.h"

#include <QRectF>

#include <numbers>
#include <optional>
#include <vector>

// Metres per degree of latitude on the writer's sphere.
constexpr double kPreviewMetresPerDegree = double(kEarthRadius) * std::numbers::pi / 180.0;

struct TPreviewAlarm {
    qsizetype row = 0;
    double radius = 0.0; // metres
};

struct TPreviewData {
    TSdfMode mode = TSdfMode::Route;
    qsizetype count = 0; // rows of the list
    // Nothing when a Lat, Lon or Ele text is not a number: the list cannot be saved then,
    // and nothing below is filled.
    std::optional<TSdfSummary> summary;

    // The plan, equirectangular: x = longitude (shifted by 360 degrees where that keeps a
    // list across the 180th meridian together) times the cosine of the mean latitude, y =
    // latitude; both in degrees of latitude, so one unit is kPreviewMetresPerDegree metres.
    std::vector<double> planX;
    std::vector<double> planY;
    QRectF planBounds; // x, y of the smallest box around all points (y grows north)
    // The rows of the westernmost, easternmost, southernmost and northernmost points.
    qsizetype planExtremes[4] = {0, 0, 0, 0};

    // The profile: metres along the list (the sum of the writer's row distances) and the
    // elevation in metres.
    std::vector<double> along;
    std::vector<double> elevation;
    double lowest = 0.0;
    double highest = 0.0;

    // Route only: the alarm points with their radius (an empty radius is the writer's
    // default, one that is not a number has no circle).
    std::vector<TPreviewAlarm> alarms;

    // Every latitude within 90 degrees and every longitude within 180 (the writer saves any
    // number; the plan draws only points on the globe).
    bool onGlobe = true;

    bool drawable() const { return summary.has_value() && count > 0 && onGlobe; }
};

// The preview's data of one list, worked out again after each change: it keeps every
// waypoint's numbers as ReadSdfRow read them and the distance and heading from the waypoint
// before it (and which one that was), by the list's ids, so after a change only the waypoints
// that changed are read and only the pairs that changed go through the geodesy again; the
// totals are folded anew each time (TSdfSummaryFold, as the writer folds them). Its owner
// tells it of every change by rows, as the list's model reports them, after the change.
class TPreviewSource {
public:
    void rowsInserted(const TWaypointList& list, qsizetype first, qsizetype count);
    void rowsRemoved(qsizetype first, qsizetype count);
    // The texts of the rows may have changed.
    void rowsChanged(const TWaypointList& list, qsizetype first, qsizetype count);
    // Waypoints from row first on changed places (a move or a reverse): each keeps its
    // numbers, and its prev tells whether its pair must be worked out again.
    void rowsReordered(qsizetype first);
    void reset();

    // Linear in the list, with the geodesy only for new pairs. A list of another length than
    // the changes told of is read afresh.
    TPreviewData prepare(const TWaypointList& list, TSdfMode mode);

    // Reads new waypoints and works out new pairs in list order for about budgetNs
    // nanoseconds, so that a long first reading can be spread over several passes of the
    // event loop; the rows from the top that are ready (list.count() when prepare() has
    // nothing left but the fold). The list may change between calls, as long as it is told.
    qsizetype warm(const TWaypointList& list, TSdfMode mode, qint64 budgetNs);

private:
    static constexpr TWaypointList::Id kNoId = ~TWaypointList::Id(0);
    struct TRow {
        TSdfRow sdf;
        float distance = 0.0f; // from the waypoint prev
        float heading = 0.0f;  // from the waypoint prev, when headed
        float alarm = 0.0f;    // an alarm point's radius in metres; 0 for none to draw
        TWaypointList::Id prev = kNoId;
        bool read = false;   // sdf and alarm hold the waypoint's texts
        bool headed = false; // heading holds the bearing from prev
    };
    void forget(const TWaypointList& list, qsizetype first, qsizetype count);
    // Reads the waypoint id if it is new and works out its pair with prevId if that is new
    // (prevRead: prevId was read anew in this pass). False when a text is not a number.
    bool bringUp(const TWaypointList& list, TWaypointList::Id id, TWaypointList::Id prevId,
                 bool prevRead, bool track, bool& fresh);
    std::vector<TRow> m_rows; // by id
    qsizetype m_count = -1;   // the list's length as told; -1 unknown
    // The rows from the top that are read with their pair worked out (and headed in track
    // mode) for m_readyMode: a warm() pass goes on from there.
    qsizetype m_ready = 0;
    TSdfMode m_readyMode = TSdfMode::Route;
};

// The data of list from scratch.
TPreviewData PreparePreview(const TWaypointList& list, TSdfMode mode);
