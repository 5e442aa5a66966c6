#include "tst_sdf.h"

#include "sdf_read_back.h"
#include "writer_test_util.h"

#include "sdf/sdf_summary.h"
#include "sdf/sdf_writer.h"
#include "support/special_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QDateTime kStart(QDate(2026, 12, 14), QTime(10, 15, 38));

QByteArray crlf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

const QByteArray kOldFile = "previous route\r\n";

// Hidden files count too, so a leftover temporary file whose name starts with a dot would show.
QStringList filesIn(const QString& dir) {
    return QDir(dir).entryList(QDir::Files | QDir::Hidden);
}

// Writes list into memory and gives the bytes (empty on failure, which writes nothing).
// Every file written opens again, through the SDF reader, with the list it states.
QByteArray write(const TWaypointList& list, TSdfMode mode, const QString& title = "t",
                 const QDateTime& start = kStart) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!WriteSdf(list, mode, start, title, buffer).ok())
        return buffer.data().isEmpty() ? QByteArray() : QByteArray("<bytes after a failure>");
    const QString mismatch = SdfReadBackMismatch(list, mode, buffer.data());
    if (!mismatch.isEmpty())
        return "<does not read back: " + mismatch.toUtf8() + ">";
    return buffer.data();
}

// Drops the empty piece after the final LF. The last byte of each line is cut without a look at
// it, so the input must use CR LF; bytes() compares the endings themselves.
QList<QByteArray> lines(const QByteArray& file) {
    QList<QByteArray> out = file.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    for (QByteArray& l : out)
        l.chop(1); // the CR
    return out;
}

QByteArray header(const QByteArray& file, const QByteArray& key) {
    for (const QByteArray& l : lines(file)) {
        if (l.startsWith(key + '='))
            return l.mid(key.size() + 1);
    }
    return "<none>";
}

// QCOMPARE accepts nearly equal floats. Widening to double loses nothing and 17 significant digits
// tell any two doubles apart, so comparing these texts demands the very same value.
QString exact(float v) {
    return QString::number(double(v), 'g', 17);
}

QStringList exact(const std::vector<float>& values) {
    QStringList out;
    for (float v : values)
        out << exact(v);
    return out;
}

// Takes the first room bytes and refuses the rest, as a full disk does.
class TFullDevice : public QIODevice {
public:
    explicit TFullDevice(qint64 room) : m_room(room) { open(QIODevice::WriteOnly); }
    QByteArray taken;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 n = qMin(size, m_room - taken.size());
        if (n < size)
            setErrorString(QStringLiteral("No space left on device"));
        if (n <= 0)
            return -1;
        taken.append(data, n);
        return n;
    }

private:
    qint64 m_room;
};

// While alive, files of this process cannot grow beyond limit bytes: writes past it fail
// as on a full disk (EFBIG) instead of raising SIGXFSZ.
class TFileSizeLimit {
public:
    // The signal is ignored before the limit drops, since its default action would end the
    // process.
    explicit TFileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit changes. An unprivileged process could not raise a lowered hard
        // limit again, and the destructor must get back to the old values.
        rlimit l = m_old;
        l.rlim_cur = limit;
        m_ok = setrlimit(RLIMIT_FSIZE, &l) == 0;
    }
    // The old limit returns before the old handler, so no write can meet the low limit with the
    // signal active.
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

// A list whose file is far larger than one write of the writer.
void fillLong(TWaypointList& list, int count) {
    for (int i = 0; i < count; ++i)
        list.append(
            MakeWpt(QStringLiteral("P%1 ").arg(i) + QString(100, QLatin1Char('x')), "1", "2", "3"));
}

} // namespace

