#include "client/data/login/AuthenticationManager.h"

#include "client/data/calls/EntityKeys.h"
#include "client/data/files/FileSaveManager.h"
#include "client/data/player/MatchHistoryManager.h"
#include "client/data/player/PlayerProfile.h"
#include "core/GameLog.h"
#include "platform/storage/Files.h"
#include "shared/DateTimeExtensions.h"
#include "shared/functions/BackendKeys.h"

namespace vexa {

Task<LoadResult<>> AuthenticationManager::Login() {
    const std::optional<LoginCredentials> former = LoadCachedCredentials();
    const LoadResult<LoginCredentials> login = co_await LoginInternal();
    if (login.IsError()) co_return login;

    const LoginCredentials& credentials = *login.Result;
    try {
        if (former && former->EntityId != credentials.EntityId) SetFormerPlayerAside(former->EntityId);
        _files.SaveString(CachedLoginDataPath, credentials.ToJson());
        // After the login is kept, so that a run that ends in between cannot take this history for the former
        // player's at the next start.
        TakeBackKeptHistory(credentials.EntityId);
    } catch (const std::runtime_error& error) {
        GameLog::Error("Cannot keep the login on this device: {}", error.what());
        co_return DorvoError::SetFileError;
    }
    _profile.SetPlayerIds(credentials.EntityId, credentials.EntityToken, credentials.PlayFabId);
    co_return LoadResult<>::SuccessResult();
}

void AuthenticationManager::SetFormerPlayerAside(const std::string& formerEntityId) {
    // The news is written first, so that a run that ends at any moment leaves it for the next; the history is
    // copied before it goes, so that it is never lost, and a player who gets their old self back can have it again.
    // A run that ended before the new login was kept meets the same player again, its history already gone: the
    // news that it left says where that history is, and stays.
    const std::string_view history = MatchHistoryManager::MatchHistoryPath;
    if (!_files.FileExists(UntoldFormerPlayerPath)) _files.SaveString(UntoldFormerPlayerPath, "");
    std::filesystem::path copy;
    if (_files.FileExists(history)) {
        const std::filesystem::path file = _files.Path(history);
        copy = KeepCopyBeside(file, ReadWholeFile(file), "player-" + formerEntityId);
        _files.SaveString(UntoldFormerPlayerPath, copy.string());
        std::filesystem::remove(file);
    }
    GameLog::Error("The services no longer know player {}, whom this device signed in as before, and have signed it "
                   "in as a new player{}",
                   formerEntityId, copy.empty() ? "" : "; the old match history is kept as " + copy.string());
}

void AuthenticationManager::TakeBackKeptHistory(const std::string& entityId) {
    // A player whom the services know again, as when an older store of theirs was put back, had their history set
    // aside when they were forgotten; it is theirs again.
    const std::filesystem::path file = _files.Path(MatchHistoryManager::MatchHistoryPath);
    const std::filesystem::path kept = file.string() + ".player-" + entityId;
    std::error_code error;
    if (!std::filesystem::exists(kept, error) || std::filesystem::exists(file, error)) return;
    std::filesystem::rename(kept, file, error);
    if (error) return GameLog::Error("Cannot take back the match history {}: {}", kept.string(), error.message());
    GameLog::Info("Player {} is known again, and has the match history that was kept as {}", entityId, kept.string());
}

std::optional<std::filesystem::path> AuthenticationManager::FormerPlayerHistory() const {
    try {
        if (_files.FileExists(UntoldFormerPlayerPath))
            return std::filesystem::path(_files.LoadString(UntoldFormerPlayerPath));
    } catch (const std::runtime_error& error) {
        GameLog::Error("Cannot read the news of a former player: {}", error.what());
    }
    return std::nullopt;
}

void AuthenticationManager::ForgetFormerPlayer() {
    std::error_code error;
    std::filesystem::remove(_files.Path(UntoldFormerPlayerPath), error);
    if (error) GameLog::Error("Cannot remove {}: {}", _files.Path(UntoldFormerPlayerPath).string(), error.message());
}

Task<LoadResult<LoginCredentials>> AuthenticationManager::LoginInternal() {
    if (const auto cached = LoadCachedCredentials()) {
        if (auto renewed = co_await Renew(*cached); renewed.IsSuccess()) co_return renewed;
    }

    GameLog::Info("Logging in with Android");
    const LoadResult<LoginResult> login = co_await _platformAuth.Login();
    if (login.IsError()) {
        GameLog::Error("Login Failed: {}", login.ErrorString());
        co_return login;
    }
    const GetEntityTokenResponse& token = login.Result->EntityToken;
    co_return LoginCredentials{token.Entity.Id, token.EntityToken, login.Result->PlayFabId};
}

Task<LoadResult<LoginCredentials>> AuthenticationManager::Renew(LoginCredentials cached) {
    const GetEntityTokenRequest request{
        .Entity = IdToProfilesKey(cached.EntityId),
        .AuthenticationContext = PlayFabAuthenticationContext{cached.EntityId, cached.EntityToken,
                                                              BuiltInPfTypes::TitlePlayer, cached.PlayFabId},
    };
    const auto renewal = co_await _api.GetEntityTokenAsync(request);
    if (renewal.IsError()) {
        if (renewal.PlayFabError) GameLog::Error("{}", renewal.PlayFabError->GenerateErrorReport());
        if (renewal.DorvoError) GameLog::Error("{}", ToString(*renewal.DorvoError));
        co_return renewal;
    }

    const GetEntityTokenResponse& token = *renewal.Result;
    if (token.TokenExpiration) {
        GameLog::Info("The session lasts until {}",
                      ToIso8601(std::chrono::floor<std::chrono::seconds>(*token.TokenExpiration)));
    }
    co_return LoginCredentials{token.Entity.Id, token.EntityToken, cached.PlayFabId};
}

std::optional<LoginCredentials> AuthenticationManager::LoadCachedCredentials() const {
    try {
        if (_files.FileExists(CachedLoginDataPath))
            return LoginCredentials::FromJson(_files.LoadString(CachedLoginDataPath));
    } catch (const std::runtime_error& error) {
        GameLog::Warning("Ignoring the unreadable login cache: {}", error.what());
    }
    return std::nullopt;
}

} // namespace vexa
