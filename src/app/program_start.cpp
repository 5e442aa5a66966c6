#include "app/program_start.h"

#include "app/main_form.h"
#include "core/version.h"

#include <QCommandLineParser>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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
    // parse() returns its failure, where process() would print it and end the program. It comes
    // before the option checks, so an unknown option beside --help still gives Invalid.
    if (!parser.parse(arguments)) {
        command.action = TStartAction::Invalid;
        command.error = parser.errorText();
        return command;
    }
    // Tested before the version, so --help --version prints the usage text.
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
        // Errors go to stderr, so stdout stays empty for a caller that reads it.
        std::fprintf(stderr, "trailbeam: %s\n\n%s", command.error.toLocal8Bit().constData(),
                     StartHelpText().toLocal8Bit().constData());
        return 2;
    case TStartAction::Run:
        break;
    }
    return 0;
}

namespace {

// The longest a start waits for the window's first painting: a window that is not painted
// (started minimised, on a display that shows nothing) opens its file all the same.
constexpr int kLatestOpenMs = 2000;

// Opens the files once the window is on the screen. A load started before the window first
// painted itself would keep it black until the load ends, and the wait notice the load shows
// could not paint. The window paints itself when the window system first exposes it; the
// widget itself may get no paint event at all (its areas cover it whole).
class TOpenAfterFirstPaint : public QObject {
public:
    TOpenAfterFirstPaint(TMainForm& form, QStringList files)
        : QObject(&form), m_form(form), m_files(std::move(files)) {
        form.winId(); // its window in the window system, should it not be shown yet
        m_window = form.windowHandle();
        const bool onScreen = m_window && m_window->isExposed();
        if (m_window && !onScreen)
            m_window->installEventFilter(this);
        QTimer::singleShot(onScreen ? 0 : kLatestOpenMs, this, &TOpenAfterFirstPaint::open);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Seen before the window handles it: the painting, and the flush to the screen, come
        // first, and the open is the next thing the event loop does.
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed() &&
            !m_exposed) {
            m_exposed = true;
            QTimer::singleShot(0, this, &TOpenAfterFirstPaint::open);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void open() {
        if (m_opened)
            return;
        m_opened = true;
        if (m_window)
            m_window->removeEventFilter(this);
        m_form.KmlTreeWndProc(m_files);
        deleteLater();
    }

    TMainForm& m_form;
    QStringList m_files;
    QPointer<QWindow> m_window;
    bool m_exposed = false;
    bool m_opened = false;
};

} // namespace

void OpenFilesOnStart(TMainForm& form, const QStringList& files) {
    if (files.isEmpty())
        return;
    new TOpenAfterFirstPaint(form, files);
}
