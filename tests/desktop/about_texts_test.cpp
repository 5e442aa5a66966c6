/*
 * Checks the version line, the shortened form of addresses and the targets of the links. Two
 * tables pair an input with its expected text. The last test follows the links from the
 * documentation folder to their targets: the folder lookup gives an empty text when there is no
 * README, and that empty text is what turns the links to the project's page.
 */
#include "test_desktop.h"

#include "desktop/about_texts.h"

#include <QDir>
#include <QTest>

// The build number takes two digits for each part, and a part left out counts as 00: 12.3.45 gives
// 12, 03, 45 and so 120345, while 1.4 gives 010400.
void TestDesktop::versionText_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1.0.0") << "1.0.0"
                           << "version 1.0.0 (build 010000)";
    QTest::newRow("two parts") << "1.4"
                               << "version 1.4 (build 010400)";
    QTest::newRow("two digits") << "12.3.45"
                                << "version 12.3.45 (build 120345)";
}

void TestDesktop::versionText() {
    QFETCH(QString, version);
    QFETCH(QString, expected);
    QCOMPARE(VersionText(version), expected);
}

// A web address loses its scheme and its closing slash but keeps its path; a local file is shown
// as its plain path.
void TestDesktop::addressText_data() {
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("text");
    QTest::newRow("project page") << QUrl("https://trailbeam.github.io/") << "trailbeam.github.io";
    QTest::newRow("web path") << QUrl("http://example.com/a/b/") << "example.com/a/b";
    QTest::newRow("file") << QUrl::fromLocalFile("/usr/share/doc/trailbeam/README.md")
                          << "/usr/share/doc/trailbeam/README.md";
}

void TestDesktop::addressText() {
    QFETCH(QUrl, url);
    QFETCH(QString, text);
    QCOMPARE(AddressText(url), text);
}

void TestDesktop::aboutLinksLeadToDocumentation() {
    const QUrl page("https://trailbeam.github.io/");
    QCOMPARE(ProjectPage(), page);
    const TAboutLinks installed = AboutLinks("/opt/tb/share/doc/trailbeam");
    QCOMPARE(installed.maker, page);
    // With a folder given, home and contact lead to the README inside it, while maker and gpsUtils
    // stay on the web page.
    QCOMPARE(installed.home, QUrl("file:///opt/tb/share/doc/trailbeam/README.md"));
    QCOMPARE(installed.contact, installed.home);
    QCOMPARE(installed.gpsUtils, page);
    const TAboutLinks web = AboutLinks(QString());
    QCOMPARE(QList<QUrl>({web.maker, web.home, web.contact, web.gpsUtils}),
             QList<QUrl>({page, page, page, page}));

    // Installed: the documentation folder beside the program's folder, once it holds the
    // README.
    QVERIFY(QDir().mkpath(dir() + "/usr/bin"));
    // The program's folder exists but the README does not yet, so the lookup must come back empty.
    // Writing the README first would leave this case untested.
    QCOMPARE(AboutDocFolder(dir() + "/usr/bin"), QString());
    writeFile("usr/share/doc/trailbeam/README.md", "# Trailbeam\n");
    // The lookup goes from usr/bin to its sibling usr/share/doc/trailbeam.
    QCOMPARE(AboutDocFolder(dir() + "/usr/bin"), dir() + "/usr/share/doc/trailbeam");
    // A build folder has none: the links lead to the project's page, not into a checkout
    // (the box built without links takes these: aboutDefaultLinksLeadToThePage in test_app).
    QCOMPARE(AboutDocFolder(), QString());
    QCOMPARE(AboutLinks(AboutDocFolder()).home, page);
}
