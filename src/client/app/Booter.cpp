#include "client/app/Booter.h"

#include "client/data/DataContext.h"
#include "client/data/DataManager.h"
#include "client/toolkit/AssetInitializer.h"
#include "core/GameLog.h"

namespace vexa {

Task<> Booter::Boot() {
    Task<> assets = AssetInitializer::Initialize(_kit);

    BootStateChanged.Raise(BootState::LoggingIn, {});
    if (const LoadResult<> login = co_await _data.Authentication.Login(); login.IsError()) {
        BootStateChanged.Raise(BootState::FailedToLogin, login.ErrorString());
        GameLog::Error("Failed to login");
        co_return;
    }

    BootStateChanged.Raise(BootState::InitializingData, {});
    if (const LoadResult<> data = co_await DataManager::InitializePlayerData(_data); data.IsError()) {
        BootStateChanged.Raise(BootState::FailedToInitializeData, data.ErrorString());
        GameLog::Error("Failed to initialize player data");
        co_return;
    }

    BootStateChanged.Raise(BootState::InitializingAssets, {});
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
