// The item model over TKmlTree: Qt's model checks, and the same nodes as the tree itself.
#include "app/kml_tree_model.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "open/open_file.h"

#include <QAbstractItemModelTester>
#include <QDirIterator>
#include <QTemporaryDir>

#include <vector>

namespace {

// Walks the model and the tree side by side in pre-order; returns the first difference.
QString compareWalk(const TKmlTreeModel& model, const TKmlTree& tree) {
    // One node seen from both sides. The two trees may have been loaded separately, so their
    // places are walked in pairs.
    struct Step {
        QModelIndex index;
        TKmlNodeRef ref;
    };
    // Starts at the two roots, the invalid index and the default reference, neither of which is a
    // shown node.
    std::vector<Step> pending{{QModelIndex(), TKmlNodeRef()}};
    while (!pending.empty()) {
        const Step s = pending.back();
        pending.pop_back();
        const int rows = model.rowCount(s.index);
        if (rows != tree.childCount(s.ref))
            return QStringLiteral("row count under ") + tree.text(s.ref);
        // Pushed from the last row to the first, so that the stack gives out row 0 next and its
        // whole subtree is walked before row 1.
        for (int row = rows - 1; row >= 0; --row) {
            const QModelIndex child = model.index(row, 0, s.index);
            const TKmlNodeRef ref = tree.child(s.ref, row);
            // References of different trees are not compared with each other, only text and image.
            // A child must not map to the default reference, which is the root's.
            if (child.data().toString() != tree.text(ref) || model.refAt(child) == TKmlNodeRef() ||
                model.tree().image(model.refAt(child)) != tree.image(ref))
                return QStringLiteral("node ") + tree.text(ref);
            if (child.parent() != s.index)
                return QStringLiteral("parent of ") + tree.text(ref);
            pending.push_back({child, ref});
        }
    }
    // An empty string means that no difference was found.
    return {};
}

} // namespace

class TestKmlTreeModel : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;

private Q_SLOTS:
    // The tester is attached while the model is empty, so it watches both the filling and the
    // clearing through replaceContent.
    void passesQtModelChecks() {
        TKmlTree tree;
        TKmlTreeModel model(tree);
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        const QString rich = WriteFixture(m_dir.path(), QStringLiteral("rich.kml"), RichKml());
        model.replaceContent([&](TKmlTree& t) { OpenInputFile(rich, t); });
        QCOMPARE(model.rowCount(), 1);
        // A derived detail line finds its way back up: Lat of the 2nd point of "Trail".
        const QModelIndex folder = model.index(0, 0, model.index(0, 0));
        const QModelIndex trail = model.index(2, 0, folder);
        const QModelIndex lat = model.index(0, 0, model.index(1, 0, trail));
        QCOMPARE(lat.data().toString(), QStringLiteral("Lat: 46.1"));
        QCOMPARE(lat.parent().parent(), trail);
        // Index to reference and back must give the same index, even for a derived line.
        QCOMPARE(model.indexOf(model.refAt(lat)), lat);
        QVERIFY(model.flags(lat) & Qt::ItemNeverHasChildren);
        QVERIFY(model.flags(trail) & Qt::ItemIsDragEnabled);
        QVERIFY(model.data(trail, Qt::DecorationRole).value<QIcon>().pixmap(16, 16).width() == 16);
        // The indexes taken above are no longer valid after this and must not be used.
        model.replaceContent([](TKmlTree& t) { t.clear(); });
        QCOMPARE(model.rowCount(), 0);
    }

    // Every corpus file opened by the window shows the tree and the messages that the open
    // module gives for it (what trailbeam-convert --tree prints).
    void corpusThroughTheWindow() {
        const QDir corpus(QStringLiteral(TRAILBEAM_CORPUS));
        if (!corpus.exists())
            QSKIP("no shared corpus beside this checkout");
        // One window opens all the files in turn, so anything left from the previous file shows up
        // as a difference.
        TWindow w;
        int files = 0;
        for (const QFileInfo& info : corpus.entryInfoList({"*.kml", "*.kmz"}, QDir::Files)) {
            // Messages pile up in the window; clearing them leaves just this file's for the
            // comparison.
            w.prompts.asked.clear();
            w.form->OpenKmlFile(info.filePath());
            TKmlTree expected;
            const TOpenOutcome outcome = OpenInputFile(info.filePath(), expected);
            QCOMPARE(w.prompts.openMessages(), outcome.messages);
            const QString difference = compareWalk(*w.model(), expected);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(info.fileName() + QStringLiteral(": ") + difference));
            // The panel shows only after a successful parse that gave nodes; parseResult may be
            // absent, so it is tested before it is read.
            QCOMPARE(w.child<QWidget>("UtilPanel")->isVisible(),
                     outcome.parseResult && outcome.parseResult->status == TParseStatus::Ok &&
                         !expected.isEmpty());
            ++files;
        }
        // A corpus directory without matching files would otherwise pass unchecked.
        QVERIFY(files > 0);
    }
};

int RunKmlTreeModelTests(int argc, char** argv) {
    TestKmlTreeModel t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_kml_tree_model.moc"
