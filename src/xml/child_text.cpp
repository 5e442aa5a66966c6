/*
 * Finds an element's first child of a given name and returns its trimmed text as a QString, or a
 * null string when there is none.
 */
#include "xml/child_text.h"

QString ChildText(const char* name, const TXmlNode& element) {
    const TXmlNode child = element.firstChildElement(name);
    if (child.isNull())
        return {};
    QByteArray storage;
    return QString::fromUtf8(TrimmedXmlText(child.contentUtf8(storage)));
}

QString ChildPlainText(const char* name, const TXmlNode& element) {
    const TXmlNode child = element.firstChildElement(name);
    if (child.isNull())
        return {};
    return QString::fromUtf8(TrimmedXmlText(child.textUtf8()));
}
