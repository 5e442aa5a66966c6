// Distance and bearing on a spherical earth, as the SDF writer computes them for every
// pair of consecutive waypoints. The intermediate values are 80-bit extended precision and
// are narrowed to 32-bit floats at exactly the steps where the original program stored
// them in single-precision variables; those roundings are part of the results that Suunto
// files carry, so they are kept.
//
// The coordinates come in as degrees in extended precision (the parsed texts); they are
// converted to radians in extended precision and only the radian values are narrowed to
// 32-bit floats. Narrowing the degrees first gives other results than the original's files
// (1893.99963378906 instead of 1894.052734375 metres for the writer's worked example).
#pragma once

// The radius of the writer's sphere in metres.
constexpr float kEarthRadius = 6378137.0f;

// Metres along the great circle (spherical law of cosines); 0 for identical points and
// where rounding puts the cosine of the angle outside [-1, 1].
float GreatCircleDistance(long double lat1, long double lon1, long double lat2, long double lon2);

// Initial true bearing in degrees from the first point towards the second, 0 to 360
// inclusive; 0 for identical points and wherever a step fails.
float InitialBearing(long double lat1, long double lon1, long double lat2, long double lon2);

// atan2(y, x) in extended precision rounded to a float, the last step of the arccos
// computations above.
float Atan2ToFloat(long double y, long double x);

// arccos x in radians, or 0 when |x| > 1.
float SafeArcCos(float x);

// A point with its radians (narrowed to floats) and their extended sine and cosine. The
// writer prepares each waypoint once and passes it to both routines for both of its pairs;
// the results are those of the routines above.
struct TGeoPoint {
    float phi = 0.0f;
    float lam = 0.0f;
    long double sinPhi = 0.0L;
    long double cosPhi = 1.0L;
};
TGeoPoint GeoPoint(long double lat, long double lon);
float GreatCircleDistance(const TGeoPoint& p1, const TGeoPoint& p2);
float InitialBearing(const TGeoPoint& p1, const TGeoPoint& p2);
// InitialBearing with every step in extended precision, where InitialBearing takes doubles
// wherever they provably give the same float: the same results, the longer way.
float InitialBearingExtended(const TGeoPoint& p1, const TGeoPoint& p2);
