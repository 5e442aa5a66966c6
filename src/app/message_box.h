// Message boxes: the one routine through which the program shows a message, and its codes.
#pragma once

#include "waypoints/list_message.h" // MessageCaption()

#include <QMessageBox>
#include <QString>

// Button sets are bit sets of these.
enum : int {
    ButtonYes = 1,
    ButtonNo = 2,
    ButtonOk = 4,
    ButtonCancel = 8,
    ButtonRetry = 16,
    ButtonsOk = ButtonOk,
    ButtonsYesNoCancel = ButtonYes | ButtonNo | ButtonCancel,
};

// What ShowMessageBox returns: the button that closed the box.
enum : int {
    ResultOk = 1,
    ResultCancel = 2,
    ResultRetry = 4,
    ResultYes = 6,
    ResultNo = 7,
};

// The box itself, kept apart from showing it so that its make-up can be checked. Closing it
// by its close button or Escape counts as Cancel whatever buttons it has, as a task dialog
// reports a dismissal.
class TMessageBox : public QMessageBox {
public:
    TMessageBox(QWidget* owner, const QString& caption, const QString& text, const QString& extra,
                int icon, int buttons);
    // The returned code once exec() is over.
    int resultCode() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_dismissed = false;
};

// Icon codes: 81 and 106 information, 84 and 107 warning, 98 and 105 error, 99 and 104
// question; any other code gives a box without an icon.
QMessageBox::Icon MessageBoxIcon(int icon);

// Shows a modal box over owner: caption as window title, text as the main text, extra as the
// informative text. Returns 1 OK, 2 Cancel (also when the box is closed), 4 Retry, 6 Yes, 7 No.
int ShowMessageBox(QWidget* owner, const QString& caption, const QString& text,
                   const QString& extra, int icon, int buttons);
