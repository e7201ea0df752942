/*
 * Checks that chance is repeatable under a seed and that streams with different names stay apart.
 * FirstCrushes runs whole services, logs in a number of other players and then ann, and keeps her
 * display name and what her marbles gave, so that two runs can be compared. The last test draws
 * the AI opponent's seed twice from the same unseeded chances and expects two different ones.
 */
#include "local-services/KeyStream.h"
#include "local-services/backend/TitleContent.h"
#include "local-services/match-server/MatchSetup.h"
#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/InMemoryServices.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using services::KeyStream;
using services::MatchSetup;

TEST(KeyStream, EachSeedAndNameGivesAStreamOfItsOwnAndNoSeedANewOneEachTime) {
    const auto firstBits = [](std::optional<uint32_t> seed, std::string_view name) {
        // Each call starts a fresh stream, so both sides of a case are compared from their first
        // output on.
        KeyStream stream = KeyStream::Keyed(seed, name);
        return std::vector{stream(), stream(), stream()};
    };
    const struct {
        std::optional<uint32_t> seed;
        std::string_view name;
        std::optional<uint32_t> otherSeed;
        std::string_view otherName;
        bool isSame;
    } cases[] = {
        {1, "shown", 1, "shown", true},
        {1, "shown", 1, "hidden", false},
        {1, "shown", 2, "shown", false},
        {std::nullopt, "shown", std::nullopt, "shown", false},
    };
    for (const auto& [seed, name, otherSeed, otherName, isSame] : cases) {
        EXPECT_EQ(firstBits(seed, name) == firstBits(otherSeed, otherName), isSame) << name << " " << otherName;
    }
}

/// What a new player's first marbles give, on fresh services with the tests' seed, after others have joined.
class FirstCrushes {
public:
    explicit FirstCrushes(int playersBefore) {
        for (int player = 0; player < playersBefore; ++player) LogIn(fmt::format("throwaway {}", player));
        BackendCaller ann = LogIn("ann");
        Name = ann.Data().DisplayName.value();
        const auto purchase = InventoryAction::PurchaseAndCrushMarble(0, MarblePurchaseCount::Single);
        // These are five single purchases, their contents gathered in order, so that comparing two
        // runs compares the order as well.
        for (const auto& crush : ann.Do(std::vector(5, purchase))) {
            std::ranges::copy(crush.CrushContents, std::back_inserter(Contents));
        }
    }

    std::string Name;
    std::vector<Content> Contents;

private:
    BackendCaller LogIn(const std::string& name) {
        return {_services, "services", [this] { _services.Update(); }, name};
    }

    // The services are built on this clock, so it has to be declared before them.
    ManualClock _clock;
    InMemoryServices _services{_clock};
};

TEST(Chance, WhatPlayersAreShownDoesNotMoveWhatMarblesGive) {
    const FirstCrushes alone(0);
    const FirstCrushes afterOthers(21);
    ASSERT_EQ(alone.Contents.size(), 5u);
    // The differing names show that the 21 earlier players did move the shown chance; without
    // that, equal contents would prove little.
    EXPECT_NE(afterOthers.Name, alone.Name);
    EXPECT_EQ(afterOthers.Contents, alone.Contents);
}

TEST(Chance, TheAiOpponentAimsByAsManyBitsOfHiddenChanceAsKeyIt) {
    services::Chances chances(std::nullopt);
    const GameSessionInfo alone{.EntityTicketIds = {{"ann", "ticket"}}, .PlayerDataChunks = {{.EntityId = "ann"}}};
    const auto rules = services::TitleContent::Parse(services::TitleContent::BuiltInText()).Matches;
    const auto seed = MatchSetup::For(alone, rules, chances).BotSeed;
    EXPECT_EQ(seed.size() * 32, KeyStream::KeyBytes * 8);
    EXPECT_NE(MatchSetup::For(alone, rules, chances).BotSeed, seed);
}

} // namespace
} // namespace vexa
