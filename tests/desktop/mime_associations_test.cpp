/*
 * Checks how the layer finds where a desktop keeps its MIME associations and which application it
 * picks for KMZ files. The first tests turn environment variables into folder lists and the
 * ordered list file names. The table test then writes small list files and desktop entries below a
 * temporary folder and compares the association found there. The last tests cover program lookup
 * on a search path of the test's own and the handing of addresses to an opener. The expected
 * results rest on the order of the places: user before system, and configuration folders before
 * data folders.
 */
#include "test_desktop.h"

#include "desktop/google_earth_commands.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The search is made with GoogleEarthMimeType(), so the rows that expect a hit hold only while
// that function returns this same text.
const QByteArray Kmz = "application/vnd.google-earth.kmz";

// Whatever is passed as more lands after the MimeType line, still inside the [Desktop Entry]
// group, so "Hidden=true\n" becomes one more key of the entry. The Exec line is fixed because
// findsAssociation compares it for each entry found.
QByteArray Entry(const QByteArray& mimeTypes, const QByteArray& more = {}) {
    return "[Desktop Entry]\nType=Application\nName=App\nExec=app %f\nMimeType=" + mimeTypes +
           "\n" + more;
}

// Makes a whole list file of one group with one key. The ids are separated by semicolons and may
// end in one: "a.desktop;" and "b.desktop" both appear in the rows below.
QByteArray List(const QByteArray& group, const QByteArray& ids) {
    return "[" + group + "]\n" + Kmz + "=" + ids + "\n";
}

// The three group names are those of the mimeapps.list format and must be spelled exactly so, or
// the reader finds no group.
const QByteArray Defaults = "Default Applications";
const QByteArray Added = "Added Associations";
const QByteArray Removed = "Removed Associations";

// These paths have no leading slash because writeFile puts them below the test's folder. They must
// agree with the layout that places() describes. The last three end in a slash so that a file name
// can be appended directly.
const char* const UserList = "home/.config/mimeapps.list";
// The prefix is a desktop's name in lower case, so this list counts only while places() names kde
// among its desktops.
const char* const UserKdeList = "home/.config/kde-mimeapps.list";
const char* const SystemList = "etc/xdg/mimeapps.list";
const char* const UserApps = "home/.local/share/applications/";
const char* const LocalApps = "usr/local/share/applications/";
const char* const Apps = "usr/share/applications/";

} // namespace

