// Real KML files from other projects (../shared/corpus), when they are there.
#include "kml_test_util.h"

#include <QDir>
#include <QTest>

class TestKmlCorpus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadEveryFile();
};

void TestKmlCorpus::loadEveryFile() {
    const QDir dir(QStringLiteral(TRAILBEAM_CORPUS));
    const QStringList files = dir.entryList({QStringLiteral("*.kml")}, QDir::Files, QDir::Name);
    if (!dir.exists() || files.isEmpty())
        QSKIP("no corpus of real files beside the checkout");
    for (const QString& name : files) {
        KmlLines lines;
        const int loaded = LoadKmlLines(dir.filePath(name), lines);
        QVERIFY2(loaded == 0 || loaded == -2, qPrintable(name));
        if (loaded != 0)
            continue;
        KmlTree tree;
        const int result = ParseKml(lines, tree);
        QVERIFY2(result == 0 || result == 1 || result == 3, qPrintable(name));
        DumpTree(tree);
    }
}

int RunKmlCorpusTests(int argc, char** argv) {
    TestKmlCorpus t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_corpus.moc"
