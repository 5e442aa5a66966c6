// The About box: its layout and flat look, its texts, its links through the desktop, its
// pictures and the installed icons rendered from them.
#include "app/about_form.h"
#include "app/about_pictures.h"
#include "app/bak_image.h"
#include "app_tests.h"
#include "fake_desktop.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSvgRenderer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The fixed folder makes the link addresses predictable: the home link becomes
// /opt/tb/doc/README.md, which the message test expects word for word.
const QString DocFolder = QStringLiteral("/opt/tb/doc");

// Reads the colour from the palette rather than from a picture of the widget, so it also works on
// a box that has not been shown yet.
QColor Background(const QWidget* w) {
    return w->palette().color(w->backgroundRole());
}

// The mean difference of two pictures of one size, over the four channels of every pixel
// (0 to 255).
double MeanDifference(const QImage& a, const QImage& b) {
    // Both pictures get the same layout of four bytes a pixel, so that the loops can compare them
    // byte by byte whatever formats they came in.
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888);
    // 255 is the largest difference there can be, so pictures of unequal size fail any limit, and
    // the loops never read past the end of the smaller one.
    if (x.size() != y.size())
        return 255;
    qint64 sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i)
            sum += qAbs(p[i] - q[i]);
    }
    // A picture of 2 by 1 pixels with a single channel off by 8 gives 8 / (2 * 1 * 4) = 1.0.
    return double(sum) / (x.width() * x.height() * 4.0);
}

} // namespace

// The tests that need a box build their own, so none depends on what another left behind. The fake
// desktop is declared before the form because clicks still use it after construction, and so it
// must be destroyed last.
class TestAboutForm : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with its data by name: this one fills the table, and bakImagePixels
    // runs once for each row. Renaming one without the other breaks the pair.
    void bakImagePixels_data();
    void bakImagePixels();
    void aboutLayout_data();
    void aboutLayout();
    void aboutFlatLook();
    void aboutTexts();
    void aboutLongAddressLosesItsMiddle();
    void aboutLinksOpenThroughDesktop();
    void aboutSaysWhenNoProgramOpensALink();
    void aboutDefaultLinksLeadToThePage();
    void aboutTwiceGivesSameBox();
    void installedIconsShowAboutPicture();
};

// Halfway along the top (x = 100) and halfway down the left side (y = 50) have the same colour,
// although the picture is twice as wide as it is high: the shading follows the fraction of each
// side, not the distance in pixels.
void TestAboutForm::bakImagePixels_data() {
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("color");
    QTest::newRow("corner") << QPoint(0, 0) << QColor(241, 240, 239);
    QTest::newRow("middle of top row") << QPoint(100, 0) << QColor(221, 219, 216);
    QTest::newRow("middle of left column") << QPoint(0, 50) << QColor(221, 219, 216);
    QTest::newRow("far corner") << QPoint(199, 99) << QColor(172, 167, 162);
}

void TestAboutForm::bakImagePixels() {
    QFETCH(QPoint, pixel);
    QFETCH(QColor, color);
    const QImage image = PaintBakImage(QSize(200, 100));
    QCOMPARE(image.size(), QSize(200, 100));
    QCOMPARE(image.format(), QImage::Format_RGB888);
    QCOMPARE(image.pixelColor(pixel), color);
}

// Positions are relative to the parent named in the row. BakImage at (2, 2) in BakPanel at (150,
// 60) therefore starts at (152, 62) in the box, which is where aboutFlatLook looks for its first
// pixel.
void TestAboutForm::aboutLayout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("IconImage") << "IconImage"
                               << "AboutForm" << QRect(13, 15, 128, 128);
    QTest::newRow("QuillImage") << "QuillImage"
                                << "AboutForm" << QRect(354, 6, 48, 30);
    QTest::newRow("ProdNameLabel") << "ProdNameLabel"
                                   << "AboutForm" << QRect(111, 6, 245, 45);
    QTest::newRow("QuillLabel") << "QuillLabel"
                                << "AboutForm" << QRect(14, 191, 130, 20);
    QTest::newRow("BakPanel") << "BakPanel"
                              << "AboutForm" << QRect(150, 60, 250, 150);
    QTest::newRow("BakImage") << "BakImage"
                              << "BakPanel" << QRect(2, 2, 200, 100);
    QTest::newRow("InfoLabel") << "InfoLabel"
                               << "BakPanel" << QRect(15, 7, 220, 70);
    QTest::newRow("HomeBt") << "HomeBt"
                            << "BakPanel" << QRect(12, 79, 110, 25);
    QTest::newRow("ContactBt") << "ContactBt"
                               << "BakPanel" << QRect(128, 79, 110, 25);
    QTest::newRow("GpsUtilsBt") << "GpsUtilsBt"
                                << "BakPanel" << QRect(21, 113, 40, 25);
    QTest::newRow("GpsUtilsLabel") << "GpsUtilsLabel"
                                   << "BakPanel" << QRect(67, 118, 170, 13);
    QTest::newRow("GoldPanel") << "GoldPanel"
                               << "AboutForm" << QRect(0, 0, 12, 210);
}

