#include "app/cmt_memo.h"

#include "app/form_controls.h"

#include <QFontMetricsF>
#include <QTextDocument>
#include <QtMath>

TCmtMemo::TCmtMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName(QStringLiteral("CmtMemo"));
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(11);
    setFont(font);
    // Two whole lines of text, never fewer: with the designed 25 pixels the second line of
    // the font's real line spacing is cut in half.
    document()->setDocumentMargin(2);
    setMinimumHeight(twoLineHeight());
    QPalette pal = palette();
    pal.setColor(QPalette::Base, kFieldColour);
    setPalette(pal);
    ShowPlaceholder();
}

int TCmtMemo::twoLineHeight() const {
    const QMargins margins = contentsMargins();
    const qreal text = 2 * QFontMetricsF(font()).lineSpacing() + 2 * document()->documentMargin();
    return qMax(25, qCeil(text) + margins.top() + margins.bottom() + 1);
}

void TCmtMemo::setTextColor(const QColor& color) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

void TCmtMemo::ShowPlaceholder() {
    setTextColor(kGreyText);
    setPlainText(tr("Additional information..."));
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
