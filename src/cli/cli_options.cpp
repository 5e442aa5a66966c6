/*
 * Turns the command line into a TCliOptions, or into the mode Invalid and a message.
 * ParseCliOptions() works in two passes: a loop over the arguments checks each value by itself,
 * and the checks after it compare options with each other, which lets the options come in any
 * order. Nothing is opened for conversion here; the disk is asked only whether the --dem folder
 * exists.
 */
#include "cli/cli_options.h"

#include "core/file_type.h"
#include "core/number_text.h"
#include "open/file_readers.h"

#include <QFileInfo>

#include <cmath>

// Kept by hand beside the parser: an option added to ParseCliOptions() needs its lines here too.
// The text ends in a newline, so callers print it as it is.
QString CliUsage() {
    return QStringLiteral(
        "Usage:\n"
        "  trailbeam-convert --tree FILE     print the tree, one node per line\n"
        "  trailbeam-convert --json FILE     print the tree and its items as JSON\n"
        "  trailbeam-convert [--track] [--start yyyy-MM-ddTHH:mm:ss[.zzz]] [--add PATH]...\n"
        "                    FILE... [-o OUT]\n"
        "                                    write the points of the files as an SDF route\n"
        "                                    (or track) file, or as GPX or KML by OUT's\n"
        "                                    extension (.gpx, .kml)\n"
        "  trailbeam-convert --plot OUT.png [--plot-size WxH] [--track] [--add PATH]...\n"
        "                    FILE... [-o OUT]\n"
        "                                    draw the list's plan, elevation profile and\n"
        "                                    summary as a PNG picture (default 1200x800); the\n"
        "                                    SDF file is written too only with -o\n"
        "  trailbeam-convert [--max-points N | --tolerance METRES] [--dem FOLDER] [...]\n"
        "                    FILE... [-o OUT]\n"
        "                                    thin the list and fill its elevations from\n"
        "                                    height tiles before it is drawn or written\n"
        "  trailbeam-convert --help\n"
        "  trailbeam-convert --version\n"
        "\n"
        "FILE is a .kml, .kmz, .gpx or .sdf file. Without --add, every point of the files is\n"
        "written, in tree order. --add PATH (repeatable; one FILE only) adds the node at that\n"
        "--tree path as if it were dropped on the waypoint list. OUT defaults to the last FILE\n"
        "with the extension .sdf (never an input FILE itself). --start is local time (default:\n"
        "now).\n"
        "--max-points N keeps at most N waypoints, --tolerance METRES the fewest whose line\n"
        "no removed waypoint lies further from; the first and the last waypoint, alarm points\n"
        "and those of point placemarks always stay. --dem FOLDER sets each waypoint's\n"
        "elevation from the SRTM height tiles in FOLDER (N46E013.hgt, also zipped .hgt.zip),\n"
        "after thinning.\n"
        "A message about a file starts with its path as given and \": \".\n"
        "Exit status: 0 success, 1 after an error message, 2 bad usage.\n");
}

