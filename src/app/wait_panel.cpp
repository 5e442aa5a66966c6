#include "app/wait_panel.h"

#include <QCoreApplication>

TWaitPanel::TWaitPanel(QWidget* parent) : QLabel(tr("Please wait..."), parent) {
    setObjectName(QStringLiteral("WaitPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(215, 227, 236));
    pal.setColor(QPalette::WindowText, Qt::red);
    setPalette(pal);
    resize(100, 25);
    hide();
}

void TWaitPanel::ShowWait() {
    show();
    raise();
    QCoreApplication::processEvents();
    // Painted now, with the window around it: a dialog just closed over the window may not
    // have had its expose events delivered yet, and would stay on screen while the work runs.
    if (isVisible())
        window()->repaint();
}
