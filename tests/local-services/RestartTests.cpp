/*
 * Stops the services in different ways, starts them again on the same data directory and checks
 * what has survived. Some tests run them as a process of their own, with client installations on
 * real sockets; others build them inside the test to read what they log. Between two starts only
 * the folders remain: players come back through theirs, and the services through theirs. The
 * certificate, key, lock and journal found there decide whether a start succeeds and what it says.
 */
#include "local-services/LocalServices.h"
#include "local-services/https/Certificate.h"
#include "platform/messaging/UdpNetwork.h"
#include "platform/storage/Files.h"
#include "platform/storage/FolderLock.h"
#include "tests/local-services/Installation.h"
#include "tests/local-services/support/MatchGuest.h"
#include "tests/platform/storage/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <csignal>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace vexa {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// `crush` is taken by value so that it lives in the coroutine's own frame during the wait.
// `inventory` is only referred to and has to outlive the task, which holds as long as the caller
// awaits it at once.
Task<> Open(PlayerInventory& inventory, LoadResult<CrushInventoryActionState> crush) {
    const CrushResult contents = co_await crush.Result.value().CrushResultTask;
    inventory.ProcessSuccessfulMarbleOpen(contents.Result.value());
}

/// Does one of everything that a new player can, and saves.
void Play(RealTimeLoop& loop, DataContext& data) {
    PlayerInventory& inventory = data.Inventory;
    while (!inventory.UnopenedGiftInfo.empty()) {
        // An assertion and not an expectation, because a gift that cannot be opened might stay at
        // the front and keep the loop going. It leaves only `Play`, not the test that called it.
        ASSERT_TRUE(inventory.TryOpenGift(inventory.UnopenedGiftInfo.front().UniqueGiftNum).IsSuccess());
    }
    EXPECT_TRUE(inventory.TryUnlockTrophyRoad(0).IsSuccess());
    EXPECT_TRUE(inventory.TryUnlockPassRoad(VexaPassCol::Free, 0).IsSuccess());
    loop.Await(Open(inventory, inventory.CrushMarbleInStock({MarbleType::Special, 0})));
    loop.Await(Open(inventory, inventory.PurchaseAndCrushMarble({MarbleType::Friend, 0}, MarblePurchaseCount::Single)));
    EXPECT_TRUE(inventory.TryPurchaseShopItem({PurchaseType::Coin, 0, 0}).IsSuccess());
    EXPECT_TRUE(inventory.TryPurchaseShopItem({PurchaseType::Standard, 1, 0}).IsSuccess());
    EXPECT_TRUE(inventory.TryUpgradeEntity(EIT::t_Yurra).IsSuccess());

    // Looks up the skin that was just bought, so that the team saved below uses something owned
    // only since this batch.
    const auto [card, skin] = inventory.GetShopItem({PurchaseType::Standard, 1, 0})->Content.ReadAsSkin();
    // Comes before `CurrentTeam`, so that the team changed is the one at the new index.
    data.Profile.SetTeamIndex(1);
    data.Profile.CurrentTeam() = {{card, static_cast<uint8_t>(skin)}};
    data.Profile.SetDisplayName("Ann");
    // Awaited, because only what the services have answered is promised to survive the stop.
    loop.Await(data.Updater.UpdateProfileAndInventoryIfNeeded());
}

