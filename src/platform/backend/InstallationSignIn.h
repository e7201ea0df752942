#pragma once

#include "platform/backend/ISignInService.h"

#include <filesystem>

namespace vexa {

/// Sign-in for a machine without an account service: the player is whoever holds this installation's secret.
class InstallationSignIn final : public ISignInService {
public:
    /// The secret is drawn into `secretFile`, owner-only, at the first sign-in.
    explicit InstallationSignIn(std::filesystem::path secretFile) : _secretFile(std::move(secretFile)) {}

    void EnableDebugLog() override { _logsSteps = true; }
    Task<SignInStatus> Authenticate() override;
    Task<SignInStatus> ManuallyAuthenticate() override { return Authenticate(); }
    Task<std::string> RequestServerSideAccess(bool forceRefreshToken) override;

private:
    std::filesystem::path _secretFile;
    std::string _code;
    bool _logsSteps = false;
};

} // namespace vexa
