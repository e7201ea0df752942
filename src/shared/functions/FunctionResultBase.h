#pragma once

#include "shared/functions/DorvoError.h"

#include <optional>

namespace vexa {

/// What every server function's result starts with. When it is an error, the rest of the result means nothing.
struct FunctionResultBase {
    std::optional<vexa::DorvoError> DorvoError{};
    /// The code of a backend call that failed inside the function.
    std::optional<int32_t> PlayFabError{};

    bool IsError() const { return DorvoError || PlayFabError; }
};

} // namespace vexa
