// The KML tree as lines, for the tests of every reader that builds it.
#pragma once

#include "doc/kml_tree.h"

#include <QStringList>

// One line per node, all levels, pre-order: "PATH|IMAGE|KIND|TEXT", PATH being the 1-based
// child numbers joined by "." and KIND the item's kind name or "-".
QStringList DumpTree(const TKmlTree& tree);
