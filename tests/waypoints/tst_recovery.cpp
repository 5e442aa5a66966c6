// The recovery file: its round trip, every truncation and altered byte, newer versions,
// files that can't be read or written, the locks that keep two windows apart, and writes
// that run while the list changes.
#include "tst_waypoints.h"

#include "list_test_util.h"
#include "waypoints/list_operations.h"
#include "waypoints/recovery_store.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace listtest;

namespace {

// The list's contents without its ids (a list read back has ids of its own).
QStringList contents(const TWaypointList& list) {
    QStringList out;
    for (const QString& line : state(list))
        out << line.section(u'|', 1);
    return out;
}

void fillVaried(TWaypointList& list) {
    TWpt alarm = wpt(QString::fromUtf8("Zürich – 東京 🏔"), QStringLiteral("-12.75"));
    alarm.PointType = 1;
    alarm.Radius = QStringLiteral("250");
    list.append(alarm, WptFromPlacemark | WptRenamed);
    list.append(TWpt{}); // every text empty
    list.append(wpt(QString(300, u'x') + QStringLiteral("ẞ")), WptFromPlacemark);
    list.append(wpt(QStringLiteral("Hut")));
    list.append(wpt(QStringLiteral("Hut"))); // a duplicate appended as given
    TWpt odd = wpt(QStringLiteral("Café ÿ"));
    odd.Radius = QStringLiteral("ā");
    odd.PointType = -3;
    list.append(odd);
}

QByteArray written(const TWaypointList& list, TListMode mode) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const TListSnapshot shot = list.snapshot();
    if (!WriteRecoveryFile(shot, mode, buffer))
        return {};
    return buffer.data();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

void TestWaypoints::recoveryRoundTrip() {
    TWaypointList list;
    fillVaried(list);
    const QByteArray bytes = written(list, TListMode::Track);
    QVERIFY(!bytes.isEmpty());
    TWaypointList back;
    Shadow shadow(back);
    const TRecoveryContents read = ReadRecoveryBytes(bytes, back);
    QCOMPARE(read.status, TRecoveryReadStatus::Ok);
    QCOMPARE(read.mode, TListMode::Track);
    QCOMPARE(read.count, 6);
    QCOMPARE(contents(back), contents(list));
    QCOMPARE(shadow.log, QStringList{"insert 0 6"});
    QVERIFY(shadow.matches());
    // The names are in the index: the duplicate pair as well.
    QCOMPARE(back.MakeUniqueName(u"HUT"), QStringLiteral("HUT (1)"));
    back.removeAt(3);
    QCOMPARE(back.MakeUniqueName(u"Hut"), QStringLiteral("Hut (1)"));
    // The same bytes again: nothing of the writer depends on where the list keeps them.
    QCOMPARE(written(list, TListMode::Track), bytes);

    TWaypointList empty, none;
    QCOMPARE(ReadRecoveryBytes(written(empty, TListMode::Route), none).status,
             TRecoveryReadStatus::Ok);
    QVERIFY(none.isEmpty());
}

// A file made from the format's description alone (by a script, not by this writer) reads;
// it stands for the files that version 1 of the program leaves behind.
void TestWaypoints::recoveryReadsVersion1() {
    TWaypointList list;
    const TRecoveryContents read =
        ReadRecoveryFile(QStringLiteral(TRAILBEAM_TESTDATA "/recovery/version1.recovery"), list);
    QCOMPARE(read.status, TRecoveryReadStatus::Ok);
    QCOMPARE(read.mode, TListMode::Track);
    QCOMPARE(contents(list),
             (QStringList{"46.5|7.25|Hut|1200|1|250|1",
                          QString::fromUtf8("-12.75|130.5|Zürich 東京|0|0||3"), "||||0||0"}));
    QCOMPARE(list.view(0).PointType, qint16(1));
}

// Cut short anywhere or any byte altered: set aside as damaged (or, for the version's
// bytes, taken for a newer version), never a list read from it.
void TestWaypoints::recoveryDamagedBytes() {
    TWaypointList list;
    fillVaried(list);
    const QByteArray bytes = written(list, TListMode::Route);
    for (qsizetype n = 0; n < bytes.size(); ++n) {
        TWaypointList back;
        const TRecoveryContents read = ReadRecoveryBytes(bytes.left(n), back);
        QVERIFY2(read.status == TRecoveryReadStatus::Damaged, qPrintable(QString::number(n)));
        QVERIFY(!read.reason.isEmpty());
        QVERIFY(back.isEmpty());
    }
    for (qsizetype at = 0; at < bytes.size(); ++at) {
        for (const char bit : {'\x01', '\x80'}) {
            QByteArray altered = bytes;
            altered[at] = char(altered[at] ^ bit);
            TWaypointList back;
            const TRecoveryContents read = ReadRecoveryBytes(altered, back);
            const bool version = at >= 8 && at < 12;
            QVERIFY2(read.status == TRecoveryReadStatus::Damaged ||
                         (version && read.status == TRecoveryReadStatus::NewerVersion),
                     qPrintable(QString::number(at)));
            QVERIFY(back.isEmpty());
        }
    }
    TWaypointList back;
    QCOMPARE(ReadRecoveryBytes(bytes + '\0', back).status, TRecoveryReadStatus::Damaged);
    QCOMPARE(ReadRecoveryBytes("<kml/>", back).status, TRecoveryReadStatus::Damaged);
}

void TestWaypoints::recoveryNewerVersion() {
    TWaypointList list;
    fillVaried(list);
    QByteArray bytes = written(list, TListMode::Route);
    bytes[8] = char(kRecoveryVersion + 1);
    bytes.truncate(12); // nothing after the version is read
    TWaypointList back;
    const TRecoveryContents read = ReadRecoveryBytes(bytes, back);
    QCOMPARE(read.status, TRecoveryReadStatus::NewerVersion);
    QVERIFY(back.isEmpty());
}

// One file per window, locked while it lives; what the window leaves is offered at the next
// start and adopted; a save, an empty list or an undo back to the saved state remove it.
void TestWaypoints::recoveryStoreKeepsTheList() {
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("state/trailbeam"));
    TWaypointList list;
    fillVaried(list);
    QString path;
    {
        TRecoveryStore store(folder);
        QVERIFY(!store.isCurrent(list, TListMode::Track));
        QVERIFY(store.startWrite(list, TListMode::Track));
        QVERIFY(!store.startWrite(list, TListMode::Track)); // until the first is collected
        const std::optional<TRecoveryWriteOutcome> done = store.wait();
        QVERIFY(done && done->ok);
        QVERIFY(!done->message);
        QVERIFY(store.isCurrent(list, TListMode::Track));
        QVERIFY(!store.isCurrent(list, TListMode::Route));
        path = store.filePath();
        QVERIFY(path.startsWith(folder + QStringLiteral("/list-")));
        QVERIFY(path.endsWith(QStringLiteral(".recovery")));
        QCOMPARE(QFile::permissions(path) & 0x0077, QFileDevice::Permissions{});
        QCOMPARE(QFile::permissions(folder) & 0x0077, QFileDevice::Permissions{});
        QVERIFY(QFile::exists(path + QStringLiteral(".lock")));
        QVERIFY(FindRecoveryFiles(folder).empty()); // this window's own: not offered
    }
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));

    TWaypointList restored;
    TRecoveryOffer offer = TakeRecoveryOffer(folder, restored);
    QVERIFY(offer.candidate);
    QVERIFY(offer.messages.empty());
    QCOMPARE(offer.mode, TListMode::Track);
    QCOMPARE(contents(restored), contents(list));
    QCOMPARE(RecoveryQuestion(restored.count()).text,
             QStringLiteral("Restore the waypoint list of the last session (6 waypoints)?"));
    QVERIFY(FindRecoveryFiles(folder).empty()); // held by this start while it asks

    TRecoveryStore store(folder);
    store.adopt(std::move(*offer.candidate), restored, offer.mode);
    QCOMPARE(store.filePath(), path);
    QVERIFY(store.isCurrent(restored, TListMode::Track));
    restored.removeAt(0);
    QVERIFY(!store.isCurrent(restored, TListMode::Track));
    QVERIFY(store.startWrite(restored, TListMode::Track));
    QVERIFY(store.wait()->ok);
    TWaypointList again;
    QCOMPARE(ReadRecoveryFile(path, again).count, 5);

    store.markSaved(restored);
    QVERIFY(!QFile::exists(path));
    QVERIFY(store.isCurrent(restored, TListMode::Route)); // a mode alone is no change
    TListEditPtr step = ReverseList(restored);
    QVERIFY(!store.isCurrent(restored, TListMode::Track));
    QVERIFY(store.startWrite(restored, TListMode::Track));
    QVERIFY(store.wait()->ok);
    QVERIFY(QFile::exists(path));
    QVERIFY(step->undo(restored)); // back to what was saved
    QVERIFY(!store.isCurrent(restored, TListMode::Track));
    QVERIFY(store.startWrite(restored, TListMode::Track));
    QVERIFY(store.wait()->ok);
    QVERIFY(!QFile::exists(path));
    QVERIFY(step->redo(restored));
    QVERIFY(store.startWrite(restored, TListMode::Track));
    store.wait();
    QVERIFY(QFile::exists(path));
    restored.clear();
    QVERIFY(store.startWrite(restored, TListMode::Track));
    QVERIFY(store.wait()->ok);
    QVERIFY(!QFile::exists(path));

    // No: the file goes.
    TWaypointList other;
    fillVaried(other);
    {
        TRecoveryStore left(folder);
        left.startWrite(other, TListMode::Route);
        QVERIFY(left.wait()->ok);
    }
    TWaypointList read;
    TRecoveryOffer declined = TakeRecoveryOffer(folder, read);
    QVERIFY(declined.candidate);
    const QString declinedPath = declined.candidate->path;
    DiscardRecoveryFile(*declined.candidate);
    QVERIFY(!QFile::exists(declinedPath));
    TWaypointList nothing;
    QVERIFY(!TakeRecoveryOffer(folder, nothing).candidate);
}

