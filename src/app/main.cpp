// Program start: the command line, the application object, the main window, the event loop.
#include "app/kml_tree_commands.h"
#include "app/main_form.h"
#include "app/preview_area.h"
#include "app/program_start.h"
#include "app/prompts.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app/window_translations.h"
#include "waypoints/waypoint_add.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

QStringList ArgumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // --help and --version are answered before the window system is asked for, so that they
    // work without a display. Qt's own options (-platform, -style) are known only once the
    // application object has taken them out: with one of those, the answer waits for it.
    TStartCommand command = ParseStartArguments(ArgumentsOf(argc, argv));
    if (command.action == TStartAction::Help || command.action == TStartAction::Version) {
        QCoreApplication core(argc, argv); // the usage text names the program as started
        return AnswerStartCommand(command);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trailbeam"));
    // What the window remembers between runs (the folder of height tiles) goes to QSettings'
    // file in the user's configuration folder: $XDG_CONFIG_HOME/trailbeam/Trailbeam.conf.
    QApplication::setOrganizationName(QStringLiteral("trailbeam"));
    command = ParseStartArguments(QCoreApplication::arguments());
    if (command.action != TStartAction::Run)
        return AnswerStartCommand(command);

    // The window in the user's language; installed before the window makes its texts.
    TWindowTranslations translations;
    translations.installForUser();
    TQtPrompts prompts;
    TMainForm form(prompts);
    prompts.setOwner(&form);
    form.show();
    OpenFilesOnStart(form, command.files);

    // For scripts/screenshot.sh: save a picture of the window once the file is open, and quit.
    const QString screenshot = qEnvironmentVariable("TRAILBEAM_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        const bool preview = qEnvironmentVariableIsSet("TRAILBEAM_SCREENSHOT_PREVIEW");
        QTimer::singleShot(1500, &form, [&form, screenshot, preview] {
            if (preview) {
                // Every point of the file in the list, the third one selected, the preview
                // panel shown.
                TWaypointListArea& list = form.waypointList();
                AddAllTreePoints(list.waypoints(), form.kmlTree().tree());
                list.UpdateWaypointCount();
                form.preview().PreviewBt->trigger();
                if (list.waypoints().count() > 2)
                    list.SuuntoTree->setCurrentIndex(list.model()->waypointIndex(2));
            }
            QTimer::singleShot(preview ? 500 : 0, &form, [&form, screenshot] {
                const bool saved = form.grab().save(screenshot, "PNG");
                QCoreApplication::exit(saved ? 0 : 1);
            });
        });
    }
    return app.exec();
}
