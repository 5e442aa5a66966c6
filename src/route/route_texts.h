// What the route operations tell the user, for the window (in its language) and
// trailbeam-convert (in English) alike: the thinning's live answer, the names the watch file
// carries otherwise, the elevations a terrain model gave.
#pragma once

#include "core/message.h"
#include "route/terrain_elevations.h"
#include "route/thinning.h"
#include "route/watch_names.h"

#include <QString>
#include <QStringList>

#include <vector>

// Metres as the texts show them: one decimal ("12.3 m").
QString MetresText(double metres);

// "480 waypoints remain, largest distance from the original line: 12.3 m".
QString ThinAnswerText(const TThinAnswer& answer);
// For an answer whose kept rows alone exceed maxPoints: "The 620 waypoints that must stay
// (...) are more than 500: all of them stay, and nothing else." Empty for other answers.
QString ThinKeptText(const TThinAnswer& answer, qint64 maxPoints);

// How many names of the changes the window's message names.
constexpr int kWatchNamesShown = 5;
// A name as a message shows it: a tab, line feed or carriage return as \t, \n, \r, another
// control character as a space, so that the message keeps its lines.
QString VisibleName(const QString& name);
// "3 names were changed for the watch: “Café, Bar” → “Café; Bar”; ..."; empty for none.
QString WatchNamesText(const std::vector<TWatchNameChange>& changes);

// How many tiles' problems the window's message names.
constexpr int kTileProblemsShown = 5;
// "N46E013.hgt: wrong size (1000 bytes)".
QString TileProblemText(const TTileProblem& problem);
// The message after elevations from a terrain model in folder (which held tileFiles tile
// files): "12 waypoints got an elevation from the terrain model; 3 lay outside the tiles.",
// with the waypoints on voids and without a place on the globe when there are any; the tiles
// that could not be used, each with its reason, as its extra text (the first
// kTileProblemsShown). A warning when nothing got an elevation or a tile could not be used,
// an error when the folder cannot be read.
TMessage TerrainFillMessage(const TTerrainFill& fill, const QString& folder, qsizetype tileFiles);
