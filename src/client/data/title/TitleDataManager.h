#pragma once

#include "client/data/calls/LoadResult.h"
#include "core/Event.h"
#include "shared/rewards/PassRoad.h"
#include "shared/rewards/TrophyRoad.h"
#include "shared/store/TitleShopData.h"

namespace vexa {

class FileSaveManager;
class PlayFabClientAsyncAPI;
struct FlatGetDataResult;

/// One piece of news.
struct NewsInfoHolder {
    std::string Title;
    std::string Body;
    std::chrono::sys_seconds Timestamp;
};

/// What is the same for every player: the shops, the rewards of the two roads, and the news.
class TitleDataManager {
public:
    static constexpr std::string_view PassDataPath = "passData";
    static constexpr std::string_view TrophyDataPath = "trophyData";

    TitleDataManager(PlayFabClientAsyncAPI& api, FileSaveManager& files) : _api(api), _files(files) {}

    vexa::TitleStore TitleStore;
    /// One entry for each step of the road. Empty if the table could not be fetched.
    std::vector<PassContentHolder> PassRewards;
    std::vector<Content> TrophyRewards;

    std::vector<NewsInfoHolder> TitleNews;
    bool TitleNewsIsInitialized = false;
    Event<> TitleNewsInitialized;

    void InitializeData(const FlatGetDataResult& data);

    /// Takes each road's table from its file, unless the backend has uploaded a newer one since that was written.
    Task<LoadResult<>> InitializeRewards(std::optional<FlatDate> passUploadTime,
                                         std::optional<FlatDate> trophyUploadTime);

    /// Does nothing once it has succeeded, and says nothing when it fails.
    Task<> InitializeNews();

private:
    PlayFabClientAsyncAPI& _api;
    FileSaveManager& _files;
};

} // namespace vexa
