// Whether a point's coordinate texts name a place on the globe. A point whose latitude or
// longitude is not a number, or lies beyond +-90 or +-180 degrees, has no place on earth
// (recording apps write latitude 100 as a marker for a pause): it would put thousands of
// kilometres into a route's distance and days into a track's times, so the add operations of
// the waypoint list leave such points out. The KML tree keeps them as the file has them.
#pragma once

#include <QLatin1StringView>
#include <QStringView>

// Both numbers finite, |lat| <= 90 and |lon| <= 180.
bool IsOnGlobe(double lat, double lon);

// The texts read as numbers by ParseNumberText (core/number_text.h), as the SDF writer reads
// them, and their values lie on the globe. Plain decimal texts ("46.0123", "-7.5") are decided
// without reading their values, at a few nanoseconds each: every point of a million-point path
// is checked as the path is read.
bool IsGlobeCoordinate(QLatin1StringView lat, QLatin1StringView lon);
bool IsGlobeCoordinate(QStringView lat, QStringView lon);
