#include "platform/backend/InstallationSignIn.h"

#include "core/GameLog.h"
#include "platform/storage/Secrets.h"

namespace vexa {
namespace {

constexpr size_t SecretSize = 32;

} // namespace

Task<SignInStatus> InstallationSignIn::Authenticate() {
    try {
        auto secret = ReadOrDrawInstallationSecret(_secretFile, SecretSize);
        _code = Sha256Hex(secret.Bytes);
        if (secret.DamagedCopy) _damagedCopy = std::move(secret.DamagedCopy);
    } catch (const std::exception& error) {
        GameLog::Error("Sign-in failed: {}", error.what());
        co_return SignInStatus::InternalError;
    }
    if (_logsSteps) GameLog::Info("Signed in as this installation");
    co_return SignInStatus::Success;
}

Task<std::string> InstallationSignIn::RequestServerSideAccess(bool) {
    co_return _code;
}

} // namespace vexa
