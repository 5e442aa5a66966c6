// The texts of the preview: the summary of the list as the SDF header states it, and the
// labels of scale bar and axes.
#pragma once

#include "sdf/sdf_format.h"
#include "sdf/sdf_summary.h"

#include <QString>
#include <QStringList>

// One text per value, rounded as the file's header rounds it: "Distance: 1.89 km",
// "Ascent: 115 m", "Descent: 0 m", "Lowest: 1200 m", "Highest: 1316 m" and, for a track,
// "Duration: 0:10:31" (at the writer's speed).
QStringList PreviewSummaryTexts(const TSdfSummary& summary, TSdfMode mode);

// A length for a label: whole metres below 1 km ("850 m"), else kilometres with up to two
// decimals as the step needs ("1.5 km", "12 km").
QString PreviewLength(double metres);

// An elevation for the profile's axis, in whole metres: "2200 m".
QString PreviewElevation(double metres);

// Hours, minutes and seconds: "0:10:31", "27:00:05".
QString PreviewDuration(qint64 seconds);

// The placeholder texts.
QString PreviewEmptyText();     // no waypoints
QString PreviewNotNumberText(); // a text the writer cannot read as a number
QString PreviewOffGlobeText();  // a latitude beyond 90 degrees or a longitude beyond 180

// A step of 1, 2 or 5 times a power of ten near span / parts: the distance between ticks.
double NiceStep(double span, int parts);

// The largest 1, 2 or 5 times a power of ten not above value (0 for a value that is not a
// positive number): the scale bar's length.
double NiceBelow(double value);
