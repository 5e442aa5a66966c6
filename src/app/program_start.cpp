#include "app/program_start.h"

#include "app/main_form.h"
#include "core/version.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

// The options that both the check and the usage text know.
void SetUpParser(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Turns Google Earth place files (KML, KMZ) and GPS files (GPX) into "
                       "routes and tracks for Suunto wrist computers (SDF), and saves them as "
                       "GPX and KML too."));
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Print this usage text.")));
    parser.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Print the version.")));
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A .kml, .kmz, .gpx or .sdf file to open, as if it were dropped on the "
                       "window; of several, the first."),
        QStringLiteral("[FILE...]"));
}

} // namespace

TStartCommand ParseStartArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    SetUpParser(parser);
    TStartCommand command;
    if (!parser.parse(arguments)) {
        command.action = TStartAction::Invalid;
        command.error = parser.errorText();
        return command;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        command.action = TStartAction::Help;
        return command;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        command.action = TStartAction::Version;
        return command;
    }
    for (const QString& file : parser.positionalArguments())
        command.files.append(QFileInfo(file).absoluteFilePath());
    return command;
}

QString StartHelpText() {
    QCommandLineParser parser;
    SetUpParser(parser);
    return parser.helpText();
}

QString StartVersionText() {
    return QStringLiteral("trailbeam " TRAILBEAM_VERSION "\n");
}

int AnswerStartCommand(const TStartCommand& command) {
    switch (command.action) {
    case TStartAction::Help:
        std::fputs(StartHelpText().toLocal8Bit().constData(), stdout);
        return 0;
    case TStartAction::Version:
        std::fputs(StartVersionText().toLocal8Bit().constData(), stdout);
        return 0;
    case TStartAction::Invalid:
        std::fprintf(stderr, "trailbeam: %s\n\n%s", command.error.toLocal8Bit().constData(),
                     StartHelpText().toLocal8Bit().constData());
        return 2;
    case TStartAction::Run:
        break;
    }
    return 0;
}

void OpenFilesOnStart(TMainForm& form, const QStringList& files) {
    if (files.isEmpty())
        return;
    QTimer::singleShot(0, &form, [&form, files] { form.KmlTreeWndProc(files); });
}