// Whole files, byte for byte.
void TestSdf::bytes_data() {
    QTest::addColumn<TWptList>("points");
    QTest::addColumn<TSdfMode>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("worked example, route")
        << AlpsPoints() << TSdfMode::Route << "alps" << kStart
        << crlf({"[HEADER]", "FILEVERSION=1", "TYPE=5", "SOURCE=File", "NAME=alps", "DATUM=WGS84",
                 "MINALT=1200", "MAXALT=1316", "DISTANCE=1894.052734375", "TOTASC=115", "TOTDSC=0",
                 "MAXSPEED=0.00", "DURATION=0", "[POINTS]", "\"WP\",\"Start\",46.5,7.25,1200",
                 "\"AP\",\"Hut\",46.51,7.27,1316,100"});
    QTest::newRow("worked example, track")
        << AlpsPoints() << TSdfMode::Track << "alps" << kStart
        << crlf({"[HEADER]", "FILEVERSION=1", "TYPE=28", "SOURCE=File", "NAME=alps", "DATUM=WGS84",
                 "MINALT=1200", "MAXALT=1316", "DISTANCE=1894.052734375", "TOTASC=115", "TOTDSC=0",
                 "MAXSPEED=3.00", "DURATION=631", "[POINTS]",
                 "\"TP\",14.12.26,10:15.38,46.5,7.25,1200,3.0,0",
                 "\"TP\",14.12.26,10:26.09,46.51,7.27,1316,3.0,54"});
    QTest::newRow("empty list, track")
        << TWptList{} << TSdfMode::Track << "none" << kStart
        << crlf({"[HEADER]", "FILEVERSION=1", "TYPE=28", "SOURCE=File", "NAME=none", "DATUM=WGS84",
                 "MINALT=0", "MAXALT=0", "DISTANCE=0", "TOTASC=0", "TOTDSC=0", "MAXSPEED=3.00",
                 "DURATION=0", "[POINTS]"});

    // Texts as held; halves to even; an alarm point's radius unchanged, or 100 when empty or
    // not a radius a watch reads ("abc"); a waypoint's radius unused. The points coincide: no
    // distance, ascent 1 + 1000.5.
    const TWptList forms{MakeWpt("A \"quoted\", name", "+46.500", "7.25", "2.5"),
                         MakeWpt("Alarm", "46.500", "7.25", "3.5", 1, "abc"),
                         MakeWpt("Alarm2", "46.500", "7.25", "-0.5", 1, ""),
                         MakeWpt("Same", "46.500", "7.25", "1e3", 0, "250")};
    const QList<QByteArray> formsTotals{"MINALT=0", "MAXALT=1000", "DISTANCE=0", "TOTASC=1002",
                                        "TOTDSC=4"};
    QTest::newRow("line forms, route")
        << forms << TSdfMode::Route << "t" << kStart
        << crlf({"[HEADER]", "FILEVERSION=1", "TYPE=5", "SOURCE=File", "NAME=t", "DATUM=WGS84"}) +
               crlf(formsTotals) +
               crlf({"MAXSPEED=0.00", "DURATION=0", "[POINTS]",
                     "\"WP\",\"A \"quoted\", name\",+46.500,7.25,2",
                     "\"AP\",\"Alarm\",46.500,7.25,4,100", "\"AP\",\"Alarm2\",46.500,7.25,0,100",
                     "\"WP\",\"Same\",46.500,7.25,1000"});
    // In a track every point is a track point; identical points share their time.
    QTest::newRow("line forms, track")
        << forms << TSdfMode::Track << "t" << kStart
        << crlf({"[HEADER]", "FILEVERSION=1", "TYPE=28", "SOURCE=File", "NAME=t", "DATUM=WGS84"}) +
               crlf(formsTotals) +
               crlf({"MAXSPEED=3.00", "DURATION=0", "[POINTS]",
                     "\"TP\",14.12.26,10:15.38,+46.500,7.25,2,3.0,0",
                     "\"TP\",14.12.26,10:15.38,46.500,7.25,4,3.0,0",
                     "\"TP\",14.12.26,10:15.38,46.500,7.25,0,3.0,0",
                     "\"TP\",14.12.26,10:15.38,46.500,7.25,1000,3.0,0"});
}

void TestSdf::bytes() {
    QFETCH(TWptList, points);
    QFETCH(TSdfMode, mode);
    QFETCH(QString, title);
    QFETCH(QDateTime, start);
    QFETCH(QByteArray, expected);
    TWaypointList list;
    FillList(list, points);
    QCOMPARE(write(list, mode, title, start), expected);
    // Saved again: the same bytes.
    QCOMPARE(write(list, mode, title, start), expected);
}

void TestSdf::headerSummaries_data() {
    QTest::addColumn<QStringList>("elevations");
    QTest::addColumn<QByteArrayList>("expected"); // MINALT, MAXALT, TOTASC, TOTDSC

    QTest::newRow("single") << QStringList{"1200.4"} << QByteArrayList{"1200", "1200", "0", "0"};
    QTest::newRow("last counts") << QStringList{"100", "250"}
                                 << QByteArrayList{"100", "250", "150", "0"};
    QTest::newRow("level") << QStringList{"5", "5", "5"} << QByteArrayList{"5", "5", "0", "0"};
    QTest::newRow("up and down") << QStringList{"10", "30", "20", "25"}
                                 << QByteArrayList{"10", "30", "25", "10"};
    QTest::newRow("lowest last") << QStringList{"300", "200", "100"}
                                 << QByteArrayList{"100", "300", "0", "200"};
    // The ascent is 1, from 3.5 - 2.5. Rounded heights 2 and 4 would give 2, so this row pins that
    // totals are formed before rounding.
    QTest::newRow("halves to even")
        << QStringList{"2.5", "3.5"} << QByteArrayList{"2", "4", "1", "0"};
    QTest::newRow("below sea level")
        << QStringList{"-2.5", "-10.5"} << QByteArrayList{"-10", "-2", "0", "8"};
}