TEST(VexaServices, LosesNothingThatItAnsweredHoweverItIsStopped) {
    for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        RealTimeLoop loop;
        const TemporaryFolder folder;
        ServicesProcess first(folder / "services");
        Installation ann(loop, first, folder / "ann");
        Installation ben(loop, first, folder / "ben");
        const PlayerProfile& profile = ann.Data.Profile;

        EXPECT_TRUE(loop.Await(ben.Data.Friends.ManageFriends(ManageFriendType::Send, profile.EntityId)).IsSuccess());
        EXPECT_TRUE(loop.Await(ann.Data.Friends.ManageFriends(ManageFriendType::Accept, ben.Data.Profile.EntityId))
                        .IsSuccess());
        // Not awaited: this search is meant to be under way when the services stop.
        ben.Data.Matchmaker.CreateTicketAndFindMatch();
        Play(loop, ann.Data);

        // The two polite signals have to end in a clean exit with 0, the kill must not.
        EXPECT_EQ(first.Stop(signal) == 0, signal != SIGKILL);
        // Ben's client has to notice by itself that its search is over. The comparison takes in
        // this step and the ones ordered after it.
        loop.RunUntil([&] { return ben.Data.Matchmaker.CurrentStep() >= MatchmakingStep::CreateTicketFailed; });
        for (const auto& file : std::filesystem::directory_iterator(folder / "services")) {
            // The token must not lie readable in any file of the directory.
            EXPECT_THAT(ReadWholeFile(file), testing::Not(testing::HasSubstr(profile.EntityToken)));
            const bool othersMayRead =
                (file.status().permissions() & std::filesystem::perms::others_read) != std::filesystem::perms::none;
            // Works both ways: others may read the certificate, which clients need, and nothing
            // else in the folder.
            EXPECT_EQ(othersMayRead, file.path().filename() == "certificate.pem") << file;
        }

        const ServicesProcess second(folder / "services");
        const Installation annAgain(loop, second, folder / "ann");
        EXPECT_EQ(second.Certificate, first.Certificate);
        // The casts compare the part that is saved and leave out what the derived classes add.
        EXPECT_EQ(static_cast<const Inventory&>(annAgain.Data.Inventory), ann.Data.Inventory);
        EXPECT_EQ(static_cast<const EditableProfile&>(annAgain.Data.Profile), profile);
        EXPECT_THAT(annAgain.Data.Friends.FriendIds, ElementsAre(ben.Data.Profile.EntityId));
    }
}

/// A player's client in a match, which notes how every tick ended.
struct Contender {
    Contender(RealTimeLoop& loop, INetwork& network, DataContext& data, const LoginMatchInformation& match)
        : Guest(network, loop.Time, data.Inventory.EntityItemInstances) {
        Guest.Connect(match.Assignment, match.TicketId);
    }

    void Update() {
        Guest.Update();
        // The simulation is not there from the start, so this is tried at each update until it has
        // worked once. The callback keeps `this` and a reference to the simulation, so a contender
        // must not be moved; a deque leaves its elements in place.
        if (Guest.Simulation && !_noting) {
            GameSimulation& match = *Guest.Simulation;
            _noting = match.TimeLeftUpdated.Subscribe(
                [this, &match] { TickDigests[match.LastSimulatedGameTickIndex()] = TickDigest(match); });
        }
    }

    // Is -1 while there is no simulation, so that waiting for a tick also waits for the match to
    // begin.
    int Tick() const { return Guest.Simulation ? Guest.Simulation->LastSimulatedGameTickIndex() : -1; }

    MatchGuest Guest;
    std::map<int, uint64_t> TickDigests;

private:
    // Declared last and so destroyed first, before the guest and the map that its callback uses.
    Subscription _noting;
};

