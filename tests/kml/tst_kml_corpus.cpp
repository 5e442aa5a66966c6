// Real KML files from other projects (../shared/corpus), when they are there.
#include "kml_test_util.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

class TestKmlCorpus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadEveryFile();
    void knownFiles();
};

void TestKmlCorpus::loadEveryFile() {
    const QDir dir(QStringLiteral(TRAILBEAM_CORPUS));
    const QStringList files = dir.entryList({QStringLiteral("*.kml")}, QDir::Files, QDir::Name);
    if (!dir.exists() || files.isEmpty())
        QSKIP("no corpus of real files beside the checkout");
    for (const QString& name : files) {
        TKmlLines lines;
        const TLoadStatus loaded = LoadKmlLines(dir.filePath(name), lines);
        QVERIFY2(loaded == TLoadStatus::Ok || loaded == TLoadStatus::EncodingUnsupported,
                 qPrintable(name));
        if (loaded != TLoadStatus::Ok)
            continue;
        TKmlTree tree;
        const TParseStatus result = ParseKml(lines, tree).status;
        QVERIFY2(result == TParseStatus::Ok || result == TParseStatus::NotXml ||
                     result == TParseStatus::NoItems,
                 qPrintable(name));
        DumpTree(tree);
    }
}

void TestKmlCorpus::knownFiles() {
    const QDir dir(QStringLiteral(TRAILBEAM_CORPUS));
    if (!dir.exists())
        QSKIP("no corpus of real files beside the checkout");
    // ParseKml's status as its number; -100 for a file the corpus lacks, -101 for one that
    // does not load.
    auto load = [&](const char* name, TKmlTree& tree) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        if (!QFile::exists(path))
            return -100;
        TKmlLines lines;
        if (LoadKmlLines(path, lines) != TLoadStatus::Ok)
            return -101;
        return int(ParseKml(lines, tree).status);
    };
    TKmlTree tree;
    // Repeated namespace declarations: not well-formed.
    int result = load("cesium_duplicateNamespace.kml", tree);
    QVERIFY(result == int(TParseStatus::NotXml) || result == -100);
    QVERIFY(tree.isEmpty());
    // An xsi:schemaLocation whose prefix is never declared: the file opens.
    result = load("cesium_undeclaredNamespaces.kml", tree);
    if (result != -100) {
        QCOMPARE(result, int(TParseStatus::Ok));
        const QStringList dump = DumpTree(tree);
        QCOMPARE(dump.mid(0, 2), (QStringList{"1|0|KndDocument|noname", "1.1|2|KndPoint|Point"}));
        FreeKmlItems(tree);
    }
    // Every element with the kml: prefix: read as plain KML.
    result = load("cesium_namespaced.kml", tree);
    if (result != -100) {
        QCOMPARE(result, int(TParseStatus::Ok));
        const QStringList dump = DumpTree(tree);
        // The nodes of the first two levels.
        QCOMPARE(dump.filter(QRegularExpression(QStringLiteral("^[0-9]+(\\.[0-9]+)?\\|"))),
                 (QStringList{"1|0|KndDocument|Namespaced", "1.1|10|KndRoutePoints|Foo",
                              "1.2|10|KndRoutePoints|Another"}));
        const TKmlNodeRef foo = tree.child(tree.child(TKmlNodeRef(), 0), 0);
        QCOMPARE(tree.childCount(foo), 9);
        QCOMPARE(tree.storedItem(foo)->Description, QStringLiteral("Bar"));
        FreeKmlItems(tree);
    }
    // Thirty doublings of an entity referenced in content: the reference stays a node.
    result = load("libkml_billion.kml", tree);
    if (result != -100) {
        QCOMPARE(result, int(TParseStatus::Ok));
        QVERIFY(tree.isEmpty());
    }
    // A Folder root with 101 folders nested in it: the root is no node, nor is the
    // innermost folder, which is empty.
    result = load("libkml_101_nested_folders.kml", tree);
    if (result != -100) {
        QCOMPARE(result, int(TParseStatus::Ok));
        QCOMPARE(tree.nodeCount(), qint64(100));
        FreeKmlItems(tree);
    }
    // Latin-1 bytes under a "latin1" declaration: read as the ANSI code page.
    result = load("regionator_es-latin1.kml", tree);
    if (result != -100) {
        QCOMPARE(result, int(TParseStatus::Ok));
        const QStringList dump = DumpTree(tree);
        QCOMPARE(dump.at(1), QStringLiteral("1.1|2|KndPoint|Point"));
        const TKmlItem* point = tree.storedItem(tree.child(tree.child(TKmlNodeRef(), 0), 0));
        QVERIFY(point);
        QVERIFY(point->Description.contains(QStringLiteral("Descripci\u00f3n:")));
        QCOMPARE(point->Point.Alt, QStringLiteral("0")); // relativeToGround
        FreeKmlItems(tree);
    }
}

int RunKmlCorpusTests(int argc, char** argv) {
    TestKmlCorpus t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_corpus.moc"
