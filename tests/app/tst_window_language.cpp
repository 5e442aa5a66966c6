// The window in the user's language: which catalogue the user's languages choose, the window
// built in German (captions, menus, messages with names and counts, Qt's own buttons, the
// trees' detail lines), German and French texts that fit where the English ones do, and the
// files and command-line output that stay English and byte for byte the same.
#include "app/about_form.h"
#include "app/kml_tree_commands.h"
#include "app/kml_tree_model.h"
#include "app/kml_tree_popup.h"
#include "app/kml_tree_view.h"
#include "app/list_undo.h"
#include "app/message_box.h"
#include "app/save_area.h"
#include "app/suunto_tree_view.h"
#include "app/waypoint_add_area.h"
#include "app/waypoint_list_area.h"
#include "app/waypoint_list_model.h"
#include "app/window_translations.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "fake_desktop.h"
#include "waypoints/waypoint_add.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

namespace {

const QString Catalogues = QStringLiteral(TRAILBEAM_TRANSLATIONS_BUILD_DIR);
const QDateTime Start(QDate(2024, 7, 14), QTime(10, 0, 0, 250));

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

QMap<QString, QString> ActionTexts(const QMenu* menu) {
    QMap<QString, QString> texts;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            texts.insert(a->objectName(), a->text());
    return texts;
}

// What a control with a text needs to show it whole: the width of a one-line control, the
// height a word-wrapped label takes at its width.
struct TRoom {
    int needed = 0;
    int given = 0;
};

QMap<QString, TRoom> RoomOfTexts(const QWidget* top) {
    QMap<QString, TRoom> room;
    for (const QAbstractButton* b : top->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty())
            room.insert(b->objectName(), {b->sizeHint().width(), b->width()});
    for (const QLabel* l : top->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || l->objectName().isEmpty())
            continue;
        if (l->wordWrap())
            room.insert(l->objectName(), {l->heightForWidth(l->width()), l->height()});
        else
            room.insert(l->objectName(), {l->sizeHint().width(), l->width()});
    }
    return room;
}

QMap<QString, TRoom> RoomInWindowAndAbout() {
    TWindow w;
    TFakeDesktop desktop;
    TAboutForm about(desktop);
    QMap<QString, TRoom> room = RoomOfTexts(w.form.get());
    room.insert(RoomOfTexts(&about));
    return room;
}

// The Alt+letter keys of a window's captions (buttons, and labels that lead to a field) or of
// a menu's entries, with the controls that claim each; a key claimed twice picks one of them
// only. Hidden controls count too: they show as the list and the tree change.
QMap<QString, QStringList> Mnemonics(const QWidget* top) {
    QMap<QString, QStringList> keys;
    const auto claim = [&keys](const QString& text, const QString& who) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            keys[key.toString()].append(who);
    };
    for (const QAbstractButton* b : top->findChildren<QAbstractButton*>())
        claim(b->text(), b->objectName());
    for (const QLabel* l : top->findChildren<QLabel*>())
        if (l->buddy())
            claim(l->text(), l->objectName());
    return keys;
}

QMap<QString, QStringList> Mnemonics(const QMenu* menu) {
    QMap<QString, QStringList> keys;
    for (const QAction* a : menu->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (!key.isEmpty())
            keys[key.toString()].append(a->objectName());
    }
    return keys;
}

QStringList Repeated(const QMap<QString, QStringList>& keys, const QString& where) {
    QStringList repeated;
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        if (it->size() > 1)
            repeated << QStringLiteral("%1: %2 for %3").arg(where, it.key(), it->join(u' '));
    return repeated;
}

// trailbeam-convert in a locale of the user's: the German one (LC_ALL would outrank LANG,
// and the suite's environment sets it to C) or the suite's own C locale.
struct TRun {
    QByteArray out;
    QByteArray err;
    int status = -1;
};

TRun Convert(const QStringList& args, bool german) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (german) {
        env.remove(QStringLiteral("LC_ALL"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    } else {
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TRAILBEAM_CONVERT), args);
    TRun run;
    if (!p.waitForFinished(30000))
        return run;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    run.status = p.exitCode();
    return run;
}

} // namespace

