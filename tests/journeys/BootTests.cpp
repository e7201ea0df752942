/*
 * Plays through starting and closing the game and checks what the player would see on the screen
 * and what is left on disk or in the services. Most tests let a GameDriver run the game, and kill
 * or restart it to show what outlasts a run. The tests of an unusable data folder or a full disk
 * use a bare SceneDriver instead, since there the game never comes to exist. A failed start is
 * recognised by its text on the boot screen and by the lack of a coordinator.
 */
#include "client/app/Booter.h"
#include "client/app/DataFolder.h"
#include "client/home-menu/HomeMenuOrchestrator.h"
#include "local-services/LocalServices.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/scene/Window.h"
#include "platform/storage/Files.h"
#include "tests/core/CapturedLog.h"
#include "tests/journeys/support/GameDriver.h"
#include "tests/local-services/support/InMemoryServices.h"
#include "tests/support/storage/FaultyDisk.h"

#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace vexa {
namespace {

TEST(Boot, AReturningPlayerIsTheSamePlayerAndLandsOnThePlayScreen) {
    const CapturedLog log;
    GameDriver game;
    const std::string player = game.Data().Profile.EntityId;

    game.Restart();

    EXPECT_EQ(game.Data().Profile.EntityId, player);
    EXPECT_TRUE(game.IsShown("Home/Play"));
    EXPECT_FALSE(game.IsShown("Boot"));
    EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST(Boot, ADamagedSignInFileIsKeptAndThePlayerIsToldOnceThatTheyStartAnew) {
    namespace fs = std::filesystem;
    const CapturedLog log;
    GameDriver game({.KeepsNotice = true});
    // No file called "any" is needed: the path only serves to find the folder around it.
    const fs::path secret = game.Data().Files.Path("any").parent_path() / "sign-in.secret";
    const fs::path loginCache = game.Data().Files.Path("loglogData");
    // A start with an undamaged file shows no notice, so the one seen later comes from the damage.
    EXPECT_FALSE(game.IsShown("InConstruction/FirstWord"));

    // Twice, so that the second copy must not take the place of the first.
    for (const std::string copy : {"sign-in.secret.damaged", "sign-in.secret.damaged.2"}) {
        SCOPED_TRACE(copy);
        const std::string player = game.Data().Profile.EntityId;
        const std::string damaged = "cut short by " + copy;
        // The game is stopped before its files are changed, so that it can neither read them half
        // way nor write over them.
        game.Kill();
        WriteFileAtomically(secret, damaged);
        // Without it, as when the session has run out, the game signs in with the file.
        fs::remove(loginCache);
        game.Open();

        EXPECT_NE(game.Data().Profile.EntityId, player);
        EXPECT_EQ(ReadWholeFile(secret.parent_path() / copy), damaged);
        // The space after the path matters: the copy's name begins with the original's, so without
        // it a message naming only the copy would match as well.
        EXPECT_THAT(log.Errors, testing::Contains(testing::AllOf(testing::HasSubstr(secret.string() + " "),
                                                                 testing::HasSubstr(copy))));
        ASSERT_TRUE(game.IsShown("InConstruction/FirstWord"));
        // True in the first pass only, since the second name ends in ".damaged.2".
        if (copy.ends_with(".damaged")) game.SavePicture("fresh-start");
        EXPECT_THAT(game.TextOf("InConstruction/FirstWord/Text"),
                    testing::AllOf(testing::HasSubstr("started you as a new player"),
                                   testing::HasSubstr((secret.parent_path() / copy).string())));
        game.Tap("InConstruction/Ok");
    }

    const std::string player = game.Data().Profile.EntityId;
    game.Restart();
    EXPECT_EQ(game.Data().Profile.EntityId, player);
    // The button is still there, so what has gone is the notice and not the window around it.
    EXPECT_TRUE(game.IsShown("InConstruction/Ok"));
    EXPECT_FALSE(game.IsShown("InConstruction/FirstWord")) << "the player is told once";
}

TEST(Boot, APlayerStartedAnewInARunThatEndedBeforeTheFirstScreenIsToldAtTheNext) {
    namespace fs = std::filesystem;
    GameDriver game({.KeepsNotice = true});
    const fs::path secret = game.Data().Files.Path("any").parent_path() / "sign-in.secret";
    const fs::path copy = secret.parent_path() / "sign-in.secret.damaged";
    const fs::path loginCache = game.Data().Files.Path("loglogData");
    game.Kill();
    WriteFileAtomically(secret, "cut short");
    fs::remove(loginCache);

    // Launch leaves the frames to the test, which can then stop between the moment the damaged
    // file is set aside and the first screen.
    game.Launch();
    ASSERT_TRUE(game.RunUntil([&] { return fs::exists(copy); }));
    // A coordinator would mean that the first screen is up, and the kill below would then come too
    // late to show anything.
    ASSERT_EQ(game.GetGame().GetCoordinator(), nullptr) << "the first screen came too soon for this test";
    game.Kill();
    game.Open();

    // The killed run never reached a screen, so word of the loss must have outlived it.
    ASSERT_TRUE(game.IsShown("InConstruction/FirstWord"));
    EXPECT_THAT(game.TextOf("InConstruction/FirstWord/Text"), testing::HasSubstr(copy.string()));
    game.Tap("InConstruction/Ok");
    game.Restart();
    EXPECT_FALSE(game.IsShown("InConstruction/FirstWord")) << "the player is told once";
}

TEST(Boot, StartsWithTheDefaultsWhenTheSettingsFileNestsTooDeeply) {
    const CapturedLog log;
    // Starts from PartTwo so that falling back to the default, PartOne, can be told from keeping
    // the stored value.
    GameDriver game({.Tutorial = TutorialState::PartTwo});
    const auto settings = game.Data().Files.Path("any").parent_path() / "settings.json";
    game.Kill();
    const int depth = 100'000;
    // The brackets balance, so depth is the only thing wrong with the text. A reader that recursed
    // once per bracket without a limit could run out of stack here.
    WriteFileAtomically(settings, R"({"tutorial_state": )" + std::string(depth, '[') + std::string(depth, ']') + "}");

    game.Open();

    EXPECT_EQ(game.Kit().TutorialStateManager.GetTutorialState(), TutorialState::PartOne);
    EXPECT_THAT(log.Warnings, testing::Contains(testing::StartsWith("Ignoring the stored settings: ")));
}

/// What the boot screen reads after each of its steps, since several can pass in one frame.
class BootWatch {
public:
    // The game must have been launched, because the Booter is looked up on the boot screen here.
    // The handler keeps a pointer to this watch and a reference to the game, so the watch must
    // stay where it is and the game must outlive it.
    explicit BootWatch(GameDriver& game, std::function<void(BootState)> onStep = {}) {
        _heard = game.Find("Boot").Get<Booter>()->BootStateChanged.Subscribe(
            [&game, this, onStep](BootState state, const std::string&) {
                // Read before onStep runs, so that nothing onStep changes can alter the text noted
                // for this step.
                Said.push_back(game.TextOf("Boot/State"));
                if (onStep) onStep(state);
            });
    }

    std::vector<std::string> Said;

private:
    Subscription _heard;
};

TEST(Boot, SaysHowFarItHasComeOnItsWayToThePlayScreen) {
    // The driver does not open the game itself, since the watch has to subscribe after the launch
    // and before the first frame.
    GameDriver game({.IsOverLoopback = true, .Opens = false});
    game.Launch();
    const BootWatch watch(game);

    EXPECT_TRUE(game.RunUntil([&] { return game.IsShown("Home/Play"); }));
    // The match is exact: a step that is skipped, repeated or out of order fails it.
    EXPECT_THAT(watch.Said, testing::ElementsAre("Logging in...", "Initializing data...", "Initializing assets"));
}

TEST(Boot, AnUnreachableBackendShowsItsError) {
    const struct {
        BootState goesAwayAt;
        std::string_view failure;
    } cases[] = {{BootState::LoggingIn, "Failed to login..."},
                 {BootState::InitializingData, "Failed to initialize data..."}};

    for (const auto& [goesAwayAt, failure] : cases) {
        SCOPED_TRACE(failure);
        GameDriver game({.IsOverLoopback = true, .Opens = false});
        game.Launch();
        const BootWatch watch(game, [&](BootState state) {
            // The services go away just as the chosen step is announced, so the steps before it
            // still succeed and the failure belongs to this one.
            if (state == goesAwayAt) game.Services().IsOffline = true;
        });

        const bool atOnce = goesAwayAt == BootState::LoggingIn;
        game.Step();
        if (atOnce) game.SavePicture("boot");
        game.Run(5);

        // Only the last text counts, because a failure while initializing data comes after the
        // login text.
        EXPECT_EQ(watch.Said.back(), failure);
        EXPECT_EQ(game.TextOf("Boot/State"), failure);
        // Here starting again can help, and the player is told so.
        EXPECT_THAT(game.TextOf("Boot/Error"),
                    testing::AllOf(testing::StartsWith("The game could not reach its services"),
                                   testing::HasSubstr("open it again"), testing::Not(testing::HasSubstr("Error"))));
        EXPECT_EQ(game.GetGame().GetCoordinator(), nullptr);
        if (atOnce) game.SavePicture("boot-failed");
    }
}

TEST(Boot, AMissingAssetIsNamedOnTheBootScreen) {
    namespace fs = std::filesystem;
    const fs::path baked = Window::ProgramDirectory() / "assets";

    // One that is loaded ahead, and one that a screen loads as it is built.
    for (const std::string missing : {"ProfilePictures", "ground_front"}) {
        SCOPED_TRACE(missing);
        const CapturedLog log;
        const TemporaryFolder assets;
        // Mirrors the asset folder with links, leaving out one asset. The iterator yields a folder
        // before its contents, so the folder in the copy exists by the time links are put into it.
        // The stem is compared, which leaves the asset out whatever its extension.
        for (const fs::path& file : fs::recursive_directory_iterator(baked)) {
            const fs::path copy = assets.Path() / file.lexically_relative(baked);
            if (fs::is_directory(file)) {
                fs::create_directory(copy);
            } else if (file.stem() != missing) {
                fs::create_symlink(file, copy);
            }
        }
        GameDriver game({.Opens = false, .AssetDirectory = assets.Path()});

        game.Launch();
        game.Run(1);

        ASSERT_EQ(game.GetGame().GetCoordinator(), nullptr);
        EXPECT_EQ(game.TextOf("Boot/State"), "Failed to initialize assets");
        EXPECT_THAT(game.TextOf("Boot/Error"), testing::HasSubstr(missing));
    }
}

/// Checks the files of this thread as an ordinary user would, since root may write anywhere; it lets the screens be
/// saved as root again once it ends.
class AsAnOrdinaryUser {
public:
    static constexpr uid_t Nobody = 65534;

    AsAnOrdinaryUser() : _isRoot(geteuid() == 0) {
        // For anyone but root this class does nothing, as the permission bits already apply to
        // them.
        if (!_isRoot) return;
        setfsgid(Nobody);
        // On Linux, moving the file-system user away from 0 also takes away the capabilities that
        // let root pass over permission bits, and moving it back to 0 restores them. Both calls
        // affect the calling thread only.
        setfsuid(Nobody);
    }
    ~AsAnOrdinaryUser() {
        if (!_isRoot) return;
        setfsuid(0);
        setfsgid(0);
    }
    // A copy would give root its rights back when it is destroyed, while the first object is still
    // in use.
    AsAnOrdinaryUser(const AsAnOrdinaryUser&) = delete;
    AsAnOrdinaryUser& operator=(const AsAnOrdinaryUser&) = delete;

private:
    bool _isRoot;
};

TEST(Boot, ADataFolderThatTheGameCannotUseIsSaidOnTheBootScreenUntilTheWindowIsClosed) {
    namespace fs = std::filesystem;
    const TemporaryFolder home;
    // Other users may pass through this folder but not list it. Without that, the ordinary user
    // could not reach the folders inside, and each case would fail for the wrong reason.
    fs::permissions(home.Path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path shut = home / "shut";
    fs::create_directory(shut);
    // Everyone may read and enter, but not even the owner may write, so the case also holds when
    // the tests do not run as root.
    fs::permissions(shut, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const fs::path held = home / "held";
    // Taking the lock also creates the folder, which the chown below relies on. It is held until
    // the test ends, so the third case finds the folder in use.
    const FolderLock otherGame(held);
    // The other game is the same player's.
    if (geteuid() == 0) ASSERT_EQ(chown(held.c_str(), AsAnOrdinaryUser::Nobody, AsAnOrdinaryUser::Nobody), 0);

    // The first folder exists but takes no writes, the second cannot be made because its parent
    // takes no new entries, and the third could be used if it were not held.
    const struct {
        std::string picture;
        fs::path folder;
        std::string opening;
    } cases[] = {
        {"boot-folder-not-writable", shut, "The game cannot write in its data folder " + shut.string() + " "},
        {"boot-folder-not-made", shut / "vexa", "The game cannot make or open its data folder "},
        {"boot-folder-held", held, "Another running game is using " + held.string() + ". Close that game first"},
    };
    for (const auto& [picture, folder, opening] : cases) {
        SCOPED_TRACE(picture);
        SceneDriver screen({.Width = 540, .Height = 1170});
        std::string said;
        try {
            // Leaving the try block destroys this before the handler runs, so the thread has its
            // own rights back when the picture is saved.
            const AsAnOrdinaryUser user;
            const auto lock = OpenDataFolder(folder);
        } catch (const StartFailure& failure) {
            said = failure.what();
        }
        // If the folder had opened after all, the text would be empty and fail here.
        ASSERT_THAT(said, testing::StartsWith(opening));
        ShowStartFailure(screen.GetEngine(), said);
        screen.Run(5);

        EXPECT_EQ(screen.TextOf("Boot/State"), StartFailureState);
        EXPECT_EQ(screen.TextOf("Boot/Error"), said);
        EXPECT_THAT(said, testing::AllOf(testing::HasSubstr("--data-dir"), testing::Not(testing::HasSubstr("Error"))));
        const auto& error = *screen.Find("Boot/Error").Get<Label>();
        // The height the text needs is compared with the height of its node. Half a unit is
        // allowed for rounding, so a node 100 high accepts a text of up to 100.5.
        EXPECT_LE(error.PreferredHeight(), error.GetNode().Size().y + 0.5f) << "the sentence runs out of its place";
        EXPECT_FALSE(fs::exists(folder / "vexa.log"));
        screen.SavePicture(picture);
    }
}

/// The boot screen that says `said` shows all of it, and is saved as `picture`.
void ExpectTheBootScreenSays(SceneDriver& screen, const std::string& said, std::string_view picture) {
    screen.Run(5);
    EXPECT_EQ(screen.TextOf("Boot/State"), StartFailureState);
    EXPECT_EQ(screen.TextOf("Boot/Error"), said);
    const auto& error = *screen.Find("Boot/Error").Get<Label>();
    EXPECT_LE(error.PreferredHeight(), error.GetNode().Size().y + 0.5f) << "the sentence runs out of its place";
    screen.SavePicture(picture);
}

TEST(Boot, ANewDataFolderOnAFullDiskIsSaidOnTheBootScreenWithWhereToFreeSpace) {
    namespace fs = std::filesystem;
    const struct {
        std::string picture;
        // Every write fails, or only the key of the game's files, as when the disk fills just after the folder opened.
        std::string failingFile;
        DiskError error;
        std::string says;
    } cases[] = {
        {"boot-folder-disk-full", "", DiskError::Full, "is full, so the game cannot keep your player. Free some space"},
        {"boot-files-key-disk-full", "files.key", DiskError::Full, "is full"},
        {"boot-files-key-disk-failing", "files.key", DiskError::IoError, "failed to write. Check the disk"},
    };
    for (const auto& [picture, failingFile, error, says] : cases) {
        SCOPED_TRACE(picture);
        const CapturedLog log;
        const TemporaryFolder home;
        const fs::path folder = home / "vexa";
        SceneDriver screen({.Width = 540, .Height = 1170});
        InMemoryServices services(screen.GetClock());
        FaultyDisk disk;
        disk.Fail(DiskCall::Write, error, failingFile);

        std::string said;
        // Lives outside the try block so that its emptiness can be checked after either kind of
        // failure.
        std::optional<Game> game;
        // The failure can come in two ways. If the folder cannot be opened, a StartFailure is
        // thrown and the test shows it itself. If the folder opens but the game does not,
        // OpenGameOrSayWhy returns false and has already put the text on the screen, where it is
        // read back.
        try {
            const auto lock = OpenDataFolder(folder);
            ASSERT_FALSE(OpenGameOrSayWhy(game, screen.GetEngine(), services, services.Network,
                                          Configuration{.Data = {folder}, .Server = "services"}));
            said = screen.TextOf("Boot/Error");
        } catch (const StartFailure& failure) {
            said = failure.what();
            ShowStartFailure(screen.GetEngine(), said);
        }
        // Unlike the unusable folders above, a full or failing disk must not bring up the option
        // to choose another folder.
        EXPECT_THAT(said,
                    testing::AllOf(testing::StartsWith("The disk that holds the game's data folder " + folder.string()),
                                   testing::HasSubstr(says), testing::Not(testing::HasSubstr("--data-dir"))));
        EXPECT_FALSE(game.has_value());
        ExpectTheBootScreenSays(screen, said, picture);
    }
}

TEST(Boot, ADataFolderUnderAFileSaysThatTheFileIsInTheWay) {
    namespace fs = std::filesystem;
    const TemporaryFolder home;
    const fs::path file = home / "saves";
    WriteFileAtomically(file, "not a folder");
    // The file stands once in place of the data folder itself and once in place of its parent.
    // Both must name the file as the obstacle and not speak of permissions.
    for (const fs::path& folder : {file, file / "vexa"}) {
        SCOPED_TRACE(folder);
        SceneDriver screen({.Width = 540, .Height = 1170});
        std::string said;
        try {
            const auto lock = OpenDataFolder(folder);
        } catch (const StartFailure& failure) {
            said = failure.what();
        }
        EXPECT_THAT(said, testing::AllOf(testing::HasSubstr(file.string() + " is a file, not a folder"),
                                         testing::HasSubstr("Move that file aside"),
                                         testing::Not(testing::HasSubstr("writable"))));
        ShowStartFailure(screen.GetEngine(), said);
        ExpectTheBootScreenSays(screen, said, folder == file ? "boot-folder-is-a-file" : "boot-folder-under-a-file");
    }
}

TEST(Closing, SavesPendingChangesFromTheMenuAndFromAMatch) {
    GameDriver game;
    // Reads what the services hold and not the game's own copy, so a change shows up only once it
    // has been saved.
    const auto storedName = [&] {
        return game.Services().Players().Load(game.Data().Profile.EntityId).Data.DisplayName;
    };

    game.Data().Profile.SetDisplayName("Menu");
    // No time is given for an ordinary save: closing the game has to write the name.
    game.Restart();
    EXPECT_EQ(storedName(), "Menu");

    game.Data().Profile.SetDisplayName("Training");
    // Leaves the menu for a match, where losing the focus must not save. The stored name therefore
    // stays "Menu" until the restart closes the game.
    game.Menu().SinglePlayerGameTriggered.Raise();
    game.GetEngine().FocusChanged.Raise(false);
    game.Run(1);
    EXPECT_EQ(storedName(), "Menu") << "losing the focus saves only in the menu";
    game.Restart();
    EXPECT_EQ(storedName(), "Training");

    game.Data().Profile.SetDisplayName("Away");
    // After the restart the game is back in the menu, so here losing the focus is enough to save.
    game.GetEngine().FocusChanged.Raise(false);
    game.Run(1);
    EXPECT_EQ(storedName(), "Away");
}

TEST(Boot, BuiltInServicesThatStopForGoodAreSaidInPlaceOfTheScreenOrTheSearch) {
    using namespace std::chrono_literals;
    for (const bool isSearching : {false, true}) {
        SCOPED_TRACE(isSearching ? "while searching for a match" : "on the play screen");
        const CapturedLog log;
        const SystemClock clock;
        const TemporaryFolder folder;
        // Atomic because the services read it while this thread sets it and waits. The exchange
        // hands an error over once and puts 0 back. It is declared before the services so that it
        // outlives the callback that refers to it.
        std::atomic<int> failNext = 0;
        // The services as the game runs them, whose match server's socket is then made to fail for good.
        const services::LocalServices builtIn(
            {.DataDirectory = folder / "services", .Udp = {.ReadError = [&] { return failNext.exchange(0); }}}, clock,
            {.Error = [](std::string_view) {}});
        GameDriver game({.Opens = false});
        const std::filesystem::path logFile = folder / "vexa.log";
        game.Open({.AreBuiltIn = true, .Log = logFile, .Folder = folder.Path(), .HaveStopped = [&] {
                       return builtIn.HasFailed();
                   }});
        if (isSearching) {
            game.Tap("Home/Play");
            game.Run(1);
            // Makes sure that a search is really under way, or this pass would only repeat the
            // other.
            ASSERT_NE(game.Data().Matchmaker.CurrentStep(), MatchmakingStep::None);
        }
        game.Run(1);
        ASSERT_FALSE(game.IsShown("Stopped")) << "nothing is said while they run";

        failNext = EBADF;
        // The services run on the real clock, not on the game's frames, so the test waits in real
        // time. It polls every 10 ms and gives up after 5 seconds, and the assertion below tells
        // the two endings apart.
        for (const auto giveUpAt = std::chrono::steady_clock::now() + 5s;
             !builtIn.HasFailed() && std::chrono::steady_clock::now() < giveUpAt;)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(builtIn.HasFailed());
        game.Step(2);

        // Said at once, and still so long after: nothing is left waiting behind it.
        for (const int seconds : {0, 60}) {
            game.Run(seconds);
            ASSERT_TRUE(game.IsShown("Stopped"));
            EXPECT_EQ(game.TextOf("Stopped/State"), ServicesStoppedState);
            EXPECT_EQ(game.TextOf("Stopped/Error"),
                      "The game's services have stopped, so no match can be found or played: start the game again; "
                      "what went wrong is written in " +
                          logFile.string() + ".");
            EXPECT_FALSE(game.IsShown("Home/Play"));
            // The game behind the message is gone as well, not merely covered by it.
            EXPECT_EQ(game.GetGame().GetCoordinator(), nullptr);
        }
        if (isSearching) game.SavePicture("services-stopped");
        EXPECT_THAT(log.Errors, testing::IsEmpty());
    }
}

} // namespace
} // namespace vexa
