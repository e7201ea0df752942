#pragma once

#include "local-services/ServiceRequest.h"
#include "platform/backend/PlayFabError.h"
#include "shared/functions/DorvoError.h"

// Thrown to say no. Either one undoes all that the call has done so far.

namespace vexa::services {

/// The call itself is refused; the client sees a backend error.
struct CallRefused {
    HttpStatus Status;
    PlayFabErrorCode Code;
    std::string Message;
};

/// A server function ran and said no; the client sees the game's own error code.
struct FunctionRefused {
    DorvoError Code;
};

} // namespace vexa::services