void TestAboutForm::aboutLayout() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    TFakeDesktop desktop;
    TAboutForm form(desktop, nullptr, AboutLinks(DocFolder));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The search goes through every level of children, so it would also find a widget placed in
    // the wrong panel; that is why the parent is compared separately.
    const QWidget* w = form.findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->geometry(), geometry);
    // Fixed: nothing in the box moves or grows.
    QCOMPARE(w->minimumSize(), geometry.size());
    QCOMPARE(w->maximumSize(), geometry.size());
}

// The box has two looks: it is built brown with the gold strip and no background picture, and
// showing it turns it grey, hides the strip and paints the picture. The first group of checks must
// therefore stay ahead of show().
void TestAboutForm::aboutFlatLook() {
    TFakeDesktop desktop;
    TAboutForm form(desktop, nullptr, AboutLinks(DocFolder));
    QCOMPARE(form.windowTitle(), QString("About..."));
    QCOMPARE(form.size(), QSize(400, 210));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinMaxButtonsHint));
    QCOMPARE(form.font().pixelSize(), 11);
    // As built, before it is shown: the look for a composited desktop.
    QCOMPARE(Background(&form), QColor(73, 50, 35));
    // isHidden rather than isVisible, because no child counts as visible while its window is not
    // shown; isHidden tells whether the panel itself was hidden.
    QVERIFY(!form.GoldPanel->isHidden());
    QVERIFY(form.BakImage->pixmap().isNull());

    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(Background(&form), QColor(240, 240, 240));
    QVERIFY(form.GoldPanel->isHidden());
    // A pixmap need not keep the format it was made from, and images of different formats may
    // compare unequal, so the picture is brought back to RGB888 first.
    QCOMPARE(form.BakImage->pixmap().toImage().convertToFormat(QImage::Format_RGB888),
             PaintBakImage(QSize(200, 100)));
    // The geometry checks read the box's fields, while these read what is really painted. The
    // points are used as pixels, which holds at a screen scale of 1.
    const QImage shot = form.grab().toImage();
    QCOMPARE(shot.pixelColor(5, 100), QColor(240, 240, 240)); // no gold strip
    QCOMPARE(shot.pixelColor(150 + 2, 60 + 2), QColor(241, 240, 239));
    // The point (245, 140) in BakPanel lies outside the 200 by 100 picture, and must still have
    // the colour of the picture's far corner.
    QCOMPARE(shot.pixelColor(150 + 245, 60 + 140), QColor(172, 167, 162));

    // Centred on the screen.
    const QPoint centre = form.screen()->availableGeometry().center();
    // Two pixels of slack cover the rounding of the two centres to whole pixels.
    QVERIFY((form.geometry().center() - centre).manhattanLength() <= 2);

    QCOMPARE(form.ProdNameLabel->font().pixelSize(), 16);
    QVERIFY(form.ProdNameLabel->font().bold() && form.ProdNameLabel->font().italic());
    QCOMPARE(form.ProdNameLabel->palette().color(QPalette::WindowText), QColor(1, 1, 1));
    QCOMPARE(form.QuillLabel->palette().color(QPalette::WindowText), QColor(1, 1, 1));
    QCOMPARE(form.QuillLabel->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(form.InfoLabel->palette().color(QPalette::WindowText), QColor(Qt::black));
    QVERIFY(form.InfoLabel->wordWrap());
    QCOMPARE(form.GpsUtilsLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(form.GpsUtilsLabel->font().bold() && form.GpsUtilsLabel->font().italic());
    // Where the desktop stands in a wider font for Arial, the fixed texts still fit.
    QVERIFY(form.GpsUtilsLabel->font().pixelSize() <= 11);
    // These labels have fixed widths, 245 and 170 pixels, so a longer text would be cut off rather
    // than widen them.
    for (const QLabel* l : {form.ProdNameLabel, form.GpsUtilsLabel}) {
        QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(),
                 qPrintable(l->objectName()));
    }
    for (const QPushButton* b : {form.HomeBt, form.ContactBt, form.GpsUtilsBt}) {
        QCOMPARE(b->font().pixelSize(), 10);
        QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(75, 75, 75));
        QVERIFY(!b->icon().isNull());
    }
    // InfoLabel lies over BakImage, so a label that filled its own background would cover the
    // shading behind it.
    for (const QLabel* l : form.findChildren<QLabel*>())
        QVERIFY2(!l->autoFillBackground(), qPrintable(l->objectName()));
}

