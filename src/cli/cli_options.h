// Command-line options of trailbeam-convert.
#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

enum class TCliMode { Invalid, Help, Version, Tree, Json, Convert };

struct TCliOptions {
    TCliMode mode = TCliMode::Invalid;
    QStringList files;
    // Conversion only.
    bool track = false;
    QDateTime start; // local clock time; invalid = now
    QStringList addPaths;
    QString output;
    // --plot: the preview picture of the list as a PNG file, instead of the SDF file (both
    // with -o), at plotSize.
    QString plot;
    QSize plotSize{1200, 800};
    // After every add, before the picture and the file: thinning to at most maxPoints
    // waypoints or to within tolerance metres of the line (one of them), then elevations from
    // the height tiles in demFolder.
    std::optional<qint64> maxPoints;
    std::optional<double> tolerance;
    QString demFolder;
};

// The largest side --plot-size takes, in pixels.
constexpr int kMaxPlotSide = 10000;

// Parses the arguments (without the program name). On bad usage the mode is Invalid and
// *error says why.
TCliOptions ParseCliOptions(const QStringList& args, QString* error);

QString CliUsage();