// A lock left by a program that died is free; one held by a running program is not.
void TestWaypoints::recoveryLocksOfOtherPrograms() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    TWaypointList list;
    fillVaried(list);
    const QByteArray bytes = written(list, TListMode::Route);
    const QString crashed = folder + QStringLiteral("/list-1-crashed.recovery");
    const QString running = folder + QStringLiteral("/list-2-running.recovery");
    QVERIFY(writeFile(crashed, bytes));
    QVERIFY(writeFile(running, bytes));

    int pipeFds[2];
    QVERIFY(pipe(pipeFds) == 0);
    const pid_t dead = fork();
    if (dead == 0) {
        QLockFile lock(crashed + QStringLiteral(".lock"));
        lock.tryLock(0);
        _exit(0); // as a crash: the lock file stays
    }
    int status = 0;
    waitpid(dead, &status, 0);
    QVERIFY(QFile::exists(crashed + QStringLiteral(".lock")));
    const pid_t alive = fork();
    if (alive == 0) {
        QLockFile lock(running + QStringLiteral(".lock"));
        lock.tryLock(0);
        char c;
        ::close(pipeFds[1]);
        const ssize_t got = ::read(pipeFds[0], &c, 1); // until the parent closes its end
        _exit(got < 0 ? 1 : 0);
    }
    ::close(pipeFds[0]);
    for (int i = 0; i < 500 && !QFile::exists(running + QStringLiteral(".lock")); ++i)
        QTest::qWait(10);
    {
        const std::vector<TRecoveryCandidate> found = FindRecoveryFiles(folder);
        QCOMPARE(found.size(), size_t(1));
        QCOMPARE(found.front().path, crashed);
    }
    ::close(pipeFds[1]);
    waitpid(alive, &status, 0);
    QCOMPARE(FindRecoveryFiles(folder).size(), size_t(2));
}

