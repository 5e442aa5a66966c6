/*
 * Checks the two Google Earth commands, starting the program and finding the My Places file, by
 * the outcome they return: a message for the user or a path to open. The table of start outcomes
 * uses TFakeDesktop, which records starts instead of making them. The other tests run TFreedesktop
 * on folders made for the test or on a fixture home, and two of them really start a script that
 * records its arguments. Shown() and Error() flatten messages into strings so that one comparison
 * covers caption, text, severity and buttons.
 */
#include "test_desktop.h"

#include "desktop/google_earth_commands.h"
#include "fake_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// A program that writes its arguments, one a line, beside itself into args.txt. The file
// appears whole (renamed into place), so a test that sees it can read it.
const QByteArray RecordArgsScript =
    "#!/bin/sh\n"
    "out=\"$(dirname \"$0\")/args.txt\"\n"
    "printf '%s\\n' \"$@\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n";

// Just one line end is removed, so an empty last argument is kept. A script started without
// arguments writes a single empty line, because printf runs its format once, and that reads back
// as {""}. An unreadable file gives a marker that matches no expected list.
QStringList ReadLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {"<unreadable>"};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// The owner needs read permission besides execute permission, since /bin/sh has to read the
// script.
bool MakeExecutable(const QString& path) {
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The outcome's message as the window would show it: "caption|text|extra|severity|buttons";
// empty for none.
QString Shown(const TGeOutcome& outcome) {
    if (!outcome.message)
        return {};
    const TMessage& m = *outcome.message;
    return QStringList{m.caption, m.text, m.extra,
                       m.severity == TMessageSeverity::Error ? "error" : "not an error",
                       m.buttons == TMessageButtons::Ok ? "OK" : "not OK alone"}
        .join(u'|');
}

// An error with the message caption, no extra text and OK alone; empty for no text.
QString Error(const QString& text) {
    // The empty field between the two bars is the extra text. Empty text gives an empty string,
    // the same as Shown() gives for an outcome without a message, so one comparison serves success
    // and failure.
    return text.isEmpty() ? QString() : "Trailbeam|" + text + "||error|OK";
}

} // namespace

void TestDesktop::openGoogleEarthOutcomes_data() {
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("started"); // program, then arguments
    QTest::newRow("not registered") << false << "" << GeNotInstalledText() << QStringList{};
    QTest::newRow("registered, no entry") << true << "" << GeNotFoundText() << QStringList{};
    // The command parses, but the fake knows no program called missing-earth and answers with an
    // empty path.
    QTest::newRow("program missing")
        << true << "missing-earth %f" << GeNotFoundText() << QStringList{};
    // The quote is never closed, so the command cannot be parsed. The user sees the same message
    // as for a missing program.
    QTest::newRow("broken command") << true << "earth \"%f" << GeNotFoundText() << QStringList{};
    // %U vanishes because there is no document, and the quoted part joins the text before it as
    // one argument.
    QTest::newRow("started") << true << "earth --fullscreen %U --x=\"a b\""
                             << ""
                             << QStringList{"/opt/earth/bin/earth", "--fullscreen", "--x=a b"};
}

void TestDesktop::openGoogleEarthOutcomes() {
    QFETCH(bool, registered);
    QFETCH(QString, exec);
    QFETCH(QString, message);
    QFETCH(QStringList, started);
    TFakeDesktop desktop;
    desktop.association.registered = registered;
    desktop.association.entry.exec = exec;
    desktop.association.entry.workingFolder = "/opt/earth";
    // The entry says just "earth", so a recorded start with the full path shows that the name went
    // through FindProgram.
    desktop.programs.insert("earth", "/opt/earth/bin/earth");

    const TGeOutcome outcome = TGoogleEarthCommands(desktop).OpenGoogleEarth();
    QCOMPARE(Shown(outcome), Error(message));
    QVERIFY(outcome.openPath.isEmpty());
    // An empty list stands for no start at all. Otherwise its first item is the program and the
    // rest are the arguments.
    if (started.isEmpty()) {
        QVERIFY(desktop.starts.isEmpty());
    } else {
        QCOMPARE(desktop.starts.size(), 1);
        QCOMPARE(desktop.starts[0].program, started.first());
        QCOMPARE(desktop.starts[0].arguments, started.mid(1));
        QCOMPARE(desktop.starts[0].workingFolder, QString("/opt/earth"));
    }
}

void TestDesktop::startsRegisteredProgramWithoutShell() {
    // A program in a folder with a blank in its name, and arguments a shell would take apart.
    const QString program = writeFile("Google Earth/record args", RecordArgsScript);
    QVERIFY(MakeExecutable(program));
    // The text passes through two layers of escapes. The file holds "\\$HOME"; reading the value
    // makes it "\$HOME", and parsing the quoted argument makes it $HOME. A shell would have
    // replaced that name and ended the command at the semicolon of a;b.
    writeFile("home/.local/share/applications/google-earth.desktop",
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Google Earth\n"
              "Exec=\"" +
                  program.toUtf8() +
                  "\" --flag \"two words\" \"a;b\" \"\\\\$HOME\" %U\n"
                  "MimeType=application/vnd.google-earth.kml+xml;" +
                  GoogleEarthMimeType().toUtf8() + ";\n");

    TFreedesktop desktop(places());
    const TGeOutcome outcome = TGoogleEarthCommands(desktop).OpenGoogleEarth();
    QCOMPARE(Shown(outcome), QString());
    const QString record = dir() + "/Google Earth/args.txt";
    // The program runs detached, so its record appears some time after the call returns. The test
    // polls for it for up to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    QCOMPARE(ReadLines(record), QStringList({"--flag", "two words", "a;b", "$HOME"}));
}

