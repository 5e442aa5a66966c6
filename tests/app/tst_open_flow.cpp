// The open flow: the dialog, the messages in order, the view's states, drops from the desktop.
#include "app/cmt_memo.h"
#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/wait_panel.h"
#include "app/waypoint_list_area.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "support/special_files.h"

#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace {

// Opens files in a main window, through the dialog or by a drop, and compares what is left: the
// messages in order, the top items of the tree, the panels on show and the path remembered for the
// next dialog. The dialogs are stood in for by w.prompts, which hands out prepared answers and
// records what was proposed and asked. initTestCase checks the shared folder m_dir and writes
// m_rich, which later slots open as a file known to load. For drops, fileDrop builds the data and
// dropOn takes it over, delivers it and deletes it.
TMessage error(const char* text) {
    return ErrorMessage(QString::fromUtf8(text));
}

// The message of a build that failed, its reason the box's extra text.
TMessage notXml(const char* reason) {
    // Starts from error(), so caption, icon and buttons are the same as for other errors and just
    // the extra text is added.
    TMessage m = error("Selected file is not a valid XML file.");
    m.extra = QString::fromUtf8(reason);
    return m;
}

QMimeData* fileDrop(const QStringList& paths) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    // Entries that start with http stay web addresses, the rest become file URLs, so one list can
    // mix both kinds.
    for (const QString& p : paths)
        urls.append(p.startsWith(u"http") ? QUrl(p) : QUrl::fromLocalFile(p));
    data->setUrls(urls);
    return data;
}

// Delivers a drop of data on widget as the platform would after the drag was accepted;
// returns whether the widget took it.
bool dropOn(QWidget* widget, QMimeData* data) {
    // Owned from the first line, so the data is freed on the early return too. The events keep
    // just a pointer to it, so it must outlive both.
    const std::unique_ptr<QMimeData> owned(data);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    QCoreApplication::processEvents(); // the open runs once the drop is over
    return drop.isAccepted();
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget* w) { w->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False lets the event go on to the widget, which still has to paint itself.
        return false;
    }
};

} // namespace

class TestOpenFlow : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_rich;

