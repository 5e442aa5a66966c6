// The reader interface: each file type the program opens has a reader that builds the tree
// from a file, in the spirit of one parser per format. The open flow picks the reader by the
// file's type (src/open) and never asks how it reads.
#pragma once

#include "doc/kml_tree.h"
#include "doc/read_status.h"

#include <QString>

#include <optional>

// The file a reader is to read.
struct TReadSource {
    // The file as the user named it; a document without a name of its own is named after it.
    QString path;
    // The file that holds the text: path itself, or the work file an archive's document was
    // extracted into.
    QString textPath;

    // The name of a document without a name of its own: path's file name without its last
    // extension, or the whole file name when that leaves nothing (".gpx").
    QString defaultName() const;
};

// What reading gives: the status of loading the text and, once the text was loaded, the
// tree builder's result (with the reason and place of a failure).
struct TReadResult {
    TLoadStatus load = TLoadStatus::Ok;
    // Why the text was not loaded, where the status alone would not say it (a path that names
    // a folder, a named pipe or a device; a file too large for the memory); empty otherwise.
    QString loadDetail;
    std::optional<TParseResult> parse;
    // What the reader tells about the file besides the tree (an SDF file's lines it could not
    // read and left out), shown as information after the tree's own messages; empty for
    // nothing.
    QString notice;
};

class TDocumentReader {
public:
    virtual ~TDocumentReader() = default;
    // Reads the file into tree, which the caller has emptied.
    virtual TReadResult read(const TReadSource& source, TKmlTree& tree) const = 0;
};
