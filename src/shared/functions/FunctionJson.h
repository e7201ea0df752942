#pragma once

#include "shared/RecordError.h"

#include <string>
#include <string_view>

namespace vexa {

/// The JSON text of a server function's request or result, or of a `FunctionResultBase` alone. Keys are the field
/// names, enumerations are numbers and dates are ISO 8601 in UTC.
template <class Record>
std::string ToJson(const Record& record);

/// A key that is missing or null leaves its field at the default, and unknown keys are ignored. Throws `RecordError`
/// for anything but an object, for a value of the wrong type, and for one that cannot exist.
template <class Record>
Record FromJson(std::string_view text);

} // namespace vexa
