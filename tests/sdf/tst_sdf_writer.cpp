#include "tst_sdf.h"

#include "sdf/sdf_writer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <unistd.h>

namespace {

TWpt wpt(const QString& name, const QString& lat, const QString& lon, const QString& ele,
         qint16 type = 0, const QString& radius = {}) {
    TWpt w;
    w.Name = name;
    w.Lat = lat;
    w.Lon = lon;
    w.Ele = ele;
    w.PointType = type;
    w.Radius = radius;
    return w;
}

void fillAlps(TWaypointList& list) {
    list.append(wpt("Start", "46.5", "7.25", "1200.4"));
    list.append(wpt("Hut", "46.51", "7.27", "1315.6", 1));
}

QByteArray crlf(const QList<QByteArray>& lines) {
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Writes list and gives the file's bytes (empty on failure).
QByteArray write(TWaypointList& list, TSdfMode mode, const QString& name = "t.sdf",
                 const QDateTime& start = QDateTime(QDate(2026, 12, 14), QTime(10, 15, 38))) {
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    if (!WriteSdf(list, mode, start, path))
        return {};
    return readAll(path);
}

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

QString exact(float v) {
    return QString::number(double(v), 'g', 17);
}

} // namespace

void TestSdf::workedExampleRoute() {
    TWaypointList list;
    fillAlps(list);
    QCOMPARE(write(list, TSdfMode::Route, "alps.sdf"),
             crlf({"[HEADER]", "FILEVERSION=1", "TYPE=5", "SOURCE=File", "NAME=alps", "DATUM=WGS84",
                   "MINALT=1200", "MAXALT=1316", "DISTANCE=1894.052734375", "TOTASC=115",
                   "TOTDSC=0", "MAXSPEED=0.00", "DURATION=0", "[POINTS]",
                   "\"WP\",\"Start\",46.5,7.25,1200", "\"AP\",\"Hut\",46.51,7.27,1316,100"}));
    // Saved again: the same bytes.
    QCOMPARE(write(list, TSdfMode::Route, "alps.sdf"), write(list, TSdfMode::Route, "alps.sdf"));
}

void TestSdf::workedExampleTrack() {
    TWaypointList list;
    fillAlps(list);
    QCOMPARE(write(list, TSdfMode::Track, "alps.sdf"),
             crlf({"[HEADER]", "FILEVERSION=1", "TYPE=28", "SOURCE=File", "NAME=alps",
                   "DATUM=WGS84", "MINALT=1200", "MAXALT=1316", "DISTANCE=1894.052734375",
                   "TOTASC=115", "TOTDSC=0", "MAXSPEED=3.00", "DURATION=631", "[POINTS]",
                   "\"TP\",14.12.26,10:15.38,46.5,7.25,1200,3.0,0",
                   "\"TP\",14.12.26,10:26.09,46.51,7.27,1316,3.0,54"}));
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
        list.append(wpt("P", "46.5", "7.25", e));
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

void TestSdf::pointLines() {
    TWaypointList list;
    list.append(wpt("A \"quoted\", name", "+46.500", "7.25", "2.5"));
    list.append(wpt("Alarm", "46.500", "7.25", "3.5", 1, "abc"));
    list.append(wpt("Alarm2", "46.500", "7.25", "-0.5", 1, ""));
    list.append(wpt("Same", "46.500", "7.25", "1e3", 0, "250")); // a waypoint's radius unused
    const QList<QByteArray> route = lines(write(list, TSdfMode::Route));
    QCOMPARE(route.mid(14), (QList<QByteArray>{"\"WP\",\"A \"quoted\", name\",+46.500,7.25,2",
                                               "\"AP\",\"Alarm\",46.500,7.25,4,abc",
                                               "\"AP\",\"Alarm2\",46.500,7.25,0,100",
                                               "\"WP\",\"Same\",46.500,7.25,1000"}));
    // In a track every point is a track point; identical points share their time.
    const QList<QByteArray> track = lines(write(list, TSdfMode::Track));
    QCOMPARE(track.mid(14), (QList<QByteArray>{"\"TP\",14.12.26,10:15.38,+46.500,7.25,2,3.0,0",
                                               "\"TP\",14.12.26,10:15.38,46.500,7.25,4,3.0,0",
                                               "\"TP\",14.12.26,10:15.38,46.500,7.25,0,3.0,0",
                                               "\"TP\",14.12.26,10:15.38,46.500,7.25,1000,3.0,0"}));
}

// Far more bytes than one buffer holds, and one line longer than the buffer itself.
void TestSdf::longFile() {
    TWaypointList list;
    for (int i = 0; i < 3000; ++i)
        list.append(
            wpt(QStringLiteral("P%1 ").arg(i) + QString(100, QLatin1Char('x')), "1", "2", "3"));
    const QString huge = QString(70000, QChar(0x00E9)) + QStringLiteral("end");
    list.append(wpt(huge, "1", "2", "3"));
    list.append(wpt("Last", "1", "2", "3"));
    const QList<QByteArray> l = lines(write(list, TSdfMode::Route));
    QCOMPARE(l.size(), 14 + 3002);
    QCOMPARE(l[14 + 1234], "\"WP\",\"P1234 " + QByteArray(100, 'x') + "\",1,2,3");
    QCOMPARE(l[14 + 3000], "\"WP\",\"" + QByteArray(70000, '\xE9') + "end\",1,2,3");
    QCOMPARE(l.last(), QByteArray("\"WP\",\"Last\",1,2,3"));
}

void TestSdf::textsInCodePage() {
    TWaypointList list;
    list.append(wpt(QString::fromUtf8("Zürich – 東京 🏔"), "1", "2", "3"));
    list.append(wpt(QString::fromUtf8("Café €"), "1", "2", "3"));
    // Stored one byte per character: C1 controls are not Windows-1252 characters, but the
    // five bytes the code page leaves undefined map to themselves.
    list.append(wpt(QString(QChar(0x85)) + QChar(0x81) + QChar(0xFF), "1", "2", "3"));
    const QByteArray file = write(list, TSdfMode::Route, QString::fromUtf8("Übersicht 東.sdf"));
    QCOMPARE(header(file, "NAME"), QByteArray("\xDC"
                                              "bersicht ?"));
    const QList<QByteArray> l = lines(file);
    QCOMPARE(l[14], QByteArray("\"WP\",\"Z\xFCrich \x96 ?? ?\",1,2,3"));
    QCOMPARE(l[15], QByteArray("\"WP\",\"Caf\xE9 \x80\",1,2,3"));
    QCOMPARE(l[16], QByteArray("\"WP\",\"?\x81\xFF\",1,2,3"));
}

void TestSdf::distAndHeadAreReset() {
    TWaypointList list;
    TWpt first = wpt("Start", "46.5", "7.25", "0");
    first.Dist = 99.0f;
    first.Head = 99.0f;
    TWpt second = wpt("Hut", "46.51", "7.27", "0");
    second.Head = 77.0f;
    list.append(first);
    list.append(second);
    QVERIFY(!write(list, TSdfMode::Route).isEmpty());
    QCOMPARE(exact(list.at(0).Dist), exact(0.0f));
    QCOMPARE(exact(list.at(0).Head), exact(0.0f));
    QCOMPARE(exact(list.at(1).Dist), exact(1894.052734375f));
    QCOMPARE(exact(list.at(1).Head), exact(77.0f)); // a route leaves the heading alone
    QVERIFY(!write(list, TSdfMode::Track).isEmpty());
    QVERIFY(std::fabs(list.at(1).Head - 53.999f) < 0.0005f);
}

void TestSdf::fileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("last extension only") << "alps.tour.sdf" << QByteArray("alps.tour");
    QTest::newRow("no extension") << "trip" << QByteArray("trip");
    QTest::newRow("other extension") << "my.txt" << QByteArray("my");
}

void TestSdf::fileName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, expected);
    TWaypointList list;
    fillAlps(list);
    QCOMPARE(header(write(list, TSdfMode::Route, name), "NAME"), expected);
}

