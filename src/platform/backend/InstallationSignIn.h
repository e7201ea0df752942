#pragma once

#include "platform/backend/ISignInService.h"

#include <filesystem>
#include <optional>

namespace vexa {

/// Sign-in for a machine without an account service: the player is whoever holds this installation's secret.
class InstallationSignIn final : public ISignInService {
public:
    /// The secret is drawn into `secretFile`, owner-only, at the first sign-in, and again if the file is damaged; the
    /// damaged one is then named in "SECRET.untold" until `ForgetDamagedSecret`.
    explicit InstallationSignIn(std::filesystem::path secretFile);

    void EnableDebugLog() override { _logsSteps = true; }
    Task<SignInStatus> Authenticate() override;
    Task<SignInStatus> ManuallyAuthenticate() override { return Authenticate(); }
    Task<std::string> RequestServerSideAccess(bool forceRefreshToken) override;

    /// Set when a damaged secret was replaced, so that the player now signs in as somebody new: where the old file
    /// was kept. It stays set, from one run to the next, until `ForgetDamagedSecret`.
    const std::optional<std::filesystem::path>& DamagedSecretCopy() const { return _damagedCopy; }
    /// The player has been told of the damaged secret.
    void ForgetDamagedSecret();

private:
    std::filesystem::path _secretFile;
    std::filesystem::path _untoldNote;
    std::string _code;
    std::optional<std::filesystem::path> _damagedCopy;
    bool _logsSteps = false;
};

} // namespace vexa
