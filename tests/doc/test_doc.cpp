// The document layer: the tree every reader builds, emptied, and the statuses of loading and
// building it with the messages the open flow shows.
#include "doc/kml_tree.h"
#include "doc/read_status.h"

#include <QTest>

#include <memory>

class TestDoc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void freeKmlItems();
    void deepTreeFreed();
    void statusTexts();
    void detailTexts_data();
    void detailTexts();
};

void TestDoc::freeKmlItems() {
    // A folder with a path of two points, as the KML reader builds it.
    TKmlTree tree;
    auto folder = std::make_unique<TKmlItem>();
    folder->Kind = TKind::KndFolder;
    TKmlNode* top =
        tree.addNode(nullptr, QStringLiteral("F"), TNodeImage::Folder, std::move(folder));
    auto path = std::make_unique<TKmlItem>();
    path->Kind = TKind::KndRoutePoints;
    path->DataSet = std::make_shared<TDataSet>();
    path->DataSet->Points.append(QLatin1StringView("2"), QLatin1StringView("1"),
                                 QLatin1StringView("0"));
    path->DataSet->Points.append(QLatin1StringView("4"), QLatin1StringView("3"),
                                 QLatin1StringView("0"));
    tree.addNode(top, QStringLiteral("Path (2 points)"), TNodeImage::Path, std::move(path));
    QCOMPARE(tree.nodeCount(), qint64(1 + 1 + 2 * 4));
    const std::weak_ptr<TDataSet> points = tree.topLevel()[0]->children()[0]->item->DataSet;
    FreeKmlItems(tree);
    QVERIFY(tree.isEmpty());
    QCOMPARE(tree.nodeCount(), qint64(0));
    QVERIFY(points.expired());
    FreeKmlItems(tree); // an empty tree is fine too
}

// Each status of the loader and the builder by its documented number, and the message the open
// flow shows for it; the wrong-type message names the type the file claimed to be.
// An archive's links put documents in documents, each nested as deep as the parser allows: a
// tree far deeper than the stack would take one destructor call per level is freed all the
// same, by clear, by FreeKmlItems and by the tree's destructor.
void TestDoc::deepTreeFreed() {
    constexpr int Depth = 1000000;
    for (int way = 0; way < 3; ++way) {
        auto tree = std::make_unique<TKmlTree>();
        TKmlNode* parent = nullptr;
        for (int i = 0; i < Depth; ++i)
            parent = tree->addNode(parent, QString(), TNodeImage::Folder, nullptr);
        QCOMPARE(tree->nodeCount(), qint64(Depth));
        if (way == 0)
            tree->clear();
        else if (way == 1)
            FreeKmlItems(*tree);
        if (way < 2)
            QVERIFY(tree->isEmpty());
        tree.reset();
    }
}

void TestDoc::statusTexts() {
    QCOMPARE(StatusText(TLoadStatus(0)), QString());
    QCOMPARE(StatusText(TLoadStatus(-1)), QStringLiteral("Cannot open file"));
    QCOMPARE(StatusText(TLoadStatus(-2)), QStringLiteral("Text encoding not supported"));
    for (const TFileType type : {TFileType::Kml, TFileType::Kmz, TFileType::Gpx, TFileType::Sdf}) {
        QCOMPARE(StatusText(TParseStatus(0), type), QString());
        QCOMPARE(StatusText(TParseStatus(1), type),
                 QStringLiteral("Selected file is not a valid XML file."));
        QCOMPARE(StatusText(TParseStatus(3), type), QStringLiteral("No items found."));
    }
    QCOMPARE(StatusText(TParseStatus(2), TFileType::Kml),
             QStringLiteral("Selected file is not a valid KMZ/KML file."));
    QCOMPARE(StatusText(TParseStatus(2), TFileType::Kmz),
             QStringLiteral("Selected file is not a valid KMZ/KML file."));
    QCOMPARE(StatusText(TParseStatus(2), TFileType::Gpx),
             QStringLiteral("Selected file is not a valid GPX file."));
    QCOMPARE(StatusText(TParseStatus(2), TFileType::Sdf),
             QStringLiteral("Selected file is not a valid SUUNTO file."));
}

// The reason under a failed build's message: with its place when the parser gave one.
void TestDoc::detailTexts_data() {
    QTest::addColumn<TParseResult>("result");
    QTest::addColumn<QString>("text");
    const TParseStatus notXml = TParseStatus::NotXml;
    QTest::newRow("parser's reason")
        << TParseResult{notXml, "Opening and ending tag mismatch: name and Placemark", 12, 7}
        << "line 12, column 7: Opening and ending tag mismatch: name and Placemark";
    QTest::newRow("walk's reason")
        << TParseResult{notXml, "Element \"name\" does not hold plain text.", 0, 0}
        << "Element \"name\" does not hold plain text.";
    QTest::newRow("no reason") << TParseResult{notXml, "", 0, 0} << "";
    QTest::newRow("a place without a reason") << TParseResult{notXml, "", 3, 4} << "";
}

void TestDoc::detailTexts() {
    QFETCH(TParseResult, result);
    QFETCH(QString, text);
    QCOMPARE(DetailText(result), text);
}

QTEST_GUILESS_MAIN(TestDoc)
#include "test_doc.moc"
