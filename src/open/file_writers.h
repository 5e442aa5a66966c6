// Which writer saves the list as a file type.
#pragma once

#include "core/file_type.h"
#include "sdf/list_writer.h"

#include <QStringView>

// The SDF writer for ".sdf", the GPX writer for ".gpx", the KML writer for ".kml"; null for
// every type the list is not saved as.
const TListWriter* WriterFor(TFileType type);

// The type a list saved under path is written as: Gpx or Kml for those extensions (any case of
// the ASCII letters), Sdf for every other, a name without an extension included. WriterFor
// has a writer for each type it gives.
TFileType SaveTypeOf(QStringView path);
