/*
 * Gives each test, and each data row, a fresh temporary folder and supplies the helpers that fill
 * and inspect it; the _data functions run before init() and so cannot use the folder.
 */
#include "test_kmz.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

int FileMode(const QString& path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

QString TestKmz::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString path = m_dir->filePath(name);
    QFile f(path);
    // QVERIFY cannot be used in a function that returns a value, so a failed write ends the whole
    // run.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QStringList TestKmz::files() const {
    return QDir(dir()).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

void TestKmz::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestKmz::cleanup() {
    m_dir.reset();
}

QTEST_GUILESS_MAIN(TestKmz)