void TestSdf::headerSummaries() {
    QFETCH(QStringList, elevations);
    QFETCH(QByteArrayList, expected);
    TWaypointList list;
    for (const QString& e : elevations)
        list.append(MakeWpt("P", "46.5", "7.25", e));
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        const QByteArray file = write(list, mode);
        QCOMPARE(header(file, "MINALT"), expected[0]);
        QCOMPARE(header(file, "MAXALT"), expected[1]);
        QCOMPARE(header(file, "TOTASC"), expected[2]);
        QCOMPARE(header(file, "TOTDSC"), expected[3]);
        QCOMPARE(header(file, "DISTANCE"), QByteArray("0"));
        QCOMPARE(header(file, "DURATION"), QByteArray("0"));
    }
}

// The totals as a view of the list reads them, before any rounding.
void TestSdf::summaryTotals() {
    TWaypointList list;
    FillList(list, AlpsPoints());
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        const std::optional<TSdfSummary> s = SummariseSdf(list, mode);
        QVERIFY(s);
        QCOMPARE(exact(s->distance), exact(1894.052734375f));
        QCOMPARE(exact(s->minAltitude), exact(1200.4f));
        QCOMPARE(exact(s->maxAltitude), exact(1315.6f));
        QVERIFY(std::fabs(s->ascent - 115.2f) < 0.0001f);
        QCOMPARE(exact(s->descent), exact(0.0f));
        QCOMPARE(s->durationSeconds, qint64(mode == TSdfMode::Track ? 631 : 0));
        QCOMPARE(QList<qint64>(s->rowElevations.begin(), s->rowElevations.end()),
                 (QList<qint64>{1200, 1316}));
    }
    // The lowest and highest are the narrowed extremes, wherever they lie in the list.
    TWaypointList wavy;
    for (const char* e : {"0.3", "0.1", "0.7", "0.2"})
        wavy.append(MakeWpt("P", "1", "2", e));
    const std::optional<TSdfSummary> w = SummariseSdf(wavy, TSdfMode::Route);
    QVERIFY(w);
    QCOMPARE(exact(w->minAltitude), exact(0.1f));
    QCOMPARE(exact(w->maxAltitude), exact(0.7f));

    const TWaypointList empty;
    const std::optional<TSdfSummary> none = SummariseSdf(empty, TSdfMode::Track);
    QVERIFY(none);
    QCOMPARE(exact(none->distance), exact(0.0f));
    QCOMPARE(exact(none->minAltitude), exact(0.0f));
    QCOMPARE(exact(none->maxAltitude), exact(0.0f));
    QCOMPARE(none->durationSeconds, qint64(0));
    QVERIFY(none->rowDistances.empty() && none->rowHeadings.empty() && none->rowElevations.empty());
}

// Every row's distance and heading from its predecessor, the first row's 0 whatever the
// record holds; the list itself is only read.
void TestSdf::summaryRows() {
    TWaypointList list;
    TWpt first = MakeWpt("Start", "46.5", "7.25", "0");
    first.Dist = 99.0f;
    first.Head = 99.0f;
    TWpt second = MakeWpt("Hut", "46.51", "7.27", "0");
    second.Head = 77.0f;
    list.append(first);
    list.append(second);

    const std::optional<TSdfSummary> route = SummariseSdf(list, TSdfMode::Route);
    QVERIFY(route);
    QCOMPARE(exact(route->rowDistances), (QStringList{exact(0.0f), exact(1894.052734375f)}));
    QVERIFY(route->rowHeadings.empty()); // a route states no headings
    const std::optional<TSdfSummary> track = SummariseSdf(list, TSdfMode::Track);
    QVERIFY(track);
    QCOMPARE(exact(track->rowDistances), exact(route->rowDistances));
    QCOMPARE(track->rowHeadings.size(), size_t(2));
    QCOMPARE(exact(track->rowHeadings[0]), exact(0.0f));
    QVERIFY(std::fabs(track->rowHeadings[1] - 53.999f) < 0.0005f);

    QVERIFY(!write(list, TSdfMode::Track).isEmpty());
    QCOMPARE(exact(list.at(0).Dist), exact(99.0f));
    QCOMPARE(exact(list.at(0).Head), exact(99.0f));
    QCOMPARE(exact(list.at(1).Dist), exact(0.0f));
    QCOMPARE(exact(list.at(1).Head), exact(77.0f));

    // The new first row after a deletion starts from nothing.
    list.removeAt(0);
    const std::optional<TSdfSummary> rest = SummariseSdf(list, TSdfMode::Track);
    QVERIFY(rest);
    QCOMPARE(exact(rest->rowDistances), QStringList{exact(0.0f)});
    QCOMPARE(exact(rest->rowHeadings), QStringList{exact(0.0f)});
}

