// trailbeam-convert: inspection (--tree, --json) and conversion of KML, KMZ and GPX files.
#include "cli/cli_options.h"
#include "cli/cli_plot.h"
#include "cli/conversion.h"
#include "cli/tree_output.h"
#include "core/version.h"
#include "open/open_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace {

int inspect(const TCliOptions& opts) {
    TKmlTree tree;
    const TOpenOutcome outcome = OpenInputFile(opts.files.first(), tree);
    QFile out;
    if (!out.open(stdout, QIODevice::WriteOnly))
        return 1;
    if (opts.mode == TCliMode::Tree) {
        WriteTreeLines(tree, out);
    } else {
        std::optional<TParseStatus> status;
        if (outcome.parseResult)
            status = outcome.parseResult->status;
        WriteTreeJson(tree, status, out);
    }
    out.close();
    std::fflush(stdout);
    PrintOpenMessages(opts.files.first(), outcome);
    return outcome.hasError() ? 1 : 0;
}

// --plot paints text, which takes a QGuiApplication; it draws offscreen, needing no display.
// The other modes stay free of the platform's start-up.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, bool plots) {
    if (!plots)
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // stderr carries the tool's own messages; the platform's notes about the session it runs
    // in (no XDG_RUNTIME_DIR and the like) concern no file.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "trailbeam-convert: %s\n", text.toUtf8().constData());
    });
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    // The options decide which application the tool needs, so they are read first, decoded
    // as QCoreApplication::arguments() decodes them.
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString error;
    const TCliOptions opts = ParseCliOptions(args, &error);
    const std::unique_ptr<QCoreApplication> app =
        MakeApplication(argc, argv, opts.mode != TCliMode::Invalid && !opts.plot.isEmpty());
    if (opts.mode == TCliMode::Help) {
        std::fputs(CliUsage().toUtf8().constData(), stdout);
        return 0;
    }
    if (opts.mode == TCliMode::Version) {
        std::fputs("trailbeam-convert " TRAILBEAM_VERSION "\n", stdout);
        return 0;
    }
    if (opts.mode == TCliMode::Invalid) {
        std::fprintf(stderr, "trailbeam-convert: %s\n\n%s", error.toUtf8().constData(),
                     CliUsage().toUtf8().constData());
        return 2;
    }
    if (opts.mode == TCliMode::Tree || opts.mode == TCliMode::Json)
        return inspect(opts);
    return RunConversion(opts, WritePlot);
}
