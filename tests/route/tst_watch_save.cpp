#include "tst_route.h"

#include "core/cp1252.h"
#include "open/carried_texts.h"
#include "open/open_file.h"
#include "route/route_texts.h"
#include "sdf/sdf_writer.h"
#include "waypoints/waypoint_add.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

const QDateTime kStart(QDate(2026, 12, 14), QTime(10, 15, 38));

// A route of the names at 46.5+i/100, 7.25, elevation 1000; an alarm point where a name
// starts with "!" (the mark dropped).
void FillNames(TWaypointList& list, const QStringList& names) {
    for (qsizetype i = 0; i < names.size(); ++i) {
        TWpt w;
        w.Name = names[i];
        w.PointType = names[i].startsWith(u'!') ? 1 : 0;
        if (w.PointType == 1)
            w.Name = names[i].mid(1);
        w.Lat = QString::number(46.5 + double(i) / 100.0);
        w.Lon = QStringLiteral("7.25");
        w.Ele = QStringLiteral("1000");
        list.append(w);
    }
}

// The file's point lines, CR LF gone.
QList<QByteArray> PointLines(const QByteArray& file) {
    const qsizetype at = file.indexOf("[POINTS]\r\n");
    QList<QByteArray> lines = file.mid(at + 10).split('\n');
    lines.removeLast();
    for (QByteArray& l : lines)
        l.chop(1);
    return lines;
}

// The save as the window and trailbeam-convert make it, into the file at path.
QByteArray Saved(const TWaypointList& list, TSdfMode mode, const QString& path,
                 std::vector<TNameChange>* changes = nullptr) {
    const TCarriedTexts carried = CarriedTextsFor(TFileType::Sdf, mode, list);
    if (changes)
        *changes = carried.names;
    if (!WriteSdf(list, mode, kStart, path, &carried).ok())
        return "<failed>";
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The names between the quotes of "WP" and "AP" lines.
QList<QByteArray> FileNames(const QByteArray& file) {
    QList<QByteArray> names;
    for (const QByteArray& line : PointLines(file)) {
        if (line.startsWith("\"WP\",\"") || line.startsWith("\"AP\",\""))
            names << line.mid(6, line.indexOf('"', 6) - 6);
    }
    return names;
}

} // namespace

void TestRoute::watchSaveBytes_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("lines");
    const auto wp = [](int i, const QByteArray& name) {
        return "\"WP\",\"" + name + "\"," + QByteArray::number(46.5 + double(i) / 100.0) +
               ",7.25,1000";
    };
    QTest::newRow("names that fit, byte for byte")
        << QStringList{u8("Hütte"), u8("€ 5 “Bar” ß"), u8("Point 1")}
        << QList<QByteArray>{wp(0, "H\xfctte"),
                             wp(1, "\x80 5 \x93"
                                   "Bar\x94 \xdf"),
                             wp(2, "Point 1")};
    QTest::newRow("quotes") << QStringList{u8("Hut \"Zum Bären\"")}
                            << QList<QByteArray>{wp(0, "Hut 'Zum B\xe4ren'")};
    QTest::newRow("commas") << QStringList{u8("Café, Bar"), u8("1,5 km")}
                            << QList<QByteArray>{wp(0, "Caf\xe9; Bar"), wp(1, "1.5 km")};
    QTest::newRow("CR LF and TAB") << QStringList{u8("Upper\r\nLower"), u8("A\tB")}
                                   << QList<QByteArray>{wp(0, "Upper Lower"), wp(1, "A B")};
    QTest::newRow("Chinese") << QStringList{u8("北京站"), u8("Hotel上海")}
                             << QList<QByteArray>{wp(0, "bei jing zhan"), wp(1, "Hotel shang hai")};
    QTest::newRow("Polish") << QStringList{u8("Łódź"), u8("Gdańsk")}
                            << QList<QByteArray>{wp(0, "L\xf3"
                                                       "dz"),
                                                 wp(1, "Gdansk")};
    QTest::newRow("Cyrillic") << QStringList{u8("Москва"), u8("Юрий")}
                              << QList<QByteArray>{wp(0, "Moskva"), wp(1, "\xdbrij")};
    QTest::newRow("emoji") << QStringList{u8("🍺 Bar"), u8("🇸🇮")}
                           << QList<QByteArray>{wp(0, "[beer mug] Bar"), wp(1, "SI")};
    QTest::newRow("an alarm point")
        << QStringList{u8("Start"), u8("!Gipfel, Kreuz")}
        << QList<QByteArray>{wp(0, "Start"), "\"AP\",\"Gipfel; Kreuz\",46.51,7.25,1000,100"};
    // A converted name that meets another name of the file gets the list's suffix; the
    // names that fit keep theirs.
    QTest::newRow("a clash with a name that fits")
        << QStringList{u8("Москва"), u8("moskva")}
        << QList<QByteArray>{wp(0, "Moskva (1)"), wp(1, "moskva")};
    QTest::newRow("every name clashes")
        << QStringList{u8("北京"), u8("bei jing"), u8("bei jing (1)"), u8("北京 (1)")}
        << QList<QByteArray>{wp(0, "bei jing (2)"), wp(1, "bei jing"), wp(2, "bei jing (1)"),
                             wp(3, "bei jing (1) (1)")};
}

