#include "cli/conversion.h"

#include "cli/cli_options.h"
#include "kml/kml_open.h"
#include "sdf/sdf_writer.h"
#include "waypoints/waypoint_add.h"

#include <QFileInfo>

#include <cstdio>

KmlNodeRef NodeAtTreePath(const KmlTree& tree, const QString& path) {
    KmlNodeRef node;
    const QStringList parts = path.split(u'.');
    for (const QString& part : parts) {
        bool ok = false;
        const qint64 index = part.toLongLong(&ok);
        if (!ok || index < 1 || index > tree.childCount(node))
            return {};
        node = tree.child(node, index - 1);
    }
    return node;
}

QString DefaultSdfPath(const QString& input) {
    const QFileInfo info(input);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString dir = input.left(input.size() - name.size());
    return dir + base + QStringLiteral(".sdf");
}

namespace {

void printLine(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

} // namespace

// With several files, "Cannot open file" alone would not say which.
void PrintFileMessage(const QString& path, const QString& text) {
    printLine(path + QStringLiteral(": ") + text);
}

int RunConversion(const CliOptions& opts) {
    TWaypointList list;
    bool failed = false;
    KmlTree tree;
    for (const QString& file : opts.files) {
        const TOpenOutcome outcome = OpenKmlPath(file, tree);
        for (const TOpenMessage& m : outcome.messages)
            PrintFileMessage(file, m.text);
        if (outcome.hasError()) {
            // A batch must not get a file that silently lacks one input's points.
            failed = true;
            continue;
        }
        if (opts.addPaths.isEmpty()) {
            AddAllTreePoints(list, tree);
            continue;
        }
        for (const QString& path : opts.addPaths) {
            const KmlNodeRef node = NodeAtTreePath(tree, path);
            if (!node.isValid()) {
                std::fprintf(stderr, "trailbeam-convert: no node at tree path %s\n\n%s",
                             path.toUtf8().constData(), CliUsage().toUtf8().constData());
                return 2;
            }
            const TAddResult result = AddDroppedItem(list, tree, node);
            if (result.message)
                PrintFileMessage(file, result.message->text);
        }
    }
    if (failed)
        return 1;
    if (list.isEmpty()) {
        printLine(QStringLiteral("No waypoints to save."));
        return 1;
    }
    const QString out = opts.output.isEmpty() ? DefaultSdfPath(opts.files.last()) : opts.output;
    const QDateTime start = opts.start.isValid() ? opts.start : QDateTime::currentDateTime();
    if (!WriteSdf(list, opts.track ? TSdfMode::Track : TSdfMode::Route, start, out)) {
        PrintFileMessage(out, QStringLiteral("Error saving SUUNTO file."));
        return 1;
    }
    return 0;
}