class TestWindowLanguage : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowTranslations> m_translations;
    QTemporaryDir m_dir;

    // Installs the compiled catalogues of language as the program does.
    bool speak(const QString& language) {
        m_translations = std::make_unique<TWindowTranslations>();
        return m_translations->install(language, Catalogues);
    }

private Q_SLOTS:
    void init() { m_translations.reset(); }
    // The tests after these see the English the suite asserts.
    void cleanupTestCase() { m_translations.reset(); }

    void chosenLanguage_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QStringList>("catalogues");
        QTest::addColumn<QString>("language");
        const QStringList ours{"de", "fr"};
        QTest::newRow("German locale") << QStringList{"de-DE", "de-Latn-DE", "de"} << ours << "de";
        QTest::newRow("Austria: the language without its country")
            << QStringList{"de-AT", "de-Latn-AT"} << ours << "de";
        QTest::newRow("Canada: the script cut too")
            << QStringList{"fr-CA", "fr-Latn-CA"} << ours << "fr";
        QTest::newRow("LANGUAGE=fr:de: the first")
            << QStringList{"fr", "fr-FR", "de", "de-DE"} << ours << "fr";
        QTest::newRow("one not spoken, then one spoken")
            << QStringList{"it-IT", "it", "fr-FR"} << ours << "fr";
        QTest::newRow("English first") << QStringList{"en-US", "en", "de-DE"} << ours << "";
        QTest::newRow("British English first") << QStringList{"en-GB", "fr-FR"} << ours << "";
        QTest::newRow("C locale") << QStringList{"C"} << ours << "";
        QTest::newRow("none spoken") << QStringList{"it-IT", "es-ES"} << ours << "";
        QTest::newRow("no catalogue at all") << QStringList{"de-DE"} << QStringList{} << "";
        QTest::newRow("a country's own catalogue before the language's")
            << QStringList{"de-CH"} << QStringList{"de", "de_CH"} << "de_CH";
    }
    void chosenLanguage() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QStringList, catalogues);
        QFETCH(QString, language);
        QStringList asked;
        const QString chosen = WindowLanguage(uiLanguages, [&](const QString& candidate) {
            asked.append(candidate);
            return catalogues.contains(candidate);
        });
        QCOMPARE(chosen, language);
        for (const QString& candidate : asked)
            QVERIFY2(!candidate.contains(u'-'), qPrintable(candidate));
    }

    // The program built here finds its catalogues where the build put them, seen from its own
    // folder as the installed one sees share/trailbeam/translations: `make run` speaks German.
    void builtProgramFindsItsCatalogues() {
        const QString folder = TranslationsFolder(QFileInfo(TRAILBEAM_PROGRAM).absolutePath());
        QCOMPARE(QFileInfo(folder).absoluteFilePath(), QFileInfo(Catalogues).absoluteFilePath());
        for (const char* language : {"de", "fr"})
            QVERIFY2(QFileInfo(CatalogueFile(folder, QLatin1String(language))).isFile(), language);
        QVERIFY(TranslationsFolder(QStringLiteral("/usr/bin"))
                    .endsWith(QStringLiteral("/trailbeam/translations")));
        TWindowTranslations none;
        QVERIFY(!none.install(QStringLiteral("xx"), Catalogues));
        QVERIFY(!none.install(QString(), Catalogues));
    }

    void windowInGerman() {
        QVERIFY(speak(QStringLiteral("de")));
        TWindow w;
        const auto text = [&w](const char* name) {
            if (auto* b = w.child<QAbstractButton>(name))
                return b->text();
            if (auto* l = w.child<QLabel>(name))
                return l->text();
            return QStringLiteral("(no %1)").arg(QLatin1String(name));
        };
        QCOMPARE(w.form->windowTitle(), QStringLiteral("Trailbeam"));
        QCOMPARE(text("OpenBt"), QStringLiteral("KMZ/KML ö&ffnen"));
        QCOMPARE(text("SaveBt"), QStringLiteral("&Speichern"));
        QCOMPARE(text("RouteRadio"), QStringLiteral("Als &Route"));
        QCOMPARE(text("TrackRadio"), QStringLiteral("Als &Track"));
        QCOMPARE(text("PreviewCheck"), QStringLiteral("&Vorschau"));
        QCOMPARE(text("Label3"), QStringLiteral("Wegpunkte"));
        QCOMPARE(text("Label1"), QStringLiteral("&Name"));
        QCOMPARE(text("WayRadio"), QStringLiteral("&Wegpunkt"));
        QCOMPARE(text("AlarmRadio"), QStringLiteral("Alarm&punkt"));
        QCOMPARE(text("ApplyItemBt"), QStringLiteral("Ü&bernehmen"));
        QCOMPARE(text("DelItemBt"), QStringLiteral("&Eintrag löschen"));
        QCOMPARE(text("DelAllItemsBt"), QStringLiteral("Alle &löschen"));
        // The key in the check box's tip as Qt's German catalogue names it.
        QCOMPARE(w.child<QWidget>("PreviewCheck")->toolTip(),
                 QStringLiteral("Vorschau neben der Liste anzeigen (Strg+P)"));
        QCOMPARE(text("WaitPanel"), QStringLiteral("Bitte warten..."));
        QVERIFY(text("HelpLabel").startsWith(QStringLiteral("KMZ- oder KML-Datei öffnen, ")));
        QCOMPARE(w.child<QWidget>("OpenBt")->toolTip(),
                 QStringLiteral("KMZ- oder KML-Dateien auswählen und öffnen..."));
        QCOMPARE(w.child<QPlainTextEdit>("CmtMemo")->toPlainText(),
                 QStringLiteral("Weitere Informationen..."));
        QCOMPARE(
            ActionTexts(w.form->kmlTree().popup()).value(QStringLiteral("UtilsAddAllWayOnFolBt")),
            QStringLiteral("Alle Wegpunkte dieses Ordners hinzufügen"));
        QCOMPARE(
            ActionTexts(w.form->kmlTree().popup()).value(QStringLiteral("UtilsAddAllWayBelowBt")),
            QStringLiteral("Alle Wegpunkte unterhalb dieses Elements hinzufügen"));
        const QMap<QString, QString> more = ActionTexts(w.child<QMenu>("GeOptionPopup"));
        QCOMPARE(more.value(QStringLiteral("OpenGeBt")), QStringLiteral("Google Earth starten"));
        QCOMPARE(more.value(QStringLiteral("LoadMyPlacesBt")),
                 QStringLiteral("„Meine Orte“ laden"));
        QCOMPARE(more.value(QStringLiteral("PreviewBt")), QStringLiteral("Vorschau anzeigen"));
        QCOMPARE(
            ActionTexts(w.child<QMenu>("SuuntoTreePopup")).value(QStringLiteral("DelAllItemsCmd")),
            QStringLiteral("Alle Einträge löschen"));

        // The save dialog's types are German, and the type the dialog reports still counts.
        const QStringList types = SaveFileTypes();
        QCOMPARE(types.value(1), QStringLiteral("GPX-Dateien (*.gpx) (*.gpx)"));
        QCOMPARE(types.value(3), QStringLiteral("Alle Dateien (*.*) (*)"));
        QCOMPARE(SaveFileTypeOf(QStringLiteral("GPX-Dateien (*.gpx)")), int(SaveTypeGpx));
        QCOMPARE(SaveFileTypeOf(QStringLiteral("Alle Dateien (*.*)")), int(SaveTypeAllFiles));
        QCOMPARE(OpenFileTypes().value(0),
                 QStringLiteral("KMZ/KML/GPX/SDF-Dateien (Keyhole Markup Language, GPS Exchange "
                                "Format, SUUNTO) (*.kmz *.kml *.gpx *.sdf)"));
        QCOMPARE(OpenFileTypes().value(3),
                 QStringLiteral("GPX-Dateien (GPS Exchange Format) (*.gpx)"));

        // Qt's own buttons come from Qt's catalogue.
        TMessageBox box(nullptr, MessageCaption(), QStringLiteral("?"), QString(), IconQuestion,
                        ButtonsYesNoCancel);
        QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Ja"));
        QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("&Nein"));
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    // The messages come in German with their names and numbers in place; the trees show
    // their detail lines with German labels while the tree's own texts stay its data.
    void messagesAndTreesInGerman() {
        QVERIFY(speak(QStringLiteral("de")));
        const QString kml = WriteFixture(m_dir.path(), QStringLiteral("rich.kml"), RichKml());
        const QString empty = WriteFixture(m_dir.path(), QStringLiteral("empty.kml"), R"(<kml>
<Document><name>Doc</name><Folder><name>Leer</name></Folder>
<Placemark><name>P</name><Point><coordinates>7,46</coordinates></Point></Placemark>
</Document></kml>)");
        TWindow w;
        w.open(m_dir.filePath(QStringLiteral("missing.kmz")));
        QCOMPARE(w.prompts.asked.value(0).text, QStringLiteral("KMZ-Datei nicht gefunden"));
        w.prompts.asked.clear();

        w.open(kml);
        w.view()->expandAll();
        for (const auto& [node, message] : {std::pair{"Doc/Folder", "7 Wegpunkte"},
                                            std::pair{"Doc/Area/Point 1", "1 Wegpunkt"}}) {
            w.press(w.node(QLatin1String(node)));
            w.form->kmlTree().UtilsCountClick();
            QCOMPARE(w.prompts.asked.value(0).text, QString::fromUtf8(message));
            w.prompts.asked.clear();
        }
        // "Point 1" is the point's name, in the tree, the list and the file.
        const QModelIndex lat = w.node(QStringLiteral("Doc/Folder/P2/Breite: 46.6"));
        QVERIFY(lat.isValid());
        QCOMPARE(w.model()->tree().text(w.model()->refAt(lat)), QStringLiteral("Lat: 46.6"));
        QVERIFY(w.node(QStringLiteral("Doc/Folder/P2/Länge: 7.6")).isValid());
        QVERIFY(w.node(QStringLiteral("Doc/Folder/P2/Höhe: 1300")).isValid());

        w.press(w.node(QStringLiteral("Doc/Folder/P2")));
        w.form->kmlTree().popup()->UtilsAddWayBt->trigger();
        TWaypointListModel* list = w.list().model();
        const QModelIndex p2 = list->waypointIndex(0);
        QCOMPARE(p2.data().toString(), QStringLiteral("P2"));
        QStringList lines;
        for (int row = 0; row < list->rowCount(p2); ++row)
            lines << list->index(row, 0, p2).data().toString();
        QCOMPARE(lines, (QStringList{"Breite: 46.6", "Länge: 7.6", "Höhe: 1300", "Typ: Wegpunkt"}));
        // The memo's time label.
        QVERIFY(
            w.child<QPlainTextEdit>("CmtMemo")->toPlainText().startsWith(QStringLiteral("Zeit: ")));

        // A radius that is none: the message with the range in the German form of numbers (as
        // a German desktop's locale gives it), nothing applied.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        struct TRestore {
            QLocale locale;
            ~TRestore() { QLocale::setDefault(locale); }
        } restore{before};
        w.list().SuuntoTree->setCurrentIndex(p2);
        w.list().AlarmRadio->click();
        w.list().RadiusEdit->setText(QStringLiteral("abc"));
        w.list().ApplyItemBt->click();
        QCOMPARE(
            w.prompts.asked.value(0).text,
            QStringLiteral("Der Alarmradius „abc“ ist keine ganze Zahl von 1 bis 9.999 Metern."));
        QCOMPARE(w.waypoints().view(0).PointType, qint16(0));
        w.prompts.asked.clear();

        w.list().SuuntoTree->setCurrentIndex(p2);
        w.list().DelItemBtClick();
        QCOMPARE(w.prompts.asked.value(0).text,
                 QStringLiteral("Möchten Sie diesen Eintrag wirklich aus der Liste löschen?"));
        w.prompts.asked.clear();

        // Every point below a node, with the count in its German plural, and its title bar.
        QCOMPARE(w.form->windowTitle(), QStringLiteral("rich.kml — Trailbeam"));
        w.press(w.node(QStringLiteral("Doc/Folder")));
        w.form->kmlTree().popup()->UtilsAddAllWayBelowBt->trigger();
        QCOMPARE(w.prompts.asked.value(0).text,
                 QStringLiteral("7 Wegpunkte aus „Folder“ hinzugefügt."));
        w.prompts.asked.clear();

        w.open(empty);
        w.press(w.node(QStringLiteral("Doc")));
        w.form->kmlTree().popup()->UtilsAddAllWayBelowBt->trigger();
        QCOMPARE(w.prompts.asked.value(0).text,
                 QStringLiteral("1 Wegpunkt aus „Doc“ hinzugefügt."));
        w.prompts.asked.clear();
        w.press(w.node(QStringLiteral("Doc/Leer")));
        w.form->kmlTree().popup()->UtilsAddAllWayBelowBt->trigger();
        QCOMPARE(w.prompts.asked.value(0).text,
                 QStringLiteral("Der Ordner „Leer“ enthält keine Wegpunkte, der Vorgang wird "
                                "abgebrochen."));
        w.prompts.asked.clear();
        w.press(w.node(QStringLiteral("Doc/Leer")));
        QVERIFY(w.form->adding().SuuntoTreeDragOver(w.view(), nullptr));
        w.form->adding().SuuntoTreeDragDrop(w.view(), nullptr);
        QCOMPARE(w.prompts.asked.value(0).text,
                 QStringLiteral("Der Ordner „Leer“ enthält keine Wegpunkte."));
        QCOMPARE(w.prompts.asked.value(0).extra,
                 QStringLiteral("Bitte prüfen Sie dies und versuchen Sie es erneut..."));
    }

    // In each language each Alt+letter of the window leads to one control, and each menu's
    // entries have letters of their own; the window has one for every caption that has room.
    void mnemonicsOncePerWindowAndMenu_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "";
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }
    void mnemonicsOncePerWindowAndMenu() {
        QFETCH(QString, language);
        if (!language.isEmpty())
            QVERIFY(speak(language));
        TWindow w;
        const QMap<QString, QStringList> window = Mnemonics(w.form.get());
        QStringList repeated = Repeated(window, QStringLiteral("window"));
        for (const QMenu* menu : w.form->findChildren<QMenu*>())
            repeated << Repeated(Mnemonics(menu), menu->objectName());
        TFakeDesktop desktop;
        TAboutForm about(desktop);
        repeated << Repeated(Mnemonics(&about), QStringLiteral("About box"));
        QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral("; "))));
        QStringList claimed;
        for (const QStringList& who : window)
            claimed << who;
        claimed.sort();
        QCOMPARE(claimed, (QStringList{"AlarmRadio", "ApplyItemBt", "DelAllItemsBt", "DelItemBt",
                                       "Label1", "OpenBt", "PreviewCheck", "RouteRadio", "SaveBt",
                                       "TrackRadio", "WayRadio"}));
    }

    // The list's menu, its undo entries with the steps' names, and the question for several
    // in German; the recovery offer in French.
    void listCommandsInGermanAndFrench() {
        QVERIFY(speak(QStringLiteral("de")));
        QTemporaryDir state;
        {
            TWindow w(state.path());
            for (const char* name : {"A", "B", "C"})
                w.waypoints().appendPoint(QStringLiteral("46.5"), QStringLiteral("7.5"),
                                          QLatin1String(name), QStringLiteral("100"));
            TSuuntoTreeView* v = w.list().SuuntoTree;
            QStringList texts;
            for (QAction* a : v->popup()->actions())
                if (!a->isSeparator())
                    texts << a->text();
            QCOMPARE(texts, (QStringList{"Rückgängig", "Wiederholen", "Nach oben", "Nach unten",
                                         "Umkehren", "Bis hier behalten", "Ab hier behalten",
                                         "Ausdünnen...", "Höhen aus dem Geländemodell...",
                                         "Diesen Eintrag löschen", "Alle Einträge löschen"}));
            w.list().selectWaypoint(1);
            v->MoveUpCmd->trigger();
            QCOMPARE(v->UndoCmd->text(),
                     QStringLiteral("Rückgängig: Verschieben von „B“ nach oben"));
            v->selectionModel()->select(w.list().model()->waypointIndex(2),
                                        QItemSelectionModel::Select);
            w.prompts.messageAnswers = {TMessageAnswer::Yes};
            w.list().DelItemBtClick();
            QCOMPARE(w.prompts.asked.value(0).text, QStringLiteral("2 Wegpunkte löschen?"));
            QCOMPARE(v->UndoCmd->text(), QStringLiteral("Rückgängig: Löschen von 2 Wegpunkten"));
            w.list().undo().undo();
            QCOMPARE(v->RedoCmd->text(), QStringLiteral("Wiederholen: Löschen von 2 Wegpunkten"));
            w.form->close();
        }
        QVERIFY(speak(QStringLiteral("fr")));
        TWindow w(state.path());
        QCOMPARE(w.prompts.asked.value(0).text,
                 QStringLiteral("Restaurer la liste de waypoints de la dernière session "
                                "(3 waypoints)\u00a0?"));
    }

    // Each German and French text of the window and the About box has the room its control
    // gives it (the fixed widths are the design's), or no less than the English text has.
    void textsFitTheirControls_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("German") << "de";
        QTest::newRow("French") << "fr";
    }
    void textsFitTheirControls() {
        QFETCH(QString, language);
        const QMap<QString, TRoom> english = RoomInWindowAndAbout();
        QVERIFY(speak(language));
        const QMap<QString, TRoom> translated = RoomInWindowAndAbout();
        QVERIFY(translated.size() > 20);
        QStringList tight;
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            if (it->needed > qMax(it->given, english.value(it.key()).needed))
                tight << QStringLiteral("%1 needs %2, has %3")
                             .arg(it.key())
                             .arg(it->needed)
                             .arg(it->given);
        }
        QVERIFY2(tight.isEmpty(), qPrintable(tight.join(QStringLiteral("; "))));
    }

    // With German installed the window writes the same SDF bytes as trailbeam-convert, which
    // speaks English in a German locale too: its listing, its JSON and its messages are those
    // of the C locale.
    void filesAndCommandLineStayEnglish() {
        QVERIFY(speak(QStringLiteral("de")));
        const QString kml = WriteFixture(m_dir.path(), QStringLiteral("journey.kml"), RichKml());
        TWindow w;
        w.form->saving().setClock([] { return Start; });
        w.open(kml);
        // Every point, as trailbeam-convert takes them without --add.
        AddAllTreePoints(w.waypoints(), w.model()->tree());
        w.list().UpdateWaypointCount();
        QCOMPARE(w.waypoints().count(), 15);
        w.prompts.saveAnswers = {{m_dir.filePath(QStringLiteral("route")), 1}};
        w.form->saving().SaveSdfFile();
        w.list().TrackRadio->click();
        w.prompts.saveAnswers = {{m_dir.filePath(QStringLiteral("track")), 1}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.asked.size(), 0);
        const QByteArray route = ReadAll(m_dir.filePath(QStringLiteral("route.sdf")));
        QVERIFY(route.contains("\"WP\",\"Point 1\","));

        for (const bool track : {false, true}) {
            QStringList args{QStringLiteral("--start"), QStringLiteral("2024-07-14T10:00:00.250")};
            if (track)
                args << QStringLiteral("--track");
            // In a folder of its own: the header names the file.
            QDir(m_dir.path()).mkdir(QStringLiteral("cli"));
            const QString out = m_dir.filePath(track ? QStringLiteral("cli/track.sdf")
                                                     : QStringLiteral("cli/route.sdf"));
            const TRun run = Convert(args << kml << QStringLiteral("-o") << out, true);
            QCOMPARE(run.status, 0);
            QCOMPARE(ReadAll(out), ReadAll(m_dir.filePath(track ? QStringLiteral("track.sdf")
                                                                : QStringLiteral("route.sdf"))));
        }
        const QString missing = m_dir.filePath(QStringLiteral("missing.kmz"));
        for (const QStringList& args :
             {QStringList{QStringLiteral("--tree"), kml},
              QStringList{QStringLiteral("--json"), kml}, QStringList{missing},
              QStringList{QStringLiteral("--bogus")}}) {
            const TRun german = Convert(args, true);
            const TRun c = Convert(args, false);
            QCOMPARE(german.status, c.status);
            QCOMPARE(german.out, c.out);
            QCOMPARE(german.err, c.err);
        }
        QVERIFY(Convert({QStringLiteral("--tree"), kml}, true).out.contains("\tLat: 46.6\n"));
        QCOMPARE(Convert({missing}, true).err, (missing + QStringLiteral(": KMZ file not found\n") +
                                                missing + QStringLiteral(": KML file not found.\n"))
                                                   .toUtf8());
    }
};

int RunWindowLanguageTests(int argc, char** argv) {
    TestWindowLanguage t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_window_language.moc"
