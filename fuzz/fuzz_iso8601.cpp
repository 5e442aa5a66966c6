// ParseIsoDateTime on any text, and the display of what it read.
#include "fuzz_util.h"

#include "core/convert_error.h"
#include "core/iso8601.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = TextFromBytes(data, size);
    TDateTimeZ value;
    try {
        value = ParseIsoDateTime(text);
    } catch (const EConvertError&) {
        return 0; // a six-character zone whose hours or minutes are not numbers
    }
    if (!value.Exists) {
        FUZZ_CHECK(FormatDateTimeZ(value).isEmpty(), text);
        return 0;
    }
    FUZZ_CHECK(std::isfinite(value.DateTime), text);
    FUZZ_CHECK(!FormatDateTimeZ(value).isEmpty(), text);
    FUZZ_CHECK(DaysToDateTime(value.DateTime).isValid(), text);
    FUZZ_CHECK(TimeZoneText(value.TimeZone).startsWith(QLatin1StringView("GMT")), text);
    return 0;
}
