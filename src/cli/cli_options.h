// Command-line options of trailbeam-convert.
#pragma once

#include <QDateTime>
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
};

// Parses the arguments (without the program name). On bad usage the mode is Invalid and
// *error says why.
TCliOptions ParseCliOptions(const QStringList& args, QString* error);

QString CliUsage();

// Converts the files to one SDF file; the exit status.
int RunConversion(const TCliOptions& opts);
