// Freedesktop key files (.desktop entries, mimeapps.list) and the Exec line of a desktop entry.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// The groups of a key file: group name -> key -> raw value (escapes not yet undone). Comments,
// blank lines and lines outside a group are skipped; of repeated keys the first counts.
using TKeyFile = QHash<QString, QHash<QString, QString>>;

// Reads a key file; empty when it can't be read or is larger than any real one (1 MiB).
TKeyFile ReadKeyFile(const QString& path);
TKeyFile ParseKeyFile(const QByteArray& text);

// A string value with its escapes \s \n \t \r \\ undone.
QString UnescapeValue(const QString& raw);
// A list value ("a;b;c;"): split on ';' (escaped as "\;"), each item unescaped, empty items
// dropped.
QStringList SplitListValue(const QString& raw);

// What the program needs of one application entry.
struct TDesktopEntry {
    QString id;            // desktop file ID: path below applications/ with '/' as '-'
    QString path;          // the .desktop file
    QString name;          // Name
    QString icon;          // Icon
    QString exec;          // Exec, escapes undone
    QString workingFolder; // Path
    QStringList mimeTypes; // MimeType
    bool hidden = false;   // Hidden=true: the entry counts as deleted
};

// The [Desktop Entry] group of an application entry; false when the file holds none (no such
// group, or a Type other than Application).
bool ReadDesktopEntry(const QString& path, const QString& id, TDesktopEntry& entry);

// The program and arguments of an Exec line (string escapes already undone), by the Desktop
// Entry rules: arguments split at spaces, double quotes group (inside them \" \` \$ \\ stand
// for the character), %% is a '%', %f %F %u %U and the deprecated %d %D %n %N %v %m are dropped
// (no document is handed over), %i becomes "--icon" and the icon, %c the name, %k the entry's
// file. Empty when the line breaks the rules: an open quote, an unknown field code, no program.
QStringList ParseExecLine(const QString& exec, const TDesktopEntry& entry);
