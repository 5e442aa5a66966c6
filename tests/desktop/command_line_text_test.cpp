/*
 * Checks how Windows command lines are turned into something that can be started: environment
 * references are expanded, the program is cut out of the line or looked up in the system folders,
 * and a document is put into a command template. Qt Test fills a table from a _data method, then
 * runs the method of the same name once per row, which fetches the columns by name. A fixed set of
 * files and a fixed environment stand in for the machine, so the expected paths do not depend on
 * where the tests run.
 */
#include "test_desktop.h"

#include "desktop/command_line_text.h"

#include <QSet>
#include <QTest>

namespace {

// C:\Windows\system32 and C:\Windows, holding the files a test names.
class TFakeFolders : public TSystemFolders {
public:
    // Lookup is an exact string match, so unlike on Windows a path counts as present only in the
    // spelling given here. A name in capitals has to be lower-cased by the code under test before
    // it can be found.
    explicit TFakeFolders(QStringList files) : m_files(files.begin(), files.end()) {}
    QString SystemFolder() const override { return QStringLiteral("C:\\Windows\\system32"); }
    QString WindowsFolder() const override { return QStringLiteral("C:\\Windows"); }
    bool FileExists(const QString& path) const override { return m_files.contains(path); }

private:
    QSet<QString> m_files;
};

// write.exe lies in the Windows folder alone and both.exe in both folders, so the rows can tell
// the search order apart from mere presence.
const TFakeFolders WindowsFiles({"C:\\Windows\\system32\\notepad.exe",
                                 "C:\\Windows\\system32\\iexplore.exe", "C:\\Windows\\write.exe",
                                 "C:\\Windows\\system32\\both.exe", "C:\\Windows\\both.exe"});

// A Windows environment: names match whatever their case.
TEnvironmentLookup Environment() {
    return [](const QString& name) -> std::optional<QString> {
        const QString upper = name.toUpper();
        if (upper == "PROGRAMFILES")
            return QStringLiteral("C:\\Program Files");
        if (upper == "SYSTEMROOT")
            return QStringLiteral("C:\\Windows");
        if (upper == "A")
            return QStringLiteral("a");
        // The two long values lie on either side of the limit for expanded text: 1023 characters
        // are accepted, 1024 are not.
        if (upper == "LONG1023")
            return QString(1023, u'x');
        if (upper == "LONG1024")
            return QString(1024, u'x');
        // No value is not the same as an empty one: an unset name has to stay in the text with its
        // percent signs.
        return std::nullopt;
    };
}

} // namespace

void TestDesktop::expandEnvironmentText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("reference") << "%ProgramFiles%\\Maps\\maps.exe"
                               << "C:\\Program Files\\Maps\\maps.exe";
    QTest::newRow("several") << "%SystemRoot%;%A%"
                             << "C:\\Windows;a";
    QTest::newRow("unset stays") << "%NOPE%\\x.exe"
                                 << "%NOPE%\\x.exe";
    QTest::newRow("placeholder stays") << "\"%1\""
                                       << "\"%1\"";
    // The text between the first two percent signs, "1 ", names no variable, so it stays and the
    // second sign is tried again as an opening one. That makes A the next name and gives "%1 a".
    QTest::newRow("closing percent opens next") << "%1 %A%"
                                                << "%1 a";
    QTest::newRow("percent sign then reference") << "100% %A%"
                                                 << "100% a";
    QTest::newRow("empty name") << "%%"
                                << "%%";
    QTest::newRow("no closing percent") << "x %A"
                                        << "x %A";
    QTest::newRow("trimmed") << "  %A%\t "
                             << "a";
    QTest::newRow("1023 characters") << "%LONG1023%" << QString(1023, u'x');
    // Past the limit the original text comes back with its reference, not a cut-off expansion.
    QTest::newRow("1024 characters: unchanged") << "%LONG1024%"
                                                << "%LONG1024%";
    // The limit counts before trimming.
    QTest::newRow("1025 with blanks: unchanged") << " %LONG1023% "
                                                 << " %LONG1023% ";
    // This is 1101 characters without a reference. The leading blank would vanish if the text were
    // trimmed, so it shows that overlong text is returned just as it came.
    const QString longText = u' ' + QString(1100, u'y');
    QTest::newRow("long text: unchanged, untrimmed") << longText << longText;
}

void TestDesktop::expandEnvironmentText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(ExpandEnvironmentText(text, Environment()), expected);
}

void TestDesktop::findInSystemFolders_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("system folder") << "notepad.exe"
                                   << "C:\\Windows\\system32\\notepad.exe";
    QTest::newRow("windows folder") << "write.exe"
                                    << "C:\\Windows\\write.exe";
    QTest::newRow("system folder first") << "both.exe"
                                         << "C:\\Windows\\system32\\both.exe";
    // An empty string is the answer for a name that is in neither folder.
    QTest::newRow("nowhere") << "calc.exe"
                             << "";
    QTest::newRow("no name") << ""
                             << "";
}

void TestDesktop::findInSystemFolders() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(FindInSystemFolders(name, WindowsFiles), expected);
}

