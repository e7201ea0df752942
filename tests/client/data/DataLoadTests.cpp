/*
 * Checks what a starting client makes of the player's data, of the files it kept and of answers it
 * cannot use. The tests change the stored player, the backend's answers or the files on disk, then
 * start the client again and look at its holders, its log and the calls it made. The files and the
 * captured log outlast a restart, while the holders and the list of calls begin afresh, and
 * several tests rely on that.
 */
#include "platform/storage/Files.h"
#include "tests/client/data/DataTest.h"

namespace vexa {
namespace {

using namespace std::chrono;

struct DataLoad : DataTest {
    // Await moves the clock and the frames on until the load has had time for its retries, and
    // throws if it is still waiting.
    LoadResult<> StartAgain() {
        Restart();
        return Await(DataManager::InitializePlayerData(*Data));
    }

    // Compares with what the backend stores, whether the client got the roads from there or from
    // its own files.
    void ExpectBothRoads() {
        EXPECT_EQ(Data->Title.PassRewards, StoredPassRoad.PassContent);
        EXPECT_EQ(Data->Title.TrophyRewards, StoredTrophyRoad.TrophyContent);
    }
};

TEST_F(DataLoad, FillsEveryHolder) {
    // One amount where four are expected: the rest are filled with zeros and the mismatch is
    // logged, but the load still succeeds.
    StoredPlayer.Currencies = {7};
    ASSERT_TRUE(StartAgain().IsSuccess());

    const PlayerProfile& profile = Data->Profile;
    EXPECT_EQ(profile.DisplayName, "Ann");
    EXPECT_EQ(profile.CurrentTeam(), C::DefaultTeam());
    EXPECT_EQ((std::array{profile.CurrentTrophies, profile.HighestTrophies, profile.PassPoints,
                          profile.ExperiencePoints, profile.TotalWins}),
              (std::array{150, 200, 149, 12, 6}));
    EXPECT_EQ(Data->Inventory.VirtualCurrencies, (std::vector{7, 0, 0, 0}));
    EXPECT_EQ(Log.Errors, Texts{"Virtual Currency count is not 4. It is: 1"});
    EXPECT_EQ(Data->Title.TitleStore.PassShop, StoredPlayer.PassShop);
    EXPECT_EQ(Data->Friends.InvitationIds, Texts{"dee"});
    EXPECT_EQ(Data->LoginMatch.TicketId + " " + Data->LoginMatch.Assignment, "T1 127.0.0.1:7777");
    ExpectBothRoads();
}

TEST_F(DataLoad, RefusesDataThatCannotBePlayedAndChangesNothing) {
    // Each case spoils one thing in otherwise good sample data, so the error can only come from
    // that.
    const auto with = [](auto change) {
        FlatGetDataResult data = SamplePlayerData();
        change(data);
        return FlatSerialize(data);
    };
    const std::pair<std::optional<std::string>, DorvoError> cases[] = {
        {std::nullopt, DorvoError::FunctionResultIsNull},
        {"not an envelope", DorvoError::FlatBufferError},
        {with([](auto& data) { data.Teams = {}; }), DorvoError::UserDataValidationError},
        {with([](auto& data) { data.TeamIndex = 3; }), DorvoError::UserDataValidationError},
        {with([](auto& data) { data.StandardStore->ShopGroups[0].ExpirationTime = FlatDate{}; }),
         DorvoError::UserDataValidationError},
    };
    for (const auto& [text, error] : cases) {
        Backend.Always<GetDataRequest>({{}, text});
        EXPECT_EQ(StartAgain().DorvoError, error);
        // The holders are empty after the restart, so an item here would mean that data was taken
        // over before it had been checked.
        EXPECT_TRUE(Data->Inventory.EntityItemInstances.empty());
    }
}

TEST_F(DataLoad, FetchesARoadOnlyWhenItsUploadIsLaterThanItsFile) {
    ASSERT_TRUE(StartAgain().IsSuccess());
    const auto writtenAt = [&](const char* file) { return *Data->Files.TryGetTimestampUtc(file); };
    // Sets each upload to the very moment its file was written. Equal is not later, so the next
    // start must ask for the player's data alone.
    StoredPlayer.LastPassRewardUploadTime = FlatDate::From(writtenAt("passData"));
    StoredPlayer.LastTrophyRewardUploadTime = FlatDate::From(writtenAt("trophyData"));

    ASSERT_TRUE(StartAgain().IsSuccess());
    EXPECT_EQ(Backend.Calls, Texts{"GetData"});
    ExpectBothRoads();

    // Shortening the stored road makes the outdated file differ from it, so only a real fetch
    // satisfies the comparison below.
    StoredTrophyRoad.TrophyContent.pop_back();
    StoredPlayer.LastTrophyRewardUploadTime = FlatDate::From(writtenAt("trophyData") + 1s);
    ASSERT_TRUE(StartAgain().IsSuccess());
    // The request leaves out the road whose file is still current.
    EXPECT_FALSE(Backend.Last<GetTitleFilesDataRequest>().PassRewards);
    ExpectBothRoads();
}

TEST_F(DataLoad, GoesOnWithoutRoadsThatCannotBeHad) {
    // The roads fail in two ways: the server reports an error, or it sends content that cannot be
    // read.
    const GetTitleFilesDataResult answers[] = {{{DorvoError::GetTitleFilesError}}, {{}, "junk", "junk"}};
    for (const auto& answer : answers) {
        Backend.Always<GetTitleFilesDataRequest>(answer);
        EXPECT_TRUE(StartAgain().IsSuccess());
        // Without a road, unlocking must report an error, and nothing unreadable may have been
        // kept as a file.
        EXPECT_TRUE(Data->Inventory.TryUnlockTrophyRoad(2).IsError());
        EXPECT_FALSE(Data->Files.FileExists("trophyData"));
    }
}

TEST_F(DataLoad, RestoresTheHistoryAndTreatsUnreadableFilesAsMissing) {
    Data->History.MatchHistory.Matches.push_back(SampleReplay());
    Data->History.SaveMatchHistory();
    ASSERT_TRUE(StartAgain().IsSuccess());
    EXPECT_EQ(Data->History.MatchHistory.Matches, std::vector{SampleReplay()});

    // Three kinds of damage: an empty file, raw bytes that did not go through SaveString, and a
    // properly saved text with the wrong content. The roads must then come from the backend again.
    WriteFileAtomically(Folder / "matches2.bytes", "");
    WriteFileAtomically(Folder / "passData.bytes", std::string(48, 'x'));
    Data->Files.SaveString("trophyData", "not an envelope");
    ASSERT_TRUE(StartAgain().IsSuccess());
    EXPECT_TRUE(Data->History.MatchHistory.Matches.empty());
    ExpectBothRoads();
}

TEST_F(DataLoad, AReplayThatThisVersionCannotReadCostsOnlyItself) {
    MatchReplayEntry first = SampleReplay(), last = SampleReplay();
    first.Seed = 1;
    last.Seed = 3;
    MatchReplayEntry fromANewerVersion = SampleReplay();
    // An event type of 3 makes only the middle replay unreadable.
    fromANewerVersion.TimelineEvents = {{.TimelineEventType = 3}};
    Data->Files.SaveString("matches2", FlatSerialize(MatchHistoryEntry{{first, fromANewerVersion, last}}));

    ASSERT_TRUE(StartAgain().IsSuccess());
    EXPECT_EQ(Data->History.MatchHistory.Matches, (std::vector{first, last}));
    // The log counts replays from one, so the middle of three is replay 2.
    EXPECT_THAT(Log.Errors, ElementsAre(testing::HasSubstr("Leaving out replay 2 of the match history")));

    // Saving writes only the two replays that were kept, so the next start finds nothing to
    // complain of and the log stays at one error.
    Data->History.SaveMatchHistory();
    ASSERT_TRUE(StartAgain().IsSuccess());
    EXPECT_EQ(Data->History.MatchHistory.Matches, (std::vector{first, last}));
    EXPECT_EQ(Log.Errors.size(), 1);
}

TEST_F(DataLoad, AHistoryThatCannotBeSavedIsLoggedOnTheMainThread) {
    // A folder with something in it stands where the file should go, and a file cannot replace
    // that.
    create_directories(Folder / "matches2.bytes/in-the-way");
    Data->History.SaveMatchHistory();
    // The restart comes between the failed save and the frames that Settle runs, and exactly one
    // error must still reach the log.
    Restart();
    Settle();

    EXPECT_THAT(Log.Errors, ElementsAre(testing::HasSubstr("matches2")));
}

TEST_F(DataLoad, AsksForTheNewsUntilItHasThem) {
    Backend.News = {{{"Season one", "It begins", Time.Now()}}};
    Backend.Failures = {PlayFabErrorCode::NotAuthorized};
    int announced = 0;
    const auto subscription = Data->Title.TitleNewsInitialized.Subscribe([&] { ++announced; });

    // The first visit fails and is not repeated, the second gets the news, and the third makes no
    // call: two calls and one announcement.
    for (int visit = 0; visit < 3; ++visit) Await(Data->Title.InitializeNews());
    EXPECT_EQ(Backend.Calls.size(), 2u);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(Data->Title.TitleNews.at(0).Body, "It begins");
}

} // namespace
} // namespace vexa
