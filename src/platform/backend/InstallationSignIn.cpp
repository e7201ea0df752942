/*
 * Signs the player in with a secret kept in a local file. `Authenticate` reads or draws the secret
 * and keeps its hash, which `RequestServerSideAccess` then hands out. A note beside the secret
 * file remembers a replaced secret across runs until `ForgetDamagedSecret` removes it.
 */
#include "platform/backend/InstallationSignIn.h"

#include "core/GameLog.h"
#include "platform/storage/Files.h"
#include "platform/storage/Secrets.h"

namespace vexa {
namespace {

constexpr size_t SecretSize = 32;

/// Where the copy of a replaced secret is named until the player has been told of it.
std::filesystem::path UntoldNoteOf(const std::filesystem::path& secretFile) {
    return secretFile.string() + ".untold";
}

// An unreadable note is logged and treated as absent, so that it cannot make the constructor fail.
std::optional<std::filesystem::path> ReadUntoldCopy(const std::filesystem::path& note) {
    try {
        if (std::filesystem::exists(note)) return ReadWholeFile(note);
    } catch (const std::exception& error) {
        GameLog::Error("Cannot read {}: {}", note.string(), error.what());
    }
    return std::nullopt;
}

} // namespace

// `_untoldNote` and `_damagedCopy` are each built from the member before, so the declaration order
// in the class matters.
InstallationSignIn::InstallationSignIn(std::filesystem::path secretFile)
    : _secretFile(std::move(secretFile)),
      _untoldNote(UntoldNoteOf(_secretFile)),
      _damagedCopy(ReadUntoldCopy(_untoldNote)) {}

Task<SignInStatus> InstallationSignIn::Authenticate() {
    try {
        auto secret = ReadOrDrawInstallationSecret(_secretFile, SecretSize, _untoldNote);
        // Only the hash leaves this function; the secret itself is not kept in the object.
        _code = Sha256Hex(secret.Bytes);
        // A normal sign-in reports no copy and must not erase one the player has yet to hear of.
        if (secret.DamagedCopy) _damagedCopy = std::move(secret.DamagedCopy);
    } catch (const std::exception& error) {
        GameLog::Error("Sign-in failed: {}", error.what());
        co_return SignInStatus::InternalError;
    }
    if (_logsSteps) GameLog::Info("Signed in as this installation");
    co_return SignInStatus::Success;
}

void InstallationSignIn::ForgetDamagedSecret() {
    if (!_damagedCopy) return;
    // Forgotten for this run even if the note cannot be removed; the next run would then read it
    // again.
    _damagedCopy.reset();
    std::error_code error;
    std::filesystem::remove(_untoldNote, error);
    if (error) GameLog::Error("Cannot remove {}: {}", _untoldNote.string(), error.message());
}

// Empty until `Authenticate` has succeeded. The flag has no effect, as the same secret gives the
// same code.
Task<std::string> InstallationSignIn::RequestServerSideAccess(bool) {
    co_return _code;
}

} // namespace vexa
