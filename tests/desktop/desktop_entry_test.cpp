/*
 * Checks the way from a .desktop file to an argument list. ReadDesktopEntry picks the values out
 * of the file's main group, UnescapeValue and SplitListValue cover the escapes and lists in such
 * values, and ParseExecLine turns the Exec text into a program and its arguments. Escapes are
 * therefore resolved in two layers, first those of the value and then those inside quotes on the
 * Exec line, and the tables test the layers separately.
 */
#include "test_desktop.h"

#include "desktop/desktop_entry.h"

#include <QTest>

void TestDesktop::unescapesValues_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << "Google Earth"
                           << "Google Earth";
    QTest::newRow("escapes") << "a\\sb\\tc\\nd\\re"
                             << "a b\tc\nd\re";
    QTest::newRow("backslash") << "C:\\\\x"
                               << "C:\\x";
    // An unknown pair keeps its backslash. Exec lines need this: \$ and \" have to reach
    // ParseExecLine intact, which resolves them inside quotes.
    QTest::newRow("unknown escape kept") << "\\$HOME \\\""
                                         << "\\$HOME \\\"";
    // Pairs are taken from left to right and the result is not read again, so four backslashes
    // give two, not one.
    QTest::newRow("four backslashes") << "\\\\\\\\"
                                      << "\\\\";
    QTest::newRow("trailing backslash") << "x\\"
                                        << "x\\";
}

void TestDesktop::unescapesValues() {
    QFETCH(QString, raw);
    QFETCH(QString, expected);
    QCOMPARE(UnescapeValue(raw), expected);
}

