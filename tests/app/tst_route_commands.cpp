// The window's route operations, offscreen: the thinning dialog answering while the user
// types and drawing its line in the preview, the terrain command with its remembered folder,
// the message after a save whose names the watch file carries otherwise, and the points off
// the globe that an add leaves out.
#include "app/kml_tree_commands.h"
#include "app/kml_tree_popup.h"
#include "app/preview_area.h"
#include "app/preview_panel.h"
#include "app/route_rows.h"
#include "app/save_area.h"
#include "app/terrain_command.h"
#include "app/thin_dialog.h"
#include "app/waypoint_list_area.h"
#include "app/window_translations.h"
#include "app_test_util.h"
#include "app_tests.h"
#include "open/open_file.h"
#include "route/route_texts.h"
#include "route/thin_list.h"
#include "waypoints/list_operations.h"
#include "waypoints/waypoint_add.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace {

// A zigzag walk east of n waypoints, "W1" ... "Wn", elevations 1000 + i.
void FillZigzag(TWaypointList& list, int n) {
    // Odd rows lie 0.001 degrees further north, a slow sine bends the whole line, and longitude
    // grows steadily, so thinning has both small and large deviations to rank. Row 1, for example,
    // becomes 46.002424, 7.000500, "W2", elevation 1001. Names count from 1 and rows from 0: row
    // 40 is "W41".
    for (int i = 0; i < n; ++i)
        list.appendPoint(QString::number(46.0 + (i % 2) * 0.001 + std::sin(i / 7.0) * 0.01, 'f', 6),
                         QString::number(7.0 + i * 0.0005, 'f', 6),
                         QStringLiteral("W%1").arg(i + 1), QString::number(1000 + i));
}

// Goes through real key events, so the dialog reacts as it does to a user. Select and Backspace
// come first because keyClicks sends nothing for an empty text; the Backspace alone then leaves
// the field empty.
void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

QPushButton* OkButton(const TThinDialog& d) {
    return d.Buttons->button(QDialogButtonBox::Ok);
}

