/*
 * Builds KML documents as strings and parses them from memory.
 */
#include "kml_test_util.h"

TParseResult ParseText(const QString& text, TKmlTree& tree) {
    return ParseKml(TKmlLines::fromText(text), tree);
}

QString Kml(const QString& body) {
    // body goes in unescaped, so its tags stay markup.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<kml xmlns=\"http://www.opengis.net/kml/2.2\">") +
           body + QStringLiteral("</kml>\n");
}
