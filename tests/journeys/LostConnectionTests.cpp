#include "client/home-menu/actions/PlayerActions.h"
#include "tests/journeys/support/LoopbackServices.h"
#include "tests/journeys/support/Shopper.h"

namespace vexa {
namespace {

constexpr ShopItemPointer SmallCoinPack{PurchaseType::Coin, 0, 0};

const std::string Kept = "Saved. It goes through once the game reaches its services.";
const std::string TryAgain = "Lost the connection. Try again.";

/// How the services fare while the player does something.
enum class Fate {
    Up,
    /// Out of reach from before the action until the game has been closed.
    Stopped,
    /// They do the first call that carries the action and die before they answer it; then they are out of reach
    /// until the game has been closed.
    Killed,
    /// Killed before the action and started again for it.
    Back,
};

std::string_view NameOf(Fate fate) {
    constexpr std::string_view names[] = {"up", "stopped", "killed", "back"};
    return names[static_cast<int>(fate)];
}

/// What the player can see of an action's outcome after a start.
struct Outcome {
    Inventory Holdings;
    std::string Name;
    int TeamIndex = 0;
    /// The invitations that the other player has, as the services keep them.
    size_t Invitations = 0;
};

/// A player who does one thing while the services stop, die or come back, and then starts the game again.
class CarelessPlayer : public Shopper {
public:
    CarelessPlayer() : Shopper({.IsOverLoopback = true, .ServicesKeepData = true}) {
        Become([](FlatGetDataResult& data) {
            data.Currencies = {20'000, 5'000, 600, 0};
            data.Marbles = {Content::Marble(MarbleType::Special, 0, 3)};
            data.HighestTrophies = data.CurrentTrophies = 200;
            data.PassPoints = 80;
            data.EntityItems.at(0).LevelPoints = 10'000;
        });
        // Somebody to invite, who plays no further part.
        _other.emplace(*this, JourneySettings{.IsOverLoopback = true, .ServicesKeepData = true});
        Other = _other->Data().Profile.EntityId;
    }

    LoopbackServices& Hosted() { return dynamic_cast<LoopbackServices&>(Services()); }

    Outcome Look() {
        Outcome outcome{Holdings(), Data().Profile.DisplayName, Data().Profile.TeamIndex};
        outcome.Invitations = Hosted().Players().Load(Other).Data.Invitations.size();
        return outcome;
    }

    void Prepare(Fate fate) {
        switch (fate) {
        case Fate::Up: return;
        case Fate::Stopped: Hosted().IsOffline = true; return;
        case Fate::Back:
            Hosted().Stop();
            Hosted().Restart();
            Run(0.5);
            return;
        case Fate::Killed:
            Hosted().LosesAnswerTo = [this](const services::ServiceRequest& request) {
                for (const char* carrier : {"RunInventoryActions", "SaveData", "ManageFriends"}) {
                    if (request.Body.find(carrier) != std::string::npos) return _isDying = true;
                }
                return false;
            };
            return;
        }
    }

    /// Runs until `isDone`, and kills the services the moment that they have lost their answer: they start again
    /// with what they had committed, and nobody listens until the game is closed. Gives the first toast, if any, and
    /// photographs it as `Picture` once it has been read for a while.
    std::string Watch(const std::function<bool()>& isDone, double seconds) {
        std::string said;
        int framesSinceSaid = 0;
        std::ignore = RunUntil(
            [&] {
                if (!said.empty() && ++framesSinceSaid == FramesToRead && !Picture.empty()) Photograph(Picture);
                if (std::exchange(_isDying, false)) {
                    Hosted().LosesAnswerTo = nullptr;
                    Hosted().Stop();
                    Hosted().Restart();
                    Hosted().IsOffline = true;
                }
                if (said.empty() && IsShown("Memo")) said = TextOf("Memo");
                return isDone();
            },
            seconds);
        return said;
    }

