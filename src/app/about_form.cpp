/*
 * Builds a dialog of 400 by 210 pixels whose labels, panels and buttons stand at fixed pixel
 * positions, without layouts. The constructor creates and places the widgets, connects the clicks,
 * centres the box and then has FormCreate fill in the texts that depend on the program and the
 * links. Colours and the background picture of the flat look come later, from FormShow, which
 * showEvent calls. A click on a link label or button passes its address to OpenLink, which hands
 * it to the desktop and shows a warning if that fails.
 */
#include "app/about_form.h"

#include "app/about_pictures.h"
#include "app/bak_image.h"
#include "desktop/desktop.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// QColor needs no running application, so these can be constants built before main; a QPixmap
// could not.
const QColor DarkBackground(73, 50, 35);
const QColor FlatBackground(240, 240, 240);
const QColor GoldColor(45, 22, 0);
const QColor LabelColor(1, 1, 1);
const QColor ButtonTextColor(75, 75, 75);

// Sizes are in pixels, not points, to match the pixel rectangles of the widgets; FitToWidth also
// relies on it, since pixelSize() gives -1 for a font set in points.
QFont FontOf(const QString& family, int pixels, bool boldItalic = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(boldItalic);
    font.setItalic(boldItalic);
    return font;
}

// Changes one role in a copy of the widget's palette, so colours set earlier for other roles stay.
void SetColor(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = w->palette();
    palette.setColor(role, color);
    w->setPalette(palette);
}

// Returns the pointer with its own type, so that creating, placing and storing a widget fit in one
// expression.
template <class T> T* Placed(T* w, const char* name, const QRect& rect) {
    w->setObjectName(QLatin1String(name));
    w->setGeometry(rect);
    w->setFixedSize(rect.size());
    return w;
}

// The box's sizes are fixed for Tahoma and Arial; where a desktop stands in a wider font, a
// one-line text first takes the font's condensed face and then smaller sizes, down to 8
// pixels, rather than lose its end.
void FitToWidth(QLabel* label) {
    QFont font = label->font();
    // Captures the font by reference, so each call measures it as the steps below have left it.
    auto fits = [&] {
        return QFontMetrics(font).horizontalAdvance(label->text()) <= label->width();
    };
    if (fits())
        return;
    font.setStretch(QFont::Condensed);
    // Stops at 8 pixels even if the text is still too wide: a 16 pixel font shrinks by at most
    // eight steps, an 11 pixel one by three.
    while (!fits() && font.pixelSize() > 8)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& rect, const QFont& font,
                  const QColor& color, Qt::Alignment align) {
    auto* label = Placed(new QLabel(parent), name, rect);
    label->setFont(font);
    label->setAlignment(align);
    // Keeps characters such as < in a text from being read as markup.
    label->setTextFormat(Qt::PlainText);
    SetColor(label, QPalette::WindowText, color);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& rect, const QString& text,
                        const QIcon& picture) {
    auto* button = Placed(new QPushButton(text, parent), name, rect);
    button->setFont(FontOf(QStringLiteral("Arial"), 10));
    SetColor(button, QPalette::ButtonText, ButtonTextColor);
    button->setIcon(picture);
    // In a QDialog push buttons are auto-default, so Enter could otherwise press one and open a
    // link.
    button->setAutoDefault(false);
    return button;
}

} // namespace

void TClickLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the widget where the button went down, even if the pointer has since
    // left it; the rect test lets the user cancel a click by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

TAboutPanel::TAboutPanel(const QColor& color, bool bevel, QWidget* parent)
    : QWidget(parent), m_color(color), m_bevel(bevel) {
    // Tells Qt not to clear the background first, so paintEvent must cover the whole rectangle, as
    // its fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TAboutPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), m_color);
    if (m_bevel) {
        // A lowered bevel lights its lower and right sides.
        p.setPen(palette().color(QPalette::Light));
        // The last pixel lies at size minus one: for a panel of 250 by 150 the lines run at x =
        // 249 and y = 149.
        p.drawLine(width() - 1, 0, width() - 1, height() - 1);
        p.drawLine(0, height() - 1, width() - 1, height() - 1);
    }
}

