#include "app/cmt_memo.h"

TCmtMemo::TCmtMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("CmtMemo"));
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMinimumHeight(25);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, QColor(244, 248, 250));
    setPalette(pal);
    ShowPlaceholder();
}

void TCmtMemo::setTextColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

void TCmtMemo::ShowPlaceholder() {
    setTextColor(QColor(128, 128, 128));
    setPlainText(QStringLiteral("Additional information..."));
    m_info.clear();
    m_tag = 0;
}

void TCmtMemo::ShowInfo(const QString& text) {
    setTextColor(Qt::black);
    m_info = text;
    // The text document would make a paragraph of each CR and each LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(u'\n'))
        shown.chop(1);
    setPlainText(shown);
    m_tag = 1;
}
