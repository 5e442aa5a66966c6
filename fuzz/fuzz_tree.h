// Walking a KML tree as the views do, for the fuzz targets of the readers that build it.
#pragma once

#include "fuzz_util.h"

#include "doc/kml_tree.h"

// Visits every node below ref and checks that the tree's navigation agrees with itself
// (parent of child, row of child, ids, counts); returns the number of nodes below ref.
inline qint64 WalkTree(const TKmlTree& tree, const TKmlNodeRef& ref) {
    const int n = tree.childCount(ref);
    FUZZ_CHECK(n >= 0, QString::number(n));
    qint64 below = 0;
    for (int row = 0; row < n; ++row) {
        const TKmlNodeRef c = tree.child(ref, row);
        FUZZ_CHECK(c.isValid(), QString::number(row));
        FUZZ_CHECK(tree.parent(c) == ref, tree.text(c));
        FUZZ_CHECK(tree.row(c) == row, tree.text(c));
        FUZZ_CHECK(tree.refFromId(tree.refId(c)) == c, tree.text(c));
        tree.text(c);
        tree.image(c);
        if (tree.hasItem(c)) {
            const TKmlItem item = tree.item(c);
            FUZZ_CHECK(item.Kind == tree.kind(c), tree.text(c));
            if (item.Kind == TKind::KndPoint || item.Kind == TKind::KndRtePoint)
                tree.pointCoord(c);
        }
        const qint64 sub = WalkTree(tree, c);
        FUZZ_CHECK(tree.descendantCount(c) == sub, tree.text(c));
        below += 1 + sub;
    }
    return below;
}