// Far more bytes than one buffer holds, and one line longer than the buffer itself.
void TestSdf::longFile() {
    TWaypointList list;
    fillLong(list, 3000);
    const QString huge = QString(70000, QChar(0x00E9)) + QStringLiteral("end");
    list.append(MakeWpt(huge, "1", "2", "3"));
    list.append(MakeWpt("Last", "1", "2", "3"));
    const QList<QByteArray> l = lines(write(list, TSdfMode::Route));
    QCOMPARE(l.size(), 14 + 3002);
    QCOMPARE(l[14 + 1234], "\"WP\",\"P1234 " + QByteArray(100, 'x') + "\",1,2,3");
    QCOMPARE(l[14 + 3000], "\"WP\",\"" + QByteArray(70000, '\xE9') + "end\",1,2,3");
    QCOMPARE(l.last(), QByteArray("\"WP\",\"Last\",1,2,3"));
}

void TestSdf::textsInCodePage() {
    TWaypointList list;
    list.append(MakeWpt(QString::fromUtf8("Zürich – 東京 🏔"), "1", "2", "3"));
    list.append(MakeWpt(QString::fromUtf8("Café €"), "1", "2", "3"));
    // Stored one byte per character: C1 controls are not Windows-1252 characters, but the
    // five bytes the code page leaves undefined map to themselves.
    list.append(MakeWpt(QString(QChar(0x85)) + QChar(0x81) + QChar(0xFF), "1", "2", "3"));
    const QByteArray file = write(list, TSdfMode::Route, QString::fromUtf8("Übersicht 東"));
    QCOMPARE(header(file, "NAME"), QByteArray("\xDC"
                                              "bersicht ?"));
    const QList<QByteArray> l = lines(file);
    QCOMPARE(l[14], QByteArray("\"WP\",\"Z\xFCrich \x96 ?? ?\",1,2,3"));
    QCOMPARE(l[15], QByteArray("\"WP\",\"Caf\xE9 \x80\",1,2,3"));
    QCOMPARE(l[16], QByteArray("\"WP\",\"?\x81\xFF\",1,2,3"));
}

// Track times step by whole seconds of plain clock time from the local start time: no
// daylight-saving jump inside a track, milliseconds carried and dropped.
void TestSdf::trackTimesAreClockArithmetic() {
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid())
        QSKIP("no time-zone data");
    TWaypointList list;
    list.append(MakeWpt("A", "0", "0", "0"));
    list.append(MakeWpt("B", "0", "0.003234", "0")); // about 360 m east: 120 s
    list.append(MakeWpt("C", "0", "0.003234", "0"));
    const QDateTime start(QDate(2026, 3, 29), QTime(1, 59, 0, 700), berlin);
    const QList<QByteArray> l = lines(write(list, TSdfMode::Track, "t", start));
    QCOMPARE(qRound(SummariseSdf(list, TSdfMode::Track)->rowDistances[1] / 3), 120);
    QCOMPARE(l.mid(14), (QList<QByteArray>{"\"TP\",29.03.26,01:59.00,0,0,0,3.0,0",
                                           "\"TP\",29.03.26,02:01.00,0,0.003234,0,3.0,90",
                                           "\"TP\",29.03.26,02:01.00,0,0.003234,0,3.0,0"}));
    const QList<QByteArray> newYear =
        lines(write(list, TSdfMode::Track, "t", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30))));
    QCOMPARE(newYear[15].left(22), QByteArray("\"TP\",01.01.27,00:01.30"));
}

void TestSdf::refusesNonNumbers_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("lat not a number") << 0 << "abc";
    QTest::newRow("lon with a comma") << 1 << "7,25";
    QTest::newRow("empty elevation") << 2 << "";
    // A valid number that fits a float, but far beyond a 64-bit integer, whose top is about
    // 9.2e18.
    QTest::newRow("elevation beyond rounding") << 2 << "1e30";
}

