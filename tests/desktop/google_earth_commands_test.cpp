/*
 * Checks the commands that start Google Earth and find its My Places file, from the lookup of the
 * associated program to the message or path that results. Where only the decision matters, a fake
 * layer supplies the association and records the starts; the other tests let the real layer read
 * desktop entries and folders laid out for the test. Some of these really start a script, which
 * runs detached, so they wait for the file it leaves behind. Outcomes and expected messages are
 * turned into the same one-line form, in which an empty text means no message.
 */
#include "test_desktop.h"

#include "desktop/freedesktop.h"
#include "desktop/google_earth_commands.h"
#include "fake_desktop.h"

#include <QCoreApplication>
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

// An unreadable file gives a marker line, so that a failed comparison shows the reason. One
// closing newline is cut before splitting, because it would otherwise add an empty last entry:
// "a\nb\n" gives a and b, and a lone newline gives one empty text.
QStringList ReadLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {"<unreadable>"};
    QString text = QString::fromUtf8(f.readAll());
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text.split(u'\n');
}

// A freshly written script is not executable and could not be started. The call replaces the whole
// set of permissions, which is why reading and writing are named as well.
bool MakeExecutable(const QString& path) {
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The outcome's message as the window would show it: "caption|text|extra|severity|buttons";
// empty for none.
QString Shown(const TGeOutcome& outcome) {
    // Joining all the fields lets one comparison cover the whole message, and a wrong button set
    // or severity shows up in the failure text.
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
    // An empty text gives an empty result, the same as Shown gives for no message, so rows that
    // expect success need no branch of their own.
    return text.isEmpty() ? QString() : "Trailbeam|" + text + "||error|OK";
}

} // namespace

void TestDesktop::openGoogleEarthOutcomes_data() {
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("started"); // program, then arguments
    QTest::newRow("not registered") << false << "" << GeNotInstalledText() << QStringList{};
    // A type that is registered but has no command counts as not found, not as not installed.
    QTest::newRow("registered, no entry") << true << "" << GeNotFoundText() << QStringList{};
    // The fake layer knows only the program "earth", so the lookup of this name comes back empty.
    QTest::newRow("program missing")
        << true << "missing-earth %f" << GeNotFoundText() << QStringList{};
    // The quote is never closed, so the line cannot be split into arguments and nothing may be
    // started.
    QTest::newRow("broken command") << true << "earth \"%f" << GeNotFoundText() << QStringList{};
    // With no document to hand over, %U disappears without leaving an empty argument, and the
    // quotes inside --x="a b" keep it in one piece: the result is --fullscreen and --x=a b.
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
    desktop.programs.insert("earth", "/opt/earth/bin/earth");

    const TGeOutcome outcome = TGoogleEarthCommands(desktop).OpenGoogleEarth();
    QCOMPARE(Shown(outcome), Error(message));
    QVERIFY(outcome.openPath.isEmpty());
    // A failed command must not have started anything on the way to its message.
    if (started.isEmpty()) {
        QVERIFY(desktop.starts.isEmpty());
    } else {
        QCOMPARE(desktop.starts.size(), 1);
        // The start uses the path that the program lookup returned, not the bare name from the
        // command line.
        QCOMPARE(desktop.starts[0].program, started.first());
        QCOMPARE(desktop.starts[0].arguments, started.mid(1));
        QCOMPARE(desktop.starts[0].workingFolder, QString("/opt/earth"));
    }
}

void TestDesktop::startsRegisteredProgramWithoutShell() {
    // A program in a folder with a blank in its name, and arguments a shell would take apart.
    const QString program = writeFile("Google Earth/record args", RecordArgsScript);
    QVERIFY(MakeExecutable(program));
    // The last argument is unescaped in stages. The literal puts two backslashes before $HOME into
    // the file, the entry's string rules make them one, and the quoting rules of the command line
    // drop that one. A literal $HOME is left, which a shell would have expanded.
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
    // The command returns without waiting for the script, so the test polls for its file, for up
    // to 20 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record), 20000);
    QCOMPARE(ReadLines(record), QStringList({"--flag", "two words", "a;b", "$HOME"}));
}

