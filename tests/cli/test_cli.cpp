/*
 * Checks the converter at two levels. Some tests call the option parser and the tree and JSON
 * writers directly, on small trees built in memory; the others start the built tool as a child
 * process on files in a temporary folder and compare its exit code, stderr, stdout and written
 * files, often byte for byte. The expected exit codes keep one scheme: 0 for success, 1 when a
 * file cannot be read, written or gives no points, 2 for a command line that cannot be carried
 * out. No test relies on another's files, so they can run singly and in any order.
 */
#include "cli_tests.h"

#include "cli/cli_options.h"
#include "cli/conversion.h"
#include "cli/tree_output.h"
#include "core/version.h"
#include "support/special_files.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Document "A" > point "P" (7,46,500) and path "Path (2 points)".
void buildSample(TKmlTree& tree) {
    // The expected texts of treeLines and json depend on this tree node by node, so a change here
    // has to be carried into both. The node returned for the document becomes the parent of the
    // other two, which gives them the numbers 1.1 and 1.2.
    auto doc = std::make_unique<TKmlItem>();
    doc->Name = QStringLiteral("A");
    doc->Kind = TKind::KndDocument;
    TKmlNode* d = tree.addNode(nullptr, QStringLiteral("A"), TNodeImage::Document, std::move(doc));

    // The name holds a tab and a backslash on purpose: the line output must escape both, while the
    // JSON must give them back unchanged after parsing.
    auto pt = std::make_unique<TKmlItem>();
    pt->Name = QStringLiteral("P\tq\\");
    pt->Kind = TKind::KndPoint;
    pt->Point = TCoord{QStringLiteral("46"), QStringLiteral("7"), QStringLiteral("500")};
    // The time is a day number with the time of day as its fraction: 40008 is 14 July 2009 and .5
    // is noon. The json test expects 12:00 beside a zone of 120, so the zone is reported
    // separately and does not shift the clock time.
    pt->Time.TimeWhen = TDateTimeZ{40008.5, 120, true};
    // The name is copied out first because the order in which arguments are evaluated is not
    // fixed: reading pt->Name in the same call that moves pt could go through an emptied pointer.
    const QString ptName = pt->Name;
    tree.addNode(d, ptName, TNodeImage::Point, std::move(pt));

    auto path = std::make_unique<TKmlItem>();
    path->Name = QStringLiteral("Path (2 points)");
    path->Kind = TKind::KndRoutePoints;
    path->DataSet = std::make_shared<TDataSet>();
    // TCoord takes latitude, longitude, altitude, while KML writes longitude first. This point is
    // "1,2,3" in KML terms and shows as Lat: 2, Lon: 1, Alt: 3.
    path->DataSet->Points.append(
        TCoord{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")});
    path->DataSet->Points.append(
        TCoord{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("0")});
    // Copied before the move for the same reason as the point's name. The "2 points" in it is
    // plain text set above, not a count taken from DataSet.
    const QString pathName = path->Name;
    tree.addNode(d, pathName, TNodeImage::Path, std::move(path));
}

// Runs the tool to its end and returns its stdout; stderr goes to err when the caller passes one.
// A crash gives exit code -1, which no test expects. With a folder given, the tool starts there,
// so relative file names work and its messages show them as they were typed.
QByteArray runConvert(const QStringList& args, int* exitCode, QByteArray* err = nullptr,
                      const QString& folder = QString()) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(TRAILBEAM_CONVERT), args);
    p.waitForFinished(60000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (err)
        *err = p.readAllStandardError();
    return p.readAllStandardOutput();
}

// runConvert within a time: a tool that would wait on a named pipe, or read a device without
// end, is stopped then and gives exit code -2. Its address space is kept to 4 GiB (but under
// the address sanitizer, which maps more), so that endless reading fails soon.
QByteArray runConvertWithin(const QStringList& args, int* exitCode, QByteArray* err,
                            int milliseconds = 20000) {
    QProcess p;
#if !defined(__SANITIZE_ADDRESS__)
    // The modifier runs in the child between fork and exec, so the limit binds the tool alone and
    // the test program keeps its own address space.
    p.setChildProcessModifier([] {
        // The cast comes before the shift because 4 << 30 would overflow a 32-bit int; in rlim_t
        // it gives 4294967296 bytes.
        const rlim_t room = rlim_t(4) << 30;
        // Soft and hard limit are the same, so an unprivileged tool cannot raise its own limit
        // again.
        rlimit l{room, room};
        setrlimit(RLIMIT_AS, &l);
    });
#endif
    p.start(QStringLiteral(TRAILBEAM_CONVERT), args);
    // After the kill a second wait collects the ended process, so that its output can still be
    // read below and the QProcess is not destroyed while its child runs. The callers compare the
    // code with 1, so -2 makes the test fail instead of hanging.
    if (!p.waitForFinished(milliseconds)) {
        p.kill();
        p.waitForFinished();
        *exitCode = -2;
    } else {
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    *err = p.readAllStandardError();
    return p.readAllStandardOutput();
}

// The type of what is at path, links not followed: "l", "f", "d", "p", "c", "s".
QByteArray typeAt(const QString& path) {
    // A link to a device gives "l" and not "c", which is how a test can tell that the link itself
    // was left in place. Kinds without a letter of their own, such as block devices, give "?".
    struct stat st;
    // Every failure of lstat counts as "none". The tests use this to show that the tool created no
    // output.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "none";
    return S_ISLNK(st.st_mode)    ? "l"
           : S_ISREG(st.st_mode)  ? "f"
           : S_ISDIR(st.st_mode)  ? "d"
           : S_ISFIFO(st.st_mode) ? "p"
           : S_ISCHR(st.st_mode)  ? "c"
           : S_ISSOCK(st.st_mode) ? "s"
                                  : "?";
}

// Two named points, with the coordinates in KML's order of longitude, latitude, altitude. The
// altitudes have decimals so that rounding shows: 1200.4 is written to SDF as 1200 and 1315.6 as
// 1316.
const QByteArray kAlps = "<kml><Placemark><name>Start</name><Point><coordinates>7.25,46.5,1200.4"
                         "</coordinates></Point></Placemark><Placemark><name>Hut</name><Point>"
                         "<coordinates>7.27,46.51,1315.6</coordinates></Point></Placemark></kml>";

// The text as UTF-16 little-endian bytes.
QByteArray utf16le(const QString& text) {
    // Two bytes for each UTF-16 unit. The buffer may start uninitialized because the conversion
    // fills all of it; its count is in units, not bytes. No byte order mark is added, so the
    // caller puts FF FE in front.
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.utf16(), text.size(), out.data());
    return out;
}

// A failed check in here marks the running test as failed but returns only from this helper, so
// the calling test goes on. The file is flushed and closed when f goes out of scope, before the
// caller starts the tool on it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty, so a comparison with expected content fails. To
// show that nothing was written, the tests ask QFile::exists or typeAt instead, since an empty
// result would not tell a missing file from an empty one.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test. A slot with the suffix _data runs before its namesake
// and fills the table from which that test fetches one row at a time.
class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each line has four columns parted by tabs: the node's place counted from 1 at each level,
    // the number of its image, its kind or "-", and its escaped text. buildSample adds only three
    // nodes; the Lat, Lon and Alt lines and the path's "Point 1" and "Point 2" are derived from
    // the coordinates.
    void treeLines() {
        TKmlTree tree;
        buildSample(tree);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        // The buffer has to be open for writing before the call, because the writer gets a device
        // and the result is read from the buffer's bytes afterwards.
        WriteTreeLines(tree, buf);
        const QByteArray expected = "1\t0\tKndDocument\tA\n"
                                    "1.1\t2\tKndPoint\tP\\tq\\\\\n"
                                    "1.1.1\t8\t-\tLat: 46\n"
                                    "1.1.2\t8\t-\tLon: 7\n"
                                    "1.1.3\t9\t-\tAlt: 500\n"
                                    "1.2\t6\tKndRoutePoints\tPath (2 points)\n"
                                    "1.2.1\t5\tKndRtePoint\tPoint 1\n"
                                    "1.2.1.1\t8\t-\tLat: 2\n"
                                    "1.2.1.2\t8\t-\tLon: 1\n"
                                    "1.2.1.3\t9\t-\tAlt: 3\n"
                                    "1.2.2\t5\tKndRtePoint\tPoint 2\n"
                                    "1.2.2.1\t8\t-\tLat: 5\n"
                                    "1.2.2.2\t8\t-\tLon: 4\n"
                                    "1.2.2.3\t9\t-\tAlt: 0\n";
        QCOMPARE(buf.data(), expected);
    }

    // A path's derived lines come from the point list's own texts: Latin-1 ones (escaped, in
    // UTF-8), wide ones, and points with names of their own.
    void treeLinesOfPoints() {
        // The item gets no Name here, and the first line still shows "T": the text comes from the
        // tree node and not from its item.
        TKmlTree tree;
        auto path = std::make_unique<TKmlItem>();
        path->Kind = TKind::KndRoutePoints;
        path->DataSet = std::make_shared<TDataSet>();
        TPointList& points = path->DataSet->Points;
        // The byte B0 is the degree sign in Latin-1 and must come out as the two UTF-8 bytes C2
        // B0. The tab and the backslash show that texts held as Latin-1 are escaped like the
        // others.
        points.append(QLatin1StringView("4\xB0"), QLatin1StringView("1\t2"),
                      QLatin1StringView("\\"));
        // U+0664 does not exist in Latin-1, so this point has to be held as wide text between two
        // Latin-1 ones. It is written as D9 A4 in UTF-8.
        points.append(TCoord{QStringLiteral("\u0664"), QStringLiteral("7"), QStringLiteral("8")});
        points.append(QLatin1StringView("5"), QLatin1StringView("6"), QLatin1StringView("0"));
        points.setName(2, QStringLiteral("Top\n\u00e9"));
        tree.addNode(nullptr, QStringLiteral("T"), TNodeImage::Path, std::move(path));
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        WriteTreeLines(tree, buf);
        QCOMPARE(buf.data(), QByteArray("1\t6\tKndRoutePoints\tT\n"
                                        "1.1\t5\tKndRtePoint\tPoint 1\n"
                                        "1.1.1\t8\t-\tLat: 4\xC2\xB0\n"
                                        "1.1.2\t8\t-\tLon: 1\\t2\n"
                                        "1.1.3\t9\t-\tAlt: \\\\\n"
                                        "1.2\t5\tKndRtePoint\tPoint 2\n"
                                        "1.2.1\t8\t-\tLat: \xD9\xA4\n"
                                        "1.2.2\t8\t-\tLon: 7\n"
                                        "1.2.3\t9\t-\tAlt: 8\n"
                                        "1.3\t5\tKndRtePoint\tTop\\n\xC3\xA9\n"
                                        "1.3.1\t8\t-\tLat: 5\n"
                                        "1.3.2\t8\t-\tLon: 6\n"
                                        "1.3.3\t9\t-\tAlt: 0\n"));
    }

    void escapes() {
        // Tabs part the columns and line ends part the nodes, so neither may appear raw in a text.
        // The backslash is doubled as well; otherwise a real backslash followed by "t" would look
        // the same as an escaped tab.
        QCOMPARE(EscapeTreeText(u"a\\b\tc\nd\re"), QStringLiteral("a\\\\b\\tc\\nd\\re"));
    }

    // The output is parsed back rather than compared as text, so the checks hold whatever the
    // spacing and order of keys. Only the empty tree at the end is compared byte for byte.
    void json() {
        TKmlTree tree;
        buildSample(tree);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        WriteTreeJson(tree, TParseStatus::Ok, buf);
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(buf.data(), &err);
        QCOMPARE(err.error, QJsonParseError::NoError);
        const QJsonObject root = doc.object();
        // The default of -1 matters: without it a missing "result" would read as 0, the very
        // number expected for Ok.
        QCOMPARE(root.value(u"result").toInt(-1), 0);
        const QJsonObject a = root.value(u"nodes").toArray().at(0).toObject();
        QCOMPARE(a.value(u"text").toString(), QStringLiteral("A"));
        QCOMPARE(a.value(u"kind").toString(), QStringLiteral("KndDocument"));
        const QJsonObject p = a.value(u"children").toArray().at(0).toObject();
        const QJsonObject item = p.value(u"item").toObject();
        QCOMPARE(item.value(u"Name").toString(), QStringLiteral("P\tq\\"));
        QCOMPARE(item.value(u"Point").toObject().value(u"Lat").toString(), QStringLiteral("46"));
        const QJsonObject when = item.value(u"TimeWhen").toObject();
        QCOMPARE(when.value(u"Exists").toBool(), true);
        QCOMPARE(when.value(u"DateTime").toString(), QStringLiteral("2009-07-14T12:00:00.000"));
        QCOMPARE(when.value(u"TimeZone").toInt(), 120);
        // The whole object is compared, so a time that is not set must hold "Exists": false and
        // nothing else, with no empty date or zone beside it.
        const QJsonObject noTime{{QStringLiteral("Exists"), false}};
        QCOMPARE(item.value(u"TimeBegin").toObject(), noTime);
        // isNull() is false for a key that is missing, so this check and the two on the detail
        // line demand the key to be present with the value null.
        QVERIFY(item.value(u"DataSet").isNull());
        // The third child of the point is its altitude line. Such derived lines have a text but
        // neither a kind nor an item.
        const QJsonObject detail = p.value(u"children").toArray().at(2).toObject();
        QVERIFY(detail.value(u"kind").isNull());
        QVERIFY(detail.value(u"item").isNull());
        QCOMPARE(detail.value(u"text").toString(), QStringLiteral("Alt: 500"));
        const QJsonObject path = a.value(u"children").toArray().at(1).toObject();
        // For a path, DataSet holds the number of its points, here 2, and not the points
        // themselves; those appear as the node's children.
        QCOMPARE(path.value(u"item").toObject().value(u"DataSet").toInt(), 2);
        QCOMPARE(path.value(u"children").toArray().size(), 2);

        // Without a parse status the result is null, which keeps it apart from 0 for Ok.
        QBuffer empty;
        empty.open(QIODevice::WriteOnly);
        WriteTreeJson(TKmlTree(), std::nullopt, empty);
        QCOMPARE(empty.data(), QByteArray("{\"result\": null, \"nodes\": []}\n"));
    }

    // One row for each command line, with the mode it must lead to. The mode is kept as an int,
    // which Qt Test can store and print without TCliMode being registered as a metatype.
    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("mode");
        QTest::newRow("tree") << QStringList{"--tree", "a.KML"} << int(TCliMode::Tree);
        QTest::newRow("json kmz") << QStringList{"--json", "b.kmz"} << int(TCliMode::Json);
        QTest::newRow("help") << QStringList{"--help"} << int(TCliMode::Help);
        QTest::newRow("version") << QStringList{"--version"} << int(TCliMode::Version);
        // A request for the version wins over the file named beside it, whatever the order, and
        // does not need an output.
        QTest::newRow("version beside a file")
            << QStringList{"a.kml", "--version"} << int(TCliMode::Version);
        QTest::newRow("convert") << QStringList{"--track", "a.kml", "b.kmz", "-o", "x.sdf"}
                                 << int(TCliMode::Convert);
        QTest::newRow("no file") << QStringList{"--tree"} << int(TCliMode::Invalid);
        // The extension is compared without regard to letter case, here and for "b.Sdf" and
        // "a.KML".
        QTest::newRow("gpx") << QStringList{"--tree", "a.GPX"} << int(TCliMode::Tree);
        QTest::newRow("other type") << QStringList{"--tree", "a.tcx"} << int(TCliMode::Invalid);
        QTest::newRow("sdf is read too")
            << QStringList{"a.kml", "b.sdf", "-o", "c.sdf"} << int(TCliMode::Convert);
        QTest::newRow("sdf tree") << QStringList{"--tree", "b.Sdf"} << int(TCliMode::Tree);
        QTest::newRow("no extension") << QStringList{"a"} << int(TCliMode::Invalid);
        // The window would not open it either: only A-Z fold.
        QTest::newRow("Kelvin sign for k")
            << QStringList{QStringLiteral("a.\u212Aml")} << int(TCliMode::Invalid);
        QTest::newRow("two files tree")
            << QStringList{"--tree", "a.kml", "b.kml"} << int(TCliMode::Invalid);
        // Node numbers such as 1 refer to the tree of one file, so --add with two inputs would be
        // ambiguous and is refused.
        QTest::newRow("add two files")
            << QStringList{"--add", "1", "a.kml", "b.kml"} << int(TCliMode::Invalid);
        QTest::newRow("bad start")
            << QStringList{"--start", "yesterday", "a.kml"} << int(TCliMode::Invalid);
        QTest::newRow("unknown") << QStringList{"--frobnicate", "a.kml"} << int(TCliMode::Invalid);
        QTest::newRow("plot") << QStringList{"--plot", "p.png", "--track", "a.kml"}
                              << int(TCliMode::Convert);
        QTest::newRow("plot size")
            << QStringList{"--plot", "p.png", "--plot-size", "640x480", "a.kml"}
            << int(TCliMode::Convert);
        QTest::newRow("plot without name")
            << QStringList{"a.kml", "--plot"} << int(TCliMode::Invalid);
        // A size means something only together with --plot, so alone it is an error rather than
        // being silently ignored.
        QTest::newRow("plot size alone")
            << QStringList{"--plot-size", "640x480", "a.kml"} << int(TCliMode::Invalid);
        QTest::newRow("plot size not WxH")
            << QStringList{"--plot", "p.png", "--plot-size", "640", "a.kml"}
            << int(TCliMode::Invalid);
        QTest::newRow("plot size zero")
            << QStringList{"--plot", "p.png", "--plot-size", "0x480", "a.kml"}
            << int(TCliMode::Invalid);
        // Both numbers are well formed, but the picture would have 10,000,000,000 pixels; the
        // parser has to refuse it before anyone tries to allocate it.
        QTest::newRow("plot size huge")
            << QStringList{"--plot", "p.png", "--plot-size", "100000x100000", "a.kml"}
            << int(TCliMode::Invalid);
        QTest::newRow("tree and plot")
            << QStringList{"--tree", "--plot", "p.png", "a.kml"} << int(TCliMode::Invalid);
    }

    void usage() {
        QFETCH(QStringList, args);
        QFETCH(int, mode);
        QString error;
        const TCliOptions opts = ParseCliOptions(args, &error);
        QCOMPARE(int(opts.mode), mode);
        // The error text and the mode must agree both ways: a message for each invalid command
        // line, and none for a valid one.
        QCOMPARE(error.isEmpty(), mode != int(TCliMode::Invalid));
    }

    void startTime() {
        QString error;
        const TCliOptions opts =
            ParseCliOptions({"--start", "2024-05-01T08:30:15.250", "--track", "a.kml"}, &error);
        // The expected time is built as local time, so the text given to --start is read in the
        // machine's zone. The .250 shows that milliseconds are kept.
        QCOMPARE(opts.start, QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15, 250)));
        QVERIFY(opts.track);
    }

    // The first run gives no output name, so the result lands beside the input as alps.sdf. The
    // second names one with -o and leaves out --track, which changes TYPE from 28 to 5 and the
    // point lines from "TP" to "WP".
    void convertsTrackAndRoute() {
        QTemporaryDir dir;
        const QString kml = dir.filePath(QStringLiteral("alps.kml"));
        writeFile(kml, kAlps);
        int code = -1;
        QByteArray err;
        runConvert({"--track", "--start", "2026-12-14T10:15:38", kml}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(err, QByteArray());
        // The numbers hang together: 1894.05 m at a speed of 3.00 take 631 s, so the second point
        // is reached 10 min 31 s after 10:15:38, at 10:26:09. TOTASC is taken from the unrounded
        // altitudes, 1315.6 - 1200.4 = 115.2, hence 115, although the rounded ones differ by 116.
        const QByteArray track = "[HEADER]\r\nFILEVERSION=1\r\nTYPE=28\r\nSOURCE=File\r\n"
                                 "NAME=alps\r\nDATUM=WGS84\r\nMINALT=1200\r\nMAXALT=1316\r\n"
                                 "DISTANCE=1894.052734375\r\nTOTASC=115\r\nTOTDSC=0\r\n"
                                 "MAXSPEED=3.00\r\nDURATION=631\r\n[POINTS]\r\n"
                                 "\"TP\",14.12.26,10:15.38,46.5,7.25,1200,3.0,0\r\n"
                                 "\"TP\",14.12.26,10:26.09,46.51,7.27,1316,3.0,54\r\n";
        QCOMPARE(readFile(dir.filePath(QStringLiteral("alps.sdf"))), track);

        const QString out = dir.filePath(QStringLiteral("route.sdf"));
        runConvert({kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        const QByteArray route = readFile(out);
        QVERIFY(route.contains("TYPE=5\r\n"));
        // NAME follows the output's file name, not the input's: route.sdf gives "route", where the
        // first run gave "alps".
        QVERIFY(route.contains("NAME=route\r\n"));
        QVERIFY(route.endsWith("[POINTS]\r\n\"WP\",\"Start\",46.5,7.25,1200\r\n"
                               "\"WP\",\"Hut\",46.51,7.27,1316\r\n"));
    }

    // Both inputs hold the same two names, so the points of the second file must get a " (1)" to
    // stay unique in one route. The result is read from b.sdf: with several inputs and no -o, the
    // output is named after the last one.
    void gathersFilesWithUniqueNames() {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.kml"));
        const QString b = dir.filePath(QStringLiteral("b.KML"));
        writeFile(a, kAlps);
        writeFile(b, kAlps);
        int code = -1;
        runConvert({a, b}, &code);
        QCOMPARE(code, 0);
        const QByteArray route = readFile(dir.filePath(QStringLiteral("b.sdf")));
        QVERIFY(route.contains("\"Start\",46.5"));
        QVERIFY(route.contains("\"Start (1)\",46.5"));
        QVERIFY(route.contains("\"Hut (1)\",46.51"));
    }

    // --add takes nodes by their number in the tree, in the order given. A node without points is
    // reported on stderr but does not fail the run as long as another one gives points.
    void addsDroppedNodes() {
        QTemporaryDir dir;
        const QString kml = dir.filePath(QStringLiteral("p.kml"));
        writeFile(kml, "<kml><Document><name>D</name><Folder><name>Empty</name><open>1</open>"
                       "</Folder><Placemark><LineString><coordinates>1,2,3 4,5,6</coordinates>"
                       "</LineString></Placemark></Document></kml>");
        const QString out = dir.filePath(QStringLiteral("o.sdf"));
        int code = -1;
        QByteArray err;
        // 1.1 is a folder without point children, 1.2 the path, 1.2.2 its second point.
        runConvert({"--add", "1.1", "--add", "1.2", "--add", "1.2.2", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(err, kml.toUtf8() + ": Folder \"Empty\" does not have waypoints.\n");
        // Node 1.2 brings both points and 1.2.2 the second one again. The repeat is kept and
        // renamed to "Point 2 (1)" rather than dropped.
        QVERIFY(readFile(out).endsWith("\"WP\",\"Point 1\",2,1,3\r\n\"WP\",\"Point 2\",5,4,6\r\n"
                                       "\"WP\",\"Point 2 (1)\",5,4,6\r\n"));

        // No node has the number 1.9, which counts as a wrong command line and gives 2. The run
        // after it names an existing node that merely holds no points, and that gives 1.
        runConvert({"--add", "1.9", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 2);
        runConvert({"--add", "1.1", kml, "-o", dir.filePath(QStringLiteral("none.sdf"))}, &code,
                   &err);
        QCOMPARE(code, 1);
        // The add message names its file; "No waypoints to save." concerns none.
        QCOMPARE(err, kml.toUtf8() +
                          ": Folder \"Empty\" does not have waypoints.\nNo waypoints to save.\n");
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.sdf"))));
    }

    // The preview's picture as a PNG of the asked size, offscreen; the SDF file only with -o.
    void plotsTheList() {
        // The same PNG path serves both runs, so the second picture has to replace the first: its
        // size changes from 640x480 to 1200x800.
        QTemporaryDir dir;
        const QString kml = dir.filePath(QStringLiteral("alps.kml"));
        writeFile(kml, kAlps);
        const QString png = dir.filePath(QStringLiteral("alps.png"));
        int code = -1;
        QByteArray err;
        runConvert({"--plot", png, "--plot-size", "640x480", kml}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(err, QByteArray());
        QImage image(png);
        QCOMPARE(image.size(), QSize(640, 480));
        // Something is drawn on the white ground.
        QVERIFY(image.pixelColor(0, 0) == QColor(Qt::white));
        // Only the presence of drawing is checked, not its shape, so the test does not depend on
        // fonts or line styles. The corner pixel above must be white, or a picture filled with
        // some other colour would pass as well. Both loops stop at the first pixel that is not
        // white.
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = image.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(drawn);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("alps.sdf"))));

        // The default size, a track, and the SDF file beside it when -o asks for it.
        const QString out = dir.filePath(QStringLiteral("t.sdf"));
        runConvert({"--plot", png, "--track", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(QImage(png).size(), QSize(1200, 800));
        QVERIFY(readFile(out).contains("TYPE=28\r\n"));
    }

    void plotFails() {
        // The document does hold a point, at 1.2, but --add 1.1 limits the list to the empty
        // folder. So there is nothing to plot, and the message speaks of plotting instead of
        // saving.
        QTemporaryDir dir;
        const QString kml = dir.filePath(QStringLiteral("p.kml"));
        writeFile(kml, "<kml><Document><name>D</name><Folder><name>Empty</name></Folder>"
                       "<Placemark><Point><coordinates>1,2,3</coordinates></Point></Placemark>"
                       "</Document></kml>");
        const QString png = dir.filePath(QStringLiteral("p.png"));
        int code = -1;
        QByteArray err;
        runConvert({"--plot", png, "--add", "1.1", kml}, &code, &err);
        QCOMPARE(code, 1);
        QCOMPARE(err, kml.toUtf8() +
                          ": Folder \"Empty\" does not have waypoints.\nNo waypoints to plot.\n");
        QVERIFY(!QFile::exists(png));

        // The input is replaced by one with usable points, which leaves the missing folder of the
        // picture as the only cause of failure.
        writeFile(kml, kAlps);
        const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/p.png"));
        runConvert({"--plot", nowhere, kml}, &code, &err);
        QCOMPARE(code, 1);
        QCOMPARE(err, nowhere.toUtf8() + ": Error saving the picture.\n");
    }

    void writesNothingAfterAnOpenError() {
        // The good file comes first, so its points are already gathered when the second one fails.
        // Even so no output may appear: a route lacking one of its inputs would look complete.
        QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.kml"));
        const QString bad = dir.filePath(QStringLiteral("bad.kml"));
        writeFile(good, kAlps);
        writeFile(bad, "<kml><Document>");
        const QString out = dir.filePath(QStringLiteral("o.sdf"));
        int code = -1;
        QByteArray err;
        runConvert({good, bad, "-o", out}, &code, &err);
        QCOMPARE(code, 1);
        // The text is 15 characters long, so the parser stops at column 16, just past its end.
        QCOMPARE(err, bad.toUtf8() + ": Selected file is not a valid XML file. (line 1, column 16: "
                                     "Premature end of data in tag Document)\n");
        QVERIFY(!QFile::exists(out));
    }

    // Where the parser stopped and why follow the window's text, on its line, for every
    // command; the whole text counts, however it was read.
    void placeFollowsTheMessage_data() {
        // A plain literal in a row is stored as a QString, so the byte columns need QByteArray
        // written out; otherwise the types of column and value would not match.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("line");
        // The root and ten folder lines put the faulty line at number 12. Its text up to and
        // including the closing Placemark tag is 30 characters long, so the place reported is
        // column 31.
        QTest::newRow("kml") << "a.kml"
                             << QByteArray("<kml>\n" + QByteArray("<Folder/>\n").repeated(10) +
                                           "<Placemark><name>P</Placemark></kml>\n")
                             << QByteArray("a.kml: Selected file is not a valid XML file. (line "
                                           "12, column 31: Opening and ending tag mismatch: name "
                                           "line 12 and Placemark)\n");
        QTest::newRow("gpx, UTF-16")
            << "b.gpx"
            << QByteArray("\xff\xfe") + utf16le(QStringLiteral("<gpx>\r\n<wpt>\r\n</gpx>"))
            << QByteArray("b.gpx: Selected file is not a valid XML file. (line 3, column 7: "
                          "Opening and ending tag mismatch: wpt line 2 and gpx)\n");
    }

    void placeFollowsTheMessage() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, line);
        QTemporaryDir dir;
        writeFile(dir.filePath(name), bytes);
        // The tool runs inside the temporary folder with a bare file name, so the expected line
        // can be a constant without the folder's random path.
        for (const QStringList& args : {QStringList{"--tree", name}, QStringList{"--json", name},
                                        QStringList{name, "-o", "o.sdf"}}) {
            int code = -1;
            QByteArray err;
            runConvert(args, &code, &err, dir.path());
            QCOMPARE(code, 1);
            QCOMPARE(err, line);
        }
    }

    // The window shows the reason under its message; the converter after it.
    void reasonFollowsTheMessage() {
        // The XML here is well formed, so there is no line and column to report. The reference to
        // the entity e inside the name is what keeps it from being plain text, and the message
        // names that element instead.
        QTemporaryDir dir;
        const QString bad = dir.filePath(QStringLiteral("bad.kml"));
        writeFile(bad, "<!DOCTYPE kml [<!ENTITY e 'x'>]><kml><Folder><name>a&e;c</name></Folder>"
                       "</kml>");
        int code = -1;
        QByteArray err;
        runConvert({"--tree", "bad.kml"}, &code, &err, dir.path());
        QCOMPARE(code, 1);
        QCOMPARE(err, QByteArray(
                          "bad.kml: Selected file is not a valid XML file. (Element \"name\" does "
                          "not hold plain text.)\n"));
        runConvert({"bad.kml", "-o", "o.sdf"}, &code, &err, dir.path());
        QCOMPARE(code, 1);
        QCOMPARE(err, QByteArray(
                          "bad.kml: Selected file is not a valid XML file. (Element \"name\" does "
                          "not hold plain text.)\n"));
    }

    // Only a dot after the last slash starts an extension. "/data/v1.2/trip" therefore gets .sdf
    // appended instead of being cut at "v1", and of "a.b.kml" only the last part is replaced.
    void defaultOutput_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::newRow("kml") << "/data/trip.kml"
                             << "/data/trip.sdf";
        QTest::newRow("capitals") << "TRIP.KMZ"
                                  << "TRIP.sdf";
        QTest::newRow("dot in a folder") << "/data/v1.2/trip"
                                         << "/data/v1.2/trip.sdf";
        QTest::newRow("last dot") << "a.b.kml"
                                  << "a.b.sdf";
    }
    void defaultOutput() {
        QFETCH(QString, input);
        QFETCH(QString, output);
        // The function works on the path's text alone; none of these files has to exist.
        QCOMPARE(DefaultSdfPath(input), output);
    }

    // Each message says which file it is about, by the path as given: with several files,
    // "Cannot open file" alone would not.
    void messagesNameTheirFile() {
        // The tool goes on after the first input that fails, so one run reports every bad file.
        // The plain text in bad.kmz is no archive and brings two messages, each with the path as
        // typed, "./" included.
        QTemporaryDir dir;
        writeFile(dir.filePath(QStringLiteral("good.kml")), kAlps);
        writeFile(dir.filePath(QStringLiteral("bad.kmz")), "plain text");
        int code = -1;
        QByteArray err;
        runConvert({"good.kml", "missing.kml", "./bad.kmz", "-o", "o.sdf"}, &code, &err,
                   dir.path());
        QCOMPARE(code, 1);
        QCOMPARE(err, QByteArray("missing.kml: Cannot open file\n"
                                 "./bad.kmz: KMZ structure error\n"
                                 "./bad.kmz: KML file not found.\n"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("o.sdf"))));

        // A save that fails names the output.
        const QString out = dir.filePath(QStringLiteral("no/such/folder/o.sdf"));
        runConvert({"good.kml", "-o", out}, &code, &err, dir.path());
        QCOMPARE(code, 1);
        QCOMPARE(err, out.toUtf8() + ": Error saving SUUNTO file. (No such file or directory)\n");
    }

    // Inputs that are not regular files are refused at once, with what they are: a named
    // pipe would keep the tool waiting for a writer, /dev/zero named .kml reading forever.
    void refusesInputsThatAreNoRegularFiles_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("named pipe") << "pipe" << QByteArray("Is a named pipe, not a regular file");
        QTest::newRow("/dev/zero") << "zero" << QByteArray("Is a device, not a regular file");
        QTest::newRow("folder") << "folder" << QByteArray("Is a folder, not a regular file");
    }
    void refusesInputsThatAreNoRegularFiles() {
        QFETCH(QString, what);
        QFETCH(QByteArray, reason);
        QTemporaryDir dir;
        // The path ends in .kml so that the option parser accepts it; the refusal must come from
        // what is there and not from its name.
        const QString input = dir.filePath(QStringLiteral("x.kml"));
        if (what == "pipe")
            QVERIFY(MakeNamedPipe(input));
        else if (what == "zero")
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), input));
        else
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.kml")));
        int code = 0;
        QByteArray err;
        // Both inspecting modes and the conversion below must refuse with the same text. The runs
        // have a time limit because a tool that opened the pipe would block.
        for (const char* mode : {"--tree", "--json"}) {
            runConvertWithin({QLatin1String(mode), input}, &code, &err);
            QCOMPARE(code, 1);
            QCOMPARE(err, input.toUtf8() + ": Cannot open file (" + reason + ")\n");
        }
        const QString out = dir.filePath(QStringLiteral("x.sdf"));
        runConvertWithin({input, "-o", out}, &code, &err);
        QCOMPARE(code, 1);
        QCOMPARE(err, input.toUtf8() + ": Cannot open file (" + reason + ")\n");
        // A refused input must not leave even an empty output behind.
        QCOMPARE(typeAt(out), QByteArray("none"));
    }

    // Outputs that are not regular files are never replaced, and the tool says what they
    // are: run as root, "-o /dev/full" used to put a plain file in the device's place.
    void refusesOutputsThatAreNoRegularFiles_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QByteArray>("type"); // of what is at the path, before and after
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("named pipe")
            << "pipe" << QByteArray("p") << QByteArray("Is a named pipe, not a regular file");
        // A node of its own as root; else a link to /dev/full.
        QTest::newRow("device") << "device" << QByteArray(CanMakeDeviceNodes() ? "c" : "l")
                                << QByteArray("Is a device, not a regular file");
        QTest::newRow("folder") << "folder" << QByteArray("d")
                                << QByteArray("Is a folder, not a regular file");
        QTest::newRow("socket") << "socket" << QByteArray("s")
                                << QByteArray("Is a socket, not a regular file");
    }
    void refusesOutputsThatAreNoRegularFiles() {
        QFETCH(QString, what);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, reason);
        QTemporaryDir dir;
        const QString kml = dir.filePath(QStringLiteral("alps.kml"));
        writeFile(kml, kAlps);
        // The path has no extension, so the SDF writer is chosen, which is why the message speaks
        // of a SUUNTO file.
        const QString out = dir.filePath(QStringLiteral("out"));
        if (what == "pipe")
            QVERIFY(MakeNamedPipe(out));
        else if (what == "device")
            QVERIFY(MakeDevice(out, "full"));
        else if (what == "folder")
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));
        else
            QVERIFY(MakeSocketFile(out));
        // Checks the setup first: if the special file were not there as expected, the same check
        // after the runs would prove nothing.
        QCOMPARE(typeAt(out), type);
        int code = 0;
        QByteArray err;
        runConvertWithin({kml, "-o", out}, &code, &err);
        QCOMPARE(code, 1);
        QCOMPARE(err, out.toUtf8() + ": Error saving SUUNTO file. (" + reason + ")\n");
        QCOMPARE(typeAt(out), type);
        // The picture is saved the same way.
        runConvertWithin({"--plot", out, kml}, &code, &err);
        QCOMPARE(code, 1);
        QCOMPARE(err, out.toUtf8() + ": Error saving the picture.\n");
        QCOMPARE(typeAt(out), type);
        // Nothing but the input and the untouched output may remain, so no temporary file of a
        // refused save is left over. QDir::System is needed for pipes, sockets and devices to be
        // listed at all, and QDir::Hidden would reveal leftovers whose names begin with a dot.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"alps.kml", "out"}));
    }

    // The tree or JSON goes to stdout and messages to stderr, so the output can be piped on. A
    // file without items still gives complete JSON, with result 3, and exit code 0; a missing KMZ
    // gives two messages and exit code 1.
    void inspectsFiles() {
        QTemporaryDir dir;
        const QString kml = dir.filePath(QStringLiteral("alps.kml"));
        writeFile(kml, kAlps);
        int code = -1;
        QByteArray err;
        const QByteArray tree = runConvert({"--tree", kml}, &code, &err);
        QCOMPARE(code, 0);
        QVERIFY(tree.startsWith("1\t2\tKndPoint\tStart\n1.1\t8\t-\tLat: 46.5\n"));
        const QString empty = dir.filePath(QStringLiteral("empty.kml"));
        writeFile(empty, "<kml/>");
        const QByteArray json = runConvert({"--json", empty}, &code, &err);
        QCOMPARE(code, 0); // "No items found." is information
        QCOMPARE(err, empty.toUtf8() + ": No items found.\n");
        QCOMPARE(json, QByteArray("{\"result\": 3, \"nodes\": []}\n"));
        const QByteArray missing = dir.filePath(QStringLiteral("missing.kmz")).toUtf8();
        runConvert({"--tree", missing}, &code, &err);
        QCOMPARE(code, 1);
        QCOMPARE(err, missing + ": KMZ file not found\n" + missing + ": KML file not found.\n");
    }

    // A GPX file in every mode: its tree, as JSON, every point as a route, one node as a
    // track; and a file that is not GPX.
    void gpxInEveryMode() {
        // The input has no names for its track and track points, which shows the defaults:
        // "Track", "Segment 1 (2 points)" and "Point 1". The document is named after the file
        // without its extension, and the second track point, having no elevation, gets 0.
        QTemporaryDir dir;
        const QString gpx = dir.filePath(QStringLiteral("walk.GPX"));
        writeFile(gpx, "<gpx version=\"1.1\" xmlns=\"http://www.topografix.com/GPX/1/1\">"
                       "<wpt lat=\"46.5\" lon=\"7.25\"><ele>1200.4</ele><name>Start</name></wpt>"
                       "<trk><trkseg><trkpt lat=\"46.51\" lon=\"7.27\"><ele>1315.6</ele>"
                       "<time>2024-07-14T08:00:00.5</time></trkpt><trkpt lat=\"46.52\" "
                       "lon=\"7.28\"/></trkseg></trk></gpx>");
        int code = -1;
        QByteArray err;
        QCOMPARE(runConvert({"--tree", gpx}, &code, &err),
                 QByteArray("1\t0\tKndDocument\twalk\n"
                            "1.1\t2\tKndPoint\tStart\n"
                            "1.1.1\t8\t-\tLat: 46.5\n1.1.2\t8\t-\tLon: 7.25\n"
                            "1.1.3\t9\t-\tAlt: 1200.4\n"
                            "1.2\t4\tKndRouteSegments\tTrack\n"
                            "1.2.1\t6\tKndRoutePoints\tSegment 1 (2 points)\n"
                            "1.2.1.1\t5\tKndRtePoint\tPoint 1\n"
                            "1.2.1.1.1\t8\t-\tLat: 46.51\n1.2.1.1.2\t8\t-\tLon: 7.27\n"
                            "1.2.1.1.3\t9\t-\tAlt: 1315.6\n"
                            "1.2.1.2\t5\tKndRtePoint\tPoint 2\n"
                            "1.2.1.2.1\t8\t-\tLat: 46.52\n1.2.1.2.2\t8\t-\tLon: 7.28\n"
                            "1.2.1.2.3\t9\t-\tAlt: 0\n"));
        QCOMPARE(code, 0);
        QCOMPARE(err, QByteArray());

        const QJsonObject json =
            QJsonDocument::fromJson(runConvert({"--json", gpx}, &code, &err)).object();
        QCOMPARE(json.value(u"result").toInt(), 0);
        const QJsonObject point =
            json.value(u"nodes")[0][u"children"][1][u"children"][0][u"children"][0][u"item"]
                .toObject();
        QCOMPARE(point.value(u"Name").toString(), QStringLiteral("Point 1"));
        // Half a second is written out to milliseconds as .500. The time in the file has no zone,
        // and the zone is then given as 0.
        QCOMPARE(point.value(u"TimeWhen").toObject().value(u"DateTime").toString(),
                 QStringLiteral("2024-07-14T08:00:00.500"));
        QCOMPARE(point.value(u"TimeWhen").toObject().value(u"TimeZone").toInt(), 0);

        runConvert({gpx}, &code, &err);
        QCOMPARE(code, 0);
        // Without --add all points go into the route, the waypoint first and the track's points
        // after it. The altitudes are rounded to whole metres: 1200.4 to 1200 and 1315.6 to 1316.
        QVERIFY(readFile(dir.filePath(QStringLiteral("walk.sdf")))
                    .endsWith("[POINTS]\r\n\"WP\",\"Start\",46.5,7.25,1200\r\n"
                              "\"WP\",\"Point 1\",46.51,7.27,1316\r\n"
                              "\"WP\",\"Point 2\",46.52,7.28,0\r\n"));
        const QString track = dir.filePath(QStringLiteral("track.sdf"));
        // Node 1.2 is the track alone, so the waypoint "Start" stays out and exactly two points
        // are written.
        runConvert({"--track", "--start", "2026-12-14T10:15:38", "--add", "1.2", gpx, "-o", track},
                   &code, &err);
        QCOMPARE(code, 0);
        const QByteArray written = readFile(track);
        QVERIFY(written.contains("TYPE=28\r\n"));
        QVERIFY(written.contains("\"TP\",14.12.26,10:15.38,46.51,7.27,1316,"));
        QCOMPARE(written.count("\"TP\""), 2);

        const QString kml = dir.filePath(QStringLiteral("kml.gpx"));
        // KML content under a .gpx name: the extension picks the reader, and the content is not
        // tried as another format. The JSON is still written, with result 2, though the run ends
        // with 1.
        writeFile(kml, kAlps);
        QCOMPARE(runConvert({"--json", kml}, &code, &err),
                 QByteArray("{\"result\": 2, \"nodes\": []}\n"));
        QCOMPARE(code, 1);
        QCOMPARE(err, kml.toUtf8() + ": Selected file is not a valid GPX file.\n");
    }

    // An SDF file in every mode: its tree, its JSON, converted again; the count of lines it
    // skipped on stderr; and never written over by default.
    void sdfInEveryMode() {
        QTemporaryDir dir;
        const QString sdf = dir.filePath(QStringLiteral("alps.sdf"));
        // These are the bytes the tool itself must write for the same points, which the save under
        // its own name relies on. TOTASC is 116 here, not the 115 of a conversion from KML,
        // because only the rounded altitudes are in the file: 1316 - 1200.
        const QByteArray route = "[HEADER]\r\nFILEVERSION=1\r\nTYPE=5\r\nSOURCE=File\r\n"
                                 "NAME=alps\r\nDATUM=WGS84\r\nMINALT=1200\r\nMAXALT=1316\r\n"
                                 "DISTANCE=1894.052734375\r\nTOTASC=116\r\nTOTDSC=0\r\n"
                                 "MAXSPEED=0.00\r\nDURATION=0\r\n[POINTS]\r\n"
                                 "\"WP\",\"Start\",46.5,7.25,1200\r\n"
                                 "\"AP\",\"Hut\",46.51,7.27,1316,250\r\n";
        writeFile(sdf, route);
        int code = -1;
        QByteArray err;
        QCOMPARE(runConvert({"--tree", sdf}, &code, &err),
                 QByteArray("1\t0\tKndDocument\talps\n"
                            "1.1\t6\tKndRoutePoints\tRoute (2 points)\n"
                            "1.1.1\t5\tKndRtePoint\tStart\n"
                            "1.1.1.1\t8\t-\tLat: 46.5\n1.1.1.2\t8\t-\tLon: 7.25\n"
                            "1.1.1.3\t9\t-\tAlt: 1200\n"
                            "1.1.2\t5\tKndRtePoint\tHut\n"
                            "1.1.2.1\t8\t-\tLat: 46.51\n1.1.2.2\t8\t-\tLon: 7.27\n"
                            "1.1.2.3\t9\t-\tAlt: 1316\n"));
        QCOMPARE(code, 0);
        QCOMPARE(err, QByteArray());
        const QJsonObject json =
            QJsonDocument::fromJson(runConvert({"--json", sdf}, &code, &err)).object();
        QCOMPARE(json.value(u"result").toInt(), 0);

        // Saved again under its own name (asked for with -o): the same bytes.
        runConvert({sdf, "-o", sdf}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(readFile(sdf), route);
        // By default it would be written over: refused, nothing written.
        const QByteArray before = readFile(sdf);
        // The default output for alps.sdf is alps.sdf itself. That counts as a wrong command line,
        // code 2, and the message points to -o, by which the run above replaced the same file on
        // request.
        runConvert({sdf}, &code, &err);
        QCOMPARE(code, 2);
        QVERIFY(err.startsWith("trailbeam-convert: the output " + sdf.toUtf8() +
                               " would replace an input; name the output with -o\n"));
        QCOMPARE(readFile(sdf), before);

        const QString bad = dir.filePath(QStringLiteral("bad.sdf"));
        // A latitude of 95 lies outside -90 to 90, so the line is skipped and counted, while the
        // two good points are still converted and the exit code stays 0.
        writeFile(bad, route + "\"WP\",\"Off\",95,7,0\r\n");
        const QString out = dir.filePath(QStringLiteral("o.sdf"));
        runConvert({bad, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(err, bad.toUtf8() + ": 1 line of the file could not be read and was skipped.\n");
        // A point line is the only kind that begins with a quotation mark, so a line end followed
        // by one marks one point. The count of 2 shows that the bad line did not get through.
        QCOMPARE(readFile(out).count("\r\n\""), 2);
        writeFile(bad, "hello");
        runConvert({bad, "-o", out}, &code, &err);
        QCOMPARE(code, 1);
        QCOMPARE(err, bad.toUtf8() + ": Selected file is not a valid SUUNTO file.\n");

        // Radii of other programs' files that no watch reads never reach a file again: a
        // number is rounded to whole metres, anything else becomes the default.
        const QString radii = dir.filePath(QStringLiteral("radii.sdf"));
        // The fourth field after the name is the radius. 050 loses its leading zero, 62.5 becomes
        // 62, and both abc and 1e9 end as 100.
        writeFile(radii, "[HEADER]\r\nTYPE=5\r\n[POINTS]\r\n"
                         "\"AP\",\"A\",46.5,7.25,1200,050\r\n"
                         "\"AP\",\"B\",46.5,7.25,1200,62.5\r\n"
                         "\"AP\",\"C\",46.5,7.25,1200,abc\r\n"
                         "\"AP\",\"D\",46.5,7.25,1200,1e9\r\n");
        for (const char* ext : {"sdf", "gpx"}) {
            const QString saved = dir.filePath(QStringLiteral("radii-out.") + QLatin1String(ext));
            runConvert({radii, "-o", saved}, &code, &err);
            QCOMPARE(code, 0);
            const QByteArray bytes = readFile(saved);
            // The SDF lines are compared whole, up to their line end, so a radius such as 1000
            // could not pass for 100. For GPX it is enough that the cleaned values appear as
            // attributes and the raw texts nowhere.
            if (QLatin1String(ext) == u"sdf") {
                QVERIFY(bytes.contains("\"AP\",\"A\",46.5,7.25,1200,50\r\n"));
                QVERIFY(bytes.contains("\"AP\",\"B\",46.5,7.25,1200,62\r\n"));
                QVERIFY(bytes.contains("\"AP\",\"C\",46.5,7.25,1200,100\r\n"));
                QVERIFY(bytes.contains("\"AP\",\"D\",46.5,7.25,1200,100\r\n"));
            } else {
                QVERIFY(bytes.contains("radius=\"50\""));
                QVERIFY(bytes.contains("radius=\"62\""));
                QVERIFY(!bytes.contains("abc"));
                QVERIFY(!bytes.contains("1e9"));
            }
        }
    }

    // -o OUT.gpx and OUT.kml pick those writers (any letter case), every other extension SDF.
    void outputFormatByExtension_data() {
        // The first bytes are enough to tell the writers apart. An output named .kmz gets SDF
        // content as well, since only .gpx and .kml pick another writer.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("gpx") << "o.gpx"
                             << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx ");
        QTest::newRow("GPX") << "o.GPX"
                             << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx ");
        QTest::newRow("kml") << "o.kml"
                             << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml ");
        QTest::newRow("sdf") << "o.sdf" << QByteArray("[HEADER]\r\n");
        QTest::newRow("kmz") << "o.kmz" << QByteArray("[HEADER]\r\n");
        QTest::newRow("none") << "o" << QByteArray("[HEADER]\r\n");
    }
    void outputFormatByExtension() {
        QFETCH(QString, name);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        const QString kml = dir.filePath(QStringLiteral("alps.kml"));
        writeFile(kml, kAlps);
        int code = -1;
        QByteArray err;
        // The first pass writes a route and, despite its label, passes no --start; the second
        // writes a track with a fixed start time. Both use the same output name, so the second
        // also replaces an existing file.
        for (const char* mode : {"--start", "--track"}) {
            const QStringList args = QByteArray(mode) == "--track"
                                         ? QStringList{"--track", "--start", "2026-12-14T10:15:38",
                                                       kml,       "-o",      dir.filePath(name)}
                                         : QStringList{kml, "-o", dir.filePath(name)};
            runConvert(args, &code, &err);
            QCOMPARE(code, 0);
            QCOMPARE(err, QByteArray());
            QVERIFY(readFile(dir.filePath(name)).startsWith(start));
        }
        // The folder "no" is never made, so each writer fails when it saves. The message names the
        // format by the same choice of extension, with SUUNTO for all that are neither GPX nor
        // KML.
        const QString missing = dir.filePath(QStringLiteral("no/") + name);
        runConvert({kml, "-o", missing}, &code, &err);
        QCOMPARE(code, 1);
        const QByteArray kind = name.endsWith(u"gpx", Qt::CaseInsensitive) ? "GPX"
                                : name.endsWith(u"kml")                    ? "KML"
                                                                           : "SUUNTO";
        // The system's reason follows, for every writer alike.
        QCOMPARE(err, missing.toUtf8() + ": Error saving " + kind + " file. (" +
                          qt_error_string(ENOENT).toUtf8() + ")\n");
    }

    // Recorded tracks (tests/data/kml/track.kml) work as paths in every mode; their points'
    // times show in the JSON.
    void tracksInEveryMode() {
        // The tool works on a copy under the name ride.kml, so the shared test data is not
        // touched.
        QTemporaryDir dir;
        const QString kml = dir.filePath(QStringLiteral("ride.kml"));
        QVERIFY(QFile::copy(QStringLiteral(TRAILBEAM_TESTDATA "/kml/track.kml"), kml));
        int code = -1;
        QByteArray err;
        // Split into lines, so that each check below must match a whole line and not merely a part
        // of one.
        const QList<QByteArray> tree = runConvert({"--tree", kml}, &code, &err).split('\n');
        QCOMPARE(code, 0);
        QCOMPARE(err, QByteArray());
        QVERIFY(tree.contains("1.2\t6\tKndRoutePoints\tRide"));
        QVERIFY(tree.contains("1.2.2.3\t9\t-\tAlt: 505.5"));
        QVERIFY(tree.contains("1.3\t4\tKndRouteSegments\tTwo legs"));
        QVERIFY(tree.contains("1.3.1\t6\tKndRoutePoints\tTrack (2 points)"));

        const QJsonObject json =
            QJsonDocument::fromJson(runConvert({"--json", kml}, &code, &err)).object();
        const QJsonArray ride = json.value(u"nodes")[0][u"children"][1][u"children"].toArray();
        QCOMPARE(ride.size(), 3);
        // The second point has a time of its own and the third has none, so a track may mix both;
        // times belong to the points and not to the path.
        QCOMPARE(ride[1][u"item"][u"TimeWhen"][u"DateTime"].toString(),
                 QStringLiteral("2024-05-01T07:00:10.000"));
        QVERIFY(!ride[2][u"item"][u"TimeWhen"][u"Exists"].toBool());
        // Leads to the second point of the first leg, below "Two legs". Its zone of 120 must be
        // kept beside the clock time, as the file gives it.
        const QJsonObject leg =
            json.value(u"nodes")[0][u"children"][2][u"children"][0][u"children"][1][u"item"]
                .toObject();
        QCOMPARE(leg.value(u"TimeWhen")[u"DateTime"].toString(),
                 QStringLiteral("2024-05-01T08:01:00.000"));
        QCOMPARE(leg.value(u"TimeWhen")[u"TimeZone"].toInt(), 120);

        // The track alone, and the multi-track's members, as a path and a multi-geometry.
        const QString out = dir.filePath(QStringLiteral("o.sdf"));
        // Six points in all: three of the ride, then two and one of the legs. Each leg counts its
        // points from 1 again, so repeated names get " (1)" and " (2)" in the one list. 505.5 is
        // rounded up to 506.
        runConvert({"--add", "1.2", "--add", "1.3", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(err, QByteArray());
        QVERIFY(readFile(out).endsWith(
            "[POINTS]\r\n\"WP\",\"Point 1\",46.2000,7.5000,500\r\n"
            "\"WP\",\"Point 2\",46.2010,7.5010,506\r\n\"WP\",\"Point 3\",46.2020,7.5020,511\r\n"
            "\"WP\",\"Point 1 (1)\",46.3,7.6,0\r\n\"WP\",\"Point 2 (1)\",46.4,7.7,0\r\n"
            "\"WP\",\"Point 1 (2)\",46.5,7.8,0\r\n"));
        runConvert({"--track", "--start", "2026-12-14T10:15:38", kml, "-o", out}, &code, &err);
        QCOMPARE(code, 0);
        // Seven and not six, because without --add the whole document is taken and not just nodes
        // 1.2 and 1.3.
        QCOMPARE(readFile(out).count("\"TP\""), 7);
    }

    void exitStatusForBadUsage() {
        int code = 0;
        QByteArray err;
        // The name alone decides: its extension is none the tool reads, so the result is 2 for bad
        // usage and not 1 for a file that cannot be opened.
        runConvert({"--tree", "file.tcx"}, &code, &err);
        QCOMPARE(code, 2);
        // Usage errors are the tool's own, not about a file's content.
        QVERIFY(
            err.startsWith("trailbeam-convert: not a .kml, .kmz, .gpx or .sdf file: file.tcx\n"));
        QVERIFY(err.contains("Usage"));
        const QByteArray help = runConvert({"--help"}, &code);
        QCOMPARE(code, 0);
        QVERIFY(help.contains("--tree"));
        QVERIFY(help.contains("--version"));
        // The expected text is put together from the macro in core/version.h, so a new release
        // number needs no change here.
        const QByteArray version = runConvert({"--version"}, &code, &err);
        QCOMPARE(code, 0);
        QCOMPARE(version, QByteArray("trailbeam-convert " TRAILBEAM_VERSION "\n"));
        QCOMPARE(err, QByteArray());
    }
};

// Gives main.cpp a way to run the class without seeing its declaration. qExec returns the number
// of failed tests, which main.cpp turns into one failure per class. The application object must
// exist before the call, and main.cpp creates it. The .moc include at the end is needed because a
// Q_OBJECT class is defined in a .cpp file.
int RunCliTests(int argc, char** argv) {
    TestCli t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_cli.moc"
