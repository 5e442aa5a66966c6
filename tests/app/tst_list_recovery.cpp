// The recovery file in the window: a list with changes not yet saved kept at close, offered
// at the next start (Yes, No, Cancel), gone after a save; damaged files set aside with a
// message; a folder that can't be written said once while the program runs on; two windows
// at once keeping their lists apart. Each test's windows share a state folder of its own.
#include "app/list_recovery.h"
#include "app/list_undo.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app_test_util.h"
#include "app_tests.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

namespace {

void fill(TWindow& w, const QStringList& names) {
    for (const QString& name : names)
        w.waypoints().appendPoint(QStringLiteral("46.5"), QStringLiteral("7.25"), name,
                                  QStringLiteral("1200"));
    w.list().UpdateWaypointCount();
}

QStringList names(const TWindow& w) {
    QStringList out;
    for (qsizetype row = 0; row < w.waypoints().count(); ++row)
        out.append(w.waypoints().name(row));
    return out;
}

// The once-a-second work now, waiting for its write.
void written(TWindow& w) {
    w.form->recovery().tick();
    w.form->recovery().store().wait();
}

QStringList files(const QString& folder, const QString& mask = QStringLiteral("*.recovery")) {
    return QDir(folder).entryList({mask}, QDir::Files, QDir::Name);
}

// A window that leaves A, B and C (in track mode) behind it, closed as the user closes it.
void leaveAList(const QString& home) {
    TWindow w(home);
    fill(w, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    w.list().TrackRadio->click();
    w.form->close();
    QVERIFY(!w.form->isVisible());
}

// The count as the window's other counts show it, in the locale's digit grouping.
QString restoreQuestion(int n) {
    return QStringLiteral("Restore the waypoint list of the last session (%1 waypoints)?")
        .arg(QLocale().toString(n));
}

} // namespace

class TestListRecovery : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> m_home;

    QString home() const { return m_home->path(); }
    QString folder() const { return m_home->filePath(QStringLiteral("trailbeam")); }

private Q_SLOTS:
    void init() {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
    }
    void cleanup() { m_home.reset(); }

    // The next start offers the list left; Yes restores it with its mode (and the file is
    // this window's now), No deletes the file, Cancel leaves it for another start.
    void offeredAtStart_data() {
        QTest::addColumn<TMessageAnswer>("answer");
        QTest::newRow("Yes") << TMessageAnswer::Yes;
        QTest::newRow("No") << TMessageAnswer::No;
        QTest::newRow("Cancel") << TMessageAnswer::Cancel;
    }
    void offeredAtStart() {
        QFETCH(TMessageAnswer, answer);
        leaveAList(home());
        QCOMPARE(files(folder()).size(), 1);
        const QString left = QDir(folder()).filePath(files(folder()).first());

        TWindow w(home(), {answer});
        QCOMPARE(w.prompts.asked.size(), 1);
        const TAsked& q = w.prompts.asked.first();
        QCOMPARE(q.text, restoreQuestion(3));
        QCOMPARE(q.caption, MessageCaption());
        QCOMPARE(q.icon, 99);
        QCOMPARE(q.buttons, 11);
        if (answer == TMessageAnswer::Yes) {
            QCOMPARE(names(w), (QStringList{"A", "B", "C"}));
            QVERIFY(w.list().TrackRadio->isChecked());
            QCOMPARE(w.list().CountLabel->text(), QStringLiteral("3"));
            QVERIFY(w.form->saving().SaveBt->isEnabled());
            QCOMPARE(w.list().undo().stack().count(), 0);
            QCOMPARE(w.form->recovery().store().filePath(), left);
            // Nothing to write: the file holds the list as it is.
            QVERIFY(w.form->recovery().store().isCurrent(w.waypoints(), TListMode::Track));
            QCOMPARE(files(folder()), QStringList{QFileInfo(left).fileName()});
        } else {
            QVERIFY(names(w).isEmpty());
            QVERIFY(w.list().RouteRadio->isChecked());
            QCOMPARE(files(folder()).size(), answer == TMessageAnswer::Cancel ? 1 : 0);
        }
        // The start after this window: the list is offered again only when it was left.
        w.form.reset();
        TWindow again(home());
        QCOMPARE(again.prompts.asked.size(), answer == TMessageAnswer::No ? 0 : 1);
    }

