/*
 * Damages what the game or its services keep on disk while nothing runs on it, starts them again
 * and checks what the player is told and what survives. The services' store is tried as garbage,
 * with flipped bytes, emptied, deleted and replaced by an older copy; the settings file is cut
 * short. The tests share one order: play, kill the game, stop the services if their files are
 * touched, change the files, restart the services, open the game. A refusal by the services is
 * caught as an exception and handed to the boot, which has to show it and go no further.
 */
#include "client/app/Booter.h"
#include "client/data/login/AuthenticationManager.h"
#include "client/toolkit/buttons/ButtonBase.h"
#include "local-services/LocalServices.h"
#include "local-services/backend/PlayerStore.h"
#include "platform/engine/canvas/Label.h"
#include "platform/storage/Files.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/core/CapturedLog.h"
#include "tests/journeys/support/GameDriver.h"
#include "tests/journeys/support/LoopbackServices.h"
#include "tests/support/storage/FaultyDisk.h"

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
    // The search is case-sensitive and literal, so "players.sqlite" passes although "SQLite" does
    // not, and "open the game again" passes although "open it again" does not.
    return AllOf(Not(testing::IsEmpty()), Not(HasSubstr("LoadResultError")), Not(HasSubstr("DorvoError")),
                 Not(HasSubstr("PlayFabError")), Not(HasSubstr("Error 1")), Not(HasSubstr("SQLite")),
                 Not(HasSubstr("try again")), Not(HasSubstr("open it again")));
}

// Inverts bytes at places drawn from the seed, so a run can be repeated for a file of the same
// size on the same standard library. The file must hold at least one byte, or the upper bound of
// the range would wrap round.
void FlipBytes(const fs::path& file, int count, uint32_t seed) {
    std::string bytes = ReadWholeFile(file);
    std::mt19937 chance(seed);
    std::uniform_int_distribution<size_t> where(0, bytes.size() - 1);
    // Places are drawn with repetition, and a byte drawn twice is turned back to what it was, so
    // count is an upper limit on the bytes that end up changed.
    for (int flipped = 0; flipped < count; ++flipped) bytes[where(chance)] ^= 0xff;
    WriteFileAtomically(file, bytes);
}

/// What the services say when a store that is no database stops them.
std::string RefusalOfServicesOn(const fs::path& folder) {
    // An empty result means that the services started; they are then stopped again at the end of
    // this block, where the object dies. An exception that is not a runtime_error passes through
    // to the test.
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
    // Compares the height that the text wants with the height of its node, allowing half a unit of
    // difference.
    EXPECT_LE(error.PreferredHeight(), error.GetNode().Size().y + 0.5f) << "the error runs out of its place";
    // World y grows upwards here: the lower edge of the state has to be at or above the upper edge
    // of the error. The min and max put each pair of corners in order first, so the check does not
    // depend on which corner is the higher.
    EXPECT_GE(std::min(stateBounds.Min.y, stateBounds.Max.y), std::max(errorBounds.Min.y, errorBounds.Max.y))
        << "the state covers the error";
    EXPECT_LE(std::max(stateBounds.Min.y, stateBounds.Max.y), game.Find("Boot").WorldBounds().Max.y);
}

