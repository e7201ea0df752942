/*
 * Lets RandomFingers loose on a whole game with in-memory services and checks that the game and
 * its backend still agree. After a gesture the world may interfere with an outage or a restart,
 * and the log is searched for errors outside the expected lists. Now and then, and after the last
 * gesture, a stocktaking finds the way home, saves, and compares the game's data with what the
 * services stored. The first failure ends the run and prints the seed, the gesture and the trail
 * needed to replay it.
 */
#include "client/home-menu/HomeMenuOrchestrator.h"
#include "client/home-menu/navigation/MenuTransition.h"
#include "tests/core/CapturedLog.h"
#include "tests/journeys/fingers/RandomFingers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vexa {
namespace {

/// Refusals that a player can earn, which are toasted and logged.
constexpr std::string_view Refusals[] = {"InsufficientFunds",        "InsufficientLevelPoints", "ItemAlreadyPurchased",
                                         "AlreadyUnlocked",          "NoPassDetected",          "NotEnoughPassPoints",
                                         "NotEnoughTrophyPoints",    "AlreadyMaxLevel",         "AlreadyFriends",
                                         "AlreadyInvitedThisPlayer", "PlayFabIdsAreIdentical"};
constexpr std::string_view OtherExpectedErrors[] = {
    "The services cannot be reached",
    // A prediction for two circles that do not move against each other.
    "Denominator is too close to 0",
    // A rejoined match races through what it missed, sounds and all.
    "There are more than 50 ClipPlayers",
};
/// The starts of the lines that tell of a purchase.
constexpr std::string_view Purchases[] = {"Purchasing Standard", "Purchasing Coin", "Purchasing Pass",
                                          "Processing Entity Upgrade"};

/// What a sensible player taps to get back, the likeliest first.
constexpr std::string_view WaysBack[] = {"OK", "Ok", "Cancel", "Close", "Back", "HomeTab"};
/// Enough for the search for a match and the longest match.
constexpr double Patience = 600;

// An unset variable gives the default. One that is set must begin with a number, since std::stoi
// throws otherwise.
int NumberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stoi(text) : otherwise;
}

bool IsToBeExpected(std::string_view error) {
    // The phrase may stand anywhere in the line, so a listed text also covers longer messages that
    // contain it.
    const auto isMentioned = [error](std::string_view phrase) { return error.find(phrase) != error.npos; };
    return std::ranges::any_of(Refusals, isMentioned) || std::ranges::any_of(OtherExpectedErrors, isMentioned);
}