    // Saving removes the file, and so does undoing back to the state saved or emptying the
    // list; a change after the save brings it back.
    void savedOrEmptyListHasNoFile() {
        TWindow w(home());
        fill(w, {QStringLiteral("A"), QStringLiteral("B")});
        written(w);
        QCOMPARE(files(folder()).size(), 1);
        w.prompts.saveAnswers = {TSaveAnswer{m_home->filePath(QStringLiteral("a.sdf")), 1}};
        w.form->saving().SaveSdfFile();
        QVERIFY(QFileInfo::exists(m_home->filePath(QStringLiteral("a.sdf"))));
        QCOMPARE(files(folder()).size(), 0);
        w.list().selectWaypoint(0);
        w.list().SuuntoTree->MoveDownCmd->trigger();
        written(w);
        QCOMPARE(files(folder()).size(), 1);
        w.list().undo().undo();
        written(w);
        QCOMPARE(files(folder()).size(), 0);
        w.list().undo().redo();
        written(w);
        QCOMPARE(files(folder()).size(), 1);
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.list().DelAllItemsBtClick();
        written(w);
        QCOMPARE(files(folder()).size(), 0);
        QCOMPARE(w.prompts.asked.size(), 1);
    }

    // Only a save that wrote the file counts: after a failed one (its message, then the dialog
    // again, cancelled) the file and the history's unsaved state stay, until a save succeeds.
    void failedSaveKeepsTheFile() {
        TWindow w(home());
        fill(w, {QStringLiteral("A"), QStringLiteral("B")});
        w.list().selectWaypoint(0);
        w.list().SuuntoTree->MoveDownCmd->trigger();
        written(w);
        QCOMPARE(files(folder()).size(), 1);
        const QString taken = m_home->filePath(QStringLiteral("taken.sdf"));
        QVERIFY(QDir().mkdir(taken));
        w.prompts.saveAnswers = {TSaveAnswer{taken, 1}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.log, (QStringList{"save |", "message Error saving SUUNTO file.",
                                             "save " + home() + "/|taken.sdf"}));
        written(w);
        QCOMPARE(files(folder()).size(), 1);
        QVERIFY(!w.list().undo().stack().isClean());
        w.prompts.saveAnswers = {TSaveAnswer{m_home->filePath(QStringLiteral("b.sdf")), 1}};
        w.form->saving().SaveSdfFile();
        QVERIFY(QFileInfo::exists(m_home->filePath(QStringLiteral("b.sdf"))));
        QCOMPARE(files(folder()).size(), 0);
        QVERIFY(w.list().undo().stack().isClean());
    }

    // The mode counts: switched, the file is written anew, and restored as it was.
    void modeIsKept() {
        {
            TWindow w(home());
            fill(w, {QStringLiteral("A")});
            written(w);
            w.list().TrackRadio->click();
            QVERIFY(!w.form->recovery().store().isCurrent(w.waypoints(), TListMode::Track));
            written(w);
            QVERIFY(w.form->recovery().store().isCurrent(w.waypoints(), TListMode::Track));
        }
        TWindow w(home(), {TMessageAnswer::Yes});
        QCOMPARE(w.prompts.asked.first().text,
                 QStringLiteral("Restore the waypoint list of the last session (1 waypoint)?"));
        QVERIFY(w.list().TrackRadio->isChecked());
        QCOMPARE(names(w), QStringList{"A"});
    }

