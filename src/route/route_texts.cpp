/*
 * Builds the translated sentences that report the results of the route operations: thinning,
 * renaming for the watch and filling in terrain elevations. The sentences go through Translated,
 * which looks them up in the "Route" context and fills in %n, and the numbered places are filled
 * afterwards with arg. Where a count of one is possible, English gets a separate sentence. Long
 * lists of names or tiles are cut after a fixed number of entries, while the counts still cover
 * all of them.
 */
#include "route/route_texts.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace {

// Qt's plural forms count in int.
int PluralCount(qsizetype n) {
    // A larger count is capped at the largest int, as a plain conversion could turn it negative.
    return int(std::min<qsizetype>(n, std::numeric_limits<int>::max()));
}

QString Translated(const char* text, qsizetype n = -1) {
    // A negative n, the default, stands for a text without a count; -1 tells Qt to leave plural
    // forms alone.
    return QCoreApplication::translate("Route", text, nullptr, n < 0 ? -1 : PluralCount(n));
}

} // namespace

QString MetresText(double metres) {
    return QString::number(metres, 'f', 1) + QStringLiteral(" m");
}

QString ThinAnswerText(const TThinAnswer& answer) {
    // English has its own sentence for one; the translations' plural forms take %n.
    const QString text =
        answer.remaining == 1
            ? Translated(QT_TRANSLATE_NOOP(
                  "Route", "1 waypoint remains, largest distance from the original line: %1"))
            : Translated(
                  QT_TRANSLATE_N_NOOP(
                      "Route", "%n waypoints remain, largest distance from the original line: %1"),
                  answer.remaining);
    // The count is already in the text by now, so just the distance is left to fill in.
    return text.arg(MetresText(answer.maxDeviation));
}

QString ThinKeptText(const TThinAnswer& answer, qint64 maxPoints) {
    // Any other status gives an empty string, which means there is nothing to explain.
    if (answer.status != TThinStatus::KeptExceedLimit)
        return {};
    // %n is the number of waypoints that stayed and %1 the limit asked for: 12 kept with a limit
    // of 10 reads "The 12 waypoints ... are more than 10".
    return Translated(QT_TRANSLATE_N_NOOP(
                          "Route",
                          "The %n waypoints that must stay (the first and the last, alarm points, "
                          "renamed waypoints and those of point placemarks) are more than %1: all "
                          "of them stay, and nothing else."),
                      answer.remaining)
        .arg(maxPoints);
}

QString VisibleName(const QString& name) {
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        // Tab, line feed and carriage return become a backslash and a letter, so a change to them
        // can be seen. Other control characters and the Unicode line and paragraph separators
        // become a space, so the name stays on one line.
        const char16_t u = c.unicode();
        if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029)
            out += u' ';
        else
            out += c;
    }
    return out;
}

QString WatchNamesText(const std::vector<TWatchNameChange>& changes) {
    if (changes.empty())
        return {};
    QStringList shown;
    // The two names are handed to arg in one call, so a name that itself contains "%2" is not
    // taken for a place to fill.
    for (size_t i = 0; i < changes.size() && i < size_t(kWatchNamesShown); ++i)
        shown << Translated(QT_TRANSLATE_NOOP("Route", "“%1” → “%2”"))
                     .arg(VisibleName(changes[i].from), changes[i].to);
    QString list = shown.join(QStringLiteral("; "));
    // The dots stand for the changes beyond the limit; the count in the sentence below includes
    // them.
    if (changes.size() > size_t(kWatchNamesShown))
        list += QStringLiteral("; ...");
    const QString text =
        changes.size() == 1
            ? Translated(QT_TRANSLATE_NOOP("Route", "1 name was changed for the watch: %1"))
            : Translated(QT_TRANSLATE_N_NOOP("Route", "%n names were changed for the watch: %1"),
                         qsizetype(changes.size()));
    return text.arg(list);
}

QString TileProblemText(const TTileProblem& problem) {
    return problem.file + QStringLiteral(": ") + problem.reason;
}

// An unreadable folder ends in an error at once, as the counts would say nothing. Otherwise the
// message is put together from sentences: the first is always there, the others only when they
// apply.
TMessage TerrainFillMessage(const TTerrainFill& fill, const QString& folder, qsizetype tileFiles) {
    if (!fill.folderReadable)
        return ErrorMessage(
            Translated(QT_TRANSLATE_NOOP("Route", "The folder %1 cannot be read.")).arg(folder));
    // The arg behind the choice applies to both wordings, so the number of points outside the
    // tiles is given with one waypoint as with many.
    QStringList sentences;
    sentences << (fill.filled == 1
                      ? Translated(QT_TRANSLATE_NOOP(
                            "Route", "1 waypoint got an elevation from the terrain model; %1 lay "
                                     "outside the tiles."))
                      : Translated(QT_TRANSLATE_N_NOOP(
                                       "Route",
                                       "%n waypoints got an elevation from the terrain model; %1 "
                                       "lay outside the tiles."),
                                   fill.filled))
                     .arg(fill.outside);
    if (fill.onVoid > 0)
        sentences << Translated(
                         QT_TRANSLATE_NOOP("Route",
                                           "On a void of their tile, keeping their elevation: %1."))
                         .arg(fill.onVoid);
    if (fill.unreadable > 0)
        sentences << Translated(QT_TRANSLATE_NOOP("Route", "Without a place on the globe: %1."))
                         .arg(fill.unreadable);
    if (tileFiles == 0)
        sentences << Translated(QT_TRANSLATE_NOOP(
                                    "Route",
                                    "The folder %1 holds no height tiles (such as N46E013.hgt or "
                                    "N46E013.hgt.zip)."))
                         .arg(folder);
    TMessage m = InformationMessage(sentences.join(u' '));
    // A warning if nothing was filled or a tile failed. With 5 filled, 3 outside and no tile
    // problem it stays an information.
    if (fill.filled == 0 || !fill.problems.empty())
        m.severity = TMessageSeverity::Warning;
    // The tiles go into the extra text, apart from the main sentences, and are cut at
    // kTileProblemsShown with dots for the rest.
    if (!fill.problems.empty()) {
        QStringList tiles;
        for (size_t i = 0; i < fill.problems.size() && i < size_t(kTileProblemsShown); ++i)
            tiles << TileProblemText(fill.problems[i]);
        if (fill.problems.size() > size_t(kTileProblemsShown))
            tiles << QStringLiteral("...");
        m.extra = Translated(QT_TRANSLATE_NOOP("Route", "Tiles that could not be used: %1"))
                      .arg(tiles.join(QStringLiteral("; ")));
    }
    return m;
}
