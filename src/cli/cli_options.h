// Command-line options of trailbeam-convert.
#pragma once

#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>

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
};

// The largest side --plot-size takes, in pixels.
constexpr int kMaxPlotSide = 10000;

// Parses the arguments (without the program name). On bad usage the mode is Invalid and
// *error says why.
TCliOptions ParseCliOptions(const QStringList& args, QString* error);

QString CliUsage();
