// Helpers shared by the fuzz targets: a private scratch folder, turning fuzz bytes into
// texts, and stopping loudly when a property fails (libFuzzer keeps the input that did it).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Prints what went wrong and aborts; the sanitizer runtime then reports it as a crash.
[[noreturn]] inline void FuzzFail(const char* what, const QString& detail = QString()) {
    std::fprintf(stderr, "\n*** property failed: %s\n%s\n", what, qUtf8Printable(detail));
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(cond, detail)                                                                   \
    do {                                                                                           \
        if (!(cond))                                                                               \
            FuzzFail(#cond, (detail));                                                             \
    } while (0)

// One folder for the whole run, in the temporary folder (fuzz/run.sh points TMPDIR at a
// fresh folder in memory, since every input writes files, and removes it afterwards, also
// when a finding ended the run). Removed at exit.
inline const QString& ScratchRoot() {
    static std::unique_ptr<QTemporaryDir> dir = [] {
        auto d = std::make_unique<QTemporaryDir>(QDir::tempPath() +
                                                 QStringLiteral("/trailbeam-fuzz-XXXXXX"));
        if (!d->isValid())
            FuzzFail("scratch folder", d->errorString());
        return d;
    }();
    static const QString path = dir->path();
    return path;
}

// A sub-folder of the scratch root, made on first use.
inline QString ScratchDir(const QString& name) {
    const QString path = ScratchRoot() + u'/' + name;
    QDir().mkpath(path);
    return path;
}

inline void WriteFileOrDie(const QString& path, const uint8_t* data, size_t size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        f.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        FuzzFail("writing the input file", path);
}

// Every entry below dir (files, folders, links), as paths relative to dir, sorted.
inline QStringList ListTree(const QString& dir) {
    QStringList out;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}

// The bytes as UTF-16 units (an odd last byte dropped), so that any unit value, unpaired
// surrogates included, reaches the code under test.
inline QString Utf16FromBytes(const uint8_t* data, size_t size) {
    QString s(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        s[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    return s;
}

// The first byte chooses how the rest becomes a text: odd as UTF-16 units, even as UTF-8.
inline QString TextFromBytes(const uint8_t* data, size_t size) {
    if (size == 0)
        return QString();
    if (data[0] & 1)
        return Utf16FromBytes(data + 1, size - 1);
    return QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
}