namespace {

void fillWithBadPoint(TWaypointList& list, int field, const QString& text) {
    FillList(list, AlpsPoints());
    TWpt bad = MakeWpt("Bad", "46.6", "7.3", "100");
    (field == 0 ? bad.Lat : field == 1 ? bad.Lon : bad.Ele) = text;
    list.append(bad);
}

} // namespace

// No summary, and not a byte written.
void TestSdf::refusesNonNumbers() {
    QFETCH(int, field);
    QFETCH(QString, text);
    TWaypointList list;
    fillWithBadPoint(list, field, text);
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        QVERIFY(!SummariseSdf(list, mode));
        QBuffer buffer;
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QCOMPARE(WriteSdf(list, mode, kStart, "t", buffer),
                 (TSaveResult{TSaveStatus::BadNumbers, {}}));
        QCOMPARE(buffer.data(), QByteArray());
    }
}

void TestSdf::deviceFailsMidWrite_data() {
    QTest::addColumn<qint64>("room");
    QTest::newRow("nothing taken") << qint64(0);
    QTest::newRow("inside the header") << qint64(100);
    QTest::newRow("after the first buffer") << qint64(70000);
    // Counted back from the end in the test, where the file size is known. Such a late failure may
    // show only when the last buffered bytes go out.
    QTest::newRow("all but the last byte") << qint64(-1);
}

// A disk that fills up: a failed write with the device's reason, and the device holds what it
// took.
void TestSdf::deviceFailsMidWrite() {
    QFETCH(qint64, room);
    TWaypointList list;
    fillLong(list, 3000);
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        const QByteArray whole = write(list, mode);
        QVERIFY(whole.size() > 100000); // more than one buffer
        const qint64 taken = room < 0 ? whole.size() + room : room;
        TFullDevice device(taken);
        QCOMPARE(WriteSdf(list, mode, kStart, "t", device),
                 (TSaveResult{TSaveStatus::WriteFailed, "No space left on device"}));
        QCOMPARE(device.taken, whole.left(taken));
    }
}

// Path-level: what only the form that owns the file does.

void TestSdf::fileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("last extension only") << "alps.tour.sdf" << QByteArray("alps.tour");
    QTest::newRow("no extension") << "trip" << QByteArray("trip");
    QTest::newRow("other extension") << "my.txt" << QByteArray("my");
    QTest::newRow("outside the code page") << QString::fromUtf8("Übersicht 東.sdf")
                                           << QByteArray("\xDC"
                                                         "bersicht ?");
}

void TestSdf::fileName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    TWaypointList list;
    FillList(list, AlpsPoints());
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QCOMPARE(WriteSdf(list, TSdfMode::Route, kStart, path), TSaveResult());
    QCOMPARE(header(ReadFileBytes(path), "NAME"), expected);
}

// A successful save replaces the old file whole and leaves nothing beside it.
void TestSdf::replacesOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.sdf");
    QVERIFY(PutFileBytes(path, QByteArray(100000, 'o')));
    TWaypointList list;
    FillList(list, AlpsPoints());
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        QCOMPARE(WriteSdf(list, mode, kStart, path), TSaveResult());
        QCOMPARE(ReadFileBytes(path), write(list, mode, "alps"));
        QCOMPARE(filesIn(dir.path()), QStringList{"alps.sdf"});
    }
}

void TestSdf::failedSaveKeepsOldFile_data() {
    refusesNonNumbers_data();
}

void TestSdf::failedSaveKeepsOldFile() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.sdf");
    QVERIFY(PutFileBytes(path, kOldFile));
    TWaypointList list;
    fillWithBadPoint(list, field, text);
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        QCOMPARE(WriteSdf(list, mode, QDateTime::currentDateTime(), path),
                 (TSaveResult{TSaveStatus::BadNumbers, {}}));
        QCOMPARE(ReadFileBytes(path), kOldFile);
        QCOMPARE(filesIn(dir.path()), QStringList{"alps.sdf"});
    }
}

// The disk fills up halfway through: the old file stays, the part written goes. A file
// short enough for one write of the writer fills up inside that write.
void TestSdf::fullDiskKeepsOldFile_data() {
    QTest::addColumn<int>("waypoints");
    QTest::addColumn<int>("room");
    QTest::newRow("long file") << 3000 << 100000;
    QTest::newRow("short file") << 3 << 100;
}