// The links are copied, so a temporary may be passed for them; the desktop is held by reference.
TAboutForm::TAboutForm(TDesktop& desktop, QWidget* parent, const TAboutLinks& links)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_desktop(desktop), m_links(links) {
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About..."));
    setFixedSize(400, 210);
    setFont(FontOf(QStringLiteral("Tahoma"), 11));
    setAutoFillBackground(true);
    // Holds only until the first show, when FormShow replaces it.
    SetColor(this, QPalette::Window, DarkBackground);
    setSizeGripEnabled(false);

    IconImage = Placed(new QLabel(this), "IconImage", QRect(13, 15, 128, 128));
    IconImage->setPixmap(IconPicture());
    QuillImage = Placed(new QLabel(this), "QuillImage", QRect(354, 6, 48, 30));
    QuillImage->setPixmap(QuillPicture());
    ProdNameLabel =
        MakeLabel(this, "ProdNameLabel", QRect(111, 6, 245, 45),
                  FontOf(QStringLiteral("Arial"), 16, true), LabelColor, Qt::AlignCenter);
    QuillLabel = Placed(new TClickLabel(this), "QuillLabel", QRect(14, 191, 130, 20));
    QuillLabel->setFont(FontOf(QStringLiteral("Tahoma"), 11));
    QuillLabel->setAlignment(Qt::AlignCenter);
    QuillLabel->setTextFormat(Qt::PlainText);
    SetColor(QuillLabel, QPalette::WindowText, LabelColor);
    QuillLabel->setCursor(Qt::PointingHandCursor);

    // Fills the lower right corner: 150 + 250 = 400 and 60 + 150 = 210. Its children are placed
    // relative to it, so HomeBt at (12, 79) stands at (162, 139) in the box.
    BakPanel =
        Placed(new TAboutPanel(BakBaseColor(), true, this), "BakPanel", QRect(150, 60, 250, 150));
    // Created before its siblings so that it lies beneath them; the text and buttons made later
    // are drawn over the picture.
    BakImage = Placed(new QLabel(BakPanel), "BakImage", QRect(2, 2, 200, 100));
    InfoLabel = MakeLabel(BakPanel, "InfoLabel", QRect(15, 7, 220, 70),
                          FontOf(QStringLiteral("Tahoma"), 11), Qt::black, Qt::AlignHCenter);
    InfoLabel->setWordWrap(true);
    HomeBt = MakeButton(BakPanel, "HomeBt", QRect(12, 79, 110, 25), tr("Home"), HomePicture());
    ContactBt =
        MakeButton(BakPanel, "ContactBt", QRect(128, 79, 110, 25), tr("Contact"), ContactPicture());
    GpsUtilsBt =
        MakeButton(BakPanel, "GpsUtilsBt", QRect(21, 113, 40, 25), QString(), GpsUtilsPicture());
    GpsUtilsBt->setIconSize(QSize(24, 20));
    GpsUtilsLabel = MakeLabel(BakPanel, "GpsUtilsLabel", QRect(67, 118, 170, 13),
                              FontOf(QStringLiteral("Arial"), 11, true), Qt::white,
                              Qt::AlignLeft | Qt::AlignVCenter);
    GpsUtilsLabel->setText(tr("GPS converters and utilities"));
    // Must follow setText and the placing, since it measures the label's current text against its
    // width.
    FitToWidth(GpsUtilsLabel);

    GoldPanel = Placed(new TAboutPanel(GoldColor, false, this), "GoldPanel", QRect(0, 0, 12, 210));

    connect(QuillLabel, &TClickLabel::clicked, this, &TAboutForm::QuillLabelClick);
    connect(HomeBt, &QPushButton::clicked, this, &TAboutForm::HomeBtClick);
    connect(ContactBt, &QPushButton::clicked, this, &TAboutForm::ContactBtClick);
    connect(GpsUtilsBt, &QPushButton::clicked, this, &TAboutForm::GpsUtilsBtClick);

    // Without any screen the box is left where it is. With an available area of 1920 by 1040 at
    // the origin the centre is (959, 519), and the box goes to (759, 414).
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    FormCreate();
}

void TAboutForm::FormCreate() {
    const QString blanks = QStringLiteral("  ");
    ProdNameLabel->setText(blanks + AboutProductName() + blanks);
    FitToWidth(ProdNameLabel);

    // An address may be longer than the fixed label (a path on the user's disk): it loses its
    // middle rather than both ends.
    QString address = AddressText(m_links.maker);
    const QFontMetrics metrics(QuillLabel->font());
    // Leaves space for the two blanks on each side: if a blank were 3 pixels wide, 118 of the
    // label's 130 would remain for the address.
    const int room = QuillLabel->width() - metrics.horizontalAdvance(blanks + blanks);
    if (metrics.horizontalAdvance(address) > room)
        address = metrics.elidedText(address, Qt::ElideMiddle, room);
    QuillLabel->setText(blanks + address + blanks);

    InfoLabel->setText(VersionText(ProgramVersion()) + QStringLiteral("\n\n") + AboutFirstText() +
                       u'\n' + AboutSecondText());
    HomeBt->setToolTip(tr("Visit our home page"));
    ContactBt->setToolTip(tr("Send us your comments or suggestions"));
}

// Qt also sends this event when a minimised window is restored, so FormShow must bear being run
// again.
void TAboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TAboutForm::FormShow() {
    SetColor(this, QPalette::Window, FlatBackground);
    GoldPanel->hide();
    BakImage->setPixmap(QPixmap::fromImage(PaintBakImage(BakImage->size())));
}

void TAboutForm::OpenLink(const QUrl& url) {
    // Handles waiting events first, such as the repaint of the released button, before the desktop
    // is called; other handlers of the box can therefore run inside this call.
    QCoreApplication::processEvents();
    if (m_desktop.OpenUrl(url))
        return;
    // A click that does nothing reads as a broken box: say so, with the address to copy.
    QMessageBox box(QMessageBox::Warning, AboutProductName(), NoProgramText(url), QMessageBox::Ok,
                    this);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

void TAboutForm::QuillLabelClick() {
    OpenLink(m_links.maker);
}

void TAboutForm::HomeBtClick() {
    OpenLink(m_links.home);
}

void TAboutForm::ContactBtClick() {
    OpenLink(m_links.contact);
}

void TAboutForm::GpsUtilsBtClick() {
    OpenLink(m_links.gpsUtils);
}