TEST(DamagedServices, ThatRefuseToStartAreSaidOnTheBootScreenUntilTheGameIsClosed) {
    const TemporaryFolder services;
    // An SQLite database begins with a fixed header, which a run of the same letter cannot match.
    WriteFileAtomically(services / "players.sqlite", std::string(4096, 'x'));
    // The words come from services that really refused, as do those for the full disk below; the
    // remaining cases spell theirs out.
    const std::string refusal = RefusalOfServicesOn(services.Path());
    ASSERT_THAT(refusal, HasSubstr("players.sqlite")) << "the services started on a store that is no database";
    // The lambda ends the life of the faulty disk before any game is launched, and before the
    // folder declared above it is removed.
    const std::string onAFullDisk = [] {
        const TemporaryFolder folder;
        FaultyDisk disk;
        disk.Fail(DiskCall::Write, DiskError::Full);
        return RefusalOfServicesOn(folder.Path());
    }();
    ASSERT_THAT(onAFullDisk, HasSubstr("the disk is full")) << "the services started on a full disk";
    const fs::path folder = "/home/somebody/.local/share/vexa";

    const struct {
        std::string picture;
        std::string refusal;
        /// What the player is asked to do, where the services would ask whoever runs them.
        std::string asks = {};
    } cases[] = {
        {"boot-services-refused", refusal},
        // As long as a sentence that names a deep folder, says what is wrong with it and how to go on.
        {"boot-services-refused-at-length",
         "The players' store /home/somebody/.local/share/vexa/services/players.sqlite is damaged, so the game's "
         "services do not start: put back a copy of it that you kept, or move it aside to start with nobody, and "
         "then open the game again."},
        // Quoted from a damaged file, with letters that the font has none for.
        {"boot-services-refused-with-a-tab", "players.sqlite is damaged (near \"CREATE\tTABLE\":\nsyntax error)."},
        {"boot-services-disk-full", onAFullDisk,
         "Free some space on the disk that holds " + folder.string() + ", then start the game again."},
        {"boot-services-cannot-be-written",
         "The players' store " + folder.string() +
             "/services/players.sqlite cannot be opened: it may not be "
             "written. Nothing in it has been changed; start the services again once that is put right.",
         "start the game again once that is put right."},
        {"boot-services-folder-not-written",
         "Cannot use the data directory " + folder.string() +
             "/services: it may not be written. Mend that and "
             "start again, or give the services another data directory.",
         "Mend that, then start the game again."},
        {"boot-services-folder-held",
         "Another server is using the data directory " + folder.string() +
             "/services; stop it first, or give this "
             "one another data directory.",
         "stop it first, then start the game again."},
    };
    for (const auto& [picture, said, asks] : cases) {
        SCOPED_TRACE(picture);
        const CapturedLog log;
        // The game stays closed at first, so that its one start is the launch below with the
        // refusal in hand. No damaged store is needed for it: the boot is given just the words.
        GameDriver game({.Opens = false});
        const BootServices boot{.AreBuiltIn = true, .Refusal = said, .Folder = folder};
        game.Launch(boot);
        game.Run(5);

        // Without a coordinator the game has not gone past the boot screen.
        EXPECT_EQ(game.GetGame().GetCoordinator(), nullptr);
        EXPECT_EQ(game.TextOf("Boot/State"), "Failed to start the game's services");
        // The label shows tabs and line breaks as spaces, so the expected words get the same
        // change before they are compared. Since they come from the game's own wording function,
        // the checks after the comparison are the ones that judge the wording itself.
        std::string shown = SayWhyServicesRefused(boot);
        std::ranges::replace(shown, '\t', ' ');
        std::ranges::replace(shown, '\n', ' ');
        EXPECT_EQ(game.TextOf("Boot/Error"), shown);
        EXPECT_THAT(shown, IsPlainWords());
        // A player starts the game, not the services. The refusal that ends in "start the services
        // again once that is put right" must therefore reach the screen as "start the game again
        // once that is put right."
        EXPECT_THAT(shown, Not(HasSubstr("start the services")));
        // Three of the cases leave this empty and are held to the general rules alone.
        if (!asks.empty()) EXPECT_THAT(shown, HasSubstr(asks));
        // The log keeps the refusal as the services gave it, tabs and line breaks included,
        // whatever the screen made of it.
        EXPECT_THAT(log.Errors, testing::Contains(HasSubstr(said)));
        ExpectTheBootScreenFitsItsWords(game);
        game.SavePicture(picture);
    }
}

