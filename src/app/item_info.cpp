/*
 * Joins an item's snippet, description and existing times into one string in that order, each part
 * adding the gap before itself only when text precedes it, so an item with none of them yields an
 * empty string.
 */
#include "app/item_info.h"

#include "core/iso8601.h"

#include <QCoreApplication>

QString ItemInfoText(const TKmlItem& item) {
    static const QString crlf = QStringLiteral("\r\n");
    QString text = item.Snippet;
    if (!item.Description.isEmpty()) {
        if (!text.isEmpty())
            text += crlf + crlf;
        text += item.Description;
    }
    const TKmlDateTime& t = item.Time;
    // One gap serves all three times. Snippet "A" with only TimeBegin and TimeEnd gives "A", an
    // empty line and two time lines.
    if (!text.isEmpty() && (t.TimeWhen.Exists || t.TimeBegin.Exists || t.TimeEnd.Exists))
        text += crlf + crlf;
    // The window's strip only: the labels are translated, the times are the user's format.
    if (t.TimeWhen.Exists)
        text +=
            QCoreApplication::translate("TCmtMemo", "Time: %1").arg(FormatDateTimeZ(t.TimeWhen)) +
            crlf;
    if (t.TimeBegin.Exists)
        text += QCoreApplication::translate("TCmtMemo", "Time begin: %1")
                    .arg(FormatDateTimeZ(t.TimeBegin)) +
                crlf;
    if (t.TimeEnd.Exists)
        text += QCoreApplication::translate("TCmtMemo", "Time end: %1")
                    .arg(FormatDateTimeZ(t.TimeEnd)) +
                crlf;
    return text;
}
