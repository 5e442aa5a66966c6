#include "kml/kml_names.h"

namespace {

// Google's extension namespace first: its prefix (gx) is the one nearly every file writes.
constexpr const char* kUris[] = {
    "http://www.google.com/kml/ext/2.2", "http://www.opengis.net/kml/2.2",
    "http://earth.google.com/kml/2.0",   "http://earth.google.com/kml/2.1",
    "http://earth.google.com/kml/2.2",
};

} // namespace

const TXmlNamespaces kKmlNamespaces(kUris);