TEST(DamagedServices, AStoreWithFlippedBytesStopsTheBootWithOneSentenceThatAsksForNoRetry) {
    const CapturedLog log;
    GameDriver game({.IsOverLoopback = true, .ServicesKeepData = true});
    auto& services = dynamic_cast<LoopbackServices&>(game.Services());
    // Both sides go down before the file is touched; a database still at work could write over the
    // damage or read half of it.
    game.Kill();
    services.Stop();
    FlipBytes(services.DataDirectory() / "players.sqlite", 300, 25);

    // The services either see the damage as they start, or meet it when the player signs in.
    BootServices boot{.AreBuiltIn = true, .Log = "/data/vexa.log"};
    // Either outcome is accepted. A refusal at the start is passed to the boot, and a start that
    // succeeds leaves it empty, so that the sign-in has to meet the damage.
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
    // With no refusal to quote, the words must at least lead to the log file that was named to the
    // boot.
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
    // The hyphen picks the files that SQLite keeps beside the database, such as its journal or
    // write-ahead log, and spares the database itself. Left in place, they could bring old content
    // back into the emptied file.
    for (const fs::path& file : fs::directory_iterator(services)) {
        if (file.filename().string().starts_with("players.sqlite-")) fs::remove(file);
    }
    // SQLite opens a file of zero bytes as a database without tables, so it depends on the
    // services' own checks whether this counts as damage. The test below has a branch for each
    // answer.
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
        // Read once the game is down, so these are the bytes that it left on disk. The history is
        // compared with the copy later on, and the login is put back to repeat the start of a
        // player whom the services have forgotten.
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
            EXPECT_EQ(game.TextOf("Boot/Error"), SayWhyServicesRefused(boot));
            EXPECT_THAT(game.TextOf("Boot/Error"), IsPlainWords());
            // When nobody new is made, the history still belongs to the player of this device and
            // has to stay in its place, byte for byte.
            EXPECT_EQ(ReadWholeFile(history), historyBytes);
            ExpectTheBootScreenFitsItsWords(game);
            game.SavePicture(picture);
            continue;
        }
        game.Open();

        // A different identity proves that the services made a new player; the checks that follow
        // mean nothing without it, so the test ends here if it is the same.
        ASSERT_NE(game.Data().Profile.EntityId, player);
        EXPECT_THAT(game.Data().History.MatchHistory.Matches, testing::IsEmpty());
        // The copy carries the former player's identity: a history at H of player P is set aside
        // as H.player-P, which keeps the histories of different players apart.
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
        // Written after the kill, so that a running game cannot put the new player's login back
        // over it.
        WriteFileAtomically(login, formerLogin);
        game.Open();
        // The same player is forgotten a second time, which leads to the same name for the copy.
        // Setting the present history aside over it would destroy the matches that were kept the
        // first time.
        EXPECT_EQ(ReadWholeFile(copy), historyBytes);
        ASSERT_TRUE(game.IsShown("InConstruction/FirstWord"));
        EXPECT_THAT(game.TextOf("InConstruction/FirstWord/Text"), HasSubstr(copy.string()));
        game.Tap("InConstruction/Ok");

        // Asked again after the second open, since that start met the former login and may have
        // ended with another new player than the first one did.
        const std::string newPlayer = game.Data().Profile.EntityId;
        game.Restart();
        EXPECT_EQ(game.Data().Profile.EntityId, newPlayer);
        EXPECT_FALSE(game.IsShown("InConstruction/FirstWord")) << "the player is told once";
        EXPECT_THAT(game.Data().History.MatchHistory.Matches, testing::IsEmpty());
    }
}

/// Copies the players' store, with whatever the database keeps beside it, from one folder to another.
void CopyPlayersStore(const fs::path& from, const fs::path& to) {
    // The target's own store goes first, side files included: copy_file fails on a file that
    // exists, and a side file left from the old database must not end up next to the new one. The
    // services of both folders have to be stopped.
    for (const fs::path& file : fs::directory_iterator(to)) {
        if (file.filename().string().starts_with("players.sqlite")) fs::remove(file);
    }
    for (const fs::path& file : fs::directory_iterator(from)) {
        if (file.filename().string().starts_with("players.sqlite")) fs::copy_file(file, to / file.filename());
    }
}

