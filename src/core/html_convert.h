// HTML descriptions to one line of plain text, and XML character references.
#pragma once

#include <QString>
#include <QStringView>

// What HtmlToText does with a numeric character reference that is not valid.
enum class TBadCharRef : quint8 {
    Fail, // throws EConvertError
    Keep, // leaves it as written: its "&" is a plain character, the search goes on after it
};

QString HtmlToText(QStringView text, TBadCharRef bad = TBadCharRef::Fail);

// A reference is the whole text from "&#" to ";". Both throw EConvertError with the
// message "<reference> is not a valid XmlCharRef value." for an invalid one.
QString CharRefToText(QStringView reference);
char32_t CharRefToCode(QStringView reference);
bool IsCharRefSyntax(QStringView reference);
// A reference that CharRefToCode takes without throwing.
bool IsValidCharRef(QStringView reference);
bool IsXmlChar(char16_t code);
char16_t HighSurrogate(char32_t code);
char16_t LowSurrogate(char32_t code);
