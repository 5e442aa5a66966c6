// The two inspection formats of trailbeam-convert, read by other tools: one line per node
// (--tree) and a JSON document (--json). Both are written in pieces, so a tree of millions of
// nodes never sits in memory as text.
#pragma once

#include "doc/kml_tree.h"
#include "doc/read_status.h"

#include <QIODevice>

#include <optional>

// PATH<TAB>IMAGE<TAB>KIND<TAB>TEXT per node in pre-order, UTF-8, LF-terminated.
void WriteTreeLines(const TKmlTree& tree, QIODevice& out);

// {"result": R, "nodes": [...]}; R is ParseKml's status as its number (0, 1 or 3), null when
// the load stopped before ParseKml.
void WriteTreeJson(const TKmlTree& tree, std::optional<TParseStatus> result, QIODevice& out);

// The text with "\" as "\\", TAB as "\t", LF as "\n", CR as "\r".
QString EscapeTreeText(QStringView text);
