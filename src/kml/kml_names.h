// The KML namespace rule: element names are compared in any letter case and without a prefix
// bound to a KML namespace or to Google's extension namespace, since files in the wild write
// KML elements with a prefix (kml:Placemark, gx:Track). Any other prefix (atom:, xal:, one
// never declared) stays part of the name, so those elements are looked through.
#pragma once

#include "xml/xml_node.h"

#include <initializer_list>

// KML 2.2 (OGC), Google's 2.0 to 2.2, and Google's extensions.
extern const TXmlNamespaces kKmlNamespaces;

inline bool KmlNameIs(const TXmlNode& element, const char* lowerName) {
    return element.comparedNameIs(lowerName, kKmlNamespaces);
}

// The index of the first of lowerNames that element's KML name is, or -1.
inline int KmlNameIndex(const TXmlNode& element, std::initializer_list<const char*> lowerNames) {
    return element.comparedNameIndex(lowerNames, kKmlNamespaces);
}
