// The fixed values of a Suunto Data File that more than one line depends on.
#pragma once

enum class TSdfMode {
    Route, // "Save as Route"
    Track, // "Save as Track"
};

// The file's TYPE= line: a route of named waypoints and alarm points, or a track.
constexpr int kSdfTypeRoute = 5;
constexpr int kSdfTypeTrack = 28;

// Track points carry no times of their own, so they are spaced as if travelled at this
// speed, in metres per second: it gives the duration and each point's time step, and the
// file states it as the track's maximum speed (MAXSPEED=3.00) and on every point (3.0).
constexpr double kSdfTrackSpeed = 3.0;

// The radius, in metres, written for an alarm point whose radius was never set.
constexpr int kSdfDefaultAlarmRadius = 100;
