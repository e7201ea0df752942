/*
 * Checks when queued inventory actions and profile edits are sent, in what order, and what becomes
 * of them when a call fails. The queue sends by itself when it is long enough or holds a crush,
 * and the profile save and the ticket request carry queued actions too. These senders take turns,
 * and an action keeps its run id and number whichever of them takes it. What a run could not send
 * stays in files, and the next start sends it before it loads the player, as StartAgain shows
 * through its list of calls.
 */
#include "client/data/saves/KeptRequest.h"
#include "shared/functions/DataFunctions.h"
#include "shared/functions/FunctionJson.h"
#include "shared/functions/TicketFunction.h"
#include "tests/client/data/DataTest.h"

namespace vexa {
namespace {

constexpr Content Prize = Content::Currency(CurrencyType::FriendPoint, 40);

// Takes the state by value, so the coroutine owns the task it waits for after the caller's copy
// has gone.
Task<CrushResult> ResultOf(CrushInventoryActionState state) {
    co_return co_await state.CrushResultTask;
}

struct Saves : LoadedDataTest {
    // Puts actions straight into the queue, past the checks of the inventory, so no such gifts
    // need to exist. The ids run on from call to call, which keeps the actions distinct.
    void Queue(int count) {
        for (int i = 0; i < count; ++i) Data->Actions.AddActionState({InventoryAction::OpenGift(_nextGift++)});
    }

    Task<CrushResult> Crush() {
        return ResultOf(
            *Data->Inventory.PurchaseAndCrushMarble({MarbleType::PickUp, 8}, MarblePurchaseCount::Single).Result);
    }

    // An index is the place of a crush among the actions of one request, counted from 0. The
    // answer stays in force for later calls until it is replaced.
    void AnswerCrushesAt(std::vector<int> indices) {
        RunInventoryActionsResult result;
        for (const int index : indices)
            result.InventoryActionResultPiece.MarbleCrushResultPointers.push_back({index, {Prize}});
        Backend.Always<RunInventoryActionsRequest>(result);
    }

