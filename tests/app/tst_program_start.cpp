// Program start: the command line (trailbeam [FILE]..., --help, --version) and the file it
// names, which opens as a drop of it on the KML tree would.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_view.h"
#include "app/program_start.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "desktop/about_texts.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

TMessage error(const char* text) {
    return ErrorMessage(QString::fromUtf8(text));
}

// Runs the built program with arguments and no display at all; stdout, and *code/*err.
QByteArray runProgram(const QStringList& arguments, const QProcessEnvironment& env, int* code,
                      QByteArray* err) {
    // Blocks until the program ends or a minute has passed, then reads the two output channels
    // apart from each other, so a test can tell an answer from a complaint. A crash gives the code
    // -1, which no expected exit code equals.
    QProcess p;
    // Replaces the child's environment as a whole; the test's own stays as it is.
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TRAILBEAM_PROGRAM), arguments);
    p.waitForFinished(60000);
    *code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    *err = p.readAllStandardError();
    return p.readAllStandardOutput();
}

} // namespace

class TestProgramStart : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The expected action travels as an int, and parsesArguments() casts the parsed one to match.
    void parsesArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QStringList>("files");
        const auto run = int(TStartAction::Run);
        // Relative names are resolved against the current folder at parsing, so the expected paths
        // are built from the same folder.
        const QDir here = QDir::current();
        QTest::newRow("nothing") << QStringList{"trailbeam"} << run << QStringList();
        QTest::newRow("files, made absolute")
            << QStringList{"trailbeam", "ridge.kmz", "/data/Lake.KML"} << run
            << QStringList{here.absoluteFilePath("ridge.kmz"), "/data/Lake.KML"};
        // "--" ends the options: what follows is a file even with a leading dash.
        QTest::newRow("a file that looks like an option")
            << QStringList{"trailbeam", "--", "-odd.kml"} << run
            << QStringList{here.absoluteFilePath("-odd.kml")};
        QTest::newRow("--version")
            << QStringList{"trailbeam", "--version"} << int(TStartAction::Version) << QStringList();
        QTest::newRow("-v") << QStringList{"trailbeam", "-v"} << int(TStartAction::Version)
                            << QStringList();
        // Help wins over the file: a.kml is on the line, yet no file is returned. The unknown
        // option below drops it likewise.
        QTest::newRow("--help before a file") << QStringList{"trailbeam", "--help", "a.kml"}
                                              << int(TStartAction::Help) << QStringList();
        QTest::newRow("-h") << QStringList{"trailbeam", "-h"} << int(TStartAction::Help)
                            << QStringList();
        QTest::newRow("unknown option") << QStringList{"trailbeam", "--bogus", "a.kml"}
                                        << int(TStartAction::Invalid) << QStringList();
    }

    void parsesArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QStringList, files);
        const TStartCommand command = ParseStartArguments(arguments);
        QCOMPARE(int(command.action), action);
        QCOMPARE(command.files, files);
        // The error text is set for Invalid and empty for the other actions, and it names the
        // option at fault.
        QCOMPARE(command.error.isEmpty(), action != int(TStartAction::Invalid));
        if (action == int(TStartAction::Invalid))
            QVERIFY2(command.error.contains("bogus"), qPrintable(command.error));
    }

    void texts() {
        // The one version the About box shows too.
        QCOMPARE(StartVersionText(), "trailbeam " + ProgramVersion() + "\n");
        const QString help = StartHelpText();
        for (const char* part : {"[FILE...]", "-h, --help", "-v, --version"})
            QVERIFY2(help.contains(QLatin1String(part)), part);
    }

    // The program answers --help and --version, and reports bad usage, without a display.
    void answersWithoutDisplay() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // On X11 and Wayland, Qt then has no display to connect to, so a program that made its GUI
        // application before answering would fail here.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        int code = -1;
        QByteArray err;
        // The answer goes to stdout alone, with nothing on stderr and exit code 0.
        QCOMPARE(runProgram({"--version"}, env, &code, &err), StartVersionText().toUtf8());
        QCOMPARE(code, 0);
        QCOMPARE(err, QByteArray());
        QVERIFY(runProgram({"--help"}, env, &code, &err).contains("[FILE...]"));
        QCOMPARE(code, 0);
        // Qt's own options are taken out first; then ours are known.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // The complaint must name bogus and not -platform, which Qt takes from the arguments
        // itself. Bad usage ends with code 2 and puts the usage on stderr too.
        runProgram({"-platform", "offscreen", "--bogus"}, env, &code, &err);
        QCOMPARE(code, 2);
        QVERIFY2(err.contains("trailbeam: Unknown option 'bogus'.\n"), err.constData());
        QVERIFY(err.contains("[FILE...]"));
    }

    // trailbeam FILE: the first file opens once the event loop runs, through the drop's flow;
    // a window that took the same files as a drop ends the same.
    void opensFileAsADrop_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<TMessage>>("messages");
        QTest::addColumn<QStringList>("top");
        // Qt Test runs this function once before the rows, so each fixture exists when its row
        // opens it.
        const QString archive = WriteFixture(m_dir.path(), "long.kmz", KmzHolding(PathKml(3)));
        const QString rich = WriteFixture(m_dir.path(), "rich.kml", RichKml());
        const QString broken = WriteFixture(m_dir.path(), "broken.kmz", "plain text");
        QTest::newRow("kmz") << QStringList{archive} << QList<TMessage>() << QStringList{"Long"};
        QTest::newRow("several: the first")
            << QStringList{rich, archive} << QList<TMessage>() << QStringList{"Doc"};
        QTest::newRow("not an archive")
            << QStringList{broken}
            << QList<TMessage>{error("KMZ structure error"), error("KML file not found.")}
            << QStringList();
        QTest::newRow("missing") << QStringList{m_dir.filePath("none.kml")}
                                 << QList<TMessage>{error("Cannot open file")} << QStringList();
    }

    void opensFileAsADrop() {
        QFETCH(QStringList, names);
        QFETCH(QList<TMessage>, messages);
        QFETCH(QStringList, top);
        TWindow started;
        // Schedules the open and returns; nothing may change until events are handled.
        OpenFilesOnStart(*started.form, names);
        QVERIFY(started.child<QWidget>("HelpPanel")->isVisible()); // not before the loop runs
        // Handles events until the open has hidden the help panel, which happens for a failed open
        // as well.
        QTRY_VERIFY(!started.child<QWidget>("HelpPanel")->isVisible());
        QCOMPARE(started.prompts.openMessages(), messages);
        QCOMPARE(started.topTexts(), top);
        // In these rows a file that fails leaves an empty tree, so a filled one stands for a full
        // load.
        QCOMPARE(started.child<QWidget>("UtilPanel")->isVisible(), !top.isEmpty());
        QVERIFY(started.prompts.openProposals.isEmpty()); // no dialog
        QCOMPARE(started.form->openDialogFileName(), names.first());

        TWindow dropped;
        // Calls the drop's handler directly; it finishes before returning, so the second window
        // needs no waiting.
        dropped.form->KmlTreeWndProc(names);
        QCOMPARE(started.prompts.openMessages(), dropped.prompts.openMessages());
        QCOMPARE(started.topTexts(), dropped.topTexts());
        QCOMPARE(started.form->openDialogFileName(), dropped.form->openDialogFileName());

        // The open dialog, and so the save flow, propose the file given.
        started.form->LoadBtClick();
        // The file is proposed even when it could not be opened.
        QCOMPARE(started.prompts.openProposals, QStringList{names.first()});
    }

    // trailbeam FILE: the window is on the screen before the file is read, and the wait notice
    // that the load shows is painted over it (not a black window until the load is over).
    void opensOnceTheWindowIsPainted() {
        const QString file = WriteFixture(m_dir.path(), "start.kml", RichKml());
        TFakePrompts prompts;
        TMainForm form(prompts);
        QWidget* wait = form.findChild<QWidget*>(QStringLiteral("WaitPanel"));
        // The window itself may get no paint event (its areas cover it): its open button.
        QWidget* window = form.findChild<QWidget*>(QStringLiteral("OpenBt"));
        QVERIFY(wait && window);
        // Which of the two had been painted by the time the tree was filled.
        struct TPaints : QObject {
            QSet<QObject*> painted;
            bool eventFilter(QObject* watched, QEvent* event) override {
                if (event->type() == QEvent::Paint)
                    painted.insert(watched);
                return false;
            }
        } paints;
        window->installEventFilter(&paints);
        wait->installEventFilter(&paints);
        QStringList paintedAtLoad{"(not loaded)"};
        connect(form.kmlTree().model(), &QAbstractItemModel::modelAboutToBeReset, &form, [&] {
            paintedAtLoad.clear();
            if (paints.painted.contains(window))
                paintedAtLoad.append("window");
            if (paints.painted.contains(wait))
                paintedAtLoad.append("wait notice");
        });
        // The event loop runs before the window system puts the window on the screen (an X
        // server answers a while after the window was shown): nothing is read meanwhile.
        OpenFilesOnStart(form, {file});
        RunUntilIdle();
        QVERIFY(form.kmlTree().tree().isEmpty());
        form.show();
        QElapsedTimer waited;
        waited.start();
        QTRY_VERIFY(!form.kmlTree().tree().isEmpty());
        // Opened on the first painting, not at the latest time a start waits.
        QVERIFY2(waited.elapsed() < 1500, qPrintable(QString::number(waited.elapsed())));
        QCOMPARE(paintedAtLoad, (QStringList{"window", "wait notice"}));
        QVERIFY(prompts.asked.isEmpty());
    }

    // A relative FILE, as a shell passes it, opens from the current folder.
    void opensRelativePath() {
        WriteFixture(m_dir.path(), "here.kml", RichKml());
        // The current folder belongs to the whole process, so it is put back for the tests that
        // follow.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_dir.path()));
        const TStartCommand command = ParseStartArguments({"trailbeam", "here.kml"});
        QVERIFY(QDir::setCurrent(before));
        TWindow started;
        // The file is opened after the folder was changed back, so a path left relative at parsing
        // would not be found.
        OpenFilesOnStart(*started.form, command.files);
        QTRY_COMPARE(started.topTexts(), QStringList{"Doc"});
        QCOMPARE(started.form->openDialogFileName(), m_dir.filePath("here.kml"));
        QVERIFY(started.prompts.asked.isEmpty());
    }

    void noFileOpensNothing() {
        TWindow started;
        OpenFilesOnStart(*started.form, {});
        // Gives a wrongly scheduled open the chance to run before the checks; without it they
        // would pass too early.
        RunUntilIdle();
        QVERIFY(started.child<QWidget>("HelpPanel")->isVisible());
        QVERIFY(started.topTexts().isEmpty());
        QVERIFY(started.prompts.openProposals.isEmpty());
    }
};

// The caller supplies the QApplication; the result is 0 when all tests pass.
int RunProgramStartTests(int argc, char** argv) {
    TestProgramStart t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_program_start.moc"