void TestWaypoints::recoveryBadFiles() {
    QTemporaryDir dir;
    const QString folder = dir.path();
    TWaypointList list;
    fillVaried(list);
    const QByteArray bytes = written(list, TListMode::Track);
    const auto put = [&](const QString& name, const QByteArray& b, int age) {
        const QString path = folder + u'/' + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(b) != b.size() || !f.flush())
            return QString(); // flushed first: a later write would make the file new again
        f.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                      QFileDevice::FileModificationTime);
        return path;
    };
    QByteArray newer = bytes;
    newer[8] = char(kRecoveryVersion + 1);
    const QString damaged = put(QStringLiteral("a.recovery"), bytes.left(bytes.size() - 1), 10);
    const QString fromNewer = put(QStringLiteral("b.recovery"), newer, 20);
    const QString good = put(QStringLiteral("c.recovery"), bytes, 30);
    const QString older = put(QStringLiteral("d.recovery"), bytes, 40);
    TWaypointList restored;
    TRecoveryOffer offer = TakeRecoveryOffer(folder, restored);
    QVERIFY(offer.candidate);
    QCOMPARE(offer.candidate->path, good);
    QCOMPARE(restored.count(), 6);
    QCOMPARE(offer.messages.size(), size_t(2));
    QCOMPARE(offer.messages[0].severity, TMessageSeverity::Warning);
    QVERIFY(offer.messages[0].text.contains(QStringLiteral("is damaged (the file is cut short); "
                                                           "it was set aside as ")));
    QVERIFY(!QFile::exists(damaged));
    QCOMPARE(fileBytes(damaged + QStringLiteral(".damaged")), bytes.left(bytes.size() - 1));
    QCOMPARE(offer.messages[1].text,
             QStringLiteral("The recovery file %1 was written by a newer version of Trailbeam; "
                            "it is left as it is.")
                 .arg(QDir::toNativeSeparators(fromNewer)));
    QCOMPARE(fileBytes(fromNewer), newer);
    QVERIFY(QFile::exists(older)); // for a later start

    // Something that can't be read.
    TWaypointList none;
    QCOMPARE(ReadRecoveryFile(folder, none).status, TRecoveryReadStatus::Unreadable);
    QCOMPARE(ReadRecoveryFile(folder + QStringLiteral("/missing.recovery"), none).status,
             TRecoveryReadStatus::Unreadable);
    if (geteuid() != 0) { // permissions bind everyone but root
        offer.candidate.reset();
        QFile::setPermissions(good, QFileDevice::Permissions{});
        TWaypointList read;
        const TRecoveryOffer unreadable = TakeRecoveryOffer(folder, read);
        QCOMPARE(unreadable.messages.size(), size_t(2));
        QVERIFY(unreadable.messages.back().text.contains(QStringLiteral("cannot be read")));
        QVERIFY(QFile::exists(good));
        QVERIFY(unreadable.candidate);
        QCOMPARE(unreadable.candidate->path, older);
    }
}

