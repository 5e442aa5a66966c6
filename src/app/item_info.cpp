/*
 * Joins the snippet, the description and the existing times of a KML item into one text, which is
 * empty when the item has none of them.
 */
#include "app/item_info.h"

#include "core/iso8601.h"

QString ItemInfoText(const TKmlItem& item) {
    static const QString crlf = QStringLiteral("\r\n");
    QString text = item.Snippet;
    if (!item.Description.isEmpty()) {
        if (!text.isEmpty())
            text += crlf + crlf;
        text += item.Description;
    }
    const TKmlDateTime& t = item.Time;
    // The gap is added once, before the first time line; an item with only a begin time starts
    // directly with "Time begin: ".
    if (!text.isEmpty() && (t.TimeWhen.Exists || t.TimeBegin.Exists || t.TimeEnd.Exists))
        text += crlf + crlf;
    if (t.TimeWhen.Exists)
        text += QStringLiteral("Time: ") + FormatDateTimeZ(t.TimeWhen) + crlf;
    if (t.TimeBegin.Exists)
        text += QStringLiteral("Time begin: ") + FormatDateTimeZ(t.TimeBegin) + crlf;
    if (t.TimeEnd.Exists)
        text += QStringLiteral("Time end: ") + FormatDateTimeZ(t.TimeEnd) + crlf;
    return text;
}