void TestAboutForm::aboutTexts() {
    TFakeDesktop desktop;
    TAboutForm form(desktop, nullptr, AboutLinks(DocFolder));
    QCOMPARE(form.ProdNameLabel->text(), QString("  Trailbeam  "));
    QCOMPARE(form.QuillLabel->text(), QString("  trailbeam.github.io  "));
    // The expected text is put together from the functions that supply its parts, so this checks
    // their order and the line breaks between them, not their wording.
    QCOMPARE(form.InfoLabel->text(),
             VersionText(ProgramVersion()) + "\n\n" + AboutFirstText() + "\n" + AboutSecondText());
    // Exactly three groups of digits: "1.10.0" passes, "1.2" and "1.2.3-rc" do not.
    QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(ProgramVersion()).hasMatch());
    QCOMPARE(form.HomeBt->text(), QString("Home"));
    QCOMPARE(form.ContactBt->text(), QString("Contact"));
    QCOMPARE(form.GpsUtilsBt->text(), QString());
    QCOMPARE(form.GpsUtilsLabel->text(), QString("GPS converters and utilities"));
    QCOMPARE(form.HomeBt->toolTip(), QString("Visit our home page"));
    QCOMPARE(form.ContactBt->toolTip(), QString("Send us your comments or suggestions"));
    QCOMPARE(form.GpsUtilsBt->toolTip(), QString());
    QCOMPARE(form.QuillLabel->toolTip(), QString());
}

void TestAboutForm::aboutLongAddressLosesItsMiddle() {
    TFakeDesktop desktop;
    // Only the maker link is replaced, since it is the one QuillLabel shows.
    TAboutLinks links = AboutLinks(DocFolder);
    links.maker = QUrl::fromLocalFile("/home/someone/projects/with/a/long/path/trailbeam");
    TAboutForm form(desktop, nullptr, links);
    const QString text = form.QuillLabel->text();
    // Both ends must survive the shortening, along with the two spaces on either side; the file
    // scheme is not shown.
    QVERIFY2(text.startsWith("  /home") && text.endsWith("beam  "), qPrintable(text));
    QVERIFY(text.contains(QChar(0x2026)));
    QVERIFY(QFontMetrics(form.QuillLabel->font()).horizontalAdvance(text) <=
            form.QuillLabel->width());
}

void TestAboutForm::aboutLinksOpenThroughDesktop() {
    TFakeDesktop desktop;
    const TAboutLinks links = AboutLinks(DocFolder);
    TAboutForm form(desktop, nullptr, links);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Counted once the box is up, so that a message box or other window left open by a click would
    // show as a difference below.
    const qsizetype windows = QApplication::topLevelWidgets().size();

    QTest::mouseClick(form.QuillLabel, Qt::LeftButton);
    QTest::mouseClick(form.HomeBt, Qt::LeftButton);
    QTest::mouseClick(form.ContactBt, Qt::LeftButton);
    QTest::mouseClick(form.GpsUtilsBt, Qt::LeftButton);
    // The right click comes last and must add nothing: the list below holds exactly the four left
    // clicks, in their order.
    QTest::mouseClick(form.QuillLabel, Qt::RightButton);
    QCOMPARE(desktop.openedUrls,
             QList<QUrl>({links.maker, links.home, links.contact, links.gpsUtils}));
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QVERIFY(form.isVisible());
}

void TestAboutForm::aboutSaysWhenNoProgramOpensALink() {
    TFakeDesktop desktop;
    // The fake now reports failure for every link, which is what makes the box show its warning.
    desktop.openUrlResult = false;
    const TAboutLinks links = AboutLinks(DocFolder);
    TAboutForm form(desktop, nullptr, links);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Reads and closes the message box that a click opens; empty when none opens.
    auto messageAfter = [&form](const std::function<void()>& click) {
        QString seen;
        QTimer answer;
        answer.setInterval(10);
        // A message box opened by the click holds up the click until it is closed, so nothing
        // after click() could answer it. The timer runs inside the box's own event loop instead,
        // looks for the box every 10 ms, and does nothing until there is one.
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = box->windowTitle() + u'|' + box->text();
            // A wrong icon or parent is added to the text, so that the caller's comparison fails
            // and shows why.
            if (box->icon() != QMessageBox::Warning || box->parentWidget() != &form)
                seen += QStringLiteral("|not a warning over the box");
            box->accept();
        });
        // Started before the click, which may not return until the timer has closed the box.
        answer.start();
        click();
        return seen;
    };
    // A local file is named by its plain path, a web page by its whole address.
    QCOMPARE(messageAfter([&] { QTest::mouseClick(form.HomeBt, Qt::LeftButton); }),
             QString("Trailbeam|No program could open /opt/tb/doc/README.md."));
    QCOMPARE(messageAfter([&] { QTest::mouseClick(form.QuillLabel, Qt::LeftButton); }),
             QString("Trailbeam|No program could open https://trailbeam.github.io/."));
    // The box stays, and its links go on working.
    QVERIFY(form.isVisible());
    desktop.openUrlResult = true;
    QCOMPARE(messageAfter([&] { QTest::mouseClick(form.GpsUtilsBt, Qt::LeftButton); }), QString());
    // The fake records an address even when it reports failure, so the two refused links come
    // first and the one that opened follows.
    QCOMPARE(desktop.openedUrls, QList<QUrl>({links.home, links.maker, links.gpsUtils}));
}

