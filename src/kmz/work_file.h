// Work files: the temporary files that hold an extracted KML document during one open.
#pragma once

#include <QString>

// The shared temporary folder (QDir::tempPath(), which honours TMPDIR) with a trailing "/".
QString WorkFileDir();

// count characters, each drawn from A-Z, a-z and 0-9.
QString RandomText(int count);

// dir (empty: WorkFileDir(); a trailing separator is added when missing) + RandomText(8) +
// ".dat", drawn again until no file (or link) of that name exists. Another process may take
// the name before it is created: CreateExclusiveFile refuses it then.
QString MakeWorkFileName(const QString& dir = QString());

// Creates path as a new file open for reading and writing, readable by the user alone
// (0600), failing when anything of that name exists (a symbolic link is not followed).
// Returns the file descriptor, or -1 with errno set (EEXIST on a clash).
int CreateExclusiveFile(const QString& path);

// Removes the work file at path (when path names one by then) as it goes out of scope,
// whatever happened while the file was read. path is watched, not copied: it may be set
// after the guard is made, as an extraction sets it.
class TWorkFileRemover {
public:
    explicit TWorkFileRemover(const QString& path) : m_path(path) {}
    ~TWorkFileRemover();
    TWorkFileRemover(const TWorkFileRemover&) = delete;
    TWorkFileRemover& operator=(const TWorkFileRemover&) = delete;

private:
    const QString& m_path;
};
