// Reading decimal number texts exactly and quickly, whatever the user's locale: the
// coordinates, elevations and radii the program holds as text are read by this one rule
// wherever a number is needed (the SDF writer, the route operations, the check of a point
// entering the waypoint list), so that they all agree on what is a number.
#pragma once

#include <QLatin1StringView>
#include <QStringView>

// A number text with "." as the decimal separator: blanks (U+0020) around it, an optional
// sign, digits with at most one ".", an optional exponent ("e" or "E", sign, digits). The
// value is the nearest extended-precision number. False for anything else, the empty text
// included, and for values beyond the extended range.
bool ParseNumberText(QLatin1StringView text, long double& value);
bool ParseNumberText(QStringView text, long double& value);