/// Random fingers on a new installation, in a world that now and then gets in their way.
class RandomPlay : public testing::Test {
protected:
    void Play(int gestures) {
        for (int gesture = 1; gesture <= gestures && !HasFailure(); ++gesture) {
            // An exception becomes a test failure here, so that the log is still read and the
            // trail still printed for the gesture that caused it.
            try {
                _fingers.Move();
                Interfere();
                // The last gesture takes stock in any case, so even a run far shorter than 400
                // gestures compares the game with the backend once.
                if (OneIn(400) || gesture == gestures) TakeStock();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            // Reading after each gesture ties an unexpected error to the gesture that led to it.
            ReadLog();
            if (HasFailure()) fmt::print("Seed {}, gesture {}, after:\n{}\n", _seed, gesture, _fingers.Trail());
        }
        for (const auto& counts : {_fingers.Visits(), _events}) {
            for (const auto& [name, count] : counts) fmt::print("{:6} {}\n", count, name);
        }
    }

private:
    bool OneIn(int times) { return _dice.Roll(1, times) == 1; }

    void Interfere() {
        bool& isOffline = _game.Services().IsOffline;
        // An outage begins about once in 300 gestures and lasts about 25, unless a stocktaking
        // ends it sooner.
        if (OneIn(isOffline ? 25 : 300)) {
            isOffline = !isOffline;
            // Adds one when an outage begins and nothing when it ends.
            _events["Outages"] += isOffline;
        }

        // A game that is opened without its backend only asks to be opened again.
        if (isOffline || !OneIn(700)) return;

        ++_events["Restarts"];
        // Half of the restarts save first; the others lose whatever had not been saved.
        if (OneIn(2)) _game.Finish(_game.GetGame().Save(), Patience);
        _game.Kill();
        // There is no game during this wait, which works because Wait only steps the driver.
        _fingers.Wait(_dice.Between(0, 10));
        _game.Open();
    }

    void TakeStock() {
        ++_events["Stocktakings"];
        // The save and the comparison need the services, so an outage ends here.
        _game.Services().IsOffline = false;
        ASSERT_TRUE(FindWayHome()) << "Stuck with " << testing::PrintToString(ScreenView(_game).Sights);
        // The save must have finished before the player is loaded, or the stored data could lag
        // behind the game's.
        _game.Finish(_game.GetGame().Save(), Patience);

        const services::Player stored = _game.Services().Players().Load(_game.Data().Profile.EntityId);
        ExpectSameHoldings(stored.Data);
        ExpectSameProfile(stored.Data);
        ExpectPlayScreenAtRest();
        // This comes last because it changes the stored player that the checks above compare with.
        if (OneIn(2)) ComeBackRicher(stored);
    }

    bool FindWayHome() {
        // The deadline is in engine time, so a slow machine does not use it up.
        const double deadline = _game.GetEngine().Time() + Patience;
        for (; _game.GetEngine().Time() < deadline; _fingers.Wait(1)) {
            const ScreenView view(_game);
            // Play can be within reach while the menu is still moving, so both conditions must
            // hold.
            if (view.Reach("Play") && !_game.Menu().Context().Transition.IsMoving()) return true;
            StepHomewards(view);
        }
        return false;
    }

    void StepHomewards(const ScreenView& view) {
        // An AddonPanel is left by a tap near the corner, before any of the names below is tried.
        if (view.Sights.contains("AddonPanel")) return _game.Tap(Vec2(30, 30));

        for (const std::string_view name : WaysBack) {
            if (const auto point = view.Reach(name)) return _game.Tap(*point);
        }
        // With no way back in reach, a tap in the middle may still move the screen on.
        _game.Tap(_game.GetEngine().ScreenSize() / 2.0f);
    }

    void ExpectSameHoldings(const FlatGetDataResult& data) {
        const Inventory& held = _game.Data().Inventory;
        Inventory stored;
        // The stored data goes through InitializeData, so that two inventories of the same form
        // are compared.
        stored.InitializeData(data);

        // Only the backend counts how often a card is used.
        for (EntityItemInstance& card : stored.EntityItemInstances) {
            if (const auto* same = held.GetEntityItemInstance(card.EntityItemType)) card.TimesUsed = same->TimesUsed;
        }
        // The first two checks show which part differs; the last one compares the inventories as a
        // whole.
        EXPECT_EQ(held.VirtualCurrencies, stored.VirtualCurrencies);
        EXPECT_EQ(held.EntityItemInstances, stored.EntityItemInstances);
        EXPECT_TRUE(held == stored);
    }

    void ExpectSameProfile(const FlatGetDataResult& stored) {
        const PlayerProfile& profile = _game.Data().Profile;
        EXPECT_EQ(profile.DisplayName, stored.DisplayName);
        EXPECT_EQ(profile.ProfilePictureId, stored.ProfilePictureId);
        EXPECT_EQ(profile.TeamIndex, stored.TeamIndex);
        EXPECT_THAT(stored.Teams, testing::ElementsAreArray(profile.Teams));
        EXPECT_EQ(profile.CurrentTrophies, stored.CurrentTrophies);
        EXPECT_EQ(profile.PassPoints, stored.PassPoints);
    }

    void ExpectPlayScreenAtRest() {
        // Until the last reward has flown in.
        _fingers.Wait(10);

        const std::set<std::string> playScreen{"Background", "Ground",  "Hero",   "Home",
                                               "LowerBar",   "Rewards", "Toasts", "UpperBar"};
        // The sets must match exactly, so a leftover pop-up fails just as a missing canvas does.
        EXPECT_EQ(ScreenView(_game).Sights, playScreen);
        EXPECT_EQ(_game.Find("Home/Content").Position(), Vec2(0));

        const Inventory& held = _game.Data().Inventory;
        EXPECT_EQ(_game.TextOf("UpperBar/Coins/Amount"), std::to_string(held.Balance(CurrencyType::Coin)));
        EXPECT_EQ(_game.TextOf("UpperBar/Gems/Amount"), std::to_string(held.Balance(CurrencyType::Gem)));
    }

    /// A day later there are new offers, the means to pay for them, and a stranger who wants to be friends.
    void ComeBackRicher(services::Player player) {
        // The game goes first and without saving, so that the next launch starts from the player
        // stored below.
        _game.Kill();

        services::Player stranger = player;
        // The count both tallies the windfalls and makes the name unique: Stranger1, then
        // Stranger2. The stranger is saved before the invitation that refers to it.
        stranger.EntityId = stranger.AccountId = fmt::format("Stranger{}", ++_events["Windfalls"]);
        _game.Services().Players().Save(stranger);

        FlatGetDataResult& data = player.Data;
        data.Currencies = {_dice.Roll(0, 50'000), _dice.Roll(0, 8'000), _dice.Roll(0, 1'000), 0};
        data.PassPoints += _dice.Roll(0, 200);
        data.HighestTrophies += _dice.Roll(0, 200);
        data.Invitations.push_back(stranger.EntityId);
        _game.Services().Players().Save(player);

        _game.GetClock().Advance(std::chrono::days(1));
        _game.Step();
        _game.Open();
    }

    void ReadLog() {
        // The exchange empties the list, so that no line is counted twice.
        for (const std::string& line : std::exchange(_log.Infos, {})) {
            for (const std::string_view purchase : Purchases)
                _events[std::string(purchase)] += line.starts_with(purchase);
        }
        for (const std::string& line : std::exchange(_log.Errors, {})) {
            EXPECT_TRUE(IsToBeExpected(line)) << line;
        }
        _log.Warnings.clear();
    }

    // Members are initialised in this order. The screen height and the fingers' seed are both
    // thrown from _dice, so reordering them changes what a seed replays, and _log must come before
    // _game to capture its boot.
    const int _seed = NumberFromEnvironment("VEXA_FINGERS_SEED", 1);
    Dice _dice{static_cast<uint64_t>(_seed)};
    CapturedLog _log;
    GameDriver _game{{.ScreenHeight = _dice.Roll(960, 1200), .Tutorial = TutorialState::PartOne, .KeepsNotice = true}};
    // The fingers have their own dice, so the throws for interference do not shift theirs.
    RandomFingers _fingers{_game, static_cast<uint64_t>(_dice.Roll(1, 1'000'000'000))};
    std::map<std::string, int> _events;
};

TEST_F(RandomPlay, NeverCrashesGetsStuckOrPartsWithTheBackend) {
    Play(NumberFromEnvironment("VEXA_FINGERS_GESTURES", 1500));
}

} // namespace
} // namespace vexa
