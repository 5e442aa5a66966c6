// "Save SUUNTO": the proposed folder and name, the extension rules, the replace question,
// the failure message, the busy state, and one whole journey from a KML file to route and
// track files equal to trailbeam-convert's.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_add_area.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "open/open_file.h"
#include "support/special_files.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The fixed time that the window's clock returns in these tests. The journeys give
// trailbeam-convert the same moment as --start 2024-07-14T10:00:00.250, without which the two
// outputs could not be compared byte for byte.
const QDateTime Start(QDate(2024, 7, 14), QTime(10, 0, 0, 250));

void fill(TWindow& w, int count) {
    for (int i = 0; i < count; ++i)
        w.waypoints().appendPoint(QString::number(46 + i * 0.01, 'f', 2), QStringLiteral("7.25"),
                                  QString::number(i), QStringLiteral("1200"));
    w.list().UpdateWaypointCount();
}

// A file that cannot be opened gives "(missing)", so a lost file shows in a comparison instead of
// passing for an empty one. Two lost files would compare equal, which is why the journeys also
// look for expected content.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// What a folder holds, each entry as "name type" (links not followed: "l", "f" file, "d"
// folder, "p" named pipe, "c" device), hidden ones too: a save that replaced anything, or
// left its new file beside, changes it.
QStringList entriesIn(const QString& dir) {
    QStringList out;
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        struct stat st;
        const QByteArray path = QFile::encodeName(QDir(dir).filePath(name));
        const char* type = ::lstat(path.constData(), &st) != 0 ? "?"
                           : S_ISLNK(st.st_mode)               ? "l"
                           : S_ISREG(st.st_mode)               ? "f"
                           : S_ISDIR(st.st_mode)               ? "d"
                           : S_ISFIFO(st.st_mode)              ? "p"
                           : S_ISCHR(st.st_mode)               ? "c"
                                                               : "?";
        out << name + u' ' + QLatin1String(type);
    }
    return out;
}

// While alive, files of this process cannot grow beyond limit bytes: writes past it fail
// as on a full disk (EFBIG) instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_old;
        l.rlim_cur = qMin(limit, m_old.rlim_max);
        m_ok = setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    ~TFileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_ok = false;
};

// Answers the next file dialog as a user would: picks the file type `typeRow` places down
// the type list with the keyboard, puts `name` in the name field and clicks the accept button
// once the dialog has read the folder and enabled it. `seen` gets the types the dialog lists.
void answerFileDialog(int typeRow, const QString& name, QStringList* seen) {
    // The dialog blocks its caller in a modal loop, so the answer has to be set up before the
    // dialog opens; the timer then fires inside that loop.
    auto* timer = new QTimer;
    timer->setInterval(10);
    // The captures are copies, but seen is a pointer: the list must live until the dialog has
    // closed.
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        // Polls every 10 ms until a file dialog is up; other modal windows and a dialog not yet
        // shown are left for the next tick.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // One answer per timer. This runs in the timer's own signal, so the timer is deleted later
        // and not at once.
        timer->deleteLater();
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* accept = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (!types || !accept) { // not Qt's own dialog: nothing to drive
            dialog->reject();
            return;
        }
        for (int i = 0; i < types->count(); ++i)
            seen->append(types->itemText(i));
        types->setFocus();
        // Each Down moves one type on from the first, so typeRow 1 ends at "All files (*.*)".
        for (int i = 0; i < typeRow; ++i)
            QTest::keyClick(types, Qt::Key_Down);
        dialog->selectFile(name);
        // The button may be disabled while the folder is still being read. After 5 seconds the
        // dialog is cancelled so the test cannot hang here.
        if (!QTest::qWaitFor([accept] { return accept->isEnabled(); }, 5000)) {
            dialog->reject();
            return;
        }
        QTest::mouseClick(accept, Qt::LeftButton);
    });
    timer->start();
}

} // namespace