// The installed icons, as the build renders them, show the About box's picture.
void TestAboutForm::installedIconsShowAboutPicture() {
    const QString icons = QStringLiteral(TRAILBEAM_ICONS);
    const QString name = QStringLiteral("/io.github.trailbeam.Trailbeam");
    const QImage about = IconPicture().toImage();
    QCOMPARE(about.size(), QSize(128, 128));

    QImage png128(icons + "/128x128" + name + ".png");
    QCOMPARE(png128.size(), QSize(128, 128));
    QVERIFY(png128.hasAlphaChannel());
    // At 128 pixels nothing is scaled, so the pixels must match exactly once both pictures are in
    // the same format.
    QCOMPARE(png128.convertToFormat(QImage::Format_RGBA8888),
             about.convertToFormat(QImage::Format_RGBA8888));

    // Drawn at its size rather than shrunk: close to the shrunk picture (1.7 apart here, 2.7
    // without the flag).
    const QImage png48(icons + "/48x48" + name + ".png");
    QCOMPARE(png48.size(), QSize(48, 48));
    const QImage shrunk = about.scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double pngDifference = MeanDifference(png48, shrunk);
    // The limit lies between the two distances given above, 1.7 and 2.7, so it tells the two ways
    // of drawing apart.
    QVERIFY2(pngDifference < 2.2, qPrintable(QString::number(pngDifference)));

    QSvgRenderer svg(icons + "/scalable" + name + ".svg");
    QVERIFY(svg.isValid());
    QCOMPARE(svg.viewBox(), QRect(0, 0, 128, 128));
    QImage drawn(128, 128, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the drawing need not cover them all, so it is
    // cleared before anything is painted.
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    svg.render(&p);
    // The painter must be finished before the image is read.
    p.end();
    // The same drawing (0.02 apart here; 1.0 without the flag, 15 without the sea's gradient).
    const double svgDifference = MeanDifference(drawn, about);
    // 0.25 leaves room above the 0.02 measured, yet stays well below the 1.0 of the nearest wrong
    // drawing.
    QVERIFY2(svgDifference < 0.25, qPrintable(QString::number(svgDifference)));
}

void TestAboutForm::aboutTwiceGivesSameBox() {
    TFakeDesktop desktop;
    QWidget owner;
    QStringList first;
    for (int i = 0; i < 2; ++i) {
        // On the heap, because closing deletes it; a form on the stack would be destroyed twice.
        // The owner would delete it too if a failed check left the test early.
        auto* form = new TAboutForm(desktop, &owner, AboutLinks(DocFolder));
        form->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<TAboutForm> alive(form);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        const QStringList texts{form->ProdNameLabel->text(), form->QuillLabel->text(),
                                form->InfoLabel->text(), form->HomeBt->toolTip()};
        // The first round only records the texts; the second compares with them.
        if (i == 0)
            first = texts;
        else
            QCOMPARE(texts, first);
        QCOMPARE(Background(form), QColor(240, 240, 240));
        form->close();
        // Deletion on close waits for the event loop, so this keeps handling events until the
        // guarded pointer turns null.
        QTRY_VERIFY(alive.isNull());
        // The owner must be left with no box, so that repeated opening does not pile up hidden
        // ones.
        QCOMPARE(owner.findChildren<TAboutForm*>().size(), 0);
    }
}

// Built without links, in a build folder (no installed README beside the program): every
// link leads to the project's page.
void TestAboutForm::aboutDefaultLinksLeadToThePage() {
    TFakeDesktop desktop;
    TAboutForm form(desktop);
    // The home link is the telling one, as it becomes a README.md path when a documentation folder
    // is given.
    QCOMPARE(form.links().home, QUrl("https://trailbeam.github.io/"));
}

// qExec returns nonzero when tests failed, and main counts that as one failed class, however many
// tests it was.
int RunAboutFormTests(int argc, char** argv) {
    TestAboutForm t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_about_form.moc"