void TestDesktop::startsProgramFromSearchPath() {
    QVERIFY(MakeExecutable(writeFile("bin/record-args", RecordArgsScript)));
    // Exec gives a bare name here, so the script in bin has to be found through the search path of
    // places(). The MimeType list also lacks its closing semicolon and must still match.
    writeFile("usr/share/applications/earth.desktop",
              "[Desktop Entry]\nType=Application\nName=Earth\nExec=record-args %f\n"
              "MimeType=" +
                  GoogleEarthMimeType().toUtf8() + "\n");

    TFreedesktop desktop(places());
    QCOMPARE(Shown(TGoogleEarthCommands(desktop).OpenGoogleEarth()), QString());
    const QString record = dir() + "/bin/args.txt";
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    // No document is handed over: Google Earth starts on its own.
    QCOMPARE(ReadLines(record), QStringList({""}));
}

// The messages are written out here instead of taken from the text functions, so a change of
// wording makes this test fail.
void TestDesktop::openGoogleEarthFailsOnFakeHome() {
    TFreedesktop desktop(places());
    const TGoogleEarthCommands commands(desktop);
    TGeOutcome outcome = commands.OpenGoogleEarth();
    QCOMPARE(Shown(outcome), Error("Error, Google Earth seems to be not installed."));

    // The entry registers a program that the test never creates, which moves the failure from "not
    // installed" to "wasn't found". The same desktop object is used again, so it must notice an
    // entry added after its first lookup.
    writeFile("home/.local/share/applications/earth.desktop",
              "[Desktop Entry]\nType=Application\nName=Earth\n"
              "Exec=" +
                  dir().toUtf8() +
                  "/opt/google/earth/pro/google-earth-pro %f\n"
                  "MimeType=" +
                  GoogleEarthMimeType().toUtf8() + ";\n");
    outcome = commands.OpenGoogleEarth();
    QCOMPARE(Shown(outcome), Error("Error, Google Earth wasn't found."));
}

void TestDesktop::loadMyPlacesFindsFixture() {
    const QString home = QStringLiteral(TRAILBEAM_TESTDATA) + "/desktop/home";
    TFreedesktop desktop(TDesktopPlaces::ForHome(home));
    const TGeOutcome outcome = TGoogleEarthCommands(desktop).LoadMyPlaces();
    QCOMPARE(Shown(outcome), QString());
    // The expected path is made absolute because the outcome has to hold an absolute path even if
    // the test data folder is given as a relative one.
    QCOMPARE(outcome.openPath, QFileInfo(home + "/.googleearth/myplaces.kml").absoluteFilePath());
    QVERIFY(QFileInfo(outcome.openPath).isFile());
}

void TestDesktop::loadMyPlacesFailures_data() {
    QTest::addColumn<QString>("make"); // what lies in the home
    QTest::addColumn<QString>("message");
    QTest::newRow("no Google Earth folder") << ""
                                            << "Error, Google Earth seems to be not installed.";
    // Something of the right name exists but is not a folder. That is reported as not found, while
    // a missing folder is reported as not installed.
    QTest::newRow("a file in its place") << "file"
                                         << "Error, Google Earth wasn't found.";
    QTest::newRow("no My Places") << "folder"
                                  << "Error, Cannot open My Places.";
    // The path exists, so a check for existence alone would accept it. It has to be a file.
    QTest::newRow("My Places is a folder") << "folder/myplaces.kml"
                                           << "Error, Cannot open My Places.";
}

void TestDesktop::loadMyPlacesFailures() {
    QFETCH(QString, make);
    QFETCH(QString, message);
    const QString folder = dir() + "/home/.googleearth";
    // The home is created for each row, so the rows differ only in what lies at .googleearth. An
    // empty "make" matches no branch below and leaves the home without it.
    QVERIFY(QDir().mkpath(dir() + "/home"));
    if (make == "file")
        writeFile("home/.googleearth", "not a folder");
    else if (make == "folder")
        QVERIFY(QDir().mkpath(folder));
    else if (make == "folder/myplaces.kml")
        QVERIFY(QDir().mkpath(folder + "/myplaces.kml"));

    TFreedesktop desktop(places());
    const TGeOutcome outcome = TGoogleEarthCommands(desktop).LoadMyPlaces();
    QCOMPARE(Shown(outcome), Error(message));
    // A failure must not carry a path along with its message.
    QVERIFY(outcome.openPath.isEmpty());
}
