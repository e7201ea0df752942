#pragma once

#include "client/data/DataContext.h"
#include "client/data/DataManager.h"
#include "shared/envelope/Envelope.h"
#include "shared/functions/DataFunctions.h"
#include "tests/client/data/FakeBackend.h"
#include "tests/platform/http/ScriptedHttpClient.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tests/shared/SampleRecords.h"

namespace vexa {

/// A `DataContext` with fakes all around it. Set the stored records as the test needs them, then `Load`.
class FakeDataWorld {
public:
    explicit FakeDataWorld(Scheduler& scheduler) : Backend(scheduler), _scheduler(scheduler) {
        Backend.On<GetDataRequest>([this](const auto&) { return GetDataResult{{}, FlatSerialize(StoredPlayer)}; });
        Backend.On<GetTitleFilesDataRequest>([this](const GetTitleFilesDataRequest& request) {
            GetTitleFilesDataResult result;
            if (request.PassRewards) result.PassRewards = FlatSerialize(StoredPassRoad);
            if (request.TrophyRewards) result.TrophyRewards = FlatSerialize(StoredTrophyRoad);
            return result;
        });
        Backend.On<SaveDataRequest>([](const SaveDataRequest& request) {
            return SaveDataResult{{}, {}, SaveProfileResultPiece::CopyFromRequest(request.SaveProfileRequestPiece)};
        });
        Restart();
    }

    FlatGetDataResult StoredPlayer = SamplePlayerData();
    TitlePassData StoredPassRoad = SamplePassRoad();
    TitleTrophyData StoredTrophyRoad = SampleTrophyRoad();

    TemporaryFolder Folder;
    FakeBackend Backend;
    FakeSignIn SignIn;
    /// The ticket stream.
    ScriptedHttpClient Http;
    std::optional<DataContext> Data;

    /// As if the game were closed and opened again: only the files stay.
    void Restart(std::string fileKey = "AAECAwQFBgcICQoLDA0ODw==") {
        Data.emplace(_scheduler, Backend, SignIn, Http,
                     DataSettings{Folder.Path(), std::move(fileKey), "title", "tickets.test"});
        Backend.Calls.clear();
    }

    /// Logs in and loads, in a few frames of the scheduler. Throws if the stored records are refused.
    DataContext& Load() {
        Finish(Data->Authentication.Login());
        Finish(DataManager::InitializePlayerData(*Data));
        Backend.Calls.clear();
        return *Data;
    }

private:
    void Finish(Task<LoadResult<>> step) {
        while (step.IsPending()) _scheduler.RunFrame();
        if (const auto result = step.Result(); result.IsError()) throw std::runtime_error(result.ErrorString());
    }

    Scheduler& _scheduler;
};

} // namespace vexa
