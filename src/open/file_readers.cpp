#include "open/file_readers.h"

#include "gpx/gpx_reader.h"
#include "kml/kml_parser.h"

const TDocumentReader* ReaderFor(TFileType type) {
    static const TKmlFileReader kml;
    static const TGpxFileReader gpx;
    switch (type) {
    case TFileType::Kml:
    case TFileType::Kmz:
        return &kml;
    case TFileType::Gpx:
        return &gpx;
    case TFileType::Sdf:
    case TFileType::Other:
        break;
    }
    return nullptr;
}
