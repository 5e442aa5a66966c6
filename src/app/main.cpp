// Program start: the application object, the main window, the event loop.
#include "app/main_form.h"
#include "app/prompts.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Trailbeam"));

    TQtPrompts prompts;
    TMainForm form(prompts);
    prompts.setOwner(&form);
    form.show();

    // For scripts/screenshot.sh only (the program takes no arguments): open a file once the
    // window is up, then save a picture of the window and quit.
    const QString openOnStart = qEnvironmentVariable("TRAILBEAM_OPEN_ON_START");
    const QString screenshot = qEnvironmentVariable("TRAILBEAM_SCREENSHOT");
    if (!openOnStart.isEmpty())
        QTimer::singleShot(0, &form, [&form, openOnStart] { form.OpenKmlFile(openOnStart); });
    if (!screenshot.isEmpty()) {
        QTimer::singleShot(1500, &form, [&form, screenshot] {
            const bool saved = form.grab().save(screenshot, "PNG");
            QCoreApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
