/*
 * Loads the shops, the reward tables of the two roads and the news. InitializeData copies the
 * shops from data that have already been fetched. InitializeRewards tries each road's cached file
 * first, requests only the tables that are missing or outdated, and writes what arrives back to
 * the files. InitializeNews fetches until it has succeeded once. A RewardTable ties a road's file
 * to the manager's list, so both roads share the same steps.
 */
#include "client/data/title/TitleDataManager.h"

#include "client/data/calls/PlayFabClientAsyncAPI.h"
#include "client/data/files/RecordCache.h"
#include "shared/functions/DataFunctions.h"
#include "shared/player/FlatGetDataResult.h"

namespace vexa {
namespace {

/// One road's rewards, with the file and the record that they are kept in.
template <class Table, class Step>
struct RewardTable {
    std::string_view Title;
    std::string_view Road;
    std::string_view Path;
    // Names the member of Table that holds the steps, which lets one template serve both record
    // types.
    OptionalList<Step> Table::* Steps;
    std::vector<Step>& Rewards;

    /// False when the table has to be fetched.
    bool Restore(const FileSaveManager& files, const std::optional<FlatDate>& uploadTime) const {
        const auto cached = LoadCachedRecord<Table>(files, Path);
        const auto localTime = cached ? std::optional(FlatDate::From(cached->WriteTime)) : std::nullopt;
        // An absent upload time compares as less than any date, so an existing file is then kept.
        // A file written on 5 March is outdated by an upload on 7 March, but not by one on 3 March
        // or at the same moment.
        const bool isOutdated = !cached || uploadTime > localTime;

        const auto text = [](const std::optional<FlatDate>& time) { return time ? time->ToString() : ""; };
        GameLog::Info("{}UpdatedTime: {}. LocalUpdatedTime: {} Going to update {} rewards?: {}", Title,
                      text(uploadTime), text(localTime), Road, isOutdated);

        if (!isOutdated) Rewards = cached->Record.*Steps;
        return !isOutdated;
    }

    /// Takes and keeps what the backend sent, if anything. False when it cannot be read.
    bool Accept(FileSaveManager& files, const std::optional<std::string>& envelope) const {
        GameLog::Info("Setting {}Data. Is Result null? {}", Title, !envelope);
        // No envelope counts as success and leaves the rewards as they were.
        if (!envelope) return true;
        try {
            Rewards = Deserialize<Table>(*envelope).*Steps;
        } catch (const RecordError& error) {
            GameLog::Error("The {} rewards cannot be read: {}", Road, error.what());
            return false;
        }
        // Written only after the envelope has been parsed, so an unreadable one does not replace
        // the file.
        SaveCachedEnvelope(files, Path, *envelope);
        return true;
    }
};

} // namespace

void TitleDataManager::InitializeData(const FlatGetDataResult& data) {
    TitleStore = {data.MarbleShop, data.CoinShop, data.PassShop};
}

Task<LoadResult<>> TitleDataManager::InitializeRewards(std::optional<FlatDate> passUploadTime,
                                                       std::optional<FlatDate> trophyUploadTime) {
    const RewardTable<TitlePassData, PassContentHolder> pass{"Pass", "pass", PassDataPath, &TitlePassData::PassContent,
                                                             PassRewards};
    const RewardTable<TitleTrophyData, Content> trophy{"Trophy", "trophy", TrophyDataPath,
                                                       &TitleTrophyData::TrophyContent, TrophyRewards};

    // Restore fills the rewards as a side effect, and its negated result becomes the request. If
    // only the pass table is outdated, PassRewards is true and TrophyRewards is false.
    const GetTitleFilesDataRequest wanted{
        .PassRewards = !pass.Restore(_files, passUploadTime),
        .TrophyRewards = !trophy.Restore(_files, trophyUploadTime),
    };
    if (!wanted.PassRewards && !wanted.TrophyRewards) co_return LoadResult<>::SuccessResult();

    GameLog::Info("Calling to updating rewards");
    const auto fetched = co_await _api.ExecuteFunction(wanted);
    if (fetched.IsError()) co_return fetched;

    // Both tables are taken before either result is checked, so an unreadable pass table does not
    // hold back the trophy table.
    const bool isPassRead = pass.Accept(_files, fetched.Result->PassRewards);
    const bool isTrophyRead = trophy.Accept(_files, fetched.Result->TrophyRewards);
    if (!isPassRead || !isTrophyRead) co_return DorvoError::FlatBufferError;
    co_return LoadResult<>::SuccessResult();
}

Task<> TitleDataManager::InitializeNews() {
    if (TitleNewsIsInitialized) co_return;

    const auto fetched = co_await _api.GetTitleNews({});
    if (fetched.IsError()) co_return;

    // Cleared only after a successful fetch, so a failure leaves the list alone.
    TitleNews.clear();
    GameLog::Info("News count: {}", fetched.Result->News.size());
    for (const auto& [title, body, timestamp] : fetched.Result->News) {
        TitleNews.push_back({title, body, std::chrono::floor<std::chrono::seconds>(timestamp)});
    }
    // Set before the event is raised, so that listeners already see the news as ready.
    TitleNewsIsInitialized = true;
    TitleNewsInitialized.Raise();
}

} // namespace vexa
