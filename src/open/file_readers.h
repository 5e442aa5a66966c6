// Which reader reads a file type.
#pragma once

#include "core/file_type.h"
#include "doc/doc_reader.h"

// The KML reader for ".kml" and for the document of a ".kmz", the GPX reader for ".gpx", the
// SDF reader for ".sdf"; null for every type the program does not open.
const TDocumentReader* ReaderFor(TFileType type);
