/*
 * Turns a tree into text lines of path, image number, kind and text, parents before their
 * children, so that trees can be compared as string lists.
 */
#include "support/tree_dump.h"

#include <utility>
#include <vector>

QStringList DumpTree(const TKmlTree& tree) {
    QStringList out;
    // (node, path) pairs, children pushed in reverse so they come out in order.
    std::vector<std::pair<TKmlNodeRef, QString>> stack;
    // Paths count from 1: "2.1" is the first child of the second top-level node.
    for (int i = tree.childCount(TKmlNodeRef()) - 1; i >= 0; --i)
        stack.emplace_back(tree.child(TKmlNodeRef(), i), QString::number(i + 1));
    while (!stack.empty()) {
        // Copies the pair, because pop_back() destroys the original.
        auto [ref, path] = stack.back();
        stack.pop_back();
        const QString kind = tree.hasItem(ref) ? KindName(tree.kind(ref)) : QStringLiteral("-");
        out << QStringLiteral("%1|%2|%3|%4")
                   .arg(path)
                   .arg(int(tree.image(ref)))
                   .arg(kind, tree.text(ref));
        for (int i = tree.childCount(ref) - 1; i >= 0; --i)
            stack.emplace_back(tree.child(ref, i), path + u'.' + QString::number(i + 1));
    }
    return out;
}