void TestSdf::emptyList() {
    TWaypointList list;
    QCOMPARE(write(list, TSdfMode::Track, "none.sdf"),
             crlf({"[HEADER]", "FILEVERSION=1", "TYPE=28", "SOURCE=File", "NAME=none",
                   "DATUM=WGS84", "MINALT=0", "MAXALT=0", "DISTANCE=0", "TOTASC=0", "TOTDSC=0",
                   "MAXSPEED=3.00", "DURATION=0", "[POINTS]"}));
}

// Track times step by whole seconds of plain clock time from the local start time: no
// daylight-saving jump inside a track, milliseconds carried and dropped.
void TestSdf::trackTimesAreClockArithmetic() {
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid())
        QSKIP("no time-zone data");
    TWaypointList list;
    list.append(wpt("A", "0", "0", "0"));
    list.append(wpt("B", "0", "0.003234", "0")); // about 360 m east: 120 s
    list.append(wpt("C", "0", "0.003234", "0"));
    const QDateTime start(QDate(2026, 3, 29), QTime(1, 59, 0, 700), berlin);
    const QList<QByteArray> l = lines(write(list, TSdfMode::Track, "t.sdf", start));
    QCOMPARE(qRound(list.at(1).Dist / 3), 120);
    QCOMPARE(l.mid(14), (QList<QByteArray>{"\"TP\",29.03.26,01:59.00,0,0,0,3.0,0",
                                           "\"TP\",29.03.26,02:01.00,0,0.003234,0,3.0,90",
                                           "\"TP\",29.03.26,02:01.00,0,0.003234,0,3.0,0"}));
    const QList<QByteArray> newYear = lines(
        write(list, TSdfMode::Track, "t.sdf", QDateTime(QDate(2026, 12, 31), QTime(23, 59, 30))));
    QCOMPARE(newYear[15].left(22), QByteArray("\"TP\",01.01.27,00:01.30"));
}