void TestSdf::fullDiskKeepsOldFile() {
    QFETCH(int, waypoints);
    QFETCH(int, room);
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.sdf");
    QVERIFY(PutFileBytes(path, kOldFile));
    TWaypointList list;
    fillLong(list, waypoints);
    TSaveResult saved;
    {
        const TFileSizeLimit limit{rlim_t(room)};
        QVERIFY(limit.ok());
        saved = WriteSdf(list, TSdfMode::Route, kStart, path);
    }
    // The system's reason comes with the status.
    QCOMPARE(saved, (TSaveResult{TSaveStatus::WriteFailed, qt_error_string(EFBIG)}));
    QCOMPARE(ReadFileBytes(path), kOldFile);
    QCOMPARE(filesIn(dir.path()), QStringList{"alps.sdf"});
}

void TestSdf::unwritableTarget_data() {
    QTest::addColumn<QString>("which");
    QTest::newRow("missing folder") << "missing";
    QTest::newRow("target is a folder") << "folder";
    QTest::newRow("read-only folder") << "readonly";
}

void TestSdf::unwritableTarget() {
    QFETCH(QString, which);
    if (which == "readonly" && ::geteuid() == 0)
        QSKIP("permissions do not bind the superuser");
    QTemporaryDir dir;
    TWaypointList list;
    FillList(list, AlpsPoints());
    QString path;
    QByteArray before;
    if (which == "missing") {
        path = dir.filePath("nowhere/alps.sdf");
    } else if (which == "folder") {
        path = dir.filePath("alps.sdf");
        QVERIFY(QDir(dir.path()).mkdir("alps.sdf"));
    } else {
        QVERIFY(QDir(dir.path()).mkdir("ro"));
        path = dir.filePath("ro/alps.sdf");
        before = "previous";
        QVERIFY(PutFileBytes(path, before));
        QVERIFY(QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner));
    }
    const TSaveResult saved = WriteSdf(list, TSdfMode::Route, QDateTime::currentDateTime(), path);
    // The file is never made, with the system's reason.
    QCOMPARE(saved.status, TSaveStatus::CannotCreate);
    if (which == "missing")
        QCOMPARE(saved.errorText, qt_error_string(ENOENT));
    else if (which == "readonly")
        QCOMPARE(saved.errorText, qt_error_string(EACCES));
    else
        QVERIFY(!saved.errorText.isEmpty());
    if (which == "missing")
        QVERIFY(!QFile::exists(path));
    if (which == "folder")
        QVERIFY(QFileInfo(path).isDir());
    if (which == "readonly") {
        QCOMPARE(ReadFileBytes(path), before);
        QFile::setPermissions(dir.filePath("ro"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(filesIn(dir.filePath("ro")), QStringList{"alps.sdf"});
    }
}

namespace {

// What a folder holds, each entry as "name type" (links not followed: "l" with the link's
// text, "f" file, "d" folder, "p" named pipe, "c" device, "s" socket), hidden ones too: a
// save that replaced anything, or left its new file beside, changes it.
QStringList entriesIn(const QString& dir) {
    QStringList out;
    const QStringList names =
        QDir(dir).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString path = QDir(dir).filePath(name);
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
            out << name + QStringLiteral(" ?");
            continue;
        }
        const char* type = S_ISLNK(st.st_mode)    ? "l"
                           : S_ISREG(st.st_mode)  ? "f"
                           : S_ISDIR(st.st_mode)  ? "d"
                           : S_ISFIFO(st.st_mode) ? "p"
                           : S_ISCHR(st.st_mode)  ? "c"
                           : S_ISSOCK(st.st_mode) ? "s"
                                                  : "?";
        QString entry = name + u' ' + QLatin1String(type);
        if (S_ISLNK(st.st_mode)) {
            char target[4096];
            const ssize_t n =
                ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
            entry += u' ' + QFile::decodeName(QByteArray(target, n > 0 ? int(n) : 0));
        }
        out << entry;
    }
    return out;
}

} // namespace

// A save onto something that is not a regular file (links followed) says so and leaves it
// as it was: QSaveFile alone would rename its new file over a device node, a pipe or a
// socket, and over a link that loops.
void TestSdf::refusesWhatIsNoRegularFile_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("folder") << "folder"
                            << "Is a folder, not a regular file";
    QTest::newRow("named pipe") << "pipe"
                                << "Is a named pipe, not a regular file";
    QTest::newRow("socket") << "socket"
                            << "Is a socket, not a regular file";
    // A node of its own as root, whom nothing stops from replacing it; otherwise a link
    // to /dev/full (the rename into /dev would then fail with another reason).
    QTest::newRow("device") << "device"
                            << "Is a device, not a regular file";
    QTest::newRow("link to a pipe") << "link to pipe"
                                    << "Is a named pipe, not a regular file";
    QTest::newRow("loop of links") << "loop" << qt_error_string(ELOOP);
}