// error is written only on failure and must not be null, since fail() stores through it unchecked.
// A single-valued option given twice keeps its last value, while --add and FILE collect theirs in
// order.
TCliOptions ParseCliOptions(const QStringList& args, QString* error) {
    TCliOptions opts;
    TCliMode mode = TCliMode::Convert;
    // Set by each option that --tree and --json refuse. A new conversion option has to set it as
    // well, or those modes would accept and ignore it.
    bool sawConvertOption = false;
    bool sawPlotSize = false;
    // Returns fresh options with only the mode set, so that no half-read values reach the caller.
    auto fail = [&](const QString& why) {
        *error = why;
        TCliOptions bad;
        bad.mode = TCliMode::Invalid;
        return bad;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next argument whatever it looks like, so "-o --track" names the output
        // "--track". Moving i on keeps the loop from reading the value again as an option or a
        // FILE.
        auto value = [&](QString* out) {
            if (i + 1 >= args.size())
                return false;
            *out = args[++i];
            return true;
        };
        // Help and version return at once: later arguments are not looked at and no FILE is
        // needed. A mistake before them is still reported, as the loop meets it first.
        if (a == u"--help" || a == u"-h") {
            opts.mode = TCliMode::Help;
            return opts;
        } else if (a == u"--version") {
            opts.mode = TCliMode::Version;
            return opts;
        } else if (a == u"--tree" || a == u"--json") {
            // Any mode other than Convert means one of the two was already seen, so the same one
            // given twice is refused as well.
            if (mode != TCliMode::Convert)
                return fail(QStringLiteral("only one of --tree and --json"));
            mode = a == u"--tree" ? TCliMode::Tree : TCliMode::Json;
        } else if (a == u"--track") {
            opts.track = true;
            sawConvertOption = true;
        } else if (a == u"--start") {
            QString text;
            if (!value(&text))
                return fail(QStringLiteral("--start needs a time"));
            // The longer form is tried first and the one without milliseconds after it:
            // "2024-05-01T08:30:00" fails here and is read by the second attempt. Neither format
            // holds a zone, so the time is local.
            QDateTime t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
            if (!t.isValid())
                t = QDateTime::fromString(text, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            if (!t.isValid())
                return fail(QStringLiteral("--start wants yyyy-MM-ddTHH:mm:ss[.zzz]"));
            opts.start = t;
            sawConvertOption = true;
        } else if (a == u"--add") {
            QString p;
            if (!value(&p))
                return fail(QStringLiteral("--add needs a tree path"));
            opts.addPaths.append(p);
            sawConvertOption = true;
        } else if (a == u"-o") {
            if (!value(&opts.output))
                return fail(QStringLiteral("-o needs a file name"));
            sawConvertOption = true;
        } else if (a == u"--plot") {
            if (!value(&opts.plot) || opts.plot.isEmpty())
                return fail(QStringLiteral("--plot needs a file name"));
            sawConvertOption = true;
        } else if (a == u"--plot-size") {
            QString text;
            if (!value(&text))
                return fail(QStringLiteral("--plot-size needs WxH"));
            // The split is at a small x: "1200x800" gives two parts, while "1200X800" gives one
            // and "1x2x3" three. Unless there are exactly two, both ok flags stay false and the
            // size is refused.
            const QStringList wh = text.split(u'x');
            bool okW = false, okH = false;
            const int w = wh.size() == 2 ? wh[0].toInt(&okW) : 0;
            const int h = wh.size() == 2 ? wh[1].toInt(&okH) : 0;
            if (!okW || !okH || w < 1 || h < 1 || w > kMaxPlotSide || h > kMaxPlotSide)
                return fail(
                    QStringLiteral("--plot-size wants WxH, each from 1 to %1").arg(kMaxPlotSide));
            opts.plotSize = QSize(w, h);
            // Whether --plot was given is not known yet, as it may follow, so the check waits
            // until after the loop.
            sawPlotSize = true;
            sawConvertOption = true;
        } else if (a == u"--max-points") {
            QString text;
            if (!value(&text))
                return fail(QStringLiteral("--max-points needs a number of waypoints"));
            bool ok = false;
            const qint64 n = text.toLongLong(&ok);
            // A number too large for 64 bits clears ok, so it is refused rather than wrapped
            // round. 0 is accepted.
            if (!ok || n < 0)
                return fail(
                    QStringLiteral("--max-points wants a whole number of waypoints, 0 or more: ") +
                    text);
            opts.maxPoints = n;
            sawConvertOption = true;
        } else if (a == u"--tolerance") {
            QString text;
            if (!value(&text))
                return fail(QStringLiteral("--tolerance needs a distance in metres"));
            long double metres = 0;
            // The finite test is made on the value as a double, the type it is stored in: a number
            // that only a wider long double can hold becomes infinite in the cast and is refused,
            // like infinity and NaN.
            if (!ParseNumberText(QStringView(text), metres) || !std::isfinite(double(metres)) ||
                metres < 0)
                return fail(QStringLiteral("--tolerance wants a distance in metres, 0 or more: ") +
                            text);
            opts.tolerance = double(metres);
            sawConvertOption = true;
        } else if (a == u"--dem") {
            if (!value(&opts.demFolder) || opts.demFolder.isEmpty())
                return fail(QStringLiteral("--dem needs a folder of height tiles"));
            // A relative folder is taken from the working directory. Looking now reports a
            // mistyped name before any FILE is read.
            if (!QFileInfo(opts.demFolder).isDir())
                return fail(QStringLiteral("--dem: no such folder: ") + opts.demFolder);
            sawConvertOption = true;
        } else if (a.startsWith(u'-') && a.size() > 1) {
            return fail(QStringLiteral("unknown option ") + a);
        } else {
            // A lone "-" comes here too and is treated as a file name, not as an option.
            opts.files.append(a);
        }
    }
    if (opts.files.isEmpty())
        return fail(QStringLiteral("no FILE given"));
    // The type of each FILE is checked before any work starts, so one unsuitable name among
    // several stops the whole run.
    for (const QString& f : opts.files) {
        if (!ReaderFor(FileTypeOf(f)))
            return fail(QStringLiteral("not a .kml, .kmz, .gpx or .sdf file: ") + f);
    }
    if (mode != TCliMode::Convert) {
        if (sawConvertOption)
            return fail(QStringLiteral("--tree and --json take no conversion options"));
        if (opts.files.size() != 1)
            return fail(QStringLiteral("--tree and --json take one FILE"));
    }
    if (opts.maxPoints && opts.tolerance)
        return fail(QStringLiteral("only one of --max-points and --tolerance"));
    // --plot refuses an empty name, so an empty plot here means that the option was not given.
    if (sawPlotSize && opts.plot.isEmpty())
        return fail(QStringLiteral("--plot-size works only with --plot"));
    // A tree path names a node within one file's tree, so with several files it would not say
    // which is meant.
    if (!opts.addPaths.isEmpty() && opts.files.size() != 1)
        return fail(QStringLiteral("--add works on exactly one FILE"));
    // The mode is handed over only now, after the last check; until here it was kept in the local
    // variable.
    opts.mode = mode;
    return opts;
}
