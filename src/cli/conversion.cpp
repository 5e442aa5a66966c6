#include "cli/conversion.h"

#include "cli/cli_options.h"
#include "cli/list_steps.h"
#include "cli/tree_output.h"
#include "core/file_type.h"
#include "open/carried_texts.h"
#include "open/file_writers.h"
#include "waypoints/waypoint_add.h"

#include <QFileInfo>

#include <cstdio>

// Starts at the default node reference, which stands for the top level, and goes down one level
// per part: "1.3" takes child 0, then that node's child 2.
TKmlNodeRef NodeAtTreePath(const TKmlTree& tree, const QString& path) {
    TKmlNodeRef node;
    const QStringList parts = path.split(u'.');
    for (const QString& part : parts) {
        bool ok = false;
        const qint64 index = part.toLongLong(&ok);
        // An empty part is not a number, so "", "1." and "1..3" find no node. The index is checked
        // before it is used, as child() gets it less one.
        if (!ok || index < 1 || index > tree.childCount(node))
            return {};
        node = tree.child(node, index - 1);
    }
    return node;
}

// Only the length of the extension is used, so the rest of the path keeps its case: "Ridge.KMZ"
// becomes "Ridge.sdf".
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

namespace {

bool sameFile(const QString& a, const QString& b) {
    const QFileInfo x(a), y(b);
    if (x.exists() && y.exists())
        return x.canonicalFilePath() == y.canonicalFilePath();
    return x.absoluteFilePath() == y.absoluteFilePath();
}

} // namespace

int RunConversion(const TCliOptions& opts, const TPlotWriter& writePlot) {
    // An SDF file read is not written over by default: a track's times would change, and a
    // name outside the code page would be lost.
    if (opts.output.isEmpty() && opts.plot.isEmpty()) {
        const QString out = DefaultSdfPath(opts.files.last());
        for (const QString& file : opts.files) {
            if (sameFile(file, out)) {
                std::fprintf(stderr,
                             "trailbeam-convert: the output %s would replace an input; name "
                             "the output with -o\n\n%s",
                             out.toUtf8().constData(), CliUsage().toUtf8().constData());
                return 2;
            }
        }
    }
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
    // OUT's extension picks the writer: .gpx and .kml; SDF for every other.
    const TFileType type = SaveTypeOf(out);
    const TCarriedTexts carried = CarriedTextsFor(type, mode, list);
    const TWriteSettings settings{mode, start, {}, &carried};
    const TSaveResult saved = SaveListFile(*WriterFor(type), list, settings, out);
    if (!saved.ok()) {
        // The reason follows in parentheses, as an open message's extra text does.
        const QString reason = ReasonText(saved);
        PrintFileMessage(out, reason.isEmpty()
                                  ? StatusText(saved.status, type)
                                  : StatusText(saved.status, type) + QStringLiteral(" (") +
                                        EscapeTreeText(reason) + u')');
        return 1;
    }
    PrintWatchNames(out, carried.names);
    return 0;
}
