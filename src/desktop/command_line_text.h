// Windows command lines as file associations hold them ("C:\...\app.exe" "%1"): the program
// they name and the command that opens a document with them. Pure text work; the folders and
// the environment they consult come from the caller so that any machine can check them.
#pragma once

#include <QString>

#include <functional>
#include <optional>

// The two folders where Windows keeps programs named without a folder (notepad.exe), and the
// test whether a file exists there.
class TSystemFolders {
public:
    virtual ~TSystemFolders() = default;
    virtual QString SystemFolder() const = 0;  // C:\Windows\system32
    virtual QString WindowsFolder() const = 0; // C:\Windows
    virtual bool FileExists(const QString& path) const = 0;
};

// The value of an environment variable, or nothing when it is not set.
using TEnvironmentLookup = std::function<std::optional<QString>(const QString& name)>;

// The process environment; names match without regard to case, as Windows names do.
TEnvironmentLookup ProcessEnvironment();

// %NAME% references replaced by their values (references to unset variables stay as they
// are), the result trimmed; Text unchanged when the result would pass 1023 characters.
QString ExpandEnvironmentText(const QString& Text, const TEnvironmentLookup& env);
QString ExpandEnvironmentText(const QString& Text);

// The system folder's or else the Windows folder's path of FileName where that file exists;
// empty when neither holds it.
QString FindInSystemFolders(const QString& FileName, const TSystemFolders& folders);

// The program file of a command line, in lower case; a program given without a folder gets
// the system folder in which it lies. Empty when the line names nothing with a ".".
QString ExtractProgramPath(const QString& CommandLine, const TSystemFolders& folders,
                           const TEnvironmentLookup& env);

// The program and parameters that open Document with CommandTemplate: the first %-placeholder
// takes the document, further ones are dropped, and a template without one gets the document
// quoted at its end.
void BuildLaunchCommand(const QString& CommandTemplate, const QString& Document, QString& Program,
                        QString& Parameters, const TSystemFolders& folders,
                        const TEnvironmentLookup& env);
