#include "open/file_writers.h"

#include "sdf/sdf_writer.h"

const TListWriter* WriterFor(TFileType type) {
    static const TSdfWriter sdf;
    return type == TFileType::Sdf ? &sdf : nullptr;
}
