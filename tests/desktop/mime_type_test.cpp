// The MIME type of Suunto files (data/trailbeam-mime.xml) as the desktop's database takes it:
// built by update-mime-database into a folder of the test's own and asked through Qt's
// database, alone and beside a chemistry type that claims .sdf by its name.
#include "test_desktop.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// A chemistry type as a desktop may have one for MDL SD files: a kind of text, claiming .sdf
// by its name alone.
const QByteArray kChemistryType =
    "<?xml version=\"1.0\"?>\n"
    "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
    "  <mime-type type=\"chemical/x-mdl-sdfile\"><comment>MDL SD file</comment>\n"
    "    <sub-class-of type=\"text/plain\"/>\n"
    "    <glob pattern=\"*.sdf\"/><glob pattern=\"*.sd\"/></mime-type>\n"
    "</mime-info>\n";

} // namespace

void TestDesktop::suuntoMimeType_data() {
    QTest::addColumn<bool>("withChemistry");
    QTest::addColumn<QStringList>("expected"); // route, marked route, track, chemistry
    QTest::newRow("alone") << false
                           << QStringList{"application/x-suunto-sdf", "application/x-suunto-sdf",
                                          "application/x-suunto-sdf", "application/x-suunto-sdf"};
    QTest::newRow("beside the chemistry type")
        << true
        << QStringList{"application/x-suunto-sdf", "application/x-suunto-sdf",
                       "application/x-suunto-sdf", "chemical/x-mdl-sdfile"};
}

void TestDesktop::suuntoMimeType() {
    QFETCH(bool, withChemistry);
    QFETCH(QStringList, expected);
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (update.isEmpty())
        QSKIP("update-mime-database (Debian shared-mime-info) is not installed");
    QFile ours(QStringLiteral(TRAILBEAM_DATA "/trailbeam-mime.xml"));
    QVERIFY(ours.open(QIODevice::ReadOnly));
    writeFile(QStringLiteral("share/mime/packages/trailbeam.xml"), ours.readAll());
    if (withChemistry)
        writeFile(QStringLiteral("share/mime/packages/chemical.xml"), kChemistryType);
    QProcess build;
    build.setProcessChannelMode(QProcess::MergedChannels);
    build.start(update, {dir() + QStringLiteral("/share/mime")});
    QVERIFY(build.waitForFinished(30000));
    const QByteArray said = build.readAll();
    QCOMPARE(build.exitCode(), 0);
    QVERIFY2(!said.contains("rror") && !said.contains("arning"), said.constData());

    const QStringList files{
        writeFile(QStringLiteral("route.sdf"), "[HEADER]\r\nFILEVERSION=1\r\nTYPE=5\r\n"),
        writeFile(QStringLiteral("marked.SDF"), "\xEF\xBB\xBF[HEADER]\r\nTYPE=5\r\n"),
        writeFile(QStringLiteral("track.sdf"), "[HEADER]\nTYPE=28\n[POINTS]\n"),
        writeFile(QStringLiteral("molecule.sdf"),
                  "aspirin\n  -ISIS-  \n\n 13 13  0  0\nM  END\n$$$$\n")};
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the test's database and the system's (for text/plain, which ours refines).
    env.insert(QStringLiteral("XDG_DATA_DIRS"), dir() + QStringLiteral("/share:/usr/share"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dir() + QStringLiteral("/home"));
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(TRAILBEAM_MIME_PROBE), files);
    QVERIFY(probe.waitForFinished(30000));
    QCOMPARE(probe.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             expected);
}
