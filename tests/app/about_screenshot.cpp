// Shows the About box and saves a picture of it: about_screenshot <png>. Run under a virtual X
// server by scripts/about_screenshot.sh.
#include "app/about_form.h"
#include "desktop/freedesktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: about_screenshot <png>\n");
        return 2;
    }
    const QString target = QString::fromLocal8Bit(argv[1]);
    TFreedesktop desktop(TDesktopPlaces::FromEnvironment(), QDesktopServices::openUrl);
    TAboutForm form(desktop);
    form.show();
    int result = 1;
    // Grabbed once the window has been painted on the server.
    QTimer::singleShot(500, &form, [&] {
        result = form.grab().save(target, "PNG") ? 0 : 1;
        app.quit();
    });
    app.exec();
    if (result != 0)
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return result;
}
