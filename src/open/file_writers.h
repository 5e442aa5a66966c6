// Which writer saves the list as a file type.
#pragma once

#include "core/file_type.h"
#include "sdf/list_writer.h"

// The SDF writer for ".sdf"; null for every type the list is not saved as.
const TListWriter* WriterFor(TFileType type);
