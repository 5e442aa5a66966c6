// The GPX extension this program writes and reads: an alarm point of a route is a <rtept>
// with <extensions><trailbeam:alarm radius="..."/></extensions>, the radius as the list
// holds it. Readers that do not know the namespace pass over it and see a plain route point.
#pragma once

inline constexpr char kTrailbeamGpxNamespace[] = "https://trailbeam.github.io/xmlns/gpx/1";
