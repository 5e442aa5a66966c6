#include "kmz/work_file.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool NameTaken(const QString& path) {
    struct stat st;
    // lstat: a dangling link counts as taken, since creating through it is refused too.
    // Any other failure (a folder that cannot be searched) is left to the creation to report.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

} // namespace

QString WorkFileDir() {
    QString dir = QDir::tempPath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

QString RandomText(int count) {
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    text.reserve(qMax(count, 0));
    QRandomGenerator* gen = QRandomGenerator::global();
    for (int i = 0; i < count; ++i)
        text += QLatin1Char(chars[gen->bounded(62)]);
    return text;
}

QString MakeWorkFileName(const QString& dir) {
    QString base = dir.isEmpty() ? WorkFileDir() : dir;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QString path;
    do {
        path = base + RandomText(8) + QLatin1String(".dat");
    } while (NameTaken(path));
    return path;
}

int CreateExclusiveFile(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    S_IRUSR | S_IWUSR);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

TWorkFileRemover::~TWorkFileRemover() {
    if (!m_path.isEmpty())
        QFile::remove(m_path);
}
