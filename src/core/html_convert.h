// HTML descriptions to one line of plain text, and XML character references.
#pragma once

#include <QString>
#include <QStringView>

// Throws EConvertError for a numeric character reference that is not valid.
QString HtmlToText(QStringView text);

// A reference is the whole text from "&#" to ";". Both throw EConvertError with the
// message "<reference> is not a valid XmlCharRef value." for an invalid one.
QString CharRefToText(QStringView reference);
char32_t CharRefToCode(QStringView reference);
bool IsCharRefSyntax(QStringView reference);
bool IsXmlChar(char16_t code);
char16_t HighSurrogate(char32_t code);
char16_t LowSurrogate(char32_t code);