// Names through the whole save, as the window and trailbeam-convert make it: the bytes of the
// file's point lines. The list keeps its names as typed.
void TestRoute::watchSaveBytes() {
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, lines);
    TWaypointList list;
    FillNames(list, names);
    QTemporaryDir dir;
    const QByteArray file = Saved(list, TSdfMode::Route, dir.filePath("r.sdf"));
    QCOMPARE(PointLines(file), lines);
    for (qsizetype i = 0; i < names.size(); ++i)
        QCOMPARE(u8("!") + list.name(i) == names[i] || list.name(i) == names[i], true);
    // A track writes no names, and changes none.
    std::vector<TNameChange> changes;
    const QByteArray track = Saved(list, TSdfMode::Track, dir.filePath("t.sdf"), &changes);
    QVERIFY(changes.empty());
    QCOMPARE(track.count("\"TP\""), names.size());
}

void TestRoute::watchSaveTitle_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("fits") << u8("Café.tour.sdf") << QByteArray("Caf\xe9.tour");
    QTest::newRow("comma and quotes stay") << u8("Run, \"old\".sdf") << QByteArray("Run, \"old\"");
    QTest::newRow("Chinese") << u8("北京 trip.sdf") << QByteArray("bei jing trip");
    QTest::newRow("Polish beside a quote") << u8("Łódź \"stare\".sdf")
                                           << QByteArray("L\xf3"
                                                         "dz \"stare\"");
    QTest::newRow("a line feed starts no header line")
        << u8("a\nTYPE=28.sdf") << QByteArray("a TYPE=28");
}

// The header's NAME: the file's name as the watch shows the route.
void TestRoute::watchSaveTitle() {
    QFETCH(QString, file);
    QFETCH(QByteArray, name);
    TWaypointList list;
    FillNames(list, {u8("Start"), u8("End")});
    QTemporaryDir dir;
    for (const TSdfMode mode : {TSdfMode::Route, TSdfMode::Track}) {
        const QByteArray bytes = Saved(list, mode, dir.filePath(file));
        QVERIFY(bytes.startsWith("[HEADER]\r\nFILEVERSION=1\r\n"));
        QCOMPARE(bytes.split('\n').at(4), "NAME=" + name + '\r');
    }
}

// The message after a save that changed names, and the names the CLI prints.
void TestRoute::watchNamesMessage() {
    TWaypointList list;
    FillNames(list, {u8("Café, Bar"), u8("Fits"), u8("A\tB"), u8("北京"), u8("Łódź"), u8("🍺"),
                     u8("Москва")});
    const TCarriedTexts carried = CarriedTextsFor(TFileType::Sdf, TSdfMode::Route, list);
    QCOMPARE(carried.names.size(), size_t(6));
    QCOMPARE(WatchNamesText(carried.names),
             u8("6 names were changed for the watch: “Café, Bar” → “Café; Bar”; “A\\tB” → “A B”; "
                "“北京” → “bei jing”; “Łódź” → “Lódz”; “🍺” → “[beer mug]”; ..."));
    QCOMPARE(WatchNamesText({carried.names[0]}),
             u8("1 name was changed for the watch: “Café, Bar” → “Café; Bar”"));
    QCOMPARE(WatchNamesText({}), QString());
    // Nothing for a track, nor for a file type the watch's rule is not for.
    QVERIFY(CarriedTextsFor(TFileType::Sdf, TSdfMode::Track, list).names.empty());
    const TCarriedTexts gpx = CarriedTextsFor(TFileType::Gpx, TSdfMode::Route, list);
    QVERIFY(gpx.names.empty() && !gpx.title);
}

// The corpus's Google Earth and GPS files, every point of each saved as a route: every name
// in the file is Windows-1252 without a quote, comma or control byte, has no "?" its list name
// lacks, and the names unique in the list are unique in the file.
void TestRoute::watchSaveCorpusNamesReadable() {
    const QDir corpus(QStringLiteral(TRAILBEAM_CORPUS));
    if (!corpus.exists())
        QSKIP("the shared corpus is not there");
    QTemporaryDir dir;
    int files = 0, converted = 0;
    for (const QFileInfo& info :
         corpus.entryInfoList({"*.kml", "*.kmz", "*.gpx"}, QDir::Files, QDir::Name)) {
        TKmlTree tree;
        if (OpenInputFile(info.filePath(), tree).hasError())
            continue;
        TWaypointList list;
        AddAllTreePoints(list, tree);
        if (list.isEmpty())
            continue;
        std::vector<TNameChange> changes;
        const QByteArray file = Saved(list, TSdfMode::Route, dir.filePath("c.sdf"), &changes);
        // An elevation that is not a number ("7.76166643845E") refuses the save, as it did.
        if (file == "<failed>")
            continue;
        ++files;
        converted += int(changes.size());
        const QList<QByteArray> names = FileNames(file);
        QVERIFY2(names.size() == list.count(),
                 qPrintable(info.fileName() + QString::fromLatin1(file.left(300))));
        QSet<QByteArray> seen;
        for (qsizetype i = 0; i < names.size(); ++i) {
            const QByteArray& n = names[i];
            const QString where = info.fileName() + QStringLiteral(": ") + list.name(i);
            for (const char c : n) {
                const uchar b = uchar(c);
                QVERIFY2(b >= 0x20 && b != 0x7F && b != '"' && b != ',' &&
                             !(b >= 0x80 && b <= 0x9F &&
                               DecodeCp1252(QByteArray(1, c)).at(0) == QChar(b)),
                         qPrintable(where));
            }
            QCOMPARE(n.count('?'), list.name(i).count(u'?'));
            QVERIFY2(!seen.contains(n.toLower()), qPrintable(where));
            seen.insert(n.toLower());
        }
        // The lines keep their fields: "WP", name, lat, lon, ele (and an alarm's radius).
        for (const QByteArray& line : PointLines(file))
            QCOMPARE(line.count(','), line.startsWith("\"AP\"") ? 5 : 4);
    }
    QVERIFY(files > 30);
    // The corpus has names in Cyrillic, with commas, quotes and non-Latin letters.
    QVERIFY(converted > 0);
}