TEST(VexaServices, GoesOnWithARunningMatchAfterAKillAsIfNothingHadHappened) {
    // At once, as a game that reconnects by itself; and as players who must see that the services are gone and
    // start their games again, longer than a player who steps away from a running match is waited for.
    for (const std::chrono::seconds away : {std::chrono::seconds(0), std::chrono::seconds(30)}) {
        SCOPED_TRACE(away.count());
        RealTimeLoop loop;
        const TemporaryFolder folder;
        UdpNetwork network;
        std::optional<ServicesProcess> services(std::in_place, folder / "services");

        // Both search; once they are matched, their data carries the ticket and the address.
        std::deque<Installation> players;
        for (const char* name : {"ann", "ben"}) {
            players.emplace_back(loop, *services, folder / name).Data.Matchmaker.CreateTicketAndFindMatch();
        }
        loop.RunUntil([&] {
            return std::ranges::all_of(players, [](Installation& player) {
                return player.Data.Matchmaker.CurrentStep() == MatchmakingStep::ServerIsReady;
            });
        });
        std::deque<Contender> before;
        for (const char* name : {"ann", "ben"}) {
            // The ticket and the address come with a login, so each player logs in once more from
            // the same folder to learn them.
            const Installation again(loop, *services, folder / name);
            before.emplace_back(loop, network, players.front().Data, again.Data.LoginMatch);
            players.pop_front();
        }

        std::mt19937 chance(19);
        // Picks the tick of the kill, from 25 to 125, with a fixed seed so that it repeats from
        // run to run.
        const int killedAfter = std::uniform_int_distribution(25, 125)(chance);
        loop.RunUntil([&] {
            for (Contender& contender : before) contender.Update();
            // Tick 10 lies well before the earliest possible kill at 25, so by then the match has
            // an input that could be lost.
            if (before[0].Tick() == 10) before[0].Guest.Launch(0);
            return before[0].Tick() >= killedAfter && before[1].Tick() >= killedAfter;
        });
        ASSERT_EQ(services->Stop(SIGKILL), SIGKILL);
        // The furthest tick that either player has seen. The restarted match has to get beyond it
        // before the digests can be compared.
        const int seen = std::max(before[0].Tick(), before[1].Tick());

        services.emplace(folder / "services");
        // The services are already up again during this wait, so the players are away from a match
        // that has been taken up.
        std::this_thread::sleep_for(away);
        std::deque<Contender> after;
        for (const char* name : {"ann", "ben"}) {
            const Installation again(loop, *services, folder / name);
            // The new process may have another address, and the login has to name that one and not
            // the address from before the kill.
            ASSERT_EQ(again.Data.LoginMatch.Assignment, services->Domain);
            after.emplace_back(loop, network, players.emplace_back(loop, *services, folder / name).Data,
                               again.Data.LoginMatch);
        }
        loop.RunUntil([&] {
            for (Contender& contender : after) contender.Update();
            // Goes a second's worth of ticks past what was seen, so the match not only catches up
            // but also runs on.
            return after[0].Tick() > seen + GameTicksPerSecond && after[1].Tick() > seen + GameTicksPerSecond;
        });

        for (size_t player = 0; player < 2; ++player) {
            SCOPED_TRACE(player);
            // The same seed shows that this is the old match and not a new one between the same
            // players.
            EXPECT_EQ(after[player].Guest.Infos.at(0).RandomSeed, before[player].Guest.Infos.at(0).RandomSeed);
            EXPECT_TRUE(after[player].Guest.Infos.at(0).GameStarted);
            for (const auto& [tick, digest] : before[player].TickDigests) {
                // Each tick noted before the kill has to be there again with the same digest, so
                // the new client must have been given the match from its beginning. A missing tick
                // throws in `at`.
                ASSERT_EQ(after[player].TickDigests.at(tick), digest) << "tick " << tick;
            }
        }
        EXPECT_THAT(before[0].Guest.Simulation->GetAllSimulatedGameTicks(), testing::Not(testing::IsEmpty()))
            << "a card was launched before the kill";
    }
}

TEST(VexaServices, OneDataDirectoryServesOneServerAtATimeUntilTheOneThatHoldsItIsKilled) {
    const TemporaryFolder folder;
    const auto directory = folder / "services";
    const std::string refusal = "Another server is using the data directory " + directory.string() +
                                "; stop it first, or give this one another data directory.";
    // The refused process has to exit by itself with an error, not die of a signal, and must say
    // this one line and nothing more.
    const auto expectRefused = [&] {
        const auto second = ServicesProcess::Refused(directory);
        EXPECT_TRUE(WIFEXITED(second.Status) && WEXITSTATUS(second.Status) != 0) << second.Status;
        EXPECT_EQ(second.Said, "error: " + refusal + "\n");
    };

    {
        // Held before the other has made anything: nothing is opened or made beside the lock.
        const FolderLock other(directory, "lock");
        expectRefused();
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(directory)) names.push_back(file.path().filename());
        EXPECT_THAT(names, ElementsAre("lock"));
    }

    std::optional<ServicesProcess> first(std::in_place, directory);
    expectRefused();
    const SystemClock clock;
    // Inside one process the refusal is an exception with the bare text. The prefix and the line
    // break come only from the program around it.
    EXPECT_THAT([&] { services::LocalServices({.DataDirectory = directory}, clock); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(refusal)));

    const std::string certificate = first->Certificate;
    EXPECT_EQ(first->Stop(SIGKILL), SIGKILL);
    // Starts at once after the kill: the lock goes with the process that held it, and no file has
    // to be cleared away first.
    first.emplace(directory);
    EXPECT_EQ(first->Certificate, certificate);
}

