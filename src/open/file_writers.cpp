/*
 * Picks the shared writer for a file type, with SDF as the fallback for saving.
 */
#include "open/file_writers.h"

#include "sdf/gpx_writer.h"
#include "sdf/kml_writer.h"
#include "sdf/sdf_writer.h"

const TListWriter* WriterFor(TFileType type) {
    static const TSdfWriter sdf;
    static const TGpxWriter gpx;
    static const TKmlWriter kml;
    switch (type) {
    case TFileType::Sdf:
        return &sdf;
    case TFileType::Gpx:
        return &gpx;
    case TFileType::Kml:
        return &kml;
    case TFileType::Kmz:
    case TFileType::Other:
        break;
    }
    return nullptr;
}

TFileType SaveTypeOf(QStringView path) {
    const TFileType type = FileTypeOf(path);
    // For "tour.kmz" or "tour.txt" WriterFor gives null, so the list is written as SDF.
    return WriterFor(type) ? type : TFileType::Sdf;
}
