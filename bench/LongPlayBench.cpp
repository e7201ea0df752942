#include "client/toolkit/display/EntityDisplayData.h"
#include "tests/client/match-scene/support/HandDriver.h"
#include "tests/journeys/support/Shopper.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <fstream>

namespace vexa {
namespace {

constexpr int Matches = 50;
constexpr int MatchesBetweenTours = 10;
constexpr int SecondsBetweenDrawings = 8;

/// `field` is "VmRSS:" for the memory that this process has resident, or "VmHWM:" for the most that it has had.
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes * 1024 / 1e6;
}

/// Owns every card, and draws every screen on the way and a frame of a match now and then.
class Regular : public Shopper {
public:
    Regular() {
        Become([](FlatGetDataResult& player) {
            player.Currencies = {20'000, 50'000, 600, 0};
            player.EntityItems.clear();
            for (EIT card = FirstCard; IsCard(card); card = EIT(static_cast<int>(card) + 1))
                player.EntityItems.push_back({card});
        });
    }

    void TourTheMenus() {
        Visit(
            {"Home/Pass", "VexaPass/Back", "Home/Trophies", "TrophyReward/Back", "UpperBar/Player", "Profile/Picture"});
        Tap(Vec2(30, 30));
        Run(1);

        Visit({"LowerBar/ShopTab", "LowerBar/MarbleTab", "MarbleShop/Special/Multi", "PurchaseConfirmation/Confirm"});
        WaitFor(Phase::Anticipation);
        Capture();
        WatchCrush();

        Visit({"LowerBar/TeamTab"});
        for (const EntityItemInstance& card : std::vector(Holdings().EntityItemInstances)) {
            Select(card.EntityItemType);
            Visit({"CardActions/Info"});
            if (IsShown("Stats/Watch")) Visit({"Stats/Watch", "Preview/Close"});
            Visit({"Stats/Back"});
        }
        Visit({"LowerBar/HomeTab"});
    }

    /// Launches the cards in turn, each when it can be paid for.
    void PlayMatch(std::string_view button) {
        Tap(button);
        if (!RunUntil([this] { return IsShown("Clock/Time") && !IsShown("Intro"); }, 60))
            throw std::runtime_error("The match did not start");

        HandDriver hand(*this, MatchScene());
        const GameSimulation& match = *MatchScene().Context().Match.TryGetSimulation();
        for (int second = 0; !match.IsCompleted(); ++second) {
            const int slot = second % C::TeamMemberCount;
            if (hand.IsReady(slot)) hand.Play(slot, {second % 3 == 0 ? -2 : 2, 5});
            if (second % SecondsBetweenDrawings == 0) Capture();
            Run(1);
        }

        Run(10);
        Capture();
        Visit({"Result/OK"});
        Run(3);
    }

private:
    /// Looks for the card from the top, and brings it to the middle, where its buttons are clear of the bars.
    void Select(EIT card) {
        const Vec2 middle = GetEngine().ScreenSize() / 2.f;
        for (int flicks = 0; flicks < 3; ++flicks) Drag(middle, middle - Vec2(0, 500));
        Run(2);

        const Node& node = ScrollTo("Team/Cards/" + EntityDisplayData::GetData(card).DisplayName);
        if (const float below = middle.y - node.WorldBounds().Center().y; below > 100) {
            Press(middle);
            MoveTo(middle + Vec2(0, below));
            Run(0.3);
            Release();
            Run(1);
        }
        Tap(node);
        Run(1);
    }

    void Visit(std::initializer_list<std::string_view> buttons) {
        for (const std::string_view button : buttons) {
            Tap(button);
            Run(1);
            Capture();
        }
    }
};

/// Networked and training matches by turns. The memory is the whole process's, so run this one by itself.
void LongPlayMemory(benchmark::State& state) {
    Regular player;
    int played = 0;
    for (auto _ : state) {
        if (played % MatchesBetweenTours == 0) player.TourTheMenus();
        player.PlayMatch(played % 2 == 0 ? "Home/Play" : "Home/Train");

        ++played;
        if (played % 5 == 0) state.counters[fmt::format("MB after {:02}", played)] = Megabytes("VmRSS:");
    }
    state.counters["MB at most"] = Megabytes("VmHWM:");
}
BENCHMARK(LongPlayMemory)->Iterations(Matches)->Unit(benchmark::kSecond);

} // namespace
} // namespace vexa
