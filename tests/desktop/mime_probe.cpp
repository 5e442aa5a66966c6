// Not a test itself: prints the MIME type the desktop's database gives each file named on the
// command line, one per line, as QMimeDatabase (file name and content) decides it. The MIME
// type test runs it with a database of its own (XDG_DATA_DIRS).
#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QMimeDatabase db;
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", qPrintable(db.mimeTypeForFile(QString::fromLocal8Bit(argv[i])).name()));
    return 0;
}
