#pragma once

#include <cstdint>
#include <string>

namespace vexa {

/// Why a server function, or the client's own check of the same thing, refused or failed.
enum class DorvoError : int32_t {
#define DORVO_ERROR(name, code) name = (code),
#include "shared/functions/DorvoErrorCodes.h"
#undef DORVO_ERROR
};

/// The member's name, or the number of a code that has none.
std::string ToString(DorvoError error);

} // namespace vexa
