#include "cli_options.h"
#include "tree_output.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Document "A" > point "P" (7,46,500) and path "Path (2 points)".
void buildSample(KmlTree& tree) {
    auto doc = std::make_unique<TKmlItem>();
    doc->Name = QStringLiteral("A");
    doc->Kind = TKind::KndDocument;
    KmlNode* d = tree.addNode(nullptr, QStringLiteral("A"), 0, std::move(doc));

    auto pt = std::make_unique<TKmlItem>();
    pt->Name = QStringLiteral("P\tq\\");
    pt->Kind = TKind::KndPoint;
    pt->Point = TCoord{QStringLiteral("46"), QStringLiteral("7"), QStringLiteral("500")};
    pt->Time.TimeWhen = TDateTimeZ{40008.5, 120, true};
    const QString ptName = pt->Name;
    tree.addNode(d, ptName, 2, std::move(pt));

    auto path = std::make_unique<TKmlItem>();
    path->Name = QStringLiteral("Path (2 points)");
    path->Kind = TKind::KndRoutePoints;
    path->DataSet = std::make_shared<TDataSet>();
    path->DataSet->Points.append(
        TCoord{QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("3")});
    path->DataSet->Points.append(
        TCoord{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("0")});
    const QString pathName = path->Name;
    tree.addNode(d, pathName, 6, std::move(path));
}

QByteArray runConvert(const QStringList& args, int* exitCode, QByteArray* err = nullptr) {
    QProcess p;
    p.start(QStringLiteral(TRAILBEAM_CONVERT), args);
    p.waitForFinished(60000);
    *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    if (err)
        *err = p.readAllStandardError();
    return p.readAllStandardOutput();
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void treeLines() {
        KmlTree tree;
        buildSample(tree);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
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

    void escapes() {
        QCOMPARE(EscapeTreeText(u"a\\b\tc\nd\re"), QStringLiteral("a\\\\b\\tc\\nd\\re"));
    }

    void json() {
        KmlTree tree;
        buildSample(tree);
        QBuffer buf;
        buf.open(QIODevice::WriteOnly);
        WriteTreeJson(tree, 0, buf);
        QJsonParseError err;
        const QJsonDocument doc = QJsonDocument::fromJson(buf.data(), &err);
        QCOMPARE(err.error, QJsonParseError::NoError);
        const QJsonObject root = doc.object();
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
        const QJsonObject noTime{{QStringLiteral("Exists"), false}};
        QCOMPARE(item.value(u"TimeBegin").toObject(), noTime);
        QVERIFY(item.value(u"DataSet").isNull());
        const QJsonObject detail = p.value(u"children").toArray().at(2).toObject();
        QVERIFY(detail.value(u"kind").isNull());
        QVERIFY(detail.value(u"item").isNull());
        QCOMPARE(detail.value(u"text").toString(), QStringLiteral("Alt: 500"));
        const QJsonObject path = a.value(u"children").toArray().at(1).toObject();
        QCOMPARE(path.value(u"item").toObject().value(u"DataSet").toInt(), 2);
        QCOMPARE(path.value(u"children").toArray().size(), 2);

        QBuffer empty;
        empty.open(QIODevice::WriteOnly);
        WriteTreeJson(KmlTree(), std::nullopt, empty);
        QCOMPARE(empty.data(), QByteArray("{\"result\": null, \"nodes\": []}\n"));
    }

    void usage_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("mode");
        QTest::newRow("tree") << QStringList{"--tree", "a.KML"} << int(CliMode::Tree);
        QTest::newRow("json kmz") << QStringList{"--json", "b.kmz"} << int(CliMode::Json);
        QTest::newRow("help") << QStringList{"--help"} << int(CliMode::Help);
        QTest::newRow("convert") << QStringList{"--track", "a.kml", "b.kmz", "-o", "x.sdf"}
                                 << int(CliMode::Convert);
        QTest::newRow("no file") << QStringList{"--tree"} << int(CliMode::Invalid);
        QTest::newRow("gpx") << QStringList{"--tree", "a.gpx"} << int(CliMode::Invalid);
        QTest::newRow("no extension") << QStringList{"a"} << int(CliMode::Invalid);
        QTest::newRow("two files tree")
            << QStringList{"--tree", "a.kml", "b.kml"} << int(CliMode::Invalid);
        QTest::newRow("add two files")
            << QStringList{"--add", "1", "a.kml", "b.kml"} << int(CliMode::Invalid);
        QTest::newRow("bad start")
            << QStringList{"--start", "yesterday", "a.kml"} << int(CliMode::Invalid);
        QTest::newRow("unknown") << QStringList{"--frobnicate", "a.kml"} << int(CliMode::Invalid);
    }

    void usage() {
        QFETCH(QStringList, args);
        QFETCH(int, mode);
        QString error;
        const CliOptions opts = ParseCliOptions(args, &error);
        QCOMPARE(int(opts.mode), mode);
        QCOMPARE(error.isEmpty(), mode != int(CliMode::Invalid));
    }

    void startTime() {
        QString error;
        const CliOptions opts =
            ParseCliOptions({"--start", "2024-05-01T08:30:15.250", "--track", "a.kml"}, &error);
        QCOMPARE(opts.start, QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15, 250)));
        QVERIFY(opts.track);
    }

    void exitStatusForBadUsage() {
        int code = 0;
        QByteArray err;
        runConvert({"--tree", "file.gpx"}, &code, &err);
        QCOMPARE(code, 2);
        QVERIFY(err.contains("Usage"));
        const QByteArray help = runConvert({"--help"}, &code);
        QCOMPARE(code, 0);
        QVERIFY(help.contains("--tree"));
    }
};

QTEST_GUILESS_MAIN(TestCli)
#include "test_cli.moc"