// Takes one device through three stages: a player with 30 trophies and one match, a new player
// after the store is lost, and the first player again once the older store is back. Each change of
// player has to swap the match history too, and be told once.
TEST(DamagedServices, APlayerTheyKnowAgainIsWelcomedBackAndToldThatTheNewStartIsGone) {
    const CapturedLog log;
    GameDriver game({.KeepsNotice = true, .IsOverLoopback = true, .ServicesKeepData = true});
    auto& services = dynamic_cast<LoopbackServices&>(game.Services());
    const fs::path history = game.Data().Files.Path(MatchHistoryManager::MatchHistoryPath);
    const auto keepMatchAgainst = [&](const std::string& name) {
        game.Data().History.MatchHistory.Matches.push_back(MatchReplayEntry{.EnemyDisplayName = name});
        game.Data().History.SaveMatchHistory();
    };
    const std::string player = game.Data().Profile.EntityId;
    keepMatchAgainst("Before");
    // Changed in the services' store directly, so the 30 trophies are part of the copy taken
    // below; the running game is not told of them.
    services::Player stored = services.Players().Load(player);
    stored.Data.CurrentTrophies = stored.Data.HighestTrophies = 30;
    services.Players().Save(stored);
    game.Kill();
    services.Stop();
    // Taken after the stop, when the store is at rest, and before the players are deleted.
    const TemporaryFolder older;
    CopyPlayersStore(services.DataDirectory(), older.Path());

    // A new start, which the player is told of and plays a little.
    ForgetEveryPlayer(services.DataDirectory());
    services.Restart();
    game.Open();
    const std::string newPlayer = game.Data().Profile.EntityId;
    ASSERT_NE(newPlayer, player);
    ASSERT_TRUE(game.IsShown("InConstruction/FirstWord"));
    EXPECT_EQ(game.TextOf("InConstruction/FirstWord/Heading"), "A new start on this device");
    game.Tap("InConstruction/Ok");
    keepMatchAgainst("In between");
    // The restart closes the game in the ordinary way, with the new player's match behind it; the
    // kill then frees the store for the exchange.
    game.Restart();
    game.Kill();

    // The older store is put back.
    services.Stop();
    CopyPlayersStore(older.Path(), services.DataDirectory());
    services.Restart();
    game.Open();

    ASSERT_EQ(game.Data().Profile.EntityId, player);
    // The number can only have come from the older store, as the new player won nothing here.
    EXPECT_EQ(game.Data().Profile.CurrentTrophies, 30);
    // The former history is back in its place with "Before" alone. "In between" belongs to the
    // other player and must not be mixed in.
    ASSERT_THAT(game.Data().History.MatchHistory.Matches, testing::SizeIs(1));
    EXPECT_EQ(game.Data().History.MatchHistory.Matches[0].EnemyDisplayName, "Before");
    const fs::path newPlayersHistory = history.string() + ".player-" + newPlayer;
    EXPECT_TRUE(fs::exists(newPlayersHistory));
    ASSERT_TRUE(game.IsShown("InConstruction/FirstWord"));
    EXPECT_EQ(game.TextOf("InConstruction/FirstWord/Heading"), "Welcome back");
    EXPECT_THAT(game.TextOf("InConstruction/FirstWord/Text"),
                AllOf(HasSubstr("back as the player you were"), HasSubstr("is gone"),
                      HasSubstr(newPlayersHistory.string()), Not(HasSubstr("started you as a new player"))));
    game.SavePicture("former-player-back");
    game.Tap("InConstruction/Ok");

    game.Restart();
    EXPECT_EQ(game.Data().Profile.EntityId, player);
    EXPECT_FALSE(game.IsShown("InConstruction/FirstWord")) << "the player is told once";
}

/// Plays the third tutorial match to its end, as a new player would, and goes back to the home screen.
void PlayTheLastTutorialMatch(GameDriver& game) {
    game.Tap("Home/Play");
    // The card has to be at rest as well as shown: the tap waits until its x has reached 0.
    ASSERT_TRUE(
        game.RunUntil([&] { return game.IsShown("TutorialCard") && game.Find("TutorialCard").Position().x == 0; }));
    game.Step();
    game.Tap("TutorialCard");
    HandDriver hand(game, game.MatchScene());
    const GameSimulation& simulation = *game.MatchScene().TryGetSimulation();
    // Goes round slots 0, 1 and 2, playing whichever is ready and letting half a second pass at
    // each step, until the simulation is completed.
    for (int slot = 0; !simulation.IsCompleted(); slot = (slot + 1) % 3) {
        if (hand.IsReady(slot)) hand.Play(slot, {0.2f, 6});
        game.Run(0.5);
    }
    // The button can be on the screen before it accepts a tap, so both are awaited.
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.IsShown("Result/OK") && game.Find("Result/OK").Get<ButtonBase>()->IsEnabled(); }));
    game.Tap("Result/OK");
    game.Run(2);
    // These checks keep the cases honest: after this match neither a history, a win nor a trophy
    // may exist, so the finished tutorial has to be recognised by something else.
    ASSERT_EQ(game.Kit().TutorialStateManager.GetTutorialState(), TutorialState::Completed);
    ASSERT_TRUE(game.Data().History.MatchHistory.Matches.empty()) << "a tutorial match is kept";
    ASSERT_EQ(game.Data().Profile.TotalWins + game.Data().Profile.CurrentTrophies, 0);
}

