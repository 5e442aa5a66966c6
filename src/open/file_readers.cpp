/*
 * Maps a file type to a reader shared by all callers, who borrow the pointer.
 */
#include "open/file_readers.h"

#include "gpx/gpx_reader.h"
#include "kml/kml_parser.h"
#include "sdfread/sdf_reader.h"

const TDocumentReader* ReaderFor(TFileType type) {
    static const TKmlFileReader kml;
    static const TGpxFileReader gpx;
    static const TSdfFileReader sdf;
    switch (type) {
    case TFileType::Kml:
    // OpenInputFile only null-checks this one for a .kmz, reading through readArchive.
    case TFileType::Kmz:
        return &kml;
    case TFileType::Gpx:
        return &gpx;
    case TFileType::Sdf:
        return &sdf;
    case TFileType::Other:
        break;
    }
    return nullptr;
}
