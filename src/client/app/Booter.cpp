/*
 * Runs the start of the game as one coroutine that first checks the services and then awaits
 * login, player data and assets in that order. Each awaited step is announced through
 * BootStateChanged, and a failure raises its own state, goes to the log and ends the run, so
 * Finished is raised only after everything before it has succeeded.
 */
#include "client/app/Booter.h"

#include "client/data/DataContext.h"
#include "client/data/DataManager.h"
#include "client/toolkit/AssetInitializer.h"
#include "core/GameLog.h"

namespace vexa {

Task<> Booter::Boot() {
    if (!_services.Refusal.empty()) {
        // Nothing can be done without them, and nothing is tried; the player reads why until they close the game.
        BootStateChanged.Raise(BootState::FailedToStartServices, SayWhyServicesRefused(_services));
        GameLog::Error("The game's services did not start: {}", _services.Refusal);
        co_return;
    }
    // Held here but awaited last, so a failed login or data load returns without ever awaiting it.
    Task<> assets = AssetInitializer::Initialize(_kit);

    BootStateChanged.Raise(BootState::LoggingIn, {});
    if (const LoadResult<> login = co_await _data.Authentication.Login(); login.IsError()) {
        const std::string said = SayWhyBootStopped(BootStep::SigningIn, login, _services);
        BootStateChanged.Raise(BootState::FailedToLogin, said);
        GameLog::Error("Failed to login: {} ({})", said, login.ErrorString());
        co_return;
    }

    BootStateChanged.Raise(BootState::InitializingData, {});
    if (const LoadResult<> data = co_await DataManager::InitializePlayerData(_data); data.IsError()) {
        const std::string said = SayWhyBootStopped(BootStep::LoadingPlayer, data, _services);
        BootStateChanged.Raise(BootState::FailedToInitializeData, said);
        GameLog::Error("Failed to initialize player data: {} ({})", said, data.ErrorString());
        co_return;
    }

    BootStateChanged.Raise(BootState::InitializingAssets, {});
    // Finished is raised inside the try as well, so an exception that reaches it from a subscriber
    // building the screens is also shown as FailedToInitializeAssets.
    try {
        co_await assets;
        // The screens load pictures of their own as they are built.
        Finished.Raise();
    } catch (const std::exception& error) {
        BootStateChanged.Raise(BootState::FailedToInitializeAssets, error.what());
        GameLog::Error("Failed to initialize assets: {}", error.what());
    }
}

} // namespace vexa
