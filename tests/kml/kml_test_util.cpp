#include "kml_test_util.h"

#include <utility>
#include <vector>

QStringList DumpTree(const TKmlTree& tree) {
    QStringList out;
    // (node, path) pairs, children pushed in reverse so they come out in order.
    std::vector<std::pair<TKmlNodeRef, QString>> stack;
    for (int i = tree.childCount(TKmlNodeRef()) - 1; i >= 0; --i)
        stack.emplace_back(tree.child(TKmlNodeRef(), i), QString::number(i + 1));
    while (!stack.empty()) {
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

TParseResult ParseText(const QString& text, TKmlTree& tree) {
    return ParseKml(TKmlLines::fromText(text), tree);
}

QString Kml(const QString& body) {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<kml xmlns=\"http://www.opengis.net/kml/2.2\">") +
           body + QStringLiteral("</kml>\n");
}