void TestSdf::failedSaveKeepsOldFile_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("lat not a number") << 0 << "abc";
    QTest::newRow("lon with a comma") << 1 << "7,25";
    QTest::newRow("empty elevation") << 2 << "";
    QTest::newRow("elevation beyond rounding") << 2 << "1e30";
}

void TestSdf::failedSaveKeepsOldFile() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString path = dir.filePath("alps.sdf");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous route\r\n");
    }
    TWaypointList list;
    fillAlps(list);
    TWpt bad = wpt("Bad", "46.6", "7.3", "100");
    (field == 0 ? bad.Lat : field == 1 ? bad.Lon : bad.Ele) = text;
    list.append(bad);
    for (TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        QVERIFY(!WriteSdf(list, mode, QDateTime::currentDateTime(), path));
        QCOMPARE(readAll(path), QByteArray("previous route\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alps.sdf"});
    }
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
    fillAlps(list);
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
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("previous");
        old.close();
        before = "previous";
        QVERIFY(QFile::setPermissions(dir.filePath("ro"), QFile::ReadOwner | QFile::ExeOwner));
    }
    QVERIFY(!WriteSdf(list, TSdfMode::Route, QDateTime::currentDateTime(), path));
    if (which == "missing")
        QVERIFY(!QFile::exists(path));
    if (which == "folder")
        QVERIFY(QFileInfo(path).isDir());
    if (which == "readonly") {
        QCOMPARE(readAll(path), before);
        QFile::setPermissions(dir.filePath("ro"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QDir(dir.filePath("ro")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"alps.sdf"});
    }
}

QTEST_GUILESS_MAIN(TestSdf)