// Compares exactly, alpha included, so a blended edge pixel does not count as the colour. One
// matching pixel is enough.
bool HasColour(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

// Qt Test runs the private slots as separate tests. Each builds its own window or list, so no rows
// carry over from one to the next. QSettings does outlive a test, which is why terrainCommand
// clears its key first.
class TestRouteCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each keystroke answers: the count and the distance, or what is wrong with the input;
    // the preview draws the line that would remain.
    void thinDialogAnswersWhileTyping() {
        TWindow w;
        FillZigzag(w.waypoints(), 200);
        // The rows went straight into the list, not through the window's own add commands, so the
        // window's count is refreshed by hand.
        w.list().UpdateWaypointCount();
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        // A second ranking of the same input supplies the expected answers, so the deviations and
        // row sets below are computed and not typed in. The dialog does not change the list, so
        // this ranking stays valid for the whole test.
        const TThinRanking ranking(ListThinInput(w.waypoints()));

        // The empty row set stands for the whole list; the other empty argument is the wait
        // callback, which the corpus test below fills in.
        TThinDialog d(w.waypoints(), {}, panel, {}, w.form.get());
        d.show();
        // ErrorLabel->isVisible() further down is true only when the dialog itself is on screen,
        // so the dialog has to be shown here. The tests that do not show it ask isVisibleTo(&d)
        // instead.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QStringLiteral("Thin waypoints"));
        QCOMPARE(d.findChild<QLabel*>("WhatLabel")->text(),
                 QStringLiteral("Thinning the 200 waypoints of the list."));
        QVERIFY(d.MaxPointsRadio->isChecked());
        QVERIFY(!d.ToleranceEdit->isEnabled());
        // For a short list the proposed number is its own count, so nothing would be removed yet.
        // The corpus route below, with more than 4000 points, starts at 500.
        QCOMPARE(d.MaxPointsEdit->text(), QStringLiteral("200"));
        QVERIFY(d.CountLabel->text().startsWith(QStringLiteral("200 waypoints remain")));

        Retype(d.MaxPointsEdit, QStringLiteral("5"));
        TThinAnswer a = ranking.forMaxPoints(5);
        QCOMPARE(d.CountLabel->text(),
                 QStringLiteral("5 waypoints remain, largest distance from the original line: "
                                "%1 m")
                     .arg(a.maxDeviation, 0, 'f', 1));
        // This key is added to the 5 already in the field, which then reads 50. The answer must
        // follow the keystroke itself, without Enter or a change of focus.
        QTest::keyClicks(d.MaxPointsEdit, QStringLiteral("0"));
        a = ranking.forMaxPoints(50);
        QVERIFY(d.CountLabel->text().startsWith(QStringLiteral("50 waypoints remain")));
        // The rows must be the same ones, not merely as many: the ranking decides which points go
        // for a given number.
        QCOMPARE(d.rowsToRemove(), ranking.rowsToRemove(a));
        QVERIFY(OkButton(d)->isEnabled());
        QVERIFY(d.ErrorLabel->isHidden());
        const std::vector<qsizetype>* overlay = panel->picture().overlay();
        QVERIFY(overlay);
        // The overlay holds row numbers of the list, not coordinates: the 50 rows that remain,
        // running from 0 to 199 because both ends of the line stay.
        QCOMPARE(overlay->size(), size_t(50));
        QCOMPARE(overlay->front(), 0);
        QCOMPARE(overlay->back(), 199);

        // "-5" and "2.5" are readable numbers, so they get messages of their own instead of "Not a
        // number.", and an empty field is asked for input. A new fault has to replace the message
        // of the one before it.
        const struct {
            const char* text;
            const char* error;
        } faults[] = {{"abc", "Not a number."},
                      {"-5", "The number must not be negative."},
                      {"2.5", "Not a whole number."},
                      {"", "Type the number of waypoints to keep."}};
        for (const auto& f : faults) {
            Retype(d.MaxPointsEdit, QLatin1String(f.text));
            QCOMPARE(d.ErrorLabel->text(), QLatin1String(f.error));
            QVERIFY(d.ErrorLabel->isVisible());
            // Wrong input must leave nothing of the last valid answer behind: no count, no OK, no
            // rows and no line in the preview. Otherwise the user could accept a result that no
            // longer matches the field.
            QCOMPARE(d.CountLabel->text(), QString());
            QVERIFY(!OkButton(d)->isEnabled());
            QVERIFY(d.rowsToRemove().empty());
            QVERIFY(!panel->picture().overlay());
        }

        // One mode at a time: the tolerance, with a decimal comma as a keyboard may give it.
        d.ToleranceRadio->click();
        QVERIFY(d.ToleranceEdit->isEnabled());
        QVERIFY(!d.MaxPointsEdit->isEnabled());
        Retype(d.ToleranceEdit, QStringLiteral("12,5"));
        a = ranking.forTolerance(12.5);
        // Checks the ranking itself: the tolerance is an upper bound, so the deviation reached may
        // be smaller than 12.5 m but not larger.
        QVERIFY(a.maxDeviation <= 12.5);
        QCOMPARE(d.rowsToRemove(), ranking.rowsToRemove(a));
        QVERIFY(d.CountLabel->text().startsWith(
            QStringLiteral("%1 waypoints remain").arg(a.remaining)));
        Retype(d.ToleranceEdit, QStringLiteral("-1"));
        QCOMPARE(d.ErrorLabel->text(), QStringLiteral("The number must not be negative."));
        // An exponent is accepted as a number. No deviation in this list comes near 1e9 m, so just
        // the first and the last waypoint remain. The valid entry also gives the colour check
        // below a line to find.
        Retype(d.ToleranceEdit, QStringLiteral("1e9"));
        QVERIFY(d.CountLabel->text().startsWith(QStringLiteral("2 waypoints remain")));

        // The preview draws the thinned line over the list's, in its own colour.
        QVERIFY(HasColour(panel->grab().toImage(), kPreviewOverlayColour));
        // Cancelling has to empty the result as well as the preview, because the dialog object is
        // still there for its caller to ask.
        d.reject();
        QVERIFY(d.rowsToRemove().empty());
        QVERIFY(!panel->picture().overlay());
        QVERIFY(!HasColour(panel->grab().toImage(), kPreviewOverlayColour));
        // The dialog only works out which rows could go. Removing them is a separate step for the
        // caller, so the list still has its 200 waypoints.
        QCOMPARE(w.waypoints().count(), 200);
    }

    // The waypoints the user made stay, and when they alone are more than N the dialog says
    // so and keeps them.
    void thinDialogKeepsWhatTheUserMade() {
        TWindow w;
        FillZigzag(w.waypoints(), 100);
        // Row 40 now differs from its generated name and row 60 becomes an alarm point. Together
        // with rows 0 and 99 that makes the four waypoints the dialog may not remove.
        w.waypoints().rename(40, u"Bridge");
        w.waypoints().setPointType(60, 1);
        // The dialog also works without a preview panel; it then has nowhere to draw and still
        // answers.
        TThinDialog d(w.waypoints(), {}, nullptr, {}, w.form.get());
        Retype(d.MaxPointsEdit, QStringLiteral("3"));
        QVERIFY(d.KeptLabel->isVisibleTo(&d));
        QCOMPARE(d.KeptLabel->text(),
                 QStringLiteral("The 4 waypoints that must stay (the first and the last, alarm "
                                "points, renamed waypoints and those of point placemarks) are "
                                "more than 3: all of them stay, and nothing else."));
        QVERIFY(d.CountLabel->text().startsWith(QStringLiteral("4 waypoints remain")));
        QVERIFY(OkButton(d)->isEnabled());
        // 100 waypoints less the 4 kept ones gives 96, not the 97 that the typed 3 would suggest.
        QCOMPARE(d.rowsToRemove().size(), size_t(96));
        // The binary search relies on the rows to remove being in ascending order.
        for (qsizetype stays : {0, 40, 60, 99})
            QVERIFY(!std::binary_search(d.rowsToRemove().begin(), d.rowsToRemove().end(), stays));
        // With 10 allowed, the four fixed waypoints fit and six others may stay, so the notice has
        // to go away again.
        Retype(d.MaxPointsEdit, QStringLiteral("10"));
        QVERIFY(!d.KeptLabel->isVisibleTo(&d));
    }

    // Several selected waypoints: only they are thinned, N counting them.
    void thinDialogOnTheSelection() {
        TWindow w;
        FillZigzag(w.waypoints(), 100);
        TRowSet selected;
        for (qsizetype r = 20; r < 60; ++r)
            selected.push_back(r);
        // A selection of several rows passes through unchanged. A single row gives the empty set,
        // which the dialog takes as the whole list, since one waypoint alone leaves nothing to
        // thin.
        QCOMPARE(RouteOperationRows(selected), selected);
        QCOMPARE(RouteOperationRows({7}), TRowSet());
        TThinDialog d(w.waypoints(), selected, nullptr, {}, w.form.get());
        QCOMPARE(d.findChild<QLabel*>("WhatLabel")->text(),
                 QStringLiteral("Thinning the 40 selected waypoints."));
        QCOMPARE(d.MaxPointsEdit->text(), QStringLiteral("40"));
        Retype(d.MaxPointsEdit, QStringLiteral("10"));
        // N counts the selected rows only: 40 selected less 10 kept makes 30 to remove, and the 60
        // waypoints outside the selection do not enter the sum.
        QCOMPARE(d.rowsToRemove().size(), size_t(30));
        // The rows are numbers in the whole list, not positions in the selection. As they are in
        // order, checking the first and the last covers those between.
        QVERIFY(d.rowsToRemove().front() >= 20 && d.rowsToRemove().back() < 60);
        // Unlike reject, accept keeps the rows for the caller to read.
        d.accept();
        QCOMPARE(d.rowsToRemove().size(), size_t(30));
    }

    // A corpus route of thousands of points to 500 in the window: the first, the last, a
    // renamed waypoint and an alarm point stay; applied as one step, taken back as one.
    void thinDialogCorpusRouteTo500() {
        const QString path = QStringLiteral(TRAILBEAM_CORPUS "/gpsbabel_27GLQKF3.igc.kml");
        if (!QFile::exists(path))
            QSKIP("the shared corpus is not there");
        TWindow w;
        w.open(path);
        TWaypointList& list = w.waypoints();
        AddAllTreePoints(list, w.form->kmlTree().tree());
        w.list().UpdateWaypointCount();
        // The fixed rows 1500 and 3000 used next must exist, and the list must be far longer than
        // the 500 proposed.
        QVERIFY(list.count() > 4000);
        const qsizetype count = list.count();
        list.rename(1500, u"Thermal");
        list.setPointType(3000, 1);
        // Both names are taken before the thinning, because afterwards the last waypoint has
        // another row number.
        const QString first = list.name(0), last = list.name(count - 1);
        w.form->preview().PreviewBt->trigger();
        TPreviewPanel* panel = w.form->preview().PreviewPanel;
        bool waited = false;
        TThinDialog d(
            list, {}, panel, [&] { waited = true; }, w.form.get());
        // The flag is checked straight after construction: the dialog ranks the points while it is
        // being built, and for a long list it calls the wait callback then.
        QVERIFY(waited);
        QCOMPARE(d.MaxPointsEdit->text(), QStringLiteral("500"));
        QVERIFY(d.CountLabel->text().startsWith(QStringLiteral("500 waypoints remain")));
        QCOMPARE(panel->picture().overlay()->size(), size_t(500));
        d.accept();
        const TRowSet remove = d.rowsToRemove();
        QCOMPARE(qsizetype(remove.size()), count - 500);
        // What the list menu's step does with it.
        TListEditPtr step = RemoveThinnedRows(list, remove);
        // The rows have already left the list here. The step returned is what puts them back
        // later, so it must be kept until the undo.
        QVERIFY(step);
        QCOMPARE(list.count(), 500);
        // Kept waypoints are looked for by name because removal shifts the rows: "Thermal" was at
        // 1500, and the list now has just 500.
        QStringList names;
        for (qsizetype r = 0; r < list.count(); ++r)
            names << list.name(r);
        for (const QString& stays : {first, last, QStringLiteral("Thermal")})
            QVERIFY2(names.contains(stays), qPrintable(stays));
        qsizetype alarms = 0;
        for (qsizetype r = 0; r < list.count(); ++r)
            alarms += list.view(r).PointType == 1;
        QCOMPARE(alarms, 1);
        // One undo has to bring back every removed row in its old place, which finding "Thermal"
        // at row 1500 again shows. The rename was made before the step and so is not undone.
        QVERIFY(step->undo(list));
        QCOMPARE(list.count(), count);
        QCOMPARE(list.name(1500), QStringLiteral("Thermal"));
    }

    // The folder asked through the prompts, proposing the one used last; the elevations and
    // the message for the caller; a cancel changes nothing.
    void terrainCommand() {
        QTemporaryDir dir;
        // N46E007, 1201 x 1201 samples of 1500 m, 2000 m at (600, 300).
        QByteArray tile(1201 * 1201 * 2, Qt::Uninitialized);
        // Height tiles hold big-endian 16-bit samples, row after row from the north. The 1201
        // samples span one degree in 1200 intervals, so row 600 is latitude 47 - 600/1200 = 46.5
        // and column 300 is longitude 7 + 300/1200 = 7.25.
        for (int i = 0; i < 1201 * 1201; ++i)
            qToBigEndian<qint16>(i == 600 * 1201 + 300 ? 2000 : 1500, tile.data() + 2 * i);
        QFile f(dir.filePath("N46E007.hgt"));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(tile) == tile.size());
        // Closing writes out what is still buffered, so the command reads a complete tile.
        f.close();
        // A folder remembered from an earlier run would otherwise be proposed, and the check that
        // a cancel remembers nothing would fail.
        QSettings().remove(QLatin1StringView(TTerrainCommand::kFolderKey));

        TWindow w;
        TWaypointList& list = w.waypoints();
        // This point lies exactly on the 2000 m sample, so the expected height does not depend on
        // how values between samples are found. The next one has only 1500 m samples around it.
        list.appendPoint(QLatin1StringView("46.5"), QLatin1StringView("7.25"),
                         QLatin1StringView("On the peak"), QLatin1StringView("0"));
        list.appendPoint(QLatin1StringView("46.9"), QLatin1StringView("7.9"),
                         QLatin1StringView("Meadow"), QLatin1StringView("0"));
        // No tile covers this point. Its elevation of 7 tells "left alone" apart from "set to 0".
        list.appendPoint(QLatin1StringView("10"), QLatin1StringView("10"), QLatin1StringView("Far"),
                         QLatin1StringView("7"));

        TTerrainCommand command(w.prompts);
        // No folder answer is queued, so the prompt acts as if the user had cancelled.
        TTerrainCommand::TResult r = command.run(list, {});
        QVERIFY(!r.asked);
        QCOMPARE(w.prompts.folderProposals.size(), 1);
        // The prompts record the caption and the proposed folder joined by a bar; the later check
        // takes the part after the bar to get the folder.
        QVERIFY(w.prompts.folderProposals[0].startsWith(
            QStringLiteral("Folder of height tiles (N46E013.hgt, N46E013.hgt.zip)|")));
        QVERIFY(r.elevations.empty());
        QCOMPARE(TTerrainCommand::rememberedFolder(), QString());

        w.prompts.folderAnswers = {dir.path()};
        r = command.run(list, {});
        QVERIFY(r.asked);
        // Waypoints outside the tiles get no entry, so there are two results for three rows. Each
        // result carries its own row number and must be applied by that, not by its position.
        QCOMPARE(r.elevations.size(), size_t(2));
        QCOMPARE(r.elevations[0].row, 0);
        QCOMPARE(r.elevations[0].text, QStringLiteral("2000"));
        QCOMPARE(r.elevations[1].row, 1);
        QCOMPARE(r.elevations[1].text, QStringLiteral("1500"));
        QCOMPARE(r.message.text, QStringLiteral("2 waypoints got an elevation from the terrain "
                                                "model; 1 lay outside the tiles."));
        QCOMPARE(r.message.severity, TMessageSeverity::Information);
        // The caller's step: one edit for all of them.
        TListEditPtr step = SetElevations(list, r.elevations);
        QVERIFY(step);
        QCOMPARE(list.at(0).Ele, QStringLiteral("2000"));
        QCOMPARE(list.at(2).Ele, QStringLiteral("7"));

        // Remembered, and proposed the next time; the selection alone.
        QCOMPARE(TTerrainCommand::rememberedFolder(), dir.path());
        w.prompts.folderAnswers = {dir.path()};
        // Rows 1 and 2 are "Meadow" and "Far". Only the first is covered, and it is reported as
        // row 1 of the list, not as the first of the selection.
        r = command.run(list, {1, 2});
        QCOMPARE(w.prompts.folderProposals.last().section(u'|', 1), dir.path());
        QCOMPARE(r.elevations.size(), size_t(1));
        QCOMPARE(r.elevations[0].row, 1);

        // A folder that cannot be listed: an error, no elevations.
        w.prompts.folderAnswers = {dir.filePath("gone")};
        r = command.run(list, {});
        // The flag says that a folder was chosen, not that the lookup worked; success has to be
        // read from the message and the elevations.
        QVERIFY(r.asked);
        QVERIFY(r.elevations.empty());
        QCOMPARE(r.message.severity, TMessageSeverity::Error);
        QCOMPARE(r.message.text, QStringLiteral("The folder %1 cannot be read.")
                                     .arg(QDir::toNativeSeparators(dir.filePath("gone"))));
    }

    // A long list is looked up behind the wait notice.
    void terrainCommandWaitsForALongList() {
        QTemporaryDir dir;
        TWindow w;
        FillZigzag(w.waypoints(), 400);
        bool waited = false;
        TTerrainCommand command(w.prompts, [&] { waited = true; });
        w.prompts.folderAnswers = {dir.path()};
        const TTerrainCommand::TResult r = command.run(w.waypoints(), {});
        QVERIFY(waited);
        QVERIFY(r.elevations.empty());
        // An existing folder without tiles is a warning, whereas a folder that cannot be read is
        // an error, as in the test above.
        QCOMPARE(r.message.severity, TMessageSeverity::Warning);
        QVERIFY(r.message.text.contains(QStringLiteral("holds no height tiles")));
    }

    // A save whose names the watch file carries otherwise says so once, naming them; the
    // list keeps the names as typed.
    void saveSaysWhichNamesChanged() {
        QTemporaryDir dir;
        TWindow w;
        TWaypointList& list = w.waypoints();
        // One name with a comma, one the file can hold as it is, and one in a script it cannot
        // hold. The plain one must not appear in the message.
        for (const char* name : {"Café, Bar", "Hut", "北京站"})
            list.appendPoint(QStringLiteral("46.5"), QStringLiteral("7.25"),
                             QString::fromUtf8(name), QStringLiteral("1200"));
        w.list().UpdateWaypointCount();
        // The 1 is the dialog's first file type, the .sdf file.
        w.prompts.saveAnswers = {{dir.filePath("names.sdf"), 1}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.asked.size(), 1);
        const TAsked& a = w.prompts.asked.first();
        QCOMPARE(a.text, QString::fromUtf8("2 names were changed for the watch: “Café, Bar” → "
                                           "“Café; Bar”; “北京站” → “bei jing zhan”"));
        QCOMPARE(a.message.severity, TMessageSeverity::Information);
        QCOMPARE(a.caption, MessageCaption());
        QFile f(dir.filePath("names.sdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The accented letter is the single byte E9 in this file, so it survives, while the
        // Chinese name has to be spelled in Latin letters. The comma separates fields and becomes
        // a semicolon.
        QVERIFY(bytes.contains("\"WP\",\"Caf\xe9; Bar\",46.5"));
        QVERIFY(bytes.contains("\"WP\",\"bei jing zhan\",46.5"));
        QCOMPARE(list.name(0), QString::fromUtf8("Café, Bar"));
        // As a track: no names written, nothing to say.
        w.list().TrackRadio->click();
        w.prompts.saveAnswers = {{dir.filePath("track.sdf"), 1}};
        w.form->saving().SaveSdfFile();
        // The recorded messages add up over the test, so a count still at 1 means this save said
        // nothing.
        QCOMPARE(w.prompts.asked.size(), 1);
        // A GPX route holds every name as typed, in UTF-8: nothing to say either.
        w.list().RouteRadio->click();
        w.prompts.saveAnswers = {{dir.filePath("names.gpx"), SaveTypeGpx}};
        w.form->saving().SaveSdfFile();
        QCOMPARE(w.prompts.asked.size(), 1);
        QFile gpx(dir.filePath("names.gpx"));
        QVERIFY(gpx.open(QIODevice::ReadOnly));
        const QByteArray gpxBytes = gpx.readAll();
        QVERIFY(gpxBytes.contains("<name>Café, Bar</name>"));
        QVERIFY(gpxBytes.contains("<name>北京站</name>"));
    }

    // The window's texts of the route operations in German and French: plural forms, the
    // languages' quotation marks around the names, the dialog's fields.
    void textsInTheWindowsLanguages() {
        // The text counts the changes and not their row numbers, so rows 0 and 3 give "2 names".
        // The second name holds a double quote, which is also the mark around a field in the file.
        std::vector<TWatchNameChange> changes{{0, QStringLiteral("A, B"), QStringLiteral("A; B")},
                                              {3, QStringLiteral("C\"D"), QStringLiteral("C'D")}};
        TThinAnswer answer;
        answer.remaining = 12;
        // Shown with one decimal, 3.24 becomes 3.2, with a point in German and French too.
        answer.maxDeviation = 3.24;
        // The French texts have no-break spaces before the colon and inside the quotation marks,
        // written as escapes because they look like ordinary spaces in the source.
        const struct {
            const char* language;
            const char* names;
            const char* count;
            const char* atMost;
        } rows[] = {
            {"de", "2 Namen wurden für die Uhr geändert: „A, B“ → „A; B“; „C\"D“ → „C'D“",
             "12 Wegpunkte bleiben, größter Abstand von der ursprünglichen Linie: 3.2 m",
             "&Höchstens"},
            {"fr",
             "2 noms ont été modifiés pour la montre\u00a0: «\u00a0A, B\u00a0» → «\u00a0A; "
             "B\u00a0»; «\u00a0C\"D\u00a0» → «\u00a0C'D\u00a0»",
             "12 waypoints restent, plus grand écart à la ligne d’origine\u00a0: 3.2 m",
             "&Au plus"},
        };
        // The translations object lives for one pass of the loop. Its end takes the language away
        // again, so German does not leak into French, nor French into the English check at the
        // end.
        for (const auto& row : rows) {
            TWindowTranslations translations;
            QVERIFY(translations.install(QLatin1String(row.language),
                                         QStringLiteral(TRAILBEAM_TRANSLATIONS_BUILD_DIR)));
            QCOMPARE(WatchNamesText(changes), QString::fromUtf8(row.names));
            QCOMPARE(ThinAnswerText(answer), QString::fromUtf8(row.count));
            TWaypointList list;
            FillZigzag(list, 10);
            // Built after the translations are installed, so that its labels come out in that
            // language. It needs neither a parent nor a window.
            TThinDialog d(list, {}, nullptr, {});
            QCOMPARE(d.MaxPointsRadio->text(), QString::fromUtf8(row.atMost));
        }
        // English again once they are gone.
        QCOMPARE(ThinAnswerText(answer),
                 QStringLiteral("12 waypoints remain, largest distance from the original line: "
                                "3.2 m"));
    }

    // A point off the globe never reaches the list, nor a file: the add says so once.
    void offGlobePointsStayOutOfTheWindowsFile() {
        QTemporaryDir dir;
        // KML writes longitude first, so "13.5,100,0" is latitude 100, beyond the pole. The
        // message below gives latitude first: (100, 13.5).
        const QString kml = WriteFixture(
            dir.path(), QStringLiteral("pause.kml"),
            "<kml><Document><name>Doc</name><Folder><name>F</name>"
            "<Placemark><name>Start</name><Point><coordinates>7.25,46.5,1</coordinates></Point>"
            "</Placemark><Placemark><name>Pause</name><Point><coordinates>13.5,100,0"
            "</coordinates></Point></Placemark>"
            "<Placemark><name>End</name><Point><coordinates>7.26,46.51,2</coordinates></Point>"
            "</Placemark></Folder></Document></kml>");
        TWindow w;
        w.open(kml);
        // Messages from opening the file are dropped, so that the count below covers the add
        // alone.
        w.prompts.asked.clear();
        // The popup command works on the pressed node, so the folder has to be pressed before the
        // command is triggered.
        w.press(w.node(QStringLiteral("Doc/F")));
        w.form->kmlTree().popup()->UtilsAddAllWayOnFolBt->trigger();
        QCOMPARE(w.waypoints().count(), 2);
        QCOMPARE(w.prompts.asked.size(), 1);
        QCOMPARE(w.prompts.asked[0].text,
                 QStringLiteral("1 point lies off the globe and was left out: Pause (100, 13.5)"));
        QCOMPARE(w.prompts.asked[0].icon, 81);
        // The tree still shows it as the file has it.
        QVERIFY(w.node(QStringLiteral("Doc/F/Pause")).isValid());
        w.prompts.saveAnswers = {{dir.filePath("pause.sdf"), 1}};
        w.form->saving().SaveSdfFile();
        QFile f(dir.filePath("pause.sdf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // The file is searched for the name and for 100 as a field, then its waypoint lines are
        // counted, so the point cannot have slipped in under a changed name either.
        QVERIFY(!bytes.contains("Pause"));
        QVERIFY(!bytes.contains(",100,"));
        QCOMPARE(bytes.count("\"WP\""), 2);
    }
};

// The result is 0 when every test passed. The arguments go on to Qt Test, so single tests can be
// picked by name.
int RunRouteCommandsTests(int argc, char** argv) {
    TestRouteCommands t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_route_commands.moc"