TEST(VexaServices, RefusesToStartOnAJournalThatItCannotOpenAndSetsNothingAside) {
    const TemporaryFolder folder;
    const auto directory = folder / "services";
    // A clean first run, so that there is a data directory with a journal in it to be refused.
    EXPECT_EQ(ServicesProcess(directory).Stop(SIGTERM), 0);

    // Its log cannot be made, as when there is no room for it.
    const auto log = directory / "matches.sqlite-wal";
    // SQLite keeps its write-ahead log beside the database under this name. A directory in that
    // place cannot be opened as a file, whatever rights the user has.
    std::filesystem::create_directory(log);
    const auto refused = ServicesProcess::Refused(directory);
    EXPECT_TRUE(WIFEXITED(refused.Status) && WEXITSTATUS(refused.Status) != 0) << refused.Status;
    EXPECT_EQ(refused.Said, "error: Cannot open the match journal " + (directory / "matches.sqlite").string() +
                                ": it cannot be opened. Check that it may be opened and start again; nothing has "
                                "been lost.\n");
    // A file with this word in its name would mean that the journal had been put aside and a new
    // one begun.
    for (const auto& file : std::filesystem::directory_iterator(directory)) {
        EXPECT_THAT(file.path().filename().string(), testing::Not(HasSubstr("unreadable")));
    }

    std::filesystem::remove(log);
    // With the obstacle gone the same directory has to serve again, as the refusal promised.
    EXPECT_EQ(ServicesProcess(directory).Stop(SIGTERM), 0);
}

/// What the services log, whichever of their threads says it.
class ServicesLog {
public:
    // The sinks keep a reference to this object, so it has to outlive the services they are given
    // to and must not be moved.
    LogSinks Sinks() { return {.Info = Into(_infos), .Warning = Into(_warnings), .Error = Into(_errors)}; }

    std::vector<std::string> Infos() const { return Copy(_infos); }
    std::vector<std::string> Warnings() const { return Copy(_warnings); }
    std::vector<std::string> Errors() const { return Copy(_errors); }

private:
    LogSinks::Sink Into(std::vector<std::string>& lines) {
        return [this, &lines](std::string_view line) {
            const std::scoped_lock lock(_lock);
            lines.emplace_back(line);
        };
    }

    // Hands out a copy made under the lock, because another thread may add a line while the caller
    // is still reading.
    std::vector<std::string> Copy(const std::vector<std::string>& lines) const {
        const std::scoped_lock lock(_lock);
        return lines;
    }

    mutable std::mutex _lock;
    std::vector<std::string> _infos;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
};