    /// Closes the game, saving first whatever becomes of that, lets the services be reached and opens it again.
    void StartAgain() {
        Task<> save = GetGame().Save();
        Watch([&] { return save.IsDone(); }, 30);
        if (!save.IsDone()) throw std::runtime_error("The save does not end");
        Kill();
        Hosted().IsOffline = false;
        Hosted().LosesAnswerTo = nullptr;
        Step();
        Open();
    }

    std::string Other;
    std::string Picture;

private:
    /// The toast stands still for 1.5 s, and the screen behind it settles in about 1.2 s.
    static constexpr int FramesToRead = 78;

    std::optional<GameDriver> _other;
    bool _isDying = false;
};

/// One thing that the player may do which the services must hear of.
struct Action {
    std::string Name;
    /// Goes to its screen while the services are up.
    std::function<void(CarelessPlayer&)> Open;
    /// Does it, and gives the toast that it said.
    std::function<std::string(CarelessPlayer&)> Do;
    /// Whether it shows in what the player sees after a start.
    std::function<bool(const Outcome& before, const Outcome& after)> Shows;
    /// What it says, by the services' fate.
    std::array<std::string, 4> Said{};
};

std::string Crush(CarelessPlayer& player, std::string_view button) {
    player.Ask(player.Find(button));
    player.Tap("PurchaseConfirmation/Confirm");
    int toastFrames = 0;
    const std::string said = player.Watch(
        [&] {
            if (player.IsShown("Memo")) ++toastFrames;
            return player.CrushPhase() == Shopper::Phase::Anticipation || toastFrames > 90;
        },
        60);
    if (said.empty()) player.WatchCrush();
    return said;
}

std::string Quietly(CarelessPlayer& player, const std::function<void()>& act) {
    act();
    return player.Watch([] { return false; }, 3);
}

bool SameHoldings(const Outcome& a, const Outcome& b) {
    return a.Holdings == b.Holdings;
}

std::vector<Action> EveryAction() {
    const auto gems = [](const Outcome& before, const Outcome& after) {
        return after.Holdings.Balance(CurrencyType::Gem) == before.Holdings.Balance(CurrencyType::Gem) - 30;
    };
    return {
        {"buy", [](CarelessPlayer& p) { p.Go("UpperBar/Coins"); },
         [](CarelessPlayer& p) {
             return Quietly(p, [&] {
                 p.Ask(p.Offer(SmallCoinPack));
                 p.Confirm();
             });
         },
         [](const Outcome& before, const Outcome& after) {
             return after.Holdings.Balance(CurrencyType::Coin) > before.Holdings.Balance(CurrencyType::Coin);
         }},
        {"crush",
         [](CarelessPlayer& p) { p.Go("LowerBar/MarbleTab"); },
         [](CarelessPlayer& p) { return Crush(p, "MarbleShop/Special/Single"); },
         gems,
         {"", Kept, Kept, ""}},
        {"crush-stock",
         [](CarelessPlayer& p) { p.Go("LowerBar/MarbleTab"); },
         [](CarelessPlayer& p) { return Crush(p, "MarbleShop/Special/CrushStock"); },
         [](const Outcome&, const Outcome& after) { return after.Holdings.MarbleStock.empty(); },
         {"", Kept, Kept, ""}},
        {"upgrade", [](CarelessPlayer&) {},
         [](CarelessPlayer& p) {
             return Quietly(p, [&] {
                 const EIT card = p.Holdings().EntityItemInstances.at(0).EntityItemType;
                 p.Menu().Context().Actions.SetEntityUpgradeConfirmationDisplay(card, {});
                 p.Run(CarelessPlayer::OpeningTime);
                 p.Confirm();
             });
         },
         [](const Outcome& before, const Outcome& after) {
             return after.Holdings.EntityItemInstances.at(0).Level ==
                    before.Holdings.EntityItemInstances.at(0).Level + 1;
         }},
        {"trophy-road", [](CarelessPlayer& p) { p.Go("Home/Trophies"); },
         [](CarelessPlayer& p) { return Quietly(p, [&] { p.Ask(p.Find("TrophyReward/Step0/Reward")); }); },
         [](const Outcome&, const Outcome& after) { return !after.Holdings.UnlockedTrophyElements.empty(); }},
        {"pass-road", [](CarelessPlayer& p) { p.Go("Home/Pass"); },
         [](CarelessPlayer& p) { return Quietly(p, [&] { p.Ask(p.Find("VexaPass/Step0/Free")); }); },
         [](const Outcome&, const Outcome& after) { return !after.Holdings.UnlockedFreeElements.empty(); }},
        {"gift", [](CarelessPlayer&) {},
         [](CarelessPlayer& p) {
             return Quietly(p, [&] { p.Menu().Context().Actions.OpenGift(p.Holdings().UnopenedGiftInfo.at(0), {}); });
         },
         [](const Outcome& before, const Outcome& after) {
             return after.Holdings.UnopenedGiftInfo.size() + 1 == before.Holdings.UnopenedGiftInfo.size();
         }},
        // The two edits of the profile go through the setters that its screens call.
        {"rename", [](CarelessPlayer&) {},
         [](CarelessPlayer& p) { return Quietly(p, [&] { p.Data().Profile.SetDisplayName("Kept-Name"); }); },
         [](const Outcome&, const Outcome& after) { return after.Name == "Kept-Name"; }},
        {"team", [](CarelessPlayer&) {},
         [](CarelessPlayer& p) { return Quietly(p, [&] { p.Data().Profile.SetTeamIndex(2); }); },
         [](const Outcome&, const Outcome& after) { return after.TeamIndex == 2; }},
        // Nothing is kept of it: the services do it at once or not at all.
        {"invite",
         [](CarelessPlayer&) {},
         [](CarelessPlayer& p) {
             return Quietly(p, [&] { p.Menu().Context().Actions.ManageFriend(ManageFriendType::Send, p.Other); });
         },
         [](const Outcome&, const Outcome& after) { return after.Invitations == 1; },
         {"", TryAgain, TryAgain, ""}},
    };
}

TEST(LostConnection, WhatTheGameSaysOfAnActionAgreesWithWhatTheNextStartShows) {
    for (const Action& action : EveryAction()) {
        for (const Fate fate : {Fate::Up, Fate::Stopped, Fate::Killed, Fate::Back}) {
            const std::string row = fmt::format("{}-{}", action.Name, NameOf(fate));
            SCOPED_TRACE(row);
            CarelessPlayer player;
            action.Open(player);
            const Outcome before = player.Look();

            player.Prepare(fate);
            player.Picture = "toast-" + row;
            const std::string said = action.Do(player);
            player.Picture.clear();
            EXPECT_EQ(said, action.Said[static_cast<int>(fate)]);
            const Outcome shown = player.Look();

            player.StartAgain();
            const Outcome after = player.Look();
            if (said == TryAgain) {
                // Only the services know whether a call whose answer was lost went through, and a second try is
                // told that it has.
                EXPECT_EQ(action.Shows(before, after), fate == Fate::Killed);
                EXPECT_TRUE(SameHoldings(after, before));
                if (fate == Fate::Killed) {
                    EXPECT_EQ(action.Do(player), "You have invited this player already.");
                    EXPECT_TRUE(action.Shows(before, player.Look()));
                }
                continue;
            }
            EXPECT_TRUE(action.Shows(before, after));
            // A crush that waited is paid for as shown, and brings what the services drew once they had it.
            if (said == Kept)
                EXPECT_FALSE(SameHoldings(after, shown));
            else if (action.Name != "invite")
                EXPECT_TRUE(SameHoldings(after, shown));
        }
    }
}

} // namespace
} // namespace vexa