class TestSaveFlow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void proposesTheOpenedFilesFolderAndName() {
        QTemporaryDir dir;
        TWindow w;
        fill(w, 1);
        w.form->saving().SaveSdfFile(); // cancelled: nothing written, nothing said
        w.open(WriteFixture(dir.path(), QStringLiteral("alps.trip.kml"), RichKml()));
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.saveProposals,
                 (QStringList{QStringLiteral("|"), dir.path() + QStringLiteral("/|alps.trip")}));
        QVERIFY(w.prompts.asked.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"alps.trip.kml"});
    }

    // The real save dialog (Qt's own, not the desktop's) reports the type the user picked,
    // starting from the type it was given (typeRow: the rows the user goes down from there).
    void saveDialogReportsTheChosenType_data() {
        QTest::addColumn<int>("startType");
        QTest::addColumn<int>("typeRow");
        QTest::addColumn<int>("fileType");
        QTest::newRow("SUUNTO files") << int(SaveTypeSdf) << 0 << int(SaveTypeSdf);
        QTest::newRow("GPX files") << int(SaveTypeSdf) << 1 << int(SaveTypeGpx);
        QTest::newRow("KML files") << int(SaveTypeSdf) << 2 << int(SaveTypeKml);
        QTest::newRow("All files") << int(SaveTypeSdf) << 3 << int(SaveTypeAllFiles);
        QTest::newRow("given GPX, kept") << int(SaveTypeGpx) << 0 << int(SaveTypeGpx);
        QTest::newRow("given KML, then all files")
            << int(SaveTypeKml) << 1 << int(SaveTypeAllFiles);
    }
    void saveDialogReportsTheChosenType() {
        QFETCH(int, startType);
        QFETCH(int, typeRow);
        QFETCH(int, fileType);
        QTemporaryDir dir;
        // Qt's own dialog, whatever the desktop offers (the offscreen platform offers none).
        const bool native = !QApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const auto restore = qScopeGuard(
            [native] { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, !native); });
        TQtPrompts prompts;
        QStringList seen;
        answerFileDialog(typeRow, QStringLiteral("ridge"), &seen);
        const TSaveAnswer answer =
            prompts.AskSavePath(dir.path(), QStringLiteral("alps"), startType);
        QCOMPARE(seen, (QStringList{"SUUNTO files (*.sdf)", "GPX files (*.gpx)",
                                    "KML files (*.kml)", "All files (*.*)"}));
        QCOMPARE(answer.path, dir.path() + QStringLiteral("/ridge"));
        QCOMPARE(answer.fileType, fileType);
    }

    // In Qt's own dialog a name with one of the three extensions takes the chosen type's.
    void saveDialogNameFollowsTheType() {
        QTemporaryDir dir;
        const bool native = !QApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        const auto restore = qScopeGuard(
            [native] { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, !native); });
        QString shown;
        auto* timer = new QTimer;
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [&shown, timer] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            timer->deleteLater();
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!types || !edit) {
                dialog->reject();
                return;
            }
            edit->setText(QStringLiteral("ridge.sdf"));
            types->setFocus();
            QTest::keyClick(types, Qt::Key_Down); // GPX files
            shown = edit->text();
            QTest::keyClick(types, Qt::Key_Down); // KML files
            shown += u'|' + edit->text();
            QTest::keyClick(types, Qt::Key_Down); // All files: the name stays
            shown += u'|' + edit->text();
            dialog->reject();
        });
        timer->start();
        TQtPrompts prompts;
        QCOMPARE(prompts.AskSavePath(dir.path(), QStringLiteral("alps"), SaveTypeSdf).path,
                 QString());
        QCOMPARE(shown, QStringLiteral("ridge.gpx|ridge.kml|ridge.kml"));
        QCOMPARE(NameForSaveFileType(QStringLiteral("trip.txt"), SaveTypeGpx),
                 QStringLiteral("trip.txt"));
        QCOMPARE(NameForSaveFileType(QStringLiteral("trip"), SaveTypeKml), QStringLiteral("trip"));
        QCOMPARE(NameForSaveFileType(QStringLiteral("a.b.GPX"), SaveTypeSdf),
                 QStringLiteral("a.b.sdf"));
    }

    void saveFileTypeOfEitherForm_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("fileType");
        QTest::newRow("SDF, whole") << "SUUNTO files (*.sdf) (*.sdf)" << int(SaveTypeSdf);
        QTest::newRow("SDF, no masks") << "SUUNTO files (*.sdf)" << int(SaveTypeSdf);
        QTest::newRow("GPX, no masks") << "GPX files (*.gpx)" << int(SaveTypeGpx);
        QTest::newRow("KML, whole") << "KML files (*.kml) (*.kml)" << int(SaveTypeKml);
        QTest::newRow("all, whole") << "All files (*.*) (*)" << int(SaveTypeAllFiles);
        QTest::newRow("all, no masks") << "All files (*.*)" << int(SaveTypeAllFiles);
        QTest::newRow("unknown") << "All files" << int(SaveTypeSdf);
        QTest::newRow("empty") << "" << int(SaveTypeSdf);
    }
    void saveFileTypeOfEitherForm() {
        QFETCH(QString, chosen);
        QFETCH(int, fileType);
        QCOMPARE(SaveFileTypeOf(chosen), fileType);
    }

    // The chosen type picks the writer and completes a name without an extension; under all
    // files the typed extension picks it, and the name stays as typed.
    void extensionRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QByteArray>("start");
        const QByteArray sdf = "[HEADER]\r\n";
        const QByteArray gpx = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx ";
        const QByteArray kml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml ";
        QTest::newRow("sdf type, no extension") << "trip" << int(SaveTypeSdf) << "trip.sdf" << sdf;
        QTest::newRow("all files, no extension")
            << "trip" << int(SaveTypeAllFiles) << "trip" << sdf;
        QTest::newRow("sdf type, other extension")
            << "trip.txt" << int(SaveTypeSdf) << "trip.txt" << sdf;
        QTest::newRow("sdf type, dotted name") << "my.trip" << int(SaveTypeSdf) << "my.trip" << sdf;
        QTest::newRow("gpx type, no extension") << "trip" << int(SaveTypeGpx) << "trip.gpx" << gpx;
        QTest::newRow("gpx type, other extension")
            << "trip.txt" << int(SaveTypeGpx) << "trip.txt" << gpx;
        QTest::newRow("kml type, no extension") << "trip" << int(SaveTypeKml) << "trip.kml" << kml;
        QTest::newRow("all files, gpx typed")
            << "trip.gpx" << int(SaveTypeAllFiles) << "trip.gpx" << gpx;
        QTest::newRow("all files, KML typed")
            << "TRIP.KML" << int(SaveTypeAllFiles) << "TRIP.KML" << kml;
        QTest::newRow("all files, other typed")
            << "trip.txt" << int(SaveTypeAllFiles) << "trip.txt" << sdf;
    }
    void extensionRules() {
        QFETCH(QString, typed);
        QFETCH(int, fileType);
        QFETCH(QString, saved);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        TWindow w;
        fill(w, 2);
        w.prompts.saveAnswers = {{dir.filePath(typed), fileType}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{saved});
        QVERIFY(readAll(dir.filePath(saved)).startsWith(start));
        QVERIFY(w.prompts.replaceAsked.isEmpty());
        QVERIFY(w.prompts.asked.isEmpty());
    }

    void appendedNameThatExistsIsReplacedOnlyWhenTheUserSaysSo() {
        QTemporaryDir dir;
        const QString target = WriteFixture(dir.path(), QStringLiteral("trip.sdf"), "old");
        TWindow w;
        fill(w, 2);
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("trip")), 1},
                                 {dir.filePath(QStringLiteral("trip")), 1},
                                 {target, 1}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.replaceAsked, QStringList{target});
        QCOMPARE(readAll(target), QByteArray("old"));
        w.prompts.replaceAnswer = true;
        w.form->saving().SaveSdfFile();
        QVERIFY(readAll(target).startsWith("[HEADER]"));
        // A name the dialog itself returned was checked by the dialog: no second question.
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.replaceAsked.size(), 2);
    }

    // A save that fails for its file says why (the path and the system's reason), leaves
    // what was at the path as it was, and offers the dialog again at the path chosen; here
    // the user cancels it.
    void failureIsReported_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("typed");  // in the dialog, with the first file type
        QTest::addColumn<QString>("reason"); // under the path
        QTest::newRow("missing folder") << "missing"
                                        << "missing/trip" << qt_error_string(ENOENT);
        QTest::newRow("folder") << "folder"
                                << "trip.sdf"
                                << "Is a folder, not a regular file";
        QTest::newRow("named pipe") << "pipe"
                                    << "trip.sdf"
                                    << "Is a named pipe, not a regular file";
        // A node of its own as root (who could replace it), else a link to /dev/full.
        QTest::newRow("device") << "device"
                                << "trip"
                                << "Is a device, not a regular file";
        // Every byte must fit: the file grows past what the system lets it, as on a full disk.
        QTest::newRow("full disk") << "full"
                                   << "trip" << qt_error_string(EFBIG);
    }
    void failureIsReported() {
        QFETCH(QString, what);
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString target =
            dir.filePath(typed.endsWith(u".sdf") ? typed : typed + QStringLiteral(".sdf"));
        if (what == "folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("trip.sdf")));
        else if (what == "pipe")
            QVERIFY(MakeNamedPipe(target));
        else if (what == "device")
            QVERIFY(MakeDevice(target, "full"));
        else if (what == "full")
            WriteFixture(dir.path(), QStringLiteral("trip.sdf"), "old");
        const QStringList before = entriesIn(dir.path());
        TWindow w;
        fill(w, 100); // some 3 KB
        w.prompts.replaceAnswer = true;
        w.prompts.saveAnswers = {{dir.filePath(typed), 1}};
        {
            const TFileSizeLimit limit(what == "full" ? 1000 : RLIM_INFINITY);
            QVERIFY(limit.ok());
            w.form->saving().SaveSdfFile();
        }
        QCOMPARE(w.prompts.asked.size(), 1);
        const TAsked& a = w.prompts.asked.first();
        QCOMPARE(a.caption, MessageCaption());
        QCOMPARE(a.text, QStringLiteral("Error saving SUUNTO file."));
        QCOMPARE(a.extra, QDir::toNativeSeparators(target) + QStringLiteral(": ") + reason);
        QCOMPARE(a.icon, int(IconError));
        QCOMPARE(a.buttons, int(ButtonsOk));
        const QFileInfo chosen(target);
        QStringList log{QStringLiteral("save |"), QStringLiteral("message ") + a.text,
                        QStringLiteral("save ") + chosen.absolutePath() + QStringLiteral("/|") +
                            chosen.fileName()};
        if (what == "full" || what == "device")
            log.insert(1, QStringLiteral("replace ") + target); // the appended name exists
        QCOMPARE(w.prompts.log, log);
        QVERIFY(w.form->saving().SaveBt->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(entriesIn(dir.path()), before);
        if (what == "full")
            QCOMPARE(readAll(target), QByteArray("old"));
    }

    // A GPX or KML save that fails says so with its own message, and the dialog comes back
    // with the type the user chose, so the name it proposes is saved as that type again.
    void failureOfEachType_data() {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("SDF") << int(SaveTypeSdf) << "Error saving SUUNTO file."
                             << ".sdf" << QByteArray("[HEADER]\r\n");
        QTest::newRow("GPX") << int(SaveTypeGpx) << "Error saving GPX file."
                             << ".gpx"
                             << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx ");
        QTest::newRow("KML") << int(SaveTypeKml) << "Error saving KML file."
                             << ".kml"
                             << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml ");
    }
    void failureOfEachType() {
        QFETCH(int, fileType);
        QFETCH(QString, text);
        QFETCH(QString, extension);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        TWindow w;
        fill(w, 1);
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("missing/trip")), fileType},
                                 {dir.filePath(QStringLiteral("trip")), fileType}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.asked.size(), 1);
        const TAsked& a = w.prompts.asked.first();
        QCOMPARE(a.caption, MessageCaption());
        QCOMPARE(a.text, text);
        QCOMPARE(a.extra, QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing/trip")) +
                                                   extension) +
                              QStringLiteral(": ") + qt_error_string(ENOENT));
        QCOMPARE(a.icon, int(IconError));
        QCOMPARE(a.buttons, int(ButtonsOk));
        QCOMPARE(w.prompts.saveTypes, (QList<int>{SaveTypeSdf, fileType}));
        QVERIFY(readAll(dir.filePath(QStringLiteral("trip") + extension)).startsWith(start));
        QVERIFY(w.form->saving().SaveBt->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    // The dialog offered again saves where the user then chooses; a box closed without its
    // OK button ends the flow instead.
    void dialogAgainAfterAFailure() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("trip.sdf")));
        TWindow w;
        fill(w, 2);
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("trip.sdf")), 1},
                                 {dir.filePath(QStringLiteral("other")), 1}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.log, (QStringList{"save |", "message Error saving SUUNTO file.",
                                             "save " + dir.path() + "/|trip.sdf"}));
        QVERIFY(readAll(dir.filePath(QStringLiteral("other.sdf"))).startsWith("[HEADER]\r\n"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("trip.sdf"))).isDir());

        w.prompts.log.clear();
        w.prompts.messageAnswers = {TMessageAnswer::Cancel};
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("trip.sdf")), 1},
                                 {dir.filePath(QStringLiteral("never")), 1}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.log, (QStringList{"save |", "message Error saving SUUNTO file."}));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("never.sdf"))));
    }

    // Numbers the file cannot hold fail wherever it goes: the reason says what is wrong with
    // the list, and no dialog follows.
    void listThatCannotBeWrittenSaysWhy() {
        QTemporaryDir dir;
        TWindow w;
        fill(w, 2);
        w.waypoints().appendPoint(QStringLiteral("abc"), QStringLiteral("7.25"),
                                  QStringLiteral("1"), QStringLiteral("1200"));
        w.list().UpdateWaypointCount();
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("trip")), 1},
                                 {dir.filePath(QStringLiteral("again")), 1}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.log, (QStringList{"save |", "message Error saving SUUNTO file."}));
        QCOMPARE(w.prompts.asked.first().extra,
                 QStringLiteral("A latitude, longitude or elevation in the list is not a number "
                                "the file can hold"));
        QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    void busyWhileWriting_data() {
        QTest::addColumn<int>("waypoints");
        QTest::addColumn<bool>("notice");
        QTest::newRow("60") << 60 << false;
        QTest::newRow("61") << 61 << true;
    }
    void busyWhileWriting() {
        QFETCH(int, waypoints);
        QFETCH(bool, notice);
        QTemporaryDir dir;
        TWindow w;
        fill(w, waypoints);
        RunUntilIdle();
        QPushButton* save = w.form->saving().SaveBt;
        auto* wait = w.child<TWaitPanel>("WaitPanel");
        QString during;
        // The clock is read inside the busy state, just before the write.
        w.form->saving().setClock([&] {
            const QCursor* cursor = QApplication::overrideCursor();
            during = QStringLiteral("cursor %1 save %2 wait %3")
                         .arg(cursor && cursor->shape() == Qt::WaitCursor)
                         .arg(save->isEnabled())
                         .arg(wait->isVisible());
            return Start;
        });
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("t")), 1}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(during, QStringLiteral("cursor 1 save 0 wait %1").arg(notice));
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(save->isEnabled());
        RunUntilIdle();
        QVERIFY(!wait->isVisible());
    }

    void journeyGivesTheCommandLineToolsFiles() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cli")));
        const QString kml = WriteFixture(dir.path(), QStringLiteral("journey.kml"), RichKml());
        TWindow w;
        w.form->saving().setClock([] { return Start; });
        w.open(kml);
        auto* popup = w.form->kmlTree().popup();
        w.press(w.node(QStringLiteral("Doc/Folder/P1")));
        popup->UtilsAddWayBt->trigger();
        w.press(w.node(QStringLiteral("Doc/Folder/P2")));
        QVERIFY(w.form->adding().SuuntoTreeDragOver(w.view(), nullptr));
        w.form->adding().SuuntoTreeDragDrop(w.view(), nullptr);
        w.press(w.node(QStringLiteral("Doc/Folder/Trail")));
        popup->UtilsAddAllWayOnSegBt->trigger();
        w.press(w.node(QStringLiteral("Doc/Track")));
        popup->UtilsAddAllWayOnTrkBt->trigger();
        QCOMPARE(w.waypoints().count(), 10);

        // P2 becomes an alarm point of 250 m.
        const TWaypointListArea& c = w.list();
        c.SuuntoTree->setCurrentIndex(w.list().model()->waypointIndex(1));
        c.AlarmRadio->click();
        QTest::keyClicks(c.RadiusEdit, QStringLiteral("250"));
        c.ApplyItemBt->click();

        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("route")), 1}};
        w.form->saving().SaveSdfFile();
        c.TrackRadio->click();
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("track")), 1}};
        w.form->saving().SaveSdfFile();
        QVERIFY(w.prompts.asked.isEmpty());

        const auto convert = [&](const QString& name, bool track) {
            QStringList args{QStringLiteral("--start"), QStringLiteral("2024-07-14T10:00:00.250")};
            if (track)
                args << QStringLiteral("--track");
            for (const char* node : {"1.1.1", "1.1.2", "1.1.3", "1.2"})
                args << QStringLiteral("--add") << QLatin1String(node);
            args << kml << QStringLiteral("-o") << dir.filePath(QStringLiteral("cli/") + name);
            QProcess p;
            p.start(QStringLiteral(TRAILBEAM_CONVERT), args);
            if (!p.waitForFinished(30000) || p.exitCode() != 0)
                qWarning("%s", p.readAllStandardError().constData());
            return readAll(dir.filePath(QStringLiteral("cli/") + name));
        };
        // The track as GPX and as KML, too: the files trailbeam-convert writes for them.
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("track")), SaveTypeGpx},
                                 {dir.filePath(QStringLiteral("track")), SaveTypeKml}};
        w.form->saving().SaveSdfFile();
        w.form->saving().SaveSdfFile();
        QVERIFY(w.prompts.asked.isEmpty());

        const QByteArray cliTrack = convert(QStringLiteral("track.sdf"), true);
        QVERIFY(cliTrack.contains("TYPE=28\r\n"));
        QCOMPARE(readAll(dir.filePath(QStringLiteral("track.sdf"))), cliTrack);
        for (const QString& name : {QStringLiteral("track.gpx"), QStringLiteral("track.kml")}) {
            const QByteArray cli = convert(name, true);
            QVERIFY(cli.startsWith("<?xml"));
            QCOMPARE(readAll(dir.filePath(name)), cli);
        }
        // The command-line tool makes no alarm points: its route holds P2 as a waypoint.
        QByteArray cliRoute = convert(QStringLiteral("route.sdf"), false);
        const QByteArray wp = "\"WP\",\"P2\",46.6,7.6,1300\r\n";
        QVERIFY(cliRoute.contains(wp));
        cliRoute.replace(wp, "\"AP\",\"P2\",46.6,7.6,1300,250\r\n");
        QCOMPARE(readAll(dir.filePath(QStringLiteral("route.sdf"))), cliRoute);
    }

    // A GPX file opened in the window: its track added from the popup, saved as a track,
    // gives the file trailbeam-convert writes for the same node.
    void gpxJourneyGivesTheCommandLineToolsTrack() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cli")));
        const QString gpx = WriteFixture(dir.path(), QStringLiteral("trip.gpx"), RichGpx());
        TWindow w;
        w.form->saving().setClock([] { return Start; });
        w.open(gpx);
        QCOMPARE(w.prompts.openMessages(), QList<TMessage>());
        w.press(w.node(QStringLiteral("Trip/Ridge")));
        w.form->kmlTree().popup()->UtilsAddAllWayOnTrkBt->trigger();
        QCOMPARE(w.waypoints().count(), 3);
        w.list().TrackRadio->click();
        w.prompts.saveAnswers = {{dir.filePath(QStringLiteral("track")), 1}};
        w.form->saving().SaveSdfFile();
        QVERIFY(w.prompts.asked.isEmpty());
        const QByteArray saved = readAll(dir.filePath(QStringLiteral("track.sdf")));
        QVERIFY(saved.contains("TYPE=28\r\n"));
        QVERIFY(saved.contains("\"TP\",14.07.24,10:00.00,47,8,500,"));

        QProcess p;
        p.start(QStringLiteral(TRAILBEAM_CONVERT),
                {QStringLiteral("--track"), QStringLiteral("--start"),
                 QStringLiteral("2024-07-14T10:00:00.250"), QStringLiteral("--add"),
                 QStringLiteral("1.3"), gpx, QStringLiteral("-o"),
                 dir.filePath(QStringLiteral("cli/track.sdf"))});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(saved, readAll(dir.filePath(QStringLiteral("cli/track.sdf"))));
    }
};

// Needs the caller's QApplication; returns 0 when all tests pass.
int RunSaveFlowTests(int argc, char** argv) {
    TestSaveFlow t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_save_flow.moc"
