/*
 * Turns an error code into text by expanding the shared code list into one switch case per code.
 */
#include "shared/functions/DorvoError.h"

namespace vexa {

std::string ToString(DorvoError error) {
    switch (error) {
#define DORVO_ERROR(name, code)                                                                                        \
    case DorvoError::name: return #name;
#include "shared/functions/DorvoErrorCodes.h"
#undef DORVO_ERROR
    }
    // Reached only by a number outside the list: 8000 gives "8000".
    return std::to_string(static_cast<int32_t>(error));
}

} // namespace vexa
