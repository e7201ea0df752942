#pragma once

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "client/data/files/FileSaveManager.h"
#include "client/data/login/AuthenticationManager.h"
#include "client/data/matchmaking/Matchmaker.h"
#include "client/data/player/GameRewardManager.h"
#include "client/data/player/MatchHistoryManager.h"
#include "client/data/player/PlayerInventory.h"
#include "client/data/player/PlayerProfile.h"
#include "client/data/saves/InventoryActionManager.h"
#include "client/data/saves/PlayerInfoUpdater.h"
#include "client/data/saves/ProfileModificationTracker.h"
#include "client/data/social/FriendManager.h"
#include "client/data/social/ProfilesManager.h"
#include "client/data/social/StatisticManager.h"
#include "client/data/title/TitleDataManager.h"
#include "core/TaskScope.h"

namespace vexa {

/// The part of the configuration that concerns the player's data.
struct DataSettings {
    std::filesystem::path DataDirectory;
    /// The Base64 of the 16 bytes that encrypt the local files. Empty lets the installation draw its own.
    std::string FileKey{};
    std::string TitleId{};
    /// The host of the ticket stream, as "host" or "host:port".
    std::string CommunicatorDomain{};
};

/// Owns everything that one client knows of its player. To fill it, await `Authentication.Login()` and then
/// `DataManager::InitializePlayerData`. Any task that one of its members returns must end before it does.
struct DataContext {
    /// The four services must outlive it. Throws when the file key is not one, or cannot be kept.
    DataContext(Scheduler& scheduler, IBackendClient& backend, ISignInService& signIn, IHttpClient& http,
                const DataSettings& settings);

    DataContext(const DataContext&) = delete;
    DataContext& operator=(const DataContext&) = delete;

    PlayFabClientAsyncAPI Api;
    FileSaveManager Files;
    TitleDataManager Title;
    InventoryActionManager Actions;
    PlayerInventory Inventory;
    PlayerProfile Profile;
    ProfileModificationTracker ProfileChanges;
    PlayerInfoUpdater Updater;
    GameRewardManager Rewards;
    MatchHistoryManager History;
    ProfilesManager Profiles;
    FriendManager Friends;
    StatisticManager Statistics;
    AuthenticationManager Authentication;
    vexa::Matchmaker Matchmaker;
    LoginMatchInformation LoginMatch;

    /// For work that should finish whatever becomes of the screen that began it. Last, so that it is cancelled first.
    TaskScope Tasks;
};

} // namespace vexa