// A folder that can't be made: the program runs on, with one message.
void TestWaypoints::recoveryFolderCannotBeWritten() {
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("a-file"));
    QVERIFY(writeFile(blocker, "x"));
    TRecoveryStore store(blocker + QStringLiteral("/trailbeam"));
    TWaypointList list;
    fillVaried(list);
    QVERIFY(store.startWrite(list, TListMode::Route));
    const std::optional<TRecoveryWriteOutcome> first = store.wait();
    QVERIFY(first && !first->ok);
    QVERIFY(first->message);
    QVERIFY(first->message->text.startsWith(
        QStringLiteral("Unsaved changes of the waypoint list cannot be kept for recovery in ")));
    QVERIFY(store.isCurrent(list, TListMode::Route)); // no new attempt until a change
    list.removeAt(0);
    QVERIFY(store.startWrite(list, TListMode::Route));
    const std::optional<TRecoveryWriteOutcome> second = store.wait();
    QVERIFY(second && !second->ok);
    QVERIFY(!second->message); // once
}

// The snapshot keeps every text it holds while the list changes and releases texts:
// the file holds the list as it was when the write began.
void TestWaypoints::recoveryWriteWhileTheListChanges() {
    QTemporaryDir dir;
    TWaypointList list;
    for (int i = 0; i < 60000; ++i)
        list.append(wpt(QStringLiteral("W%1").arg(i), QString::number(i)));
    list.append(wpt(QString(400, u'y')));
    const QStringList before = contents(list);
    TRecoveryStore store(dir.path());
    QVERIFY(store.startWrite(list, TListMode::Route));
    for (int i = 0; i < 200; ++i)
        list.rename(i, QStringLiteral("R%1").arg(i));
    list.rename(60000, u"short"); // its long name's block came from the heap
    list.removeRange(0, 30000);
    list.setRadius(0, u"99");
    list.clear();
    for (int i = 0; i < 1000; ++i)
        list.append(wpt(QStringLiteral("N%1").arg(i)));
    QVERIFY(store.wait()->ok);
    TWaypointList back;
    QCOMPARE(ReadRecoveryFile(store.filePath(), back).status, TRecoveryReadStatus::Ok);
    QCOMPARE(contents(back), before);
}
