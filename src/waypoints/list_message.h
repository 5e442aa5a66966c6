// A message that an operation of the waypoint list asks its caller to show. The window
// passes it to ShowMessageBox; trailbeam-convert prints its text.
#pragma once

#include <QString>

// The one fixed caption of the program's message boxes.
inline QString MessageCaption() {
    return QStringLiteral("Trailbeam");
}

struct TListMessage {
    QString caption; // MessageCaption(), or empty where the box has none
    QString text;
    QString extra;   // the box's further text; empty for none
    int icon = 81;   // information
    int buttons = 4; // OK alone
    bool operator==(const TListMessage&) const = default;
};