void TestDesktop::startsProgramFromSearchPath() {
    QVERIFY(MakeExecutable(writeFile("bin/record-args", RecordArgsScript)));
    // The command is a bare name, so the program has to be found through the search path, and its
    // record then lies beside it in bin.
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

void TestDesktop::openGoogleEarthFailsOnFakeHome() {
    TFreedesktop desktop(places());
    const TGoogleEarthCommands commands(desktop);
    TGeOutcome outcome = commands.OpenGoogleEarth();
    QCOMPARE(Shown(outcome), Error("Error, Google Earth seems to be not installed."));

    // The entry names a program that the test never creates. The same command object is used
    // again, so the second call has to look the association up afresh to see the new entry.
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

// Trailbeam's own entry claims Google Earth's types, and a user may make it their default for
// KMZ files: "Open Google Earth" must never start Trailbeam again. Every file is the test
// home's ("@" in a text stands for the test's folder); "bin/trailbeam" stands for the running
// program, whatever its entry is called.
void TestDesktop::openGoogleEarthPassesOverThisProgram_data() {
    // The texts are kept with "@" in them because the test's folder is filled in only when the
    // files are written.
    QTest::addColumn<QStringList>("files"); // pairs: a path below the test folder, its text
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("started");
    const QByteArray kmz = GoogleEarthMimeType().toUtf8();
    QFile installed(QStringLiteral(TRAILBEAM_DESKTOP_ENTRY));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    const QString ownEntry = QString::fromUtf8(installed.readAll());
    // The rows rest on the program's real entry claiming this type. If it did not, several would
    // report "not installed" without anything having been passed over.
    QVERIFY(ownEntry.contains(GoogleEarthMimeType()));
    const QString own = QStringLiteral("usr/share/applications/" TRAILBEAM_APP_ID ".desktop");
    const QString earth = QStringLiteral("usr/share/applications/google-earth-pro.desktop");
    const QString earthEntry = "[Desktop Entry]\nType=Application\nName=Google Earth\n"
                               "Exec=google-earth-pro %f\nMimeType=" +
                               kmz + ";\n";
    const QString userList = QStringLiteral("home/.config/mimeapps.list");
    // Builds an entry that claims the type under a neutral name, so that only its command can tell
    // which program it starts.
    const auto entryRunning = [&](const char* program) {
        return "[Desktop Entry]\nType=Application\nName=My Trailbeam\nExec=" +
               QString::fromUtf8(program) + " %f\nMimeType=" + kmz + ";\n";
    };
    const QString defaults = "[Default Applications]\n" + kmz + "=";

    QTest::newRow("its entry alone") << QStringList{own, ownEntry} << GeNotInstalledText() << "";
    // The user's list puts the program's own entry first; it must be skipped and the search must
    // go on to the system's Google Earth entry, not end in a message.
    QTest::newRow("its entry as the user's default")
        << QStringList{own,        ownEntry, earth,
                       earthEntry, userList, defaults + TRAILBEAM_APP_ID ".desktop;\n"}
        << ""
        << "google-earth-pro";
    // The list names an entry for which no file exists, so there is no command to read and only
    // the name in the list is left to judge by.
    QTest::newRow("a default that names its entry, not installed")
        << QStringList{userList, defaults + TRAILBEAM_APP_ID ".desktop;\n"} << GeNotInstalledText()
        << "";
    QTest::newRow("an added association of it")
        << QStringList{own, ownEntry, userList,
                       "[Added Associations]\n" + kmz + "=" TRAILBEAM_APP_ID ".desktop;\n"}
        << GeNotInstalledText() << "";
    QTest::newRow("an entry of another name that starts it by its path")
        << QStringList{"home/.local/share/applications/mine.desktop",
                       entryRunning("@/bin/trailbeam")}
        << GeNotInstalledText() << "";
    // The command has no path here, so it must be resolved through the search path before it can
    // be recognised as the running program.
    QTest::newRow("one that starts it from the search path, before Google Earth")
        << QStringList{"home/.local/share/applications/mine.desktop",
                       entryRunning("trailbeam"),
                       earth,
                       earthEntry,
                       userList,
                       defaults + "mine.desktop;\n"}
        << ""
        << "google-earth-pro";
    // This program lies in another folder than the running one, so its path differs from the one
    // given to the layer, and the row still expects it to be passed over.
    QTest::newRow("another copy of it")
        << QStringList{"home/.local/share/applications/copy.desktop",
                       entryRunning("@/opt/trailbeam")}
        << GeNotInstalledText() << "";
}

void TestDesktop::openGoogleEarthPassesOverThisProgram() {
    QFETCH(QStringList, files);
    QFETCH(QString, message);
    QFETCH(QString, started);
    // The programs only have to exist and be executable, since this test starts none of them. All
    // three are present in every row, so a missing program can never be the reason for a message.
    const QByteArray script = "#!/bin/sh\n";
    for (const char* program : {"bin/trailbeam", "opt/trailbeam", "bin/google-earth-pro"})
        QVERIFY(MakeExecutable(writeFile(QLatin1String(program), script)));
    // Takes the list two at a time, path and then text, and replaces "@" in a copy of the text.
    for (qsizetype i = 0; i + 1 < files.size(); i += 2)
        writeFile(files[i], QString(files[i + 1]).replace(u'@', dir()).toUtf8());

    // The layer as the program makes it, but for the program's file.
    TFreedesktop desktop(places(), {},
                         TThisProgram{.entryId = QStringLiteral(TRAILBEAM_APP_ID ".desktop"),
                                      .programFile = dir() + "/bin/trailbeam"});
    const TAssociation found = desktop.GetAssociatedCommand(GoogleEarthMimeType());
    // A row without a message expects an association, and a row with one expects none.
    QCOMPARE(found.registered, message.isEmpty());
    // Only the program's name is compared. With no command there is no first word, and the default
    // is the empty text that such rows expect.
    QCOMPARE(ParseExecLine(found.entry.exec, found.entry).value(0), started);
    // Without passing over, the association names the program itself (or nothing at all).
    const TAssociation plain = FindAssociation(places(), GoogleEarthMimeType());
    // The plain search passes nothing over and finds something in every row. This proves that the
    // row really holds a candidate to skip; the empty identifier allowed below covers a default
    // whose entry has no file.
    QVERIFY(plain.registered);
    QVERIFY(plain.entry.id != found.entry.id || plain.entry.id.isEmpty());

    // What the command does with it: the message, and no second Trailbeam started.
    struct TRecording : TFreedesktop {
        using TFreedesktop::TFreedesktop;
        // Only the start is replaced, so the lookup and the choice of program stay those of the
        // real layer while nothing is launched. The file name alone is kept, because the full path
        // lies in the test's folder.
        QStringList starts;
        bool StartDetached(const QString& program, const QStringList&, const QString&) override {
            starts.append(QFileInfo(program).fileName());
            return true;
        }
    } recording(places(), {},
                TThisProgram{.entryId = QStringLiteral(TRAILBEAM_APP_ID ".desktop"),
                             .programFile = dir() + "/bin/trailbeam"});
    QCOMPARE(Shown(TGoogleEarthCommands(recording).OpenGoogleEarth()), Error(message));
    // Comparing the whole list also catches a second start, or any start in a row that expects a
    // message.
    QCOMPARE(recording.starts, started.isEmpty() ? QStringList() : QStringList{started});
}

void TestDesktop::thisProgramIsTheRunningOne() {
    const TThisProgram self = TThisProgram::Running();
    QCOMPARE(self.entryId, QStringLiteral("io.github.trailbeam.Trailbeam.desktop"));
    // The canonical path has symbolic links resolved, so a start through a link still names the
    // same file.
    QCOMPARE(self.programFile,
             QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    // An entry that starts the running program is passed over by the layer as made.
    writeFile("home/.local/share/applications/self.desktop",
              "[Desktop Entry]\nType=Application\nName=Self\nExec=" +
                  QCoreApplication::applicationFilePath().toUtf8() +
                  " %f\nMimeType=" + GoogleEarthMimeType().toUtf8() + ";\n");
    QVERIFY(FindAssociation(places(), GoogleEarthMimeType()).registered);
    // Built from the places alone, the layer takes the running program as the one to skip, while
    // the plain search in the line above still finds the entry.
    QVERIFY(!TFreedesktop(places()).GetAssociatedCommand(GoogleEarthMimeType()).registered);
}

void TestDesktop::loadMyPlacesFindsFixture() {
    const QString home = QStringLiteral(TRAILBEAM_TESTDATA) + "/desktop/home";
    TFreedesktop desktop(TDesktopPlaces::ForHome(home));
    const TGeOutcome outcome = TGoogleEarthCommands(desktop).LoadMyPlaces();
    QCOMPARE(Shown(outcome), QString());
    // The command starts nothing itself; it hands back the absolute path of the file to open.
    QCOMPARE(outcome.openPath, QFileInfo(home + "/.googleearth/myplaces.kml").absoluteFilePath());
    QVERIFY(QFileInfo(outcome.openPath).isFile());
}

// The rows fail at successive stages: the folder is absent, something else has its name, the file
// is absent, or the file's name belongs to a folder. The last two share a message, so mere
// existence of myplaces.kml is not enough.
void TestDesktop::loadMyPlacesFailures_data() {
    QTest::addColumn<QString>("make"); // what lies in the home
    QTest::addColumn<QString>("message");
    QTest::newRow("no Google Earth folder") << ""
                                            << "Error, Google Earth seems to be not installed.";
    QTest::newRow("a file in its place") << "file"
                                         << "Error, Google Earth wasn't found.";
    QTest::newRow("no My Places") << "folder"
                                  << "Error, Cannot open My Places.";
    QTest::newRow("My Places is a folder") << "folder/myplaces.kml"
                                           << "Error, Cannot open My Places.";
}

void TestDesktop::loadMyPlacesFailures() {
    QFETCH(QString, make);
    QFETCH(QString, message);
    const QString folder = dir() + "/home/.googleearth";
    // The home itself is made in every row, so the empty row lacks only the Google Earth folder.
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
    // A failure must leave no path behind, or a caller could try to open it.
    QVERIFY(outcome.openPath.isEmpty());
}