    std::vector<InventoryAction> LastFlush() {
        return Backend.Last<RunInventoryActionsRequest>().InventoryActionRequestPiece.InventoryActions;
    }
    int FriendPoints() { return Data->Inventory.Balance(CurrencyType::FriendPoint); }
    void LoseFocus() { Await(Data->Updater.UpdateProfileAndInventoryIfNeeded()); }
    /// Closes the game and opens it again while the backend fails so many calls, and gives the calls of the load.
    Texts StartAgain(size_t failures) {
        Restart();
        // The login comes before the failures are set and the calls cleared, so both concern the
        // load alone.
        if (Await(Data->Authentication.Login()).IsError()) throw std::runtime_error("No login");
        Backend.Failures.assign(failures, PlayFabErrorCode::ConnectionError);
        Backend.Calls.clear();
        EXPECT_EQ(Await(DataManager::InitializePlayerData(*Data)).IsSuccess(), failures == 0);
        return Backend.Calls;
    }

private:
    uint32_t _nextGift = 0;
};

TEST_F(Saves, TheThirtiethActionSendsThemAll) {
    Queue(29);
    Settle();
    EXPECT_TRUE(Backend.Calls.empty());

    Queue(1);
    // No frame has run since the thirtieth action, so adding it must have started the call.
    EXPECT_EQ(LastFlush().size(), 30u);
}

TEST_F(Saves, ACrushGoesAtOnceAndItsWaiterAloneGetsTheContents) {
    // The five gifts take places 0 to 4 and the crush takes 5. Of the answers, -1 and 6 are out of
    // range, 0 is a gift and the second 5 is a repeat, which makes the four logged errors.
    AnswerCrushesAt({-1, 0, 5, 5, 6});
    Queue(5);

    EXPECT_EQ(Await(Crush()).Result, std::vector{Prize});
    EXPECT_EQ(LastFlush().size(), 6u);
    EXPECT_EQ(Log.Errors.size(), 4u);
    // The contents went to the waiter, who has to hand them out, so the balance has not moved.
    EXPECT_EQ(FriendPoints(), 3);
}

TEST_F(Saves, ACrushThatTheAnswerLeavesOutFails) {
    // The answer names no crush, so the waiter must get an error instead of waiting for ever.
    EXPECT_TRUE(Await(Crush()).IsError());
}

TEST_F(Saves, AFailedCrushGoesAgainFirstAndPaysOutThen) {
    Backend.Failures = {PlayFabErrorCode::NotAuthorized};
    EXPECT_EQ(Await(Crush()).PlayFabError, PlayFabError{PlayFabErrorCode::NotAuthorized});
    EXPECT_EQ(FriendPoints(), 3);

    // The failed crush is still first in the queue at 0, the gift is at 1 and the new crush at 2.
    // The old one has no waiter any more, so its 40 points go straight to the balance: 3 + 40 =
    // 43. The new one's go to its waiter and are not counted.
    AnswerCrushesAt({0, 2});
    Queue(1);
    EXPECT_TRUE(Await(Crush()).IsSuccess());
    EXPECT_EQ(LastFlush().size(), 3u);
    EXPECT_EQ(FriendPoints(), 43);
}

TEST_F(Saves, SendersTakeTurnsAndEachActionGoesOnce) {
    AnswerCrushesAt({0});
    auto crush = Crush();
    auto save = Data->Updater.UpdateProfileAndInventoryIfNeeded();
    // The save is already in line behind the crush, so passing thirty starts no call yet. When the
    // save's turn comes it takes all 31, and nothing is left for the queue to send.
    Queue(31);
    EXPECT_EQ(Backend.Calls, Texts{"RunInventoryActions"});

    Await(std::move(save));
    EXPECT_TRUE(crush.Result().IsSuccess());
    EXPECT_EQ(Backend.Calls, (Texts{"RunInventoryActions", "SaveData"}));
    EXPECT_EQ(Backend.Last<SaveDataRequest>().InventoryActionRequestPiece.InventoryActions.size(), 31u);
}

TEST_F(Saves, EachActionKeepsItsNumberWhicheverSenderCarriesIt) {
    std::vector<InventoryActionRequestPiece> sent;
    Backend.On<SaveDataRequest>([&](const SaveDataRequest& request) {
        sent.push_back(request.InventoryActionRequestPiece);
        return SaveDataResult{};
    });
    Backend.On<InitialCreateTicketRequest>([&](const InitialCreateTicketRequest& request) {
        sent.push_back(request.InventoryActionRequestPiece);
        return InitialCreateTicketResult{};
    });
    // A connection error is tried three times in all before the sender gives up, so this uses up
    // exactly one attempt to send.
    Backend.Failures.assign(3, PlayFabErrorCode::ConnectionError);
    Queue(30);
    Settle();
    EXPECT_EQ(Backend.Calls, Texts(3, "RunInventoryActions"));

    Queue(2);
    LoseFocus();
    Queue(1);
    Data->Matchmaker.CreateTicketAndFindMatch();
    Settle();

    ASSERT_EQ(sent.size(), 2u);
    EXPECT_THAT(*sent[0].RunId, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(sent[0].RunId, Data->Actions.RunId());
    EXPECT_EQ(sent[1].RunId, Data->Actions.RunId());
    // The failed calls used up no numbers: 30 + 2 actions go out as 1 to 32, and the next one is
    // 33.
    EXPECT_EQ(sent[0].FirstActionNumber, 1);
    EXPECT_EQ(sent[0].InventoryActions.size(), 32u);
    EXPECT_EQ(sent[1].FirstActionNumber, 33);
    EXPECT_EQ(sent[1].InventoryActions.size(), 1u);
}

TEST_F(Saves, ALongQueueGoesOldestFirstAndNoCallSkipsAnUnansweredOne) {
    constexpr int Bound = InventoryActionRequestPiece::MaxActions;
    std::vector<std::pair<int, size_t>> sent;
    Backend.On<RunInventoryActionsRequest>([&](const RunInventoryActionsRequest& request) {
        const auto& piece = request.InventoryActionRequestPiece;
        sent.emplace_back(piece.FirstActionNumber.value_or(0), piece.InventoryActions.size());
        RunInventoryActionsResult result;
        // The second batch arrives but is answered with an error, so it has to go again under the
        // same numbers before the third may follow.
        if (sent.size() == 2) result.DorvoError = DorvoError::RunInventoryOperationsError;
        return result;
    });
    // More failures than the calls will use. A failed call does not reach the handler above, so
    // sent holds only what comes after they are cleared.
    Backend.Failures.assign(100, PlayFabErrorCode::NotAuthorized);
    Queue(2 * Bound + 50);
    Settle();
    Backend.Failures.clear();

    Queue(30);
    Settle();
    // The last batch holds the 50 actions beyond two full ones and the 30 added later, which makes
    // 80.
    const std::vector<std::pair<int, size_t>> expected = {
        {1, Bound}, {Bound + 1, Bound}, {Bound + 1, Bound}, {2 * Bound + 1, 80}};
    EXPECT_EQ(sent, expected);
}

TEST_F(Saves, EachKindOfEditIsSavedUntilItSticks) {
    PlayerProfile& profile = Data->Profile;
    const std::function<void()> edits[] = {
        [&] { profile.SetDisplayName("ann"); },
        [&] { profile.SetProfilePictureId(ProfilePictureId::Yurra_Default); },
        [&] { profile.SetSkinOfTeamMember(0, 1); },
        [&] { profile.SetTeamIndex(0); },
    };
    LoseFocus();
    EXPECT_TRUE(Backend.Calls.empty());

    for (const auto& edit : edits) {
        Backend.Calls.clear();
        Backend.Failures = {PlayFabErrorCode::NotAuthorized};
        edit();
        for (int time = 0; time < 3; ++time) LoseFocus();
        // The first save is refused, the second succeeds, and the third finds nothing changed and
        // makes no call.
        EXPECT_EQ(Backend.Calls, (Texts{"SaveData", "SaveData"}));
    }
    EXPECT_EQ(Backend.Last<SaveDataRequest>().SaveProfileRequestPiece.EntityItemInstancesForTeam,
              std::vector{StoredPlayer.EntityItems[0]});
}

TEST_F(Saves, ASaveThatThrowsLeavesBothLocksFreeAndItsActionsQueued) {
    Queue(2);
    const auto save =
        std::exchange(Backend.Functions["SaveData"], [](const auto&) -> std::string { throw std::runtime_error("!"); });
    EXPECT_THROW(LoseFocus(), std::runtime_error);

    Backend.Functions["SaveData"] = save;
    // With a lock still held this save could not finish, and without the two actions put back its
    // request would be empty.
    LoseFocus();
    EXPECT_EQ(Backend.Last<SaveDataRequest>().InventoryActionRequestPiece.InventoryActions.size(), 2u);
}

TEST_F(Saves, ClosingTheGameWithSendersInLineStartsNothingNew) {
    Queue(30);
    Data->Matchmaker.CreateTicketAndFindMatch();
    Queue(30);

    // One call is out and two senders are waiting. Settle then runs whatever is left, and none of
    // it may start a call on the destroyed context.
    Data.reset();
    Settle();
    EXPECT_EQ(Backend.Calls, Texts{"RunInventoryActions"});
}

TEST_F(Saves, WhatARunCouldNotSendGoesFirstAtTheNextStartUnderItsOwnRunAndOnce) {
    std::vector<InventoryActionRequestPiece> sent;
    Backend.On<RunInventoryActionsRequest>([&](const RunInventoryActionsRequest& request) {
        sent.push_back(request.InventoryActionRequestPiece);
        return RunInventoryActionsResult{};
    });
    Queue(3);
    Backend.Failures.assign(3, PlayFabErrorCode::ConnectionError);
    EXPECT_TRUE(Await(Crush()).IsError());
    Data->Profile.SetDisplayName("ann");
    // The crush used up the first three failures, so the save needs three of its own.
    Backend.Failures.assign(3, PlayFabErrorCode::ConnectionError);
    LoseFocus();
    // Read now, because StartAgain replaces the context that holds it.
    const std::string firstRun = Data->Actions.RunId();

    // The game closes unsent; the next start finds the services down, and the one after finds them up.
    EXPECT_EQ(StartAgain(3), Texts(3, "RunInventoryActions"));
    const Texts calls = StartAgain(0);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(Texts(calls.begin(), calls.begin() + 3), (Texts{"RunInventoryActions", "SaveData", "GetData"}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].RunId, firstRun);
    EXPECT_EQ(sent[0].FirstActionNumber, 1);
    // Three gifts and the crush.
    EXPECT_EQ(sent[0].InventoryActions.size(), 4u);
    EXPECT_EQ(Backend.Last<SaveDataRequest>().SaveProfileRequestPiece.DisplayName, "ann");
    EXPECT_TRUE(Backend.Last<SaveDataRequest>().InventoryActionRequestPiece.InventoryActions.empty());

    // Once they have gone, the start after sends nothing before it loads.
    EXPECT_EQ(StartAgain(0).front(), "GetData");
}

TEST_F(Saves, WhatIsKeptForAnotherPlayerOrCannotBeReadIsLeftAlone) {
    for (const std::string_view file :
         {InventoryActionManager::UnsentActionsPath, ProfileModificationTracker::UnsavedProfilePath}) {
        // An entry for another player, text that is not JSON, and JSON without the expected
        // fields. None may be sent or keep the load from succeeding.
        for (const char* kept : {R"({"EntityId":"someone else","Request":"{}"})", "not json", R"({"a":1})"}) {
            SCOPED_TRACE(kept);
            Data->Files.SaveString(file, kept);
            EXPECT_EQ(StartAgain(0).front(), "GetData");
        }
    }
}

TEST_F(Saves, KeptActionsWhoseRunOrNumbersAreDamagedAreLeftAlone) {
    const std::vector<InventoryAction> two{InventoryAction::OpenGift(0), InventoryAction::OpenGift(1)};
    // The last case fails on its second action: the first would have number 2147483647, and the
    // next no longer fits in 32 bits.
    const struct {
        std::optional<std::string> RunId;
        std::optional<int32_t> First;
    } pieces[] = {{std::nullopt, 1},
                  {"run", std::nullopt},
                  {"run", 0},
                  {"run", -3},
                  {"run", std::numeric_limits<int32_t>::max()}};
    for (const auto& [runId, first] : pieces) {
        SCOPED_TRACE(first.value_or(0));
        // Written under the player's own id, so a refusal can come only from the run id or the
        // number.
        KeptRequest::Write(Data->Files, InventoryActionManager::UnsentActionsPath, Data->Profile.EntityId,
                           ToJson(RunInventoryActionsRequest{{two, runId, first}}));
        EXPECT_EQ(StartAgain(0).front(), "GetData");
    }
    // The last numbers that fit still go.
    KeptRequest::Write(Data->Files, InventoryActionManager::UnsentActionsPath, Data->Profile.EntityId,
                       ToJson(RunInventoryActionsRequest{{two, "run", std::numeric_limits<int32_t>::max() - 1}}));
    EXPECT_EQ(StartAgain(0).front(), "RunInventoryActions");
    // The kept request was sent by the start before, so it must not go a second time.
    EXPECT_EQ(StartAgain(0).front(), "GetData");
}

} // namespace
} // namespace vexa
