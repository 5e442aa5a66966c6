/*
 * Lays out a picture, the help text and a key label at fixed places on a sunken panel, and reports
 * a completed left click as a signal. The panel does not hide itself; that is left to whoever
 * receives clicked().
 */
#include "app/help_panel.h"

#include "app/form_controls.h"
#include "app/item_images.h"

#include <QLabel>
#include <QMouseEvent>

THelpPanel::THelpPanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("HelpPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    resize(230, 130);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("HelpImage"));
    image->setGeometry(2, 2, 32, 32);
    image->setPixmap(ButtonPicture(TButtonPicture::Help).pixmap(QSize(32, 32)));

    auto* text =
        new QLabel(tr("Open your KMZ or KML file, drag-and-drop or right-click to open menu and "
                      "add route waypoints to the right list, then edit and save your new "
                      "SUUNTO file."),
                   this);
    text->setObjectName(QStringLiteral("HelpLabel"));
    text->setGeometry(17, 27, 195, 75);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    QPalette navy = text->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    text->setPalette(navy);

    auto* key = new QLabel(QStringLiteral("[F1]"), this);
    key->setObjectName(QStringLiteral("Label4"));
    key->setAlignment(Qt::AlignRight | Qt::AlignTop);
    key->adjustSize();
    // adjustSize() must come first, as the x position depends on the final width: the label ends
    // at 223, 7 pixels before the panel's edge.
    key->move(223 - key->width(), 6);
    SetHint(key, tr("Press <F1> key to open this help again..."));
    QPalette grey = key->palette();
    grey.setColor(QPalette::WindowText, kGreyText);
    key->setPalette(grey);
}

// The default handler ignores a press, which would pass it to the parent together with the release
// that follows. Accepting it brings the release here.
void THelpPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

// The labels ignore the mouse, so a click on the picture or a text lands here as well.
void THelpPanel::mouseReleaseEvent(QMouseEvent* event) {
    // The release also arrives when the mouse has left the panel, so dragging out before letting
    // go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
