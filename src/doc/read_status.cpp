/*
 * Turns load and parse results into user messages, empty where there is nothing to report; Qt
 * finds a translation by context and source text, so changing either one loses the existing
 * translation.
 */
#include "doc/read_status.h"

#include <QCoreApplication>

QString StatusText(TLoadStatus status) {
    if (status == TLoadStatus::CannotOpen)
        return QCoreApplication::translate("Kml", "Cannot open file");
    return status == TLoadStatus::EncodingUnsupported
               ? QCoreApplication::translate("Kml", "Text encoding not supported")
               : QString();
}

QString StatusText(TParseStatus status, TFileType type) {
    switch (status) {
    case TParseStatus::Ok:
        break;
    case TParseStatus::NotXml:
        return QCoreApplication::translate("Kml", "Selected file is not a valid XML file.");
    case TParseStatus::WrongType:
        // A file that claims by its name to be GPX or SDF gets that type's message.
        if (type == TFileType::Gpx)
            return QCoreApplication::translate("Gpx", "Selected file is not a valid GPX file.");
        if (type == TFileType::Sdf)
            return QCoreApplication::translate("Sdf", "Selected file is not a valid SUUNTO file.");
        return QCoreApplication::translate("Kml", "Selected file is not a valid KMZ/KML file.");
    case TParseStatus::NoItems:
        return QCoreApplication::translate("Kml", "No items found.");
    }
    // Ok arrives here through its break. Without a default label, compilers can warn when a new
    // status is not handled.
    return {};
}

QString DetailText(const TParseResult& result) {
    if (result.detail.isEmpty() || result.line <= 0)
        return result.detail;
    // The reason goes in last: a later arg() would take a "%1" inside it for a marker to fill.
    return QStringLiteral("line %1, column %2: %3")
        .arg(result.line)
        .arg(result.column)
        .arg(result.detail);
}