TEST(LocalServices, SayThatPlayersNeedTheNewCertificateWhenTheyMakeOne) {
    const TemporaryFolder folder;
    const auto directory = folder / "services";
    const auto certificate = directory / "certificate.pem";
    // A sound key from another folder. It can be read, but the certificate in the tested directory
    // does not belong to it.
    const auto otherKey = services::EnsureCertificate(folder / "other", "127.0.0.1").Key;

    // One start of the services. `before` changes the directory just ahead of it.
    struct Start {
        const char* name;
        std::function<void()> before;
        const char* listenAddress;
        /// Why a new certificate was made, in the warning; none if it was not, or if this is the first.
        const char* why;
    };
    // The rows share one directory and build on each other: each finds the key and certificate
    // that the row before left, apart from what its own `before` does to them.
    const Start starts[] = {
        {"the first", [] {}, "127.0.0.1", nullptr},
        {"again", [] {}, "127.0.0.1", nullptr},
        {"without the certificate", [&] { std::filesystem::remove(certificate); }, "127.0.0.1",
         "there was no certificate.pem"},
        {"with another key",
         [&] {
             std::filesystem::copy_file(otherKey, directory / "key.pem",
                                        std::filesystem::copy_options::overwrite_existing);
         },
         "127.0.0.1", "certificate.pem did not belong to key.pem"},
        {"on an address that it does not name", [] {}, "127.0.0.2", "certificate.pem did not name 127.0.0.2"},
    };

    const SystemClock clock;
    std::string before;
    for (const Start& start : starts) {
        SCOPED_TRACE(start.name);
        start.before();
        ServicesLog log;
        std::string made;
        {
            const services::LocalServices services({.DataDirectory = directory, .ListenAddress = start.listenAddress},
                                                   clock, log.Sinks());
            // Copied out within the block. Its end destroys the services, which frees the
            // directory for the next row and leaves the log complete before it is read.
            made = services.Certificate();
        }
        // Nothing has been made before the first row, so `before` is empty only there.
        const bool isFirst = before.empty();
        const bool isNew = made != before;
        before = made;

        const auto saysNew = HasSubstr("Made a new key");
        const auto infos = log.Infos();
        const auto warnings = log.Warnings();
        if (isFirst) {
            // The first certificate is merely announced, because no player holds an older one. A
            // later one is a warning, since the copies that players have no longer fit.
            EXPECT_THAT(infos, testing::Contains(
                                   AllOf(saysNew, HasSubstr(certificate.string()), HasSubstr("need a copy of it"))));
        } else {
            EXPECT_THAT(infos, testing::Not(testing::Contains(saysNew)));
        }
        if (start.why) {
            EXPECT_TRUE(isNew);
            EXPECT_THAT(warnings, ElementsAre(AllOf(HasSubstr(start.why), HasSubstr(certificate.string()),
                                                    HasSubstr("need a copy of the new"))));
        } else {
            // Without a reason to make a new one, the certificate changes only in the first row.
            EXPECT_EQ(isNew, isFirst);
            EXPECT_THAT(warnings, IsEmpty());
        }
        EXPECT_THAT(log.Errors(), IsEmpty());
    }
}

TEST(LocalServices, TakeAFolderWhereOnlyTheirLockWasMadeForANewOne) {
    // As a first start leaves it that stopped before it made its key, on a full disk say: nobody holds a certificate
    // of it yet, so there is nothing to warn of.
    const TemporaryFolder folder;
    const auto directory = folder / "services";
    {
        // Makes the folder and the lock in it, and lets go at once, so that the services can take
        // the lock themselves.
        const FolderLock first(directory, "lock");
    }
    ServicesLog log;
    const SystemClock clock;
    {
        const services::LocalServices services({.DataDirectory = directory}, clock, log.Sinks());
    }
    EXPECT_THAT(log.Infos(), testing::Contains(HasSubstr("Made a new key")));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST(LocalServices, RefuseToStartOnAKeyThatIsThereButCannotBeReadAndMakeNoOther) {
    const TemporaryFolder folder;
    const auto directory = folder / "services";
    const auto key = directory / "key.pem";
    const SystemClock clock;
    // The services live only for this statement. They leave a key and a certificate behind and
    // free the directory again.
    const std::string certificate = services::LocalServices({.DataDirectory = directory}, clock).Certificate();

    // A key.pem that nobody may open, root included, as one that belongs to another user is to the services' user.
    std::filesystem::remove(key);
    // Opening a socket's path as a file fails even for root, whom permission bits would not stop.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // The path has to fit with its terminating zero, which the initialiser has already put in the
    // rest of the field. A very long temporary folder would fail here and not in `bind`.
    ASSERT_LT(key.string().size(), sizeof address.sun_path);
    key.string().copy(address.sun_path, sizeof address.sun_path - 1);
    // Binding is what creates the socket's file at the path of the key.
    ASSERT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    ServicesLog log;
    EXPECT_THAT([&] { services::LocalServices({.DataDirectory = directory}, clock, log.Sinks()); },
                testing::ThrowsMessage<std::runtime_error>(
                    AllOf(testing::StartsWith("Cannot read " + key.string() + ": "), testing::Not(HasSubstr("\n")))));
    // Closing does not remove the file, so the next check still tells whether the key's place was
    // left alone.
    close(socket);
    EXPECT_TRUE(std::filesystem::is_socket(key)) << "a new key was made in its place";
    // The old certificate has to stay as well. A new one would shut out the players who hold a
    // copy, although the key may only be out of reach.
    EXPECT_EQ(ReadWholeFile(directory / "certificate.pem"), certificate);
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

} // namespace
} // namespace vexa