void TestSdf::refusesWhatIsNoRegularFile() {
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.sdf");
    if (what == "folder")
        QVERIFY(QDir(dir.path()).mkdir("alps.sdf"));
    else if (what == "pipe")
        QVERIFY(MakeNamedPipe(path));
    else if (what == "socket")
        QVERIFY(MakeSocketFile(path));
    else if (what == "device")
        QVERIFY(MakeDevice(path, "full"));
    else if (what == "link to pipe")
        QVERIFY(MakeNamedPipe(dir.filePath("pipe")) && QFile::link("pipe", path));
    else
        QVERIFY(QFile::link("other.sdf", path) &&
                QFile::link("alps.sdf", dir.filePath("other.sdf")));
    const QStringList before = entriesIn(dir.path());
    TWaypointList list;
    FillList(list, AlpsPoints());
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        QCOMPARE(WriteSdf(list, mode, kStart, path),
                 (TSaveResult{TSaveStatus::CannotCreate, reason}));
        QCOMPARE(entriesIn(dir.path()), before);
    }
    QCOMPARE(ReasonText({TSaveStatus::CannotCreate, reason}), reason);
}

// A link to a regular file is saved through, as editors do: the file it names gets the new
// list and the link stays, so a link kept to "the current route" keeps naming it.
void TestSdf::writesThroughALinkToAFile() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("routes"));
    const QString target = dir.filePath("routes/alps.sdf");
    QVERIFY(PutFileBytes(target, kOldFile));
    const QString link = dir.filePath("current.sdf");
    QVERIFY(QFile::link("routes/alps.sdf", link));
    TWaypointList list;
    FillList(list, AlpsPoints());
    QCOMPARE(WriteSdf(list, TSdfMode::Route, kStart, link), TSaveResult());
    QCOMPARE(entriesIn(dir.path()), (QStringList{"current.sdf l routes/alps.sdf", "routes d"}));
    QCOMPARE(QFile::symLinkTarget(link), target);
    // Titled by the name the user saved as.
    QCOMPARE(ReadFileBytes(target), write(list, TSdfMode::Route, "current"));
    QCOMPARE(entriesIn(dir.filePath("routes")), QStringList{"alps.sdf f"});
}

namespace {

// Writes one line, after running meanwhile (another program's doing while a long list is
// written).
class TSlowWriter final : public TListWriter {
public:
    explicit TSlowWriter(std::function<void()> meanwhile) : m_meanwhile(std::move(meanwhile)) {}
    TSaveResult writeTo(const TWaypointList&, const TWriteSettings&,
                        QIODevice& device) const override {
        m_meanwhile();
        device.write("line\r\n");
        return {};
    }

private:
    std::function<void()> m_meanwhile;
};

} // namespace

// The target is looked at again once the file is written: a pipe put at the path meanwhile
// is not replaced either.
void TestSdf::refusesATargetThatChangesWhileWriting() {
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.sdf");
    QVERIFY(PutFileBytes(path, kOldFile));
    const TSlowWriter writer([&] { QVERIFY(QFile::remove(path) && MakeNamedPipe(path)); });
    QCOMPARE(SaveListFile(writer, TWaypointList(), {}, path),
             (TSaveResult{TSaveStatus::CannotReplace, "Is a named pipe, not a regular file"}));
    QCOMPARE(entriesIn(dir.path()), QStringList{"alps.sdf p"});
}

namespace {

// A writer of another format: its title as the file's only content, or a refusal after it.
class TTitleWriter final : public TListWriter {
public:
    explicit TTitleWriter(bool refuse) : m_refuse(refuse) {}
    TSaveResult writeTo(const TWaypointList&, const TWriteSettings& settings,
                        QIODevice& device) const override {
        device.write(settings.title.toUtf8());
        return m_refuse ? TSaveResult{TSaveStatus::WriteFailed, QStringLiteral("refused")}
                        : TSaveResult{};
    }

private:
    bool m_refuse;
};

} // namespace