TEST(DamagedSettings, CostNoProgressThatThePlayersOwnDataShows) {
    const struct {
        std::string shows;
        void (*play)(GameDriver&);
        // Whether the player's data is enough to show that the tutorial is over. The field below
        // it is the state in which the driver starts, before the case plays.
        bool isBeyondTheTutorial;
        TutorialState tutorial = TutorialState::Completed;
        // Or killed, as a game is that leaves a damaged file behind.
        bool isClosed = true;
    } cases[] = {
        {"the three tutorial matches, and nothing else", PlayTheLastTutorialMatch, true, TutorialState::PartThree},
        {"the three tutorial matches, the game killed at once", PlayTheLastTutorialMatch, true,
         TutorialState::PartThree, false},
        {"a match history",
         [](GameDriver& game) {
             game.Data().History.MatchHistory.Matches.push_back(MatchReplayEntry{.EnemyDisplayName = "Before"});
             game.Data().History.SaveMatchHistory();
         },
         true},
        {"trophies, wins and coins won in PLAY",
         [](GameDriver& game) {
             // Saved on the side of the services; the game learns of it at the restart that
             // follows, while its settings are still whole.
             services::Player player = game.Services().Players().Load(game.Data().Profile.EntityId);
             player.Data.CurrentTrophies = player.Data.HighestTrophies = 30;
             player.Data.TotalWins = 1;
             player.Data.Currencies[0] += 40;
             game.Services().Players().Save(player);
         },
         true},
        {"a name, and one of the tutorial matches",
         [](GameDriver& game) { game.Data().Profile.SetDisplayName("Newcomer"); }, false, TutorialState::PartTwo},
    };
    for (const auto& [shows, play, isBeyondTheTutorial, tutorial, isClosed] : cases) {
        SCOPED_TRACE(shows);
        const CapturedLog log;
        GameDriver game({.Tutorial = tutorial});
        // Any file name would do here, as just the folder is wanted.
        const fs::path settings = game.Data().Files.Path("any").parent_path() / "settings.json";
        play(game);
        // A closed case gets an ordinary end and a fresh start before the kill; the other is
        // killed straight after its match.
        if (isClosed) game.Restart();
        game.Kill();
        // The text breaks off after a key, so it cannot be parsed as JSON, although a tutorial
        // state can still be read near its beginning.
        WriteFileAtomically(settings, "{\"tutorial_state\": 3, \"type_drag\"");

        game.Open();

        // The damaged file is kept under another name next to the settings.
        EXPECT_TRUE(fs::exists(settings.string() + ".damaged"));
        if (!isBeyondTheTutorial) {
            // Nothing shows how far a new player had come, so they start where a new player does.
            EXPECT_EQ(game.Kit().TutorialStateManager.GetTutorialState(), TutorialState::PartOne);
            EXPECT_EQ(game.GetCoordinator().CurrentSceneState(), SceneState::Game);
            continue;
        }
        EXPECT_EQ(game.Kit().TutorialStateManager.GetTutorialState(), TutorialState::Completed);
        EXPECT_EQ(game.GetCoordinator().CurrentSceneState(), SceneState::HomeMenu) << "sent into the tutorial";
        ASSERT_TRUE(game.IsShown("Home/Play"));
        EXPECT_EQ(game.TextOf("Home/Play/Level"), "");
        EXPECT_THAT(log.Errors, testing::IsEmpty());

        // An ordinary close and start must give the same answer as the start that met the damage.
        game.Restart();
        EXPECT_EQ(game.Kit().TutorialStateManager.GetTutorialState(), TutorialState::Completed) << "not kept";
    }
}

} // namespace
} // namespace vexa