// What is cut from the command line comes back in lower case, while a folder from TFakeFolders or
// a value from the environment keeps its spelling. So WRITE.EXE gives C:\Windows\write.exe.
void TestDesktop::extractProgramPath_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("expected");
    QTest::newRow("quoted with placeholder") << "\"C:\\Program Files\\Google\\earth.exe\" \"%1\""
                                             << "c:\\program files\\google\\earth.exe";
    QTest::newRow("unquoted with switch") << "C:\\Program Files\\App\\app.exe -x"
                                          << "c:\\program files\\app\\app.exe";
    QTest::newRow("system program") << "notepad.exe %1"
                                    << "C:\\Windows\\system32\\notepad.exe";
    QTest::newRow("no dot") << "rundll32 shell32,Open"
                            << "";
    QTest::newRow("windows folder") << "WRITE.EXE"
                                    << "C:\\Windows\\write.exe";
    // A bare name missing from both folders is still returned, in lower case, rather than an empty
    // string.
    QTest::newRow("found nowhere") << "Unknown.exe %1"
                                   << "unknown.exe";
    QTest::newRow("quote after the dot") << "  \"C:\\Apps\\Viewer.exe\"  "
                                         << "c:\\apps\\viewer.exe";
    QTest::newRow("whole line") << "C:\\Apps\\viewer.exe"
                                << "c:\\apps\\viewer.exe";
    // Expansion follows lower-casing. The name still matches because Environment() ignores case,
    // and its value brings in the capitals of "Program Files", while \maps\maps.exe stays small.
    QTest::newRow("environment after lower case") << "%ProgramFiles%\\Maps\\Maps.exe /open \"%1\""
                                                  << "C:\\Program Files\\maps\\maps.exe";
    // The first "." decides: a dotted folder before the program cuts the path at its space.
    QTest::newRow("dotted folder") << "\"C:\\v1.2\\My App\\a.exe\" %1"
                                   << "c:\\v1.2\\my";
}

void TestDesktop::extractProgramPath() {
    QFETCH(QString, commandLine);
    QFETCH(QString, expected);
    QCOMPARE(ExtractProgramPath(commandLine, WindowsFiles, Environment()), expected);
}

// The first placeholder takes the document, further ones are removed together with their quotes,
// and a template without a placeholder gets the document at its end.
void TestDesktop::buildLaunchCommand_data() {
    QTest::addColumn<QString>("commandTemplate");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("parameters");
    const QString b = QStringLiteral("C:\\B\\b.exe");
    QTest::newRow("quoted placeholder") << "\"C:\\B\\b.exe\" -url \"%1\""
                                        << "D" << b << "-url \"D\"";
    QTest::newRow("placeholder") << "\"C:\\B\\b.exe\" %1"
                                 << "D" << b << "D";
    // An appended document is quoted when a switch precedes it. With the program alone, as in the
    // row "program only", it is passed bare.
    QTest::newRow("switch only") << "\"C:\\B\\b.exe\" -new"
                                 << "D" << b << "-new \"D\"";
    QTest::newRow("two placeholders") << "\"C:\\B\\b.exe\" %1 %2"
                                      << "D" << b << "D";
    QTest::newRow("program only") << "\"C:\\B\\b.exe\""
                                  << "D" << b << "D";
    QTest::newRow("ends after .exe") << "C:\\B\\b.exe"
                                     << "D" << b << "D";
    QTest::newRow("quoted further placeholder") << "\"C:\\B\\b.exe\" \"%1\" \"%2\""
                                                << "D" << b << "\"D\"";
    QTest::newRow("switch between placeholders") << "\"C:\\B\\b.exe\" -url \"%1\" -x \"%2\""
                                                 << "D" << b << "-url \"D\" -x";
    // Inside the added quotes, a quote that belongs to the document is doubled.
    QTest::newRow("quote in document") << "\"C:\\B\\b.exe\" -new"
                                       << "say \"hi\"" << b << "-new \"say \"\"hi\"\"\"";
    // A bar is ordinary text in a document and must survive the removal of %2.
    QTest::newRow("bar in document stays") << "\"C:\\B\\b.exe\" %1 %2"
                                           << "a|b" << b << "a|b";
    // The program has to end right after .exe. In b.exex another letter follows, so no program is
    // recognised and the parameters come back empty too.
    QTest::newRow("other character after .exe") << "C:\\B\\b.exex %1"
                                                << "D"
                                                << ""
                                                << "";
    QTest::newRow("system program") << "iexplore.exe -nohome %1"
                                    << "http://x/"
                                    << "C:\\Windows\\system32\\iexplore.exe"
                                    << "-nohome http://x/";
    // The name is recognised but lies in neither folder: the program is empty, yet the parameters
    // are still built. Filled parameters alone therefore do not mean that there is something to
    // start.
    QTest::newRow("program found nowhere") << "missing.exe %1"
                                           << "D"
                                           << ""
                                           << "D";
    QTest::newRow("environment") << "%SystemRoot%\\system32\\rundll32.exe url.dll,Open %1"
                                 << "D"
                                 << "C:\\Windows\\system32\\rundll32.exe"
                                 << "url.dll,Open D";
    // With an empty template, a document that is itself an .exe, here in capitals, becomes the
    // program and leaves no parameters.
    QTest::newRow("no program, document is one") << ""
                                                 << "C:\\Setup.EXE"
                                                 << "C:\\Setup.EXE"
                                                 << "";
    // Neither the template nor the document holds .exe, so both results are empty.
    QTest::newRow("no program at all") << "rundll32 url.dll %1"
                                       << "D"
                                       << ""
                                       << "";
}

void TestDesktop::buildLaunchCommand() {
    QFETCH(QString, commandTemplate);
    QFETCH(QString, document);
    QFETCH(QString, program);
    QFETCH(QString, parameters);
    // Both results start with a leftover value, so rows that expect empty strings fail if the
    // function leaves its output arguments untouched.
    QString gotProgram = "old";
    QString gotParameters = "old";
    BuildLaunchCommand(commandTemplate, document, gotProgram, gotParameters, WindowsFiles,
                       Environment());
    QCOMPARE(gotProgram, program);
    QCOMPARE(gotParameters, parameters);
}
