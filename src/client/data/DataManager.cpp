/*
 * Turns the answer to one data request into the state that the holders in `DataContext` start
 * from. Kept changes are sent first; then the answer is fetched, decoded and checked, and only
 * then handed to the holders one after another, so a failure up to that point returns before any
 * of them is initialized here. The tutorial check reads what this leaves behind, so its answer
 * means something only afterwards.
 */
#include "client/data/DataManager.h"

#include "client/data/DataContext.h"
#include "core/GameLog.h"
#include "shared/envelope/Envelope.h"
#include "shared/functions/DataFunctions.h"
#include "shared/player/FlatGetDataResult.h"

namespace vexa {
namespace {

bool HasExpiry(const StandardShopGroup& group) {
    return group.ExpirationTime && group.ExpirationTime->IsValid();
}

/// What the screens take for granted.
bool IsPlayable(const FlatGetDataResult& data) {
    // A missing store passes, but one shop group without a valid expiry rejects the whole answer.
    // The index counts from zero, so it must stay below the number of teams.
    return data.Teams.size() == C::TeamCount && data.TeamIndex < C::TeamCount &&
           (!data.StandardStore || std::ranges::all_of(data.StandardStore->ShopGroups, HasExpiry));
}

LoadResult<FlatGetDataResult> ReadPlayerData(const LoadResult<GetDataResult>& answer) {
    if (answer.IsError()) return answer;
    if (!answer.Result->Result) return DorvoError::FunctionResultIsNull;
    try {
        FlatGetDataResult data = Deserialize<FlatGetDataResult>(*answer.Result->Result);
        if (!IsPlayable(data)) return DorvoError::UserDataValidationError;
        return data;
    } catch (const RecordError& error) {
        GameLog::Error("The player data cannot be read: {}", error.what());
        return DorvoError::FlatBufferError;
    }
}

} // namespace

Task<LoadResult<>> DataManager::InitializePlayerData(DataContext& context) {
    // What the last run could not send goes first, so that the data show it.
    if (const auto kept = co_await context.Updater.SendWhatWasKept(context.Profile.EntityId); kept.IsError())
        co_return kept;
    const auto loaded = ReadPlayerData(co_await context.Api.ExecuteFunction(GetDataRequest{}));
    if (loaded.IsError()) co_return loaded;
    // Refers into `loaded`, which stays in the coroutine's frame across the await below.
    const FlatGetDataResult& data = *loaded.Result;

    context.Inventory.InitializeData(data);
    context.Friends.InitializeData(data);
    context.Title.InitializeData(data);
    context.Profile.InitializeData(data);
    context.History.Initialize();
    std::ignore =
        co_await context.Title.InitializeRewards(data.LastPassRewardUploadTime, data.LastTrophyRewardUploadTime);

    context.ProfileChanges.InitializeData();
    // Absent ids become empty strings, and an empty ticket counts as no running match in the check
    // below.
    context.LoginMatch = {data.TicketId.value_or(""), data.Assignment.value_or("")};
    co_return LoadResult<>::SuccessResult();
}

bool DataManager::ShowsPlayBeyondTheTutorial(const DataContext& context) {
    const PlayerProfile& profile = context.Profile;
    return profile.HasFinishedTutorial() || !context.History.MatchHistory.Matches.empty() ||
           !context.LoginMatch.TicketId.empty() || profile.HighestTrophies > 0 || profile.CurrentTrophies > 0 ||
           profile.TotalWins > 0 || profile.ExperiencePoints > 0 || profile.PassPoints > 0;
}

} // namespace vexa
