// Distances on the writer's sphere measured through unit vectors of the earth's centre
// frame: nothing wraps at the antimeridian and nothing is singular at the poles, where
// differences of degrees mislead.
#pragma once

#include "route/route_points.h"

struct TUnitVector {
    double x = 0.0;
    double y = 0.0;
    double z = 1.0;
};

TUnitVector UnitVector(const TLatLon& p);

// The distance of points from the shorter great-circle arc between a and b: the distance
// from the great circle where a point lies abreast of the arc, else from the nearer end. For
// a and b (nearly) equal or opposite, the distance from a. Values come as keys that only
// order points by distance; Metres turns a key into metres.
class TArcDistance {
public:
    TArcDistance(const TUnitVector& a, const TUnitVector& b);

    // The farthest of the points of q[from, to) from the arc: its index and its distance in
    // metres; among equally far points the one nearest the middle of the range, so that a
    // run of points on the arc splits in halves. from < to.
    struct TFarthest {
        qsizetype index = 0;
        double metres = 0.0;
    };
    TFarthest farthest(const TUnitVector* q, qsizetype from, qsizetype to) const;

    // The distance of one point in metres.
    double metres(const TUnitVector& q) const;

private:
    TUnitVector m_a, m_b;
    TUnitVector m_n;     // unit normal of the arc's plane
    TUnitVector m_fromA; // q . m_fromA >= 0: q lies on b's side of the plane through n and a
    TUnitVector m_fromB; // q . m_fromB >= 0: q lies on a's side of the plane through n and b
    bool m_degenerate = false;
};
