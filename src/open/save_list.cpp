/*
 * Saves the list in one of three formats: a path is turned into a TSaveFormat once, and the other
 * functions switch on that value.
 */
#include "open/save_list.h"

#include "core/file_type.h"
#include "sdf/gpx_writer.h"
#include "sdf/kml_writer.h"
#include "sdf/sdf_writer.h"

TSaveFormat SaveFormatOf(QStringView path) {
    switch (FileTypeOf(path)) {
    case TFileType::Gpx:
        return TSaveFormat::Gpx;
    case TFileType::Kml:
        return TSaveFormat::Kml;
    // A path such as "tour.kmz" gives Sdf, as no writer here makes an archive.
    case TFileType::Kmz:
    case TFileType::Sdf:
    case TFileType::Other:
        break;
    }
    return TSaveFormat::Sdf;
}

QString SaveExtension(TSaveFormat format) {
    switch (format) {
    case TSaveFormat::Gpx:
        return ExtensionOf(TFileType::Gpx);
    case TSaveFormat::Kml:
        return ExtensionOf(TFileType::Kml);
    case TSaveFormat::Sdf:
        // Without a default label, compilers can warn about an unhandled new format, which would
        // otherwise fall through to SDF.
        break;
    }
    return ExtensionOf(TFileType::Sdf);
}

// Only format picks the writer: Gpx with "a.sdf" puts GPX into that file, so callers must keep the
// two in step.
bool SaveList(const TWaypointList& list, TSaveFormat format, TSdfMode mode, const QDateTime& start,
              const QString& path) {
    switch (format) {
    case TSaveFormat::Gpx:
        return WriteGpx(list, mode, start, path);
    case TSaveFormat::Kml:
        return WriteKml(list, mode, start, path);
    case TSaveFormat::Sdf:
        break;
    }
    return WriteSdf(list, mode, start, path);
}

QString SaveErrorText(TSaveFormat format) {
    switch (format) {
    case TSaveFormat::Gpx:
        return QStringLiteral("Error saving GPX file.");
    case TSaveFormat::Kml:
        return QStringLiteral("Error saving KML file.");
    case TSaveFormat::Sdf:
        break;
    }
    return QStringLiteral("Error saving SUUNTO file.");
}
