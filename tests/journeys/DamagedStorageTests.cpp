#include "client/app/Booter.h"
#include "client/data/login/AuthenticationManager.h"
#include "local-services/LocalServices.h"
#include "platform/engine/canvas/Label.h"
#include "platform/storage/Files.h"
#include "tests/core/CapturedLog.h"
#include "tests/journeys/support/GameDriver.h"
#include "tests/journeys/support/LoopbackServices.h"

#include <gmock/gmock.h>

#include <random>

namespace vexa {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

/// What a player can read without knowing the game's insides, and that does not send them round in circles.
auto IsPlainWords() {
    return AllOf(Not(testing::IsEmpty()), Not(HasSubstr("LoadResultError")), Not(HasSubstr("DorvoError")),
                 Not(HasSubstr("PlayFabError")), Not(HasSubstr("Error 1")), Not(HasSubstr("SQLite")),
                 Not(HasSubstr("try again")), Not(HasSubstr("open it again")));
}

void FlipBytes(const fs::path& file, int count, uint32_t seed) {
    std::string bytes = ReadWholeFile(file);
    std::mt19937 chance(seed);
    std::uniform_int_distribution<size_t> where(0, bytes.size() - 1);
    for (int flipped = 0; flipped < count; ++flipped) bytes[where(chance)] ^= 0xff;
    WriteFileAtomically(file, bytes);
}

/// What the services say when a store that is no database stops them.
std::string RefusalOfServicesOn(const fs::path& folder) {
    try {
        const SystemClock clock;
        const services::LocalServices started({.DataDirectory = folder}, clock);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

/// The error reads whole, under the state, and both stay on the screen.
void ExpectTheBootScreenFitsItsWords(GameDriver& game) {
    const auto& error = *game.Find("Boot/Error").Get<Label>();
    const Rect errorBounds = error.GetNode().WorldBounds();
    const Rect stateBounds = game.Find("Boot/State").WorldBounds();
    EXPECT_LE(error.PreferredHeight(), error.GetNode().Size().y + 0.5f) << "the error runs out of its place";
    EXPECT_GE(std::min(stateBounds.Min.y, stateBounds.Max.y), std::max(errorBounds.Min.y, errorBounds.Max.y))
        << "the state covers the error";
    EXPECT_LE(std::max(stateBounds.Min.y, stateBounds.Max.y), game.Find("Boot").WorldBounds().Max.y);
}

TEST(DamagedServices, ThatRefuseToStartAreSaidOnTheBootScreenUntilTheGameIsClosed) {
    const TemporaryFolder services;
    WriteFileAtomically(services / "players.sqlite", std::string(4096, 'x'));
    const std::string refusal = RefusalOfServicesOn(services.Path());
    ASSERT_THAT(refusal, HasSubstr("players.sqlite")) << "the services started on a store that is no database";

    const struct {
        std::string picture;
        std::string refusal;
    } cases[] = {
        {"boot-services-refused", refusal},
        // As long as a sentence that names a deep folder, says what is wrong with it and how to go on.
        {"boot-services-refused-at-length",
         "The players' store /home/somebody/.local/share/vexa/services/players.sqlite is damaged, so the game's "
         "services do not start: put back a copy of it that you kept, or move it aside to start with nobody, and "
         "then open the game again."},
        // Quoted from a damaged file, with letters that the font has none for.
        {"boot-services-refused-with-a-tab", "players.sqlite is damaged (near \"CREATE\tTABLE\":\nsyntax error)."},
    };
    for (const auto& [picture, said] : cases) {
        SCOPED_TRACE(picture);
        const CapturedLog log;
        GameDriver game({.Opens = false});
        game.Launch({.AreBuiltIn = true, .Refusal = said});
        game.Run(5);

        EXPECT_EQ(game.GetGame().GetCoordinator(), nullptr);
        EXPECT_EQ(game.TextOf("Boot/State"), "Failed to start the game's services");
        std::string shown = RefusalForThePlayer(said);
        std::ranges::replace(shown, '\t', ' ');
        std::ranges::replace(shown, '\n', ' ');
        EXPECT_EQ(game.TextOf("Boot/Error"), shown);
        EXPECT_THAT(shown, IsPlainWords());
        EXPECT_THAT(log.Errors, testing::Contains(HasSubstr(said)));
        ExpectTheBootScreenFitsItsWords(game);
        game.SavePicture(picture);
    }
}

TEST(DamagedServices, AStoreWithFlippedBytesStopsTheBootWithOneSentenceThatAsksForNoRetry) {
    const CapturedLog log;
    GameDriver game({.IsOverLoopback = true, .ServicesKeepData = true});
    auto& services = dynamic_cast<LoopbackServices&>(game.Services());
    game.Kill();
    services.Stop();
    FlipBytes(services.DataDirectory() / "players.sqlite", 300, 25);

    // The services either see the damage as they start, or meet it when the player signs in.
    BootServices boot{.AreBuiltIn = true, .Log = "/data/vexa.log"};
    try {
        services.Restart();
    } catch (const std::runtime_error& error) {
        boot.Refusal = error.what();
    }
    game.Launch(boot);
    game.Run(5);

    EXPECT_EQ(game.GetGame().GetCoordinator(), nullptr) << "the player was served as if nothing had happened";
    const std::string said = game.TextOf("Boot/Error");
    EXPECT_THAT(said, IsPlainWords());
    if (boot.Refusal.empty()) EXPECT_THAT(said, HasSubstr("/data/vexa.log"));
    ExpectTheBootScreenFitsItsWords(game);
    game.SavePicture("boot-damaged-store");
}

/// Leaves only the services' identity, which the line to them needs.
void ForgetEveryPlayer(const fs::path& services) {
    for (const fs::path& file : fs::directory_iterator(services)) {
        if (file.extension() != ".pem") fs::remove_all(file);
    }
}

void EmptyTheStore(const fs::path& services) {
    for (const fs::path& file : fs::directory_iterator(services)) {
        if (file.filename().string().starts_with("players.sqlite-")) fs::remove(file);
    }
    fs::resize_file(services / "players.sqlite", 0);
}

TEST(DamagedServices, APlayerTheyNoLongerKnowIsToldOnceAndNoLongerSeesTheOtherPlayersHistory) {
    const struct {
        std::string picture;
        void (*damage)(const fs::path&);
    } cases[] = {{"former-player-forgotten", ForgetEveryPlayer}, {"former-player-emptied", EmptyTheStore}};

    for (const auto& [picture, damage] : cases) {
        SCOPED_TRACE(picture);
        const CapturedLog log;
        GameDriver game({.KeepsNotice = true, .IsOverLoopback = true, .ServicesKeepData = true});
        auto& services = dynamic_cast<LoopbackServices&>(game.Services());
        game.Data().History.MatchHistory.Matches.push_back(MatchReplayEntry{.EnemyDisplayName = "Before"});
        game.Data().History.SaveMatchHistory();
        const std::string player = game.Data().Profile.EntityId;
        const fs::path history = game.Data().Files.Path(MatchHistoryManager::MatchHistoryPath);
        const fs::path login = game.Data().Files.Path(AuthenticationManager::CachedLoginDataPath);
        game.Kill();
        const std::string historyBytes = ReadWholeFile(history);
        const std::string formerLogin = ReadWholeFile(login);
        services.Stop();
        damage(services.DataDirectory());

        BootServices boot{.AreBuiltIn = true};
        try {
            services.Restart();
        } catch (const std::runtime_error& error) {
            boot.Refusal = error.what();
        }
        if (!boot.Refusal.empty()) {
            // Services that see the damage for what it is make nobody new.
            game.Launch(boot);
            game.Run(5);
            EXPECT_EQ(game.GetGame().GetCoordinator(), nullptr);
            EXPECT_EQ(game.TextOf("Boot/Error"), RefusalForThePlayer(boot.Refusal));
            EXPECT_THAT(game.TextOf("Boot/Error"), IsPlainWords());
            EXPECT_EQ(ReadWholeFile(history), historyBytes);
            ExpectTheBootScreenFitsItsWords(game);
            game.SavePicture(picture);
            continue;
        }
        game.Open();

        ASSERT_NE(game.Data().Profile.EntityId, player);
        EXPECT_THAT(game.Data().History.MatchHistory.Matches, testing::IsEmpty());
        const fs::path copy = history.string() + ".player-" + player;
        EXPECT_EQ(ReadWholeFile(copy), historyBytes);
        EXPECT_THAT(log.Errors, testing::Contains(AllOf(HasSubstr(player), HasSubstr(copy.string()))));
        ASSERT_TRUE(game.IsShown("InConstruction/FirstWord"));
        EXPECT_THAT(game.TextOf("InConstruction/FirstWord/Text"),
                    AllOf(HasSubstr("no longer know"), HasSubstr("new player"), HasSubstr(copy.string())));
        game.SavePicture(picture);

        // A run killed after the history was set aside, but before the new player's login was kept, leaves the
        // news and the former player's login; the next start meets the forgotten player again, and still says where
        // the history went.
        game.Data().Files.SaveString(AuthenticationManager::UntoldFormerPlayerPath, copy.string());
        game.Kill();
        WriteFileAtomically(login, formerLogin);
        game.Open();
        EXPECT_EQ(ReadWholeFile(copy), historyBytes);
        ASSERT_TRUE(game.IsShown("InConstruction/FirstWord"));
        EXPECT_THAT(game.TextOf("InConstruction/FirstWord/Text"), HasSubstr(copy.string()));
        game.Tap("InConstruction/Ok");

        const std::string newPlayer = game.Data().Profile.EntityId;
        game.Restart();
        EXPECT_EQ(game.Data().Profile.EntityId, newPlayer);
        EXPECT_FALSE(game.IsShown("InConstruction/FirstWord")) << "the player is told once";
        EXPECT_THAT(game.Data().History.MatchHistory.Matches, testing::IsEmpty());
    }
}

} // namespace
} // namespace vexa
