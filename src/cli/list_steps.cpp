/*
 * Each step returns at once when its option or change list is empty. Otherwise the two editing
 * steps first work out row removals or elevation edits from the list as it stands, then apply them
 * to it in one call, and every outcome goes to stderr.
 */
#include "cli/list_steps.h"

#include "cli/cli_options.h"
#include "cli/conversion.h"
#include "cli/tree_output.h"
#include "route/route_texts.h"
#include "route/terrain_edits.h"
#include "route/terrain_model.h"
#include "route/thin_list.h"

#include <QDir>

#include <cstdio>

namespace {

void printLine(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

// A name between the line's double quotes: as in --tree, and \" for a double quote.
QString quotedName(const QString& name) {
    // Escaping runs first: a"b becomes a\"b, while the other order would double the new backslash
    // and give a\\"b.
    return u'"' + EscapeTreeText(name).replace(u'"', QStringLiteral("\\\"")) + u'"';
}

} // namespace

void ThinCliList(const TCliOptions& opts, TWaypointList& list) {
    if (!opts.maxPoints && !opts.tolerance)
        return;
    const TThinInput input = ListThinInput(list);
    // The point limit wins if both options are set.
    const TThinResult thinned = opts.maxPoints ? ThinToMaxPoints(input, *opts.maxPoints)
                                               : ThinToTolerance(input, *opts.tolerance);
    list.removeRows(thinned.removeRows);
    printLine(ThinAnswerText(thinned.answer) + u'.');
    if (opts.maxPoints) {
        const QString kept = ThinKeptText(thinned.answer, *opts.maxPoints);
        if (!kept.isEmpty())
            printLine(kept);
    }
}

bool FillCliElevations(const TCliOptions& opts, TWaypointList& list) {
    if (opts.demFolder.isEmpty())
        return true;
    TTerrainModel terrain(opts.demFolder);
    const TTerrainFill fill = TerrainElevations(list, terrain);
    const TMessage message = TerrainFillMessage(fill, opts.demFolder, terrain.tileFiles());
    PrintFileMessage(opts.demFolder, message.text);
    for (const TTileProblem& problem : fill.problems)
        PrintFileMessage(QDir(opts.demFolder).filePath(problem.file), problem.reason);
    // Only an unreadable folder fails, leaving the list untouched; with bad tiles alone, the edits
    // are still applied.
    if (!fill.folderReadable)
        return false;
    list.setElevations(ElevationEdits(fill));
    return true;
}

void PrintWatchNames(const QString& out, const std::vector<TNameChange>& changes) {
    if (changes.empty())
        return;
    PrintFileMessage(
        out, changes.size() == 1
                 ? QStringLiteral("1 name was changed for the watch:")
                 : QStringLiteral("%1 names were changed for the watch:").arg(changes.size()));
    // Rows count from 0, so row 6 prints as 7. Both names go into one arg() call, so a "%3" inside
    // the first is not taken for a placeholder.
    for (const TNameChange& c : changes)
        printLine(QStringLiteral("  %1: %2 -> %3")
                      .arg(c.row + 1)
                      .arg(quotedName(c.from), quotedName(c.to)));
}
