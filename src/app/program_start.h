// What the command line asks of the program at start: trailbeam [FILE]..., --help, --version.
#pragma once

#include <QString>
#include <QStringList>

class TMainForm;

enum class TStartAction {
    Run,     // start the window (and open the first file given)
    Help,    // print the usage text and end
    Version, // print the version and end
    Invalid, // print the error and the usage text and end with status 2
};

struct TStartCommand {
    TStartAction action = TStartAction::Run;
    QStringList files; // absolute paths, in the order given, as a drop from the desktop gives them
    QString error;     // for Invalid
};

// arguments: the program's own first, as QCoreApplication::arguments() gives them.
TStartCommand ParseStartArguments(const QStringList& arguments);
// The usage text; its first line names the program as it was started.
QString StartHelpText();
// "trailbeam 1.0.0\n".
QString StartVersionText();
// Prints what a command other than Run asks for; the exit status.
int AnswerStartCommand(const TStartCommand& command);

// Opens the first of files once the window has painted itself for the first time (or after
// two seconds without: a window never painted), exactly as a drop of them on the KML tree
// does: same messages, and the save dialog proposes its name.
void OpenFilesOnStart(TMainForm& form, const QStringList& files);