void TestDesktop::splitsListValues_data() {
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ids") << "a.desktop;b.desktop;" << QStringList{"a.desktop", "b.desktop"};
    QTest::newRow("no trailing separator") << "a.desktop" << QStringList{"a.desktop"};
    QTest::newRow("empty items dropped") << ";a;;b;" << QStringList{"a", "b"};
    // The escaped separator joins its neighbours and loses its backslash, giving the items "a;b"
    // and "c".
    QTest::newRow("escaped separator") << "a\\;b;c" << QStringList{"a;b", "c"};
    // The raw text is a\\;b. The two backslashes form a pair of their own, so the semicolon after
    // them is unescaped and still separates.
    QTest::newRow("backslash before separator") << "a\\\\;b" << QStringList{"a\\", "b"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestDesktop::splitsListValues() {
    QFETCH(QString, raw);
    QFETCH(QStringList, expected);
    QCOMPARE(SplitListValue(raw), expected);
}

// The file holds several lines that must not win: an Exec in an earlier group, a translated Name
// ahead of the plain one, and a second Name after it. The first plain Name counts, and blanks
// around its equals sign are dropped.
void TestDesktop::readsDesktopEntry() {
    const QString path = writeFile("earth.desktop", "# Google Earth\n"
                                                    "[Desktop Action New]\n"
                                                    "Exec=wrong\n"
                                                    "\n"
                                                    "[Desktop Entry]\n"
                                                    "Name[de]=Erde\n"
                                                    "Name = Google Earth\n"
                                                    "Name=Second name\n"
                                                    "Type=Application\n"
                                                    "Icon=google-earth\n"
                                                    "Exec=\"/opt/Google Earth/ge\"\\s--x %f\n"
                                                    "Path=/opt/work\\sfolder\n"
                                                    "MimeType=application/vnd.google-earth.kmz;"
                                                    "application/vnd.google-earth.kml+xml;\n"
                                                    "Hidden=false\n");
    TDesktopEntry entry;
    // The id is taken from the argument, not from the file name, which is earth.desktop here.
    QVERIFY(ReadDesktopEntry(path, "vendor-earth.desktop", entry));
    QCOMPARE(entry.id, QString("vendor-earth.desktop"));
    QCOMPARE(entry.path, path);
    QCOMPARE(entry.name, QString("Google Earth"));
    QCOMPARE(entry.icon, QString("google-earth"));
    // Reading has turned \s into a blank, but the quotes and %f are still there for ParseExecLine
    // to handle.
    QCOMPARE(entry.exec, QString("\"/opt/Google Earth/ge\" --x %f"));
    QCOMPARE(entry.workingFolder, QString("/opt/work folder"));
    QCOMPARE(entry.mimeTypes, QStringList({"application/vnd.google-earth.kmz",
                                           "application/vnd.google-earth.kml+xml"}));
    QVERIFY(!entry.hidden);

    // A hidden entry is still read successfully. It is up to the caller to look at the flag.
    writeFile("hidden.desktop", "[Desktop Entry]\nType=Application\nExec=x\nHidden=true\n");
    QVERIFY(ReadDesktopEntry(dir() + "/hidden.desktop", "hidden.desktop", entry));
    QVERIFY(entry.hidden);
}

void TestDesktop::refusesWhatIsNoApplication_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("link") << QByteArray("[Desktop Entry]\nType=Link\nURL=file:///\n");
    QTest::newRow("no type") << QByteArray("[Desktop Entry]\nExec=ge\n");
    QTest::newRow("other group only") << QByteArray("[Desktop Action X]\nType=Application\n");
    QTest::newRow("empty") << QByteArray();
    // The entry itself is valid and the padding is a comment, so size is the one reason to refuse
    // it: 1 MiB of padding plus the lines before it.
    QTest::newRow("too large") << QByteArray("[Desktop Entry]\nType=Application\nExec=ge\n#")
                                      .append(QByteArray(1024 * 1024, 'x'));
}

void TestDesktop::refusesWhatIsNoApplication() {
    QFETCH(QByteArray, text);
    TDesktopEntry entry;
    QVERIFY(!ReadDesktopEntry(writeFile("x.desktop", text), "x.desktop", entry));
    QVERIFY(!ReadDesktopEntry(dir() + "/missing.desktop", "missing.desktop", entry));
}

// An empty list means that the line cannot be run. A broken part discards the whole line, so no
// half-parsed command comes back.
void TestDesktop::parsesExecLines_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("expected");
    // An argument that consists of a file code alone disappears. Compare "code inside argument",
    // where --file=%f keeps its text and becomes "--file=".
    QTest::newRow("file code") << "google-earth-pro %f" << QStringList{"google-earth-pro"};
    QTest::newRow("url list") << "/opt/google/earth/pro/google-earth-pro %U"
                              << QStringList{"/opt/google/earth/pro/google-earth-pro"};
    QTest::newRow("quoted program")
        << "\"/opt/My Apps/ge\" --flag %F" << QStringList{"/opt/My Apps/ge", "--flag"};
    // Inside quotes a backslash is dropped before a quote, a dollar sign, a backslash or a
    // backtick. Before x it stays, so the argument ends in e\x.
    QTest::newRow("escapes in quotes")
        << "ge \"a \\\"b\\\" \\$c \\\\d \\`e\\x\"" << QStringList{"ge", "a \"b\" $c \\d `e\\x"};
    QTest::newRow("percent") << "ge 100%% \"50%%\"" << QStringList{"ge", "100%", "50%"};
    QTest::newRow("code inside argument") << "ge --file=%f" << QStringList{"ge", "--file="};
    QTest::newRow("deprecated codes") << "ge %d %D %n %N %v %m" << QStringList{"ge"};
    // %i grows into two arguments, --icon and the icon's name, while %c stays one argument
    // although the name has a blank in it.
    QTest::newRow("icon, name, location")
        << "ge %i %c --from=%k"
        << QStringList{"ge", "--icon", "earth", "Google Earth", "--from=/apps/earth.desktop"};
    // Quotes make an argument even when nothing is between them, unlike a lone %f, which leaves
    // none.
    QTest::newRow("empty quoted argument") << "ge \"\" x" << QStringList{"ge", "", "x"};
    QTest::newRow("blanks") << "  ge \t a   b  " << QStringList{"ge", "a", "b"};
    QTest::newRow("quotes join") << "ge --name=\"a b\"c" << QStringList{"ge", "--name=a bc"};
    // No shell takes part, so its operators are passed on as plain arguments.
    QTest::newRow("shell characters are text")
        << "ge ; rm -rf ~ | $(x) > y"
        << QStringList{"ge", ";", "rm", "-rf", "~", "|", "$(x)", ">", "y"};
    QTest::newRow("open quote") << "ge \"open" << QStringList{};
    QTest::newRow("unknown code") << "ge %z" << QStringList{};
    QTest::newRow("lone percent at end") << "ge 50%" << QStringList{};
    // Dropping the file code leaves nothing to start, which counts as a failure just like an empty
    // program name.
    QTest::newRow("no program left") << "%f" << QStringList{};
    QTest::newRow("empty program") << "\"\" x" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestDesktop::parsesExecLines() {
    QFETCH(QString, exec);
    QFETCH(QStringList, expected);
    TDesktopEntry entry;
    entry.name = "Google Earth";
    entry.icon = "earth";
    entry.path = "/apps/earth.desktop";
    QCOMPARE(ParseExecLine(exec, entry), expected);
    // Without an icon, %i gives nothing.
    entry.icon.clear();
    QCOMPARE(ParseExecLine("ge %i x", entry), QStringList({"ge", "x"}));
}