void TestDesktop::placesFromEnvironment() {
    QProcessEnvironment env;
    // With nothing but HOME set, the other folders must come from the defaults of the XDG base
    // directory rules, while the desktops and the search path stay empty.
    env.insert("HOME", "/h");
    TDesktopPlaces p = TDesktopPlaces::FromEnvironment(env);
    QCOMPARE(p.home, QString("/h"));
    QCOMPARE(p.configHome, QString("/h/.config"));
    QCOMPARE(p.configDirs, QStringList({"/etc/xdg"}));
    QCOMPARE(p.dataHome, QString("/h/.local/share"));
    QCOMPARE(p.dataDirs, QStringList({"/usr/local/share", "/usr/share"}));
    QVERIFY(p.desktops.isEmpty());
    QVERIFY(p.searchPath.isEmpty());

    // The slash at the end is dropped, so that joining a file name later gives no double slash.
    env.insert("XDG_CONFIG_HOME", "/c/");
    // Relative folders are left out of a list and the absolute ones keep their order: three parts
    // go in and two come out.
    env.insert("XDG_CONFIG_DIRS", "/x1:relative:/x2");
    // A single folder that is relative counts as not set, so the data home falls back to the one
    // below HOME.
    env.insert("XDG_DATA_HOME", "relative/share");
    env.insert("XDG_DATA_DIRS", "/d1::/d2");
    // The names are lowered since they become the start of list file names, such as
    // gnome-mimeapps.list.
    env.insert("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
    // An empty part of PATH traditionally means the current folder. It is dropped like the
    // relative "bin", so a lookup does not depend on where the program was started.
    env.insert("PATH", "/usr/bin::bin:/bin");
    p = TDesktopPlaces::FromEnvironment(env);
    QCOMPARE(p.configHome, QString("/c"));
    QCOMPARE(p.configDirs, QStringList({"/x1", "/x2"}));
    QCOMPARE(p.dataHome, QString("/h/.local/share"));
    QCOMPARE(p.dataDirs, QStringList({"/d1", "/d2"}));
    QCOMPARE(p.desktops, QStringList({"ubuntu", "gnome"}));
    QCOMPARE(p.searchPath, QStringList({"/usr/bin", "/bin"}));

    // When no part of a list survives, the default list takes its place instead of an empty one.
    env.insert("XDG_CONFIG_DIRS", "relative");
    QCOMPARE(TDesktopPlaces::FromEnvironment(env).configDirs, QStringList({"/etc/xdg"}));
}

// Folders come in the order config home, config dirs, data home, data dirs. Within each folder the
// desktops' own lists come in the order of the desktops, then the plain one: four folders times
// three names make the twelve paths.
void TestDesktop::mimeAppsListsInOrder() {
    TDesktopPlaces p = TDesktopPlaces::ForHome("/h");
    p.configDirs = {"/etc/xdg"};
    p.dataDirs = {"/usr/share"};
    p.desktops = {"ubuntu", "gnome"};
    QCOMPARE(p.MimeAppsLists(), QStringList({
                                    "/h/.config/ubuntu-mimeapps.list",
                                    "/h/.config/gnome-mimeapps.list",
                                    "/h/.config/mimeapps.list",
                                    "/etc/xdg/ubuntu-mimeapps.list",
                                    "/etc/xdg/gnome-mimeapps.list",
                                    "/etc/xdg/mimeapps.list",
                                    "/h/.local/share/applications/ubuntu-mimeapps.list",
                                    "/h/.local/share/applications/gnome-mimeapps.list",
                                    "/h/.local/share/applications/mimeapps.list",
                                    "/usr/share/applications/ubuntu-mimeapps.list",
                                    "/usr/share/applications/gnome-mimeapps.list",
                                    "/usr/share/applications/mimeapps.list",
                                }));
    // Entries are looked for only below the data folders, again with the user's first.
    QCOMPARE(p.ApplicationFolders(),
             QStringList({"/h/.local/share/applications", "/usr/share/applications"}));
}

// Each row lays out its own small system. Where an application is expected, the row also holds a
// losing candidate wherever the choice between two is the point, so a wrong order shows as a
// different path.
void TestDesktop::findsAssociation_data() {
    // files: pairs of a path below the test folder and its text.
    QTest::addColumn<QList<QByteArray>>("files");
    // Kept apart from the path because a type can be registered although no entry for it can be
    // started.
    QTest::addColumn<bool>("registered");
    QTest::addColumn<QString>("entryPath"); // below the test folder; empty: none
    QTest::addColumn<QString>("entryId");
    using F = QList<QByteArray>;
    // An entry with this type does not claim KMZ, so it can be chosen only through a list file.
    const QByteArray none = "text/plain;";

    QTest::newRow("nothing") << F{} << false << ""
                             << "";
    QTest::newRow("entry listing the type")
        << F{QByteArray(Apps) + "earth.desktop", Entry(Kmz + ";")} << true
        << QString(Apps) + "earth.desktop"
        << "earth.desktop";
    // The type has to match as a whole; the KML type beside it is not enough.
    QTest::newRow("other types only")
        << F{QByteArray(Apps) + "earth.desktop", Entry("application/vnd.google-earth.kml+xml;")}
        << false << ""
        << "";
    QTest::newRow("user default before system default") << F{UserList,
                                                             List(Defaults, "a.desktop;"),
                                                             SystemList,
                                                             List(Defaults, "b.desktop"),
                                                             QByteArray(Apps) + "a.desktop",
                                                             Entry(none),
                                                             QByteArray(Apps) + "b.desktop",
                                                             Entry(none)}
                                                        << true << QString(Apps) + "a.desktop"
                                                        << "a.desktop";
    // Both lists lie in the same folder, so only the desktop's name in front decides for
    // c.desktop.
    QTest::newRow("desktop's own default first") << F{UserList,
                                                      List(Defaults, "a.desktop"),
                                                      UserKdeList,
                                                      List(Defaults, "c.desktop"),
                                                      QByteArray(Apps) + "a.desktop",
                                                      Entry(none),
                                                      QByteArray(Apps) + "c.desktop",
                                                      Entry(none)}
                                                 << true << QString(Apps) + "c.desktop"
                                                 << "c.desktop";
    // The default b.desktop does not claim the type itself and still wins over a.desktop, which
    // does.
    QTest::newRow("default before entries listing the type")
        << F{SystemList, List(Defaults, "b.desktop"),    QByteArray(Apps) + "a.desktop",
             Entry(Kmz), QByteArray(Apps) + "b.desktop", Entry(none)}
        << true << QString(Apps) + "b.desktop"
        << "b.desktop";
    // The ids of one default line are tried from left to right until one leads to an entry.
    QTest::newRow("next default when one is missing")
        << F{UserList, List(Defaults, "missing.desktop;a.desktop"), QByteArray(Apps) + "a.desktop",
             Entry(none)}
        << true << QString(Apps) + "a.desktop"
        << "a.desktop";
    // A default that names no existing entry still counts as a registration, so the caller can
    // tell this case from a type nobody knows.
    QTest::newRow("default missing: registered, nothing to start")
        << F{UserList, List(Defaults, "gone.desktop")} << true << ""
        << "";
    // The user's hidden a.desktop also covers the system's file of the same id. Passing over just
    // the hidden file would wrongly give the system's a.desktop; the search has to go on to
    // z.desktop.
    QTest::newRow("hidden default skipped") << F{UserList,
                                                 List(Defaults, "a.desktop"),
                                                 QByteArray(UserApps) + "a.desktop",
                                                 Entry(Kmz, "Hidden=true\n"),
                                                 QByteArray(Apps) + "a.desktop",
                                                 Entry(Kmz),
                                                 QByteArray(Apps) + "z.desktop",
                                                 Entry(Kmz)}
                                            << true << QString(Apps) + "z.desktop"
                                            << "z.desktop";
    // An entry without an Exec line cannot be started, so the next id of the same line gets its
    // turn.
    QTest::newRow("default without command skipped")
        << F{UserList,
             List(Defaults, "a.desktop;b.desktop"),
             QByteArray(Apps) + "a.desktop",
             "[Desktop Entry]\nType=Application\nName=A\n",
             QByteArray(Apps) + "b.desktop",
             Entry(none)}
        << true << QString(Apps) + "b.desktop"
        << "b.desktop";
    // Both files have the id earth.desktop. The user's data folder is searched first, whatever the
    // order in which the files were written.
    QTest::newRow("user's entry hides the system's")
        << F{QByteArray(Apps) + "earth.desktop", Entry(Kmz), QByteArray(UserApps) + "earth.desktop",
             Entry(Kmz)}
        << true << QString(UserApps) + "earth.desktop"
        << "earth.desktop";
    QTest::newRow("data folders in order") << F{QByteArray(Apps) + "earth.desktop", Entry(Kmz),
                                                QByteArray(LocalApps) + "earth.desktop", Entry(Kmz)}
                                           << true << QString(LocalApps) + "earth.desktop"
                                           << "earth.desktop";
    // The id of an entry in a subfolder joins the parts with a hyphen: google/earth.desktop is
    // known as google-earth.desktop. The default is found only if that rule is turned back into a
    // path.
    QTest::newRow("entry in a subfolder")
        << F{UserList, List(Defaults, "google-earth.desktop"),
             QByteArray(Apps) + "google/earth.desktop", Entry(none)}
        << true << QString(Apps) + "google/earth.desktop"
        << "google-earth.desktop";
    QTest::newRow("added association before listed entries")
        << F{SystemList,  List(Added, "viewer.desktop"),      QByteArray(Apps) + "viewer.desktop",
             Entry(none), QByteArray(Apps) + "earth.desktop", Entry(Kmz)}
        << true << QString(Apps) + "viewer.desktop"
        << "viewer.desktop";
    // Additions count only in the plain lists. Here the same addition as in the row above stands
    // in the desktop's own list, so the entry that claims the type wins.
    QTest::newRow("added in a desktop's own list ignored")
        << F{UserKdeList, List(Added, "viewer.desktop"),      QByteArray(Apps) + "viewer.desktop",
             Entry(none), QByteArray(Apps) + "earth.desktop", Entry(Kmz)}
        << true << QString(Apps) + "earth.desktop"
        << "earth.desktop";
    // A removal in a list also takes away what an entry claims by its own MimeType line.
    QTest::newRow("removed association")
        << F{UserList,   List(Removed, "earth.desktop"),      QByteArray(Apps) + "earth.desktop",
             Entry(Kmz), QByteArray(Apps) + "marble.desktop", Entry(Kmz)}
        << true << QString(Apps) + "marble.desktop"
        << "marble.desktop";
    QTest::newRow("only association removed") << F{UserList, List(Removed, "earth.desktop"),
                                                   QByteArray(Apps) + "earth.desktop", Entry(Kmz)}
                                              << false << ""
                                              << "";
    // A removal reaches only what ranks below its list, so the system's cannot undo the user's
    // addition.
    QTest::newRow("later removal leaves earlier addition")
        << F{UserList,
             List(Added, "viewer.desktop"),
             SystemList,
             List(Removed, "viewer.desktop"),
             QByteArray(Apps) + "viewer.desktop",
             Entry(none)}
        << true << QString(Apps) + "viewer.desktop"
        << "viewer.desktop";
    // The entry claims the type, but only Type=Application counts. Unlike a default that is
    // missing, it does not even make the type registered.
    QTest::newRow("link entry is no application")
        << F{QByteArray(Apps) + "earth.desktop",
             "[Desktop Entry]\nType=Link\nURL=x\nMimeType=" + Kmz + "\n"}
        << false << ""
        << "";
    // The list in the user's data folder comes after the system's configuration lists, so here a
    // system default beats a user's one.
    QTest::newRow("deprecated user list below config lists")
        << F{QByteArray(UserApps) + "mimeapps.list",
             List(Defaults, "old.desktop"),
             SystemList,
             List(Defaults, "new.desktop"),
             QByteArray(Apps) + "old.desktop",
             Entry(none),
             QByteArray(Apps) + "new.desktop",
             Entry(none)}
        << true << QString(Apps) + "new.desktop"
        << "new.desktop";
}

void TestDesktop::findsAssociation() {
    QFETCH(QList<QByteArray>, files);
    QFETCH(bool, registered);
    QFETCH(QString, entryPath);
    QFETCH(QString, entryId);
    // The list is flat, path then text, hence the step of two; the bound keeps i + 1 inside it.
    for (qsizetype i = 0; i + 1 < files.size(); i += 2)
        writeFile(QString::fromUtf8(files[i]), files[i + 1]);

    const TAssociation found = FindAssociation(places(), GoogleEarthMimeType());
    QCOMPARE(found.registered, registered);
    // Without an entry the path must stay empty rather than become the test's folder alone.
    QCOMPARE(found.entry.path, entryPath.isEmpty() ? QString() : dir() + u'/' + entryPath);
    QCOMPARE(found.entry.id, entryId);
    // The command is handed on as the entry has it, with %f not yet filled in.
    if (!entryPath.isEmpty())
        QCOMPARE(found.entry.exec, QString("app %f"));
    // The layer asks the same.
    QCOMPARE(TFreedesktop(places()).GetAssociatedCommand(GoogleEarthMimeType()).entry.path,
             found.entry.path);
}

void TestDesktop::findsPrograms() {
    const QString tool = writeFile("bin/record-args", "#!/bin/sh\n");
    // The execute permission is what separates this file from plain-file below, which lies in the
    // same folder.
    QVERIFY(QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString plain = writeFile("bin/plain-file", "text\n");
    // Folders normally carry the execute permission too, so checking that alone would take this
    // one for a program.
    QDir().mkpath(dir() + "/bin/folder");

    const TFreedesktop desktop(places());
    QCOMPARE(desktop.FindProgram(tool), tool);
    // The answer is the cleaned path, without the detour through "..".
    QCOMPARE(desktop.FindProgram(dir() + "/bin/../bin/record-args"), tool);
    QCOMPARE(desktop.FindProgram("record-args"), tool);
    QCOMPARE(desktop.FindProgram(plain), QString());
    QCOMPARE(desktop.FindProgram("plain-file"), QString());
    QCOMPARE(desktop.FindProgram(dir() + "/bin/folder"), QString());
    QCOMPARE(desktop.FindProgram(dir() + "/bin/missing"), QString());
    // A relative path with a slash is neither a bare name nor an absolute path. It is tried
    // neither on the search path nor below the current folder.
    QCOMPARE(desktop.FindProgram("bin/record-args"), QString());
    QCOMPARE(desktop.FindProgram("sh"), QString()); // not on the test's search path
    QCOMPARE(desktop.FindProgram(QString()), QString());

    // places() returns a value, so clearing this copy leaves the other layers' search path alone.
    TDesktopPlaces nowhere = places();
    nowhere.searchPath.clear();
    QCOMPARE(TFreedesktop(nowhere).FindProgram("record-args"), QString());
    // The Google Earth folder comes from the home, so an empty search path does not change it.
    QCOMPARE(TFreedesktop(nowhere).GoogleEarthFolder(), dir() + "/home/.googleearth");
}

// Addresses go to the opener the layer was given, and its answer comes back; without one,
// nothing opens and the caller hears so.
void TestDesktop::opensUrlsThroughItsOpener() {
    const QUrl page("https://trailbeam.github.io/");
    QCOMPARE(TFreedesktop(places()).OpenUrl(page), false);
    // The opener below holds references to these two variables. Changing answer later changes what
    // it returns, and both have to outlive the layer.
    QList<QUrl> asked;
    bool answer = true;
    TFreedesktop desktop(places(), [&](const QUrl& url) {
        asked.append(url);
        return answer;
    });
    QVERIFY(desktop.OpenUrl(page));
    answer = false;
    // A refusal must come back as false, yet the address still has to have reached the opener, as
    // the list compared below shows.
    QVERIFY(!desktop.OpenUrl(QUrl::fromLocalFile("/opt/tb/doc/README.md")));
    QCOMPARE(asked, (QList<QUrl>{page, QUrl::fromLocalFile("/opt/tb/doc/README.md")}));
}
