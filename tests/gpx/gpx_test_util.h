// Helpers shared by the GPX tests: documents in, trees out.
#pragma once

#include "gpx/gpx_reader.h"
#include "support/parse_result_text.h"
#include "support/tree_dump.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>

// A GPX 1.1 (or 1.0) document around body, in that version's namespace.
QByteArray Gpx11(const QByteArray& body);
QByteArray Gpx10(const QByteArray& body);

// ParseGpx over the bytes of a file, decoded as the loader decodes a file; a document
// without a name is called "file".
TParseResult ParseGpxBytes(const QByteArray& bytes, TKmlTree& tree);

// The item of the node at a path of 0-based rows.
TKmlItem ItemAt(const TKmlTree& tree, std::initializer_list<int> rows);

// A time as "yyyy-MM-ddTHH:mm:ss.zzz ZONE", ZONE in minutes; "none" when it does not exist.
QString Clock(const TDateTimeZ& t);

// The test classes, each run by test_main.cpp.
int RunGpxTimeTests(int argc, char** argv);
int RunGpxReaderTests(int argc, char** argv);
int RunGpxCorpusTests(int argc, char** argv);
