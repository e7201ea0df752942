#pragma once

#include "platform/backend/ISignInService.h"

#include <filesystem>
#include <optional>

namespace vexa {

/// Sign-in for a machine without an account service: the player is whoever holds this installation's secret.
class InstallationSignIn final : public ISignInService {
public:
    /// The secret is drawn into `secretFile`, owner-only, at the first sign-in, and again if the file is damaged.
    explicit InstallationSignIn(std::filesystem::path secretFile) : _secretFile(std::move(secretFile)) {}

    void EnableDebugLog() override { _logsSteps = true; }
    Task<SignInStatus> Authenticate() override;
    Task<SignInStatus> ManuallyAuthenticate() override { return Authenticate(); }
    Task<std::string> RequestServerSideAccess(bool forceRefreshToken) override;

    /// Set when a damaged secret was replaced in this run, so that the player now signs in as somebody new: where
    /// the old file was kept.
    const std::optional<std::filesystem::path>& DamagedSecretCopy() const { return _damagedCopy; }

private:
    std::filesystem::path _secretFile;
    std::string _code;
    std::optional<std::filesystem::path> _damagedCopy;
    bool _logsSteps = false;
};

} // namespace vexa
