// Message boxes: the one routine through which the program shows a message, and the codes of
// its icons, buttons and answers. Only the window knows these numbers; the logic hands over a
// TMessage and gets a TMessageAnswer back.
#pragma once

#include "core/message.h"

#include <QMessageBox>
#include <QString>

// Icon codes: 81 and 106 information, 84 and 107 warning, 98 and 105 error, 99 and 104
// question. The program itself asks for the first of each pair but warning's.
enum : int {
    IconInformation = 81,
    IconError = 98,
    IconQuestion = 99,
    IconWarning = 107,
};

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

// A message's severity and buttons as the box's codes, and a returned code as the answer
// (a code no button of the message's sets gives counts as Cancel).
int MessageIconCode(TMessageSeverity severity);
int MessageButtonsCode(TMessageButtons buttons);
TMessageAnswer MessageAnswerOf(int resultCode);

// The box itself, kept apart from showing it so that its make-up can be checked. Closing it
// by its close button or Escape counts as Cancel whatever buttons it has, as a task dialog
// reports a dismissal. It is never narrower than its title needs (MessageBoxTitleWidth).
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

// The least width of a box whose window title is caption: the title whole in a title bar,
// with the bar's icon and buttons beside it (0 for no title).
int MessageBoxTitleWidth(const QString& caption);

// Icon codes as QMessageBox icons; any other code gives a box without an icon.
QMessageBox::Icon MessageBoxIcon(int icon);

// Shows a modal box over owner: caption as window title, text as the main text, extra as the
// informative text. Returns 1 OK, 2 Cancel (also when the box is closed), 4 Retry, 6 Yes, 7 No.
int ShowMessageBox(QWidget* owner, const QString& caption, const QString& text,
                   const QString& extra, int icon, int buttons);
// The same for a message record.
TMessageAnswer ShowMessageBox(QWidget* owner, const TMessage& message);
