/*
 * Gives each desktop test a temporary folder: init() makes it, writeFile() and places() work
 * inside it, and cleanup() deletes it. The helpers dereference m_dir, so call them only between
 * the two.
 */
#include "test_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

QString TestDesktop::writeFile(const QString& relativePath, const QByteArray& text) const {
    const QString path = m_dir->filePath(relativePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // Stops the whole run, since a test without its input would prove nothing.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

TDesktopPlaces TestDesktop::places() const {
    TDesktopPlaces p = TDesktopPlaces::ForHome(dir() + "/home");
    // These keep the machine's own associations out of the tests.
    p.configDirs = {dir() + "/etc/xdg"};
    p.dataDirs = {dir() + "/usr/local/share", dir() + "/usr/share"};
    p.desktops = {"kde"};
    p.searchPath = {dir() + "/bin"};
    return p;
}

void TestDesktop::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestDesktop::cleanup() {
    m_dir.reset();
}

QTEST_MAIN(TestDesktop)
