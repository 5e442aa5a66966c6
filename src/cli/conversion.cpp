#include "cli/conversion.h"

#include "cli/cli_options.h"
#include "cli/list_steps.h"
#include "cli/tree_output.h"
#include "core/file_type.h"
#include "open/carried_texts.h"
#include "sdf/sdf_writer.h"
#include "waypoints/waypoint_add.h"

#include <cstdio>

TKmlNodeRef NodeAtTreePath(const TKmlTree& tree, const QString& path) {
    TKmlNodeRef node;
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
    return input.chopped(LowerAsciiExtension(input).size()) + QStringLiteral(".sdf");
}

namespace {

void printLine(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

} // namespace

void PrintFileMessage(const QString& path, const QString& text) {
    printLine(path + QStringLiteral(": ") + text);
}

void PrintOpenMessages(const QString& path, const TOpenOutcome& outcome) {
    for (const TMessage& m : outcome.messages) {
        if (m.extra.isEmpty())
            PrintFileMessage(path, m.text);
        else
            PrintFileMessage(path, m.text + QStringLiteral(" (") + EscapeTreeText(m.extra) + u')');
    }
}

int RunConversion(const TCliOptions& opts, const TPlotWriter& writePlot) {
    TWaypointList list;
    bool failed = false;
    TKmlTree tree;
    for (const QString& file : opts.files) {
        const TOpenOutcome outcome = OpenInputFile(file, tree);
        PrintOpenMessages(file, outcome);
        if (outcome.hasError()) {
            // A batch must not get a file that silently lacks one input's points.
            failed = true;
            continue;
        }
        if (opts.addPaths.isEmpty()) {
            const TAddResult result = AddAllTreePoints(list, tree);
            if (result.offGlobeMessage)
                PrintFileMessage(file, result.offGlobeMessage->text);
            continue;
        }
        for (const QString& path : opts.addPaths) {
            const TKmlNodeRef node = NodeAtTreePath(tree, path);
            if (!node.isValid()) {
                std::fprintf(stderr, "trailbeam-convert: no node at tree path %s\n\n%s",
                             path.toUtf8().constData(), CliUsage().toUtf8().constData());
                return 2;
            }
            const TAddResult result = AddDroppedItem(list, tree, node);
            if (result.message)
                PrintFileMessage(file, result.message->text);
            if (result.offGlobeMessage)
                PrintFileMessage(file, result.offGlobeMessage->text);
        }
    }
    if (failed)
        return 1;
    // Every point the list needs is in it now: the tree goes before the summary and the
    // writer take their memory, which keeps the conversion's peak at the load's.
    tree.clear();
    // Thinning first: the terrain then reads only the waypoints that stay.
    ThinCliList(opts, list);
    if (!FillCliElevations(opts, list))
        return 1;
    const TSdfMode mode = opts.track ? TSdfMode::Track : TSdfMode::Route;
    if (!opts.plot.isEmpty()) {
        if (list.isEmpty()) {
            printLine(QStringLiteral("No waypoints to plot."));
            return 1;
        }
        if (!writePlot || !writePlot(list, mode, opts.plotSize, opts.plot)) {
            PrintFileMessage(opts.plot, QStringLiteral("Error saving the picture."));
            return 1;
        }
        if (opts.output.isEmpty())
            return 0;
    }
    if (list.isEmpty()) {
        printLine(QStringLiteral("No waypoints to save."));
        return 1;
    }
    const QString out = opts.output.isEmpty() ? DefaultSdfPath(opts.files.last()) : opts.output;
    const QDateTime start = opts.start.isValid() ? opts.start : QDateTime::currentDateTime();
    const TCarriedTexts carried = CarriedTextsFor(TFileType::Sdf, mode, list);
    const TSaveResult saved = WriteSdf(list, mode, start, out, &carried);
    if (!saved.ok()) {
        PrintFileMessage(out, StatusText(saved.status));
        return 1;
    }
    PrintWatchNames(out, carried.names);
    return 0;
}