    // Damaged files are set aside with a message, and the start goes on to the next one.
    void damagedFileSetAside() {
        leaveAList(home());
        // Newer than the list left, so met first.
        const QString bad = WriteFixture(QDir(folder()), QStringLiteral("list-1-00000000.recovery"),
                                         "garbage, and no recovery file");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(60),
                              QFileDevice::FileModificationTime));
        f.close();
        TWindow w(home(), {TMessageAnswer::Ok, TMessageAnswer::Yes});
        QCOMPARE(w.prompts.asked.size(), 2);
        const TAsked& m = w.prompts.asked.first();
        QCOMPARE(m.icon, 107);
        QCOMPARE(m.buttons, 4);
        QVERIFY2(m.text.startsWith(QStringLiteral("The recovery file ") +
                                   QDir::toNativeSeparators(bad) + QStringLiteral(" is damaged (")),
                 qPrintable(m.text));
        QVERIFY2(m.text.endsWith(QStringLiteral("; it was set aside as ") +
                                 QDir::toNativeSeparators(bad) + QStringLiteral(".damaged.")),
                 qPrintable(m.text));
        QCOMPARE(w.prompts.asked[1].text, restoreQuestion(3));
        QCOMPARE(names(w), (QStringList{"A", "B", "C"}));
        QVERIFY(QFileInfo::exists(bad + QStringLiteral(".damaged")));
        QVERIFY(!QFileInfo::exists(bad));
    }

    // A folder that can't be written: the program runs on, and says so once.
    void unwritableFolderSaidOnce() {
        // A file where the folder should be: nothing can be made in it, whoever runs this.
        WriteFixture(QDir(home()), QStringLiteral("trailbeam"), "not a folder");
        TWindow w(home());
        QVERIFY(w.prompts.asked.isEmpty());
        fill(w, {QStringLiteral("A")});
        written(w);
        QCOMPARE(w.prompts.asked.size(), 1);
        const TAsked& m = w.prompts.asked.first();
        QVERIFY2(m.text.startsWith(
                     QStringLiteral("Unsaved changes of the waypoint list cannot be kept for "
                                    "recovery in ") +
                     QDir::toNativeSeparators(folder()) + QStringLiteral(" (")),
                 qPrintable(m.text));
        QCOMPARE(m.icon, 107);
        fill(w, {QStringLiteral("B")});
        written(w);
        w.list().TrackRadio->click();
        written(w);
        QCOMPARE(w.prompts.asked.size(), 1);
        // The window works on.
        w.list().selectWaypoint(1);
        w.list().SuuntoTree->MoveUpCmd->trigger();
        QCOMPARE(names(w), (QStringList{"B", "A"}));
        w.form->close();
        QCOMPARE(w.prompts.asked.size(), 1);
    }

    // Two windows at once write a file each; neither offers nor touches the other's, and a
    // start after one of them closed offers that one's list alone.
    void twoWindowsKeepTheirLists() {
        auto first = std::make_unique<TWindow>(home());
        TWindow second(home());
        fill(*first, {QStringLiteral("First")});
        fill(second, {QStringLiteral("Second"), QStringLiteral("Two")});
        written(*first);
        written(second);
        QCOMPARE(files(folder()).size(), 2);
        QVERIFY(first->form->recovery().store().filePath() !=
                second.form->recovery().store().filePath());
        {
            TWindow third(home());
            QVERIFY(third.prompts.asked.isEmpty());
        }
        first->form->close();
        first.reset();
        TWindow fourth(home(), {TMessageAnswer::Yes});
        QCOMPARE(fourth.prompts.asked.size(), 1);
        QCOMPARE(fourth.prompts.asked.first().text,
                 QStringLiteral("Restore the waypoint list of the last session (1 waypoint)?"));
        QCOMPARE(names(fourth), QStringList{"First"});
        QCOMPARE(names(second), (QStringList{"Second", "Two"}));
        // Each writes its own file on.
        fill(second, {QStringLiteral("Three")});
        written(second);
        TWaypointList read;
        QCOMPARE(ReadRecoveryFile(second.form->recovery().store().filePath(), read).status,
                 TRecoveryReadStatus::Ok);
        QCOMPARE(read.count(), 3);
    }

    // Closing writes the changes of the last second, after the window is hidden; a long list
    // is restored after the wait notice.
    void closeWritesTheLastChanges() {
        const int n = 2000;
        {
            TWindow w(home());
            QStringList many;
            for (int i = 0; i < n; ++i)
                many.append(QStringLiteral("P%1").arg(i));
            fill(w, many);
            QVERIFY(files(folder()).isEmpty());
            w.form->close();
            QVERIFY(!w.form->isVisible());
            QCOMPARE(files(folder()).size(), 1);
        }
        // Cancelled at the start, offered again.
        TWindow w(home());
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked.first().text, restoreQuestion(n));
        auto* wait = w.child<TWaitPanel>("WaitPanel");
        bool shown = false;
        QObject::connect(w.list().model(), &QAbstractItemModel::rowsAboutToBeInserted, wait,
                         [&] { shown = wait->isVisible(); });
        w.prompts.messageAnswers = {TMessageAnswer::Yes};
        w.form->recovery().offer();
        QVERIFY(shown);
        QCOMPARE(w.waypoints().count(), qsizetype(n));
        QCOMPARE(w.waypoints().name(n - 1), QStringLiteral("P1999"));
        QCOMPARE(w.list().model()->rowCount(), n);
        QCOMPARE(w.list().CountLabel->text(), QLocale().toString(n));
    }
};

int RunListRecoveryTests(int argc, char** argv) {
    TestListRecovery t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_list_recovery.moc"