private Q_SLOTS:
    // Runs before the other slots; a failure here keeps QTest from running them, as they need the
    // folder.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_rich = WriteFixture(m_dir.path(), QStringLiteral("rich.kml"), RichKml());
    }

    void opens_data() {
        // An empty name means that no file is written. messages has to match in order, top lists
        // the top items left in the tree, and loaded tells whether the open counts as a success,
        // which shows in UtilPanel and the expanded first node.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<TMessage>>("messages");
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<bool>("loaded");
        // The second placemark's name holds an entity reference, which is never read.
        const QByteArray partial =
            "<!DOCTYPE kml [<!ENTITY e 'x'>]><kml><Document><name>A</name><Placemark><name>P"
            "</name><Point><coordinates>1,2</coordinates></Point></Placemark><Placemark>"
            "<name>Q&e;</name><Point><coordinates>1,2</coordinates></Point>"
            "</Placemark></Document></kml>";
        QTest::newRow("kml") << "b.kml" << RichKml() << QList<TMessage>() << QStringList{"Doc"}
                             << true;
        QTest::newRow("kmz in capitals") << "b.KMZ" << KmzHolding(PathKml(3)) << QList<TMessage>()
                                         << QStringList{"Long"} << true;
        // A broken archive yields two messages: first its structure, then the KML file that could
        // not be found in it.
        QTest::newRow("not an archive")
            << "b.kmz" << QByteArray("plain text")
            << QList<TMessage>{error("KMZ structure error"), error("KML file not found.")}
            << QStringList() << false;
        // What was built before the failure stays in the tree, so A is there although the open
        // failed.
        QTest::newRow("build fails half-way")
            << "b.kml" << partial
            << QList<TMessage>{notXml("Element \"name\" does not hold plain text.")}
            << QStringList{"A"} << false;
        // The second line is ten characters long, so the input ends at column 11. Unlike the row
        // above, nothing is left in the tree.
        QTest::newRow("not well-formed")
            << "b.kml" << QByteArray("<kml>\n<Document>")
            << QList<TMessage>{notXml("line 2, column 11: Premature end of data in tag Document")}
            << QStringList() << false;
        QTest::newRow("no items") << "b.kml" << QByteArray("<kml></kml>")
                                  << QList<TMessage>{InformationMessage("No items found.")}
                                  << QStringList() << false;
        QTest::newRow("missing") << "" << QByteArray() << QList<TMessage>{error("Cannot open file")}
                                 << QStringList() << false;
        QTest::newRow("gpx") << "b.gpx" << RichGpx() << QList<TMessage>() << QStringList{"Trip"}
                             << true;
        QTest::newRow("gpx in capitals")
            << "b.GPX" << RichGpx() << QList<TMessage>() << QStringList{"Trip"} << true;
        // The extension picks the reader: sound KML under a GPX name is refused, not recognised by
        // its content.
        QTest::newRow("kml named gpx")
            << "b.gpx" << RichKml()
            << QList<TMessage>{error("Selected file is not a valid GPX file.")} << QStringList()
            << false;
        // One WP without and one AP with a radius, 250, as the last field. The row with a skipped
        // line appends a point at latitude 91, outside -90 to 90, and still counts as loaded.
        const QByteArray sdf = "[HEADER]\r\nNAME=Alps\r\n[POINTS]\r\n\"WP\",\"Start\",46.5,7.25,"
                               "1200\r\n\"AP\",\"Hut\",46.51,7.27,1316,250\r\n";
        QTest::newRow("sdf") << "b.sdf" << sdf << QList<TMessage>() << QStringList{"Alps"} << true;
        // The count of skipped lines comes after the tree is there.
        QTest::newRow("sdf with lines skipped")
            << "b.SDF" << sdf + "\"WP\",\"Off\",91,7,0\r\n"
            << QList<TMessage>{InformationMessage(
                   "1 line of the file could not be read and was skipped.")}
            << QStringList{"Alps"} << true;
        QTest::newRow("kml named sdf")
            << "b.sdf" << RichKml()
            << QList<TMessage>{error("Selected file is not a valid SUUNTO file.")} << QStringList()
            << false;
        // No message here, yet the tree ends up empty: the earlier file is gone even though this
        // one is not read.
        QTest::newRow("other extension")
            << "b.tcx" << RichKml() << QList<TMessage>() << QStringList() << false;
    }
    // Each open follows a loaded file with a selected item: the view is emptied first.
    void opens() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<TMessage>, messages);
        QFETCH(QStringList, top);
        QFETCH(bool, loaded);
        TWindow w;
        QVERIFY(w.child<QWidget>("HelpPanel")->isVisible());
        w.open(m_rich);
        // Selecting P1 puts the memo's tag to 1, so the 0 expected after the second open shows
        // that it was cleared.
        w.view()->setCurrentIndex(w.node(QStringLiteral("Doc/Folder/P1")));
        QCOMPARE(w.form->kmlTree().memo()->tag(), 1);

        const QString path = name.isEmpty() ? m_dir.filePath(QStringLiteral("none.kml"))
                                            : WriteFixture(m_dir.path(), name, bytes);
        w.open(path);
        // The first dialog had no path to propose; the second proposes the file opened before it.
        QCOMPARE(w.prompts.openProposals, (QStringList{QString(), m_rich}));
        QCOMPARE(w.prompts.openMessages(), messages);
        QCOMPARE(w.topTexts(), top);
        QCOMPARE(w.child<QWidget>("UtilPanel")->isVisible(), loaded);
        // A tree that was cut short in building is expected to keep its first node folded.
        QCOMPARE(w.view()->isExpanded(w.view()->firstNode()), !top.isEmpty() && loaded);
        QVERIFY(!w.form->kmlTree().TreeSelected.isValid());
        QCOMPARE(w.form->kmlTree().memo()->tag(), 0);
        QVERIFY(!w.child<QWidget>("HelpPanel")->isVisible());
        // The path is remembered after a failed open as well.
        QCOMPARE(w.form->openDialogFileName(), path);
        QVERIFY(w.child<QWidget>("OpenBt")->isEnabled());
    }

    // A folder, a named pipe or a device named like a file the program opens says what it
    // is at once, under "Cannot open file"; the tree is empty and the list untouched.
    void refusesWhatIsNoRegularFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << "x.kml"
                                << "folder"
                                << "Is a folder, not a regular file";
        QTest::newRow("named pipe") << "x.kml"
                                    << "pipe"
                                    << "Is a named pipe, not a regular file";
        QTest::newRow("device") << "x.gpx"
                                << "device"
                                << "Is a device, not a regular file";
    }
    void refusesWhatIsNoRegularFile() {
        QFETCH(QString, name);
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        if (what == "folder")
            QVERIFY(QDir(dir.path()).mkdir(name));
        else if (what == "pipe")
            QVERIFY(MakeNamedPipe(path));
        else
            QVERIFY(MakeDevice(path, "null"));
        TWindow w;
        w.open(m_rich);
        // A waypoint from before, so that a count of 1 at the end shows that the failed open did
        // not touch the list.
        w.waypoints().appendPoint(QStringLiteral("46"), QStringLiteral("7"), QStringLiteral("Kept"),
                                  QStringLiteral("0"));
        {
            // Were the pipe opened, this lets the test go on (and fail) after five seconds.
            const TPipeRelease release(path, 5000);
            // Opening a named pipe for reading normally blocks until something opens it for
            // writing, so the kind of file has to be found out first.
            w.open(path);
            QVERIFY2(!release.fired(), "the open waited for a writer");
        }
        TMessage expected = error("Cannot open file");
        expected.extra = reason;
        QCOMPARE(w.prompts.openMessages(), QList<TMessage>{expected});
        QCOMPARE(w.topTexts(), QStringList());
        QVERIFY(!w.child<QWidget>("UtilPanel")->isVisible());
        QCOMPARE(w.waypoints().count(), 1);
    }

    // The first type lists every file the program opens; the others one each.
    // The wait notice is on screen when the loading starts, whatever the tree held before;
    // the idle moment after the load takes it away.
    void waitNoticeIsPaintedWhenTheLoadStarts_data() {
        QTest::addColumn<bool>("openedBefore");
        QTest::newRow("first file") << false;
        QTest::newRow("a small tree before") << true;
    }
    void waitNoticeIsPaintedWhenTheLoadStarts() {
        QFETCH(bool, openedBefore);
        TWindow w;
        if (openedBefore)
            w.open(m_rich);
        // Lets the idle work of the first load finish, so the notice is down before the second
        // load begins.
        RunUntilIdle();
        TWaitPanel* wait = w.child<TWaitPanel>("WaitPanel");
        QVERIFY(!wait->isVisible());
        TPaintCounter counter(wait);
        bool shown = false;
        int paints = 0;
        // The reset marks the start of loading. State is copied at that moment because by the time
        // w.open returns it may have changed.
        connect(w.model(), &QAbstractItemModel::modelAboutToBeReset, wait, [&] {
            shown = wait->isVisible();
            paints = counter.paints;
        });
        w.open(m_rich);
        QVERIFY(shown);
        // Being visible is not enough: a widget can be shown and not yet painted, and a load that
        // blocks the event loop would then leave it blank.
        QVERIFY(paints > 0);
        QCOMPARE(w.topTexts(), QStringList{"Doc"});
        RunUntilIdle();
        QVERIFY(!wait->isVisible());
    }

    // Compared as one list, so the order counts too: the combined type has to come first, then one
    // type for each of the four extensions.
    void dialogFileTypes() {
        QCOMPARE(OpenFileTypes(),
                 (QStringList{"KMZ/KML/GPX/SDF files (Keyhole Markup Language, GPS Exchange "
                              "Format, SUUNTO) (*.kmz *.kml *.gpx *.sdf)",
                              "KMZ files (Keyhole Markup Language) (*.kmz)",
                              "KML files (Keyhole Markup Language) (*.kml)",
                              "GPX files (GPS Exchange Format) (*.gpx)",
                              "SUUNTO files (*.sdf) (*.sdf)"}));
    }

    // A dropped GPX file opens, and becomes the path the dialogs propose.
    void droppedGpxIsRemembered() {
        TWindow w;
        const QString gpx = WriteFixture(m_dir.path(), QStringLiteral("alps.2024.gpx"), RichGpx());
        QVERIFY(dropOn(w.view()->viewport(), fileDrop({gpx})));
        QCOMPARE(w.topTexts(), QStringList{"Trip"});
        QVERIFY(w.node(QStringLiteral("Trip/Ridge/Segment 2 (1 points)")).isValid());
        QVERIFY(w.child<QWidget>("UtilPanel")->isVisible());
        w.waypoints().appendPoint(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("W"),
                                  QStringLiteral("0"));
        w.list().UpdateWaypointCount();
        w.form->saving().SaveSdfFile();
        // Just the last extension is cut: alps.2024.gpx is proposed as alps.2024. The record puts
        // the folder, a bar and then the name.
        QCOMPARE(w.prompts.saveProposals,
                 QStringList{m_dir.path() + QStringLiteral("/|alps.2024")});
        w.form->LoadBtClick();
        QCOMPARE(w.prompts.openProposals, QStringList{gpx});
    }

    // A dropped SDF route opens; its points added from the popup come back with their types.
    void droppedSdfRouteComesBack() {
        TWindow w;
        const QString sdf =
            WriteFixture(m_dir.path(), QStringLiteral("alps.sdf"),
                         "[HEADER]\r\nNAME=Alps\r\n[POINTS]\r\n\"WP\",\"Start\",46.5,7.25,1200\r\n"
                         "\"AP\",\"Hut\",46.51,7.27,1316,250\r\n");
        QVERIFY(dropOn(w.view()->viewport(), fileDrop({sdf})));
        QCOMPARE(w.topTexts(), QStringList{"Alps"});
        QVERIFY(w.child<QWidget>("UtilPanel")->isVisible());
        w.press(w.node(QStringLiteral("Alps/Route (2 points)")));
        // Adds the points of the pressed segment, so the checks below follow them from file to
        // list: AP arrives as type 1 with radius 250, WP as type 0, in file order.
        w.form->kmlTree().popup()->UtilsAddAllWayOnSegBt->trigger();
        QCOMPARE(w.waypoints().count(), 2);
        QCOMPARE(w.waypoints().at(1).Name, QStringLiteral("Hut"));
        QCOMPARE(w.waypoints().at(1).PointType, qint16(1));
        QCOMPARE(w.waypoints().at(1).Radius, QStringLiteral("250"));
        QCOMPARE(w.waypoints().at(0).PointType, qint16(0));
        QCOMPARE(w.form->openDialogFileName(), sdf);
    }

    void cancelLeavesTheViewAsItWas() {
        TWindow w;
        w.open(m_rich);
        const QModelIndex p1 = w.node(QStringLiteral("Doc/Folder/P1"));
        w.view()->setCurrentIndex(p1);
        w.prompts.openAnswers.append(QString()); // the user cancels
        w.form->LoadBtClick();
        // One for the open and one for the cancelled dialog, which proves that the dialog did come
        // up.
        QCOMPARE(w.prompts.openProposals.size(), 2);
        QVERIFY(w.prompts.asked.isEmpty());
        QCOMPARE(w.topTexts(), QStringList{"Doc"});
        QCOMPARE(w.view()->currentIndex(), p1);
        QCOMPARE(w.selectedText(), QStringLiteral("P1"));
        QCOMPARE(w.form->kmlTree().memo()->tag(), 1);
        QVERIFY(w.child<QWidget>("UtilPanel")->isVisible());
        QVERIFY(w.view()->isExpanded(w.view()->firstNode()));
        QCOMPARE(w.form->openDialogFileName(), m_rich);
    }

    void dropOpensTheFirstFile() {
        TWindow w;
        // Longer than the 254 characters a fixed buffer once allowed.
        QDir deep(m_dir.path());
        const QString part(60, u'd');
        // Four folders of 60 letters with their separators make 244 characters, and /first.kml
        // adds 10; the temporary folder's own path then takes the total past 254.
        for (int i = 0; i < 4; ++i) {
            QVERIFY(deep.mkdir(part));
            deep.cd(part);
        }
        const QString longPath = WriteFixture(deep, QStringLiteral("first.kml"), RichKml());
        QVERIFY(longPath.size() > 254);
        const QString second = WriteFixture(m_dir.path(), QStringLiteral("second.kml"), PathKml(2));

        // The web address comes first but is passed over; the first local file is opened and the
        // second is ignored.
        QVERIFY(dropOn(w.view()->viewport(),
                       fileDrop({QStringLiteral("http://example.com/x.kml"), longPath, second})));
        QCOMPARE(w.topTexts(), QStringList{"Doc"});
        QVERIFY(w.prompts.openProposals.isEmpty());
        QVERIFY(!w.child<QWidget>("HelpPanel")->isVisible());
        // The next dialog proposes the dropped file.
        w.form->LoadBtClick();
        QCOMPARE(w.prompts.openProposals, QStringList{longPath});

        // Elsewhere, and anything but files, opens nothing.
        QVERIFY(!dropOn(w.list().SuuntoTree->viewport(), fileDrop({second})));
        QVERIFY(!dropOn(w.child<QWidget>("CmtMemo"), fileDrop({second})));
        // Data of the tree's own node type, without file URLs, must not be taken for a file drop.
        auto* own = new QMimeData;
        own->setData(TKmlTreeModel::nodeMimeType(), "1");
        QVERIFY(!dropOn(w.view()->viewport(), own));
        // An address alone leaves no local file, so the drop is refused.
        QVERIFY(!dropOn(w.view()->viewport(), fileDrop({QStringLiteral("http://example.com/a")})));
        QCOMPARE(w.topTexts(), QStringList{"Doc"});
        QVERIFY(w.prompts.asked.isEmpty());
    }
};

int RunOpenFlowTests(int argc, char** argv) {
    TestOpenFlow t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_open_flow.moc"
