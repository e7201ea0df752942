#pragma once

#include "core/Task.h"

#include <string>

namespace vexa {

enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };

/// The device's own account service, which vouches for the player to the backend.
class ISignInService {
public:
    virtual ~ISignInService() = default;

    virtual void EnableDebugLog() = 0;

    /// Signs in without asking the player.
    virtual Task<SignInStatus> Authenticate() = 0;

    /// Signs in through the service's own screen.
    virtual Task<SignInStatus> ManuallyAuthenticate() = 0;

    /// The code that the backend takes as proof of the sign-in; empty if there is none. It is a secret.
    virtual Task<std::string> RequestServerSideAccess(bool forceRefreshToken) = 0;
};

} // namespace vexa
