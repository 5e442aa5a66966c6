#include "app/message_box.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

int MessageIconCode(TMessageSeverity severity) {
    switch (severity) {
    case TMessageSeverity::Information:
        return IconInformation;
    case TMessageSeverity::Error:
        return IconError;
    case TMessageSeverity::Question:
        return IconQuestion;
    case TMessageSeverity::Warning:
        return IconWarning;
    }
    // Reached only by a value outside the enumerators above.
    return IconInformation;
}

int MessageButtonsCode(TMessageButtons buttons) {
    switch (buttons) {
    case TMessageButtons::Ok:
        return ButtonsOk;
    case TMessageButtons::YesNoCancel:
        return ButtonsYesNoCancel;
    }
    return ButtonsOk;
}

TMessageAnswer MessageAnswerOf(int resultCode) {
    switch (resultCode) {
    case ResultOk:
        return TMessageAnswer::Ok;
    case ResultYes:
        return TMessageAnswer::Yes;
    case ResultNo:
        return TMessageAnswer::No;
    // ResultRetry ends here along with ResultCancel.
    default:
        return TMessageAnswer::Cancel;
    }
}

QMessageBox::Icon MessageBoxIcon(int icon) {
    switch (icon) {
    case IconInformation:
    case 106:
        return QMessageBox::Information;
    case 84:
    case IconWarning:
        return QMessageBox::Warning;
    case IconError:
    case 105:
        return QMessageBox::Critical;
    case IconQuestion:
    case 104:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

TMessageBox::TMessageBox(QWidget* owner, const QString& caption, const QString& text,
                         const QString& extra, int icon, int buttons)
    : QMessageBox(owner) {
    setWindowTitle(caption);
    setText(text);
    setInformativeText(extra);
    setIcon(MessageBoxIcon(icon));
    setTextFormat(Qt::PlainText);
    QMessageBox::StandardButtons set;
    if (buttons & ButtonYes)
        set |= QMessageBox::Yes;
    if (buttons & ButtonNo)
        set |= QMessageBox::No;
    if (buttons & ButtonOk)
        set |= QMessageBox::Ok;
    if (buttons & ButtonCancel)
        set |= QMessageBox::Cancel;
    if (buttons & ButtonRetry)
        set |= QMessageBox::Retry;
    // A box without buttons could not be answered; a task dialog shows OK then.
    if (set == QMessageBox::NoButton)
        set = QMessageBox::Ok;
    setStandardButtons(set);
    // A window manager cuts a title that does not fit beside its icon and buttons ("Trai...am"
    // over a short notice): the box is at least as wide as the title bar needs. The box sizes
    // itself by its layout, so the room is a row of its own there, made last.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addItem(new QSpacerItem(MessageBoxTitleWidth(caption), 0, QSizePolicy::Fixed,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

int MessageBoxTitleWidth(const QString& caption) {
    if (caption.isEmpty())
        return 0;
    // Title bars set their text bold and often larger than the window's; beside it go the
    // window's icon and up to three buttons of about 32 pixels, and the bar's margins.
    QFont font = QApplication::font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(caption) * 5 / 4;
    return text + 4 * 32 + 32;
}

int TMessageBox::resultCode() const {
    // Also keeps a null button from reaching standardButton() below.
    if (m_dismissed || !clickedButton())
        return ResultCancel;
    switch (standardButton(clickedButton())) {
    case QMessageBox::Ok:
        return ResultOk;
    case QMessageBox::Retry:
        return ResultRetry;
    case QMessageBox::Yes:
        return ResultYes;
    case QMessageBox::No:
        return ResultNo;
    default:
        return ResultCancel;
    }
}

void TMessageBox::closeEvent(QCloseEvent* event) {
    // QMessageBox refuses its close button unless it has an escape button, and with OK alone
    // it would report OK; a closed box answers Cancel here.
    if (isVisible()) {
        m_dismissed = true;
        reject();
    }
    event->accept();
}

void TMessageBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        m_dismissed = true;
        reject();
        // The base class must not see this key: it would click the box's escape button, which is
        // OK when OK stands alone.
        return;
    }
    QMessageBox::keyPressEvent(event);
}

int ShowMessageBox(QWidget* owner, const QString& caption, const QString& text,
                   const QString& extra, int icon, int buttons) {
    TMessageBox box(owner, caption, text, extra, icon, buttons);
    box.exec();
    return box.resultCode();
}

TMessageAnswer ShowMessageBox(QWidget* owner, const TMessage& message) {
    // A question with Yes, No and Cancel goes out as icon 99 and buttons 11; a click on Yes comes
    // back as 6 and becomes TMessageAnswer::Yes.
    return MessageAnswerOf(ShowMessageBox(owner, message.caption, message.text, message.extra,
                                          MessageIconCode(message.severity),
                                          MessageButtonsCode(message.buttons)));
}
