// The texts of an element's child elements, as every reader takes them.
#pragma once

#include "xml/xml_node.h"

#include <QString>

// The trimmed text of element's first child element of that name (TXmlNode::firstChildElement);
// empty when there is none. The text is that of TXmlNode::contentUtf8: text and CDATA pieces
// of the child and its descendants. Throws EConvertError for an entity reference in it.
QString ChildText(const char* name, const TXmlNode& element);
// The same, but the child must hold one text or CDATA node or none (TXmlNode::textUtf8);
// throws EConvertError for any other content. The GPX reader reads its texts so.
QString ChildPlainText(const char* name, const TXmlNode& element);