// Every writer gets the file's title from its path and the replace in one piece: a refused
// write leaves the old file and nothing beside it.
void TestSdf::savesThroughAnyWriter() {
    QTemporaryDir dir;
    const QString path = dir.filePath("trip.v2.gpx");
    QVERIFY(PutFileBytes(path, kOldFile));
    TWaypointList list;
    const TWriteSettings settings{TSdfMode::Track, kStart, QStringLiteral("not this")};
    QCOMPARE(SaveListFile(TTitleWriter(true), list, settings, path),
             (TSaveResult{TSaveStatus::WriteFailed, QStringLiteral("refused")}));
    QCOMPARE(ReadFileBytes(path), kOldFile);
    QCOMPARE(filesIn(dir.path()), QStringList{"trip.v2.gpx"});
    QCOMPARE(SaveListFile(TTitleWriter(false), list, settings, path), TSaveResult());
    QCOMPARE(ReadFileBytes(path), QByteArray("trip.v2"));
    QCOMPARE(filesIn(dir.path()), QStringList{"trip.v2.gpx"});
}

// The names and the title the save side gives: a route writes each listed row's name in
// place of the list's, a track none of them; the header takes the title's form; rows beyond
// the list and repeated rows change nothing; the list keeps its names.
void TestSdf::writesCarriedTexts() {
    TWaypointList list;
    FillList(list,
             {MakeWpt("A, b", "46.5", "7.25", "1200"), MakeWpt("Fits", "46.51", "7.27", "1315", 1),
              MakeWpt(QString::fromUtf8("Łódź"), "46.52", "7.28", "1400", 1, "50")});
    TCarriedTexts carried;
    carried.names = {{0, "A, b", "A; b"},
                     {2, QString::fromUtf8("Łódź"), QString::fromUtf8("Lódz")},
                     {2, "again", "not this"},
                     {7, "beyond", "nothing"}};
    carried.title = [](const QString& title) { return title + QStringLiteral(" (watch)"); };
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(WriteSdf(list, TSdfMode::Route, kStart, "t", buffer, &carried).ok());
    const QList<QByteArray> route = lines(buffer.data());
    QCOMPARE(route[4], QByteArray("NAME=t (watch)"));
    QCOMPARE(route.mid(14), (QList<QByteArray>{"\"WP\",\"A; b\",46.5,7.25,1200",
                                               "\"AP\",\"Fits\",46.51,7.27,1315,100",
                                               "\"AP\",\"L\xf3"
                                               "dz\",46.52,7.28,1400,50"}));
    QCOMPARE(list.name(0), QStringLiteral("A, b"));

    // Without carried texts, every byte as before.
    QBuffer plain;
    plain.open(QIODevice::WriteOnly);
    QVERIFY(WriteSdf(list, TSdfMode::Route, kStart, "t", plain).ok());
    QCOMPARE(lines(plain.data())[14], QByteArray("\"WP\",\"A, b\",46.5,7.25,1200"));

    QBuffer track;
    track.open(QIODevice::WriteOnly);
    QVERIFY(WriteSdf(list, TSdfMode::Track, kStart, "t", track, &carried).ok());
    QCOMPARE(lines(track.data())[4], QByteArray("NAME=t (watch)"));
    QVERIFY(!track.data().contains("A; b"));
    QCOMPARE(track.data().count("\"TP\""), 3);
}

// Every failure of a save shows the one message of the file's type.
void TestSdf::saveStatusTexts() {
    const QList<std::pair<TFileType, QString>> types{
        {TFileType::Sdf, QStringLiteral("Error saving SUUNTO file.")},
        {TFileType::Gpx, QStringLiteral("Error saving GPX file.")},
        {TFileType::Kml, QStringLiteral("Error saving KML file.")},
        {TFileType::Other, QStringLiteral("Error saving SUUNTO file.")}};
    for (const auto& [type, text] : types) {
        QCOMPARE(StatusText(TSaveStatus::Ok, type), QString());
        for (const TSaveStatus status : {TSaveStatus::BadNumbers, TSaveStatus::WriteFailed,
                                         TSaveStatus::CannotCreate, TSaveStatus::CannotReplace})
            QCOMPARE(StatusText(status, type), text);
    }
    // The reason shown with it: the system's, or what is wrong with the list.
    QCOMPARE(ReasonText({}), QString());
    QCOMPARE(ReasonText({TSaveStatus::WriteFailed, QStringLiteral("No space left on device")}),
             QStringLiteral("No space left on device"));
    QCOMPARE(ReasonText({TSaveStatus::BadNumbers, {}}),
             QStringLiteral("A latitude, longitude or elevation in the list is not a number the "
                            "file can hold"));
}

QTEST_GUILESS_MAIN(TestSdf)
