#include "local-services/backend/ActionReplay.h"
#include "local-services/backend/MatchLedger.h"
#include "shared/economy/Inventory.h"

#include <gmock/gmock.h>

namespace vexa::services {
namespace {

class TitleContentTest : public testing::Test {
protected:
    ManualClock _clock;
    Chances _chances{1};
    BackendContext _context{"", TitleContent::Parse(TitleContent::BuiltInText()), _clock, _chances};
    const TitleContent& _title = _context.Title;
    Player _player{"entity", "account", {}, _title.NewPlayer};
};

TEST_F(TitleContentTest, EveryKindOfMarbleCanBringEveryCardOnceAndThenItsPoints) {
    ASSERT_EQ(_title.MarbleDrops.size(), 4u);
    for (const MarbleShopItem& offer : _title.Shops.MarbleShop) {
        Player player = _player;
        player.Data.EntityItems[0].Level = 9;
        player.Data.Marbles = {Content::Marble(offer.MarbleType, offer.SecondaryId, 2000)};
        Inventory client;
        client.InitializeData(player.Data);
        client.MarbleStock.clear();

        const auto result = ReplayActions(
            _context, player, {{InventoryAction::CrushMarbleInStock(offer.MarbleType, offer.SecondaryId)}}, "");
        client.ProcessSuccessfulMarbleOpen(result.MarbleCrushResultPointers.at(0).CrushContents);

        Inventory backend;
        backend.InitializeData(player.Data);
        EXPECT_EQ(backend, client);
        EXPECT_EQ(std::ssize(backend.EntityItemInstances), C::TotalUnitCount);
        EXPECT_EQ(backend.EntityItemInstances[0].LevelPoints, _player.Data.EntityItems[0].LevelPoints);
        EXPECT_GT(backend.EntityItemInstances.back().LevelPoints, 0);
    }
}

TEST_F(TitleContentTest, NoRewardIsLostOnANewPlayer) {
    EXPECT_GE(std::ssize(_player.Data.EntityItems), C::TeamMemberCount);
    EXPECT_GE(_title.TrophyRoad.size(), 41u);

    std::vector<Content> rewards = _title.TrophyRoad;
    for (const auto& [free, premium] : _title.PassRoad) rewards.insert(rewards.end(), {free, premium});
    for (const auto& gift : _player.Data.UnopenedGiftData) rewards.push_back(gift.Content);

    Inventory inventory;
    inventory.InitializeData(_player.Data);
    for (const Content& reward : rewards) {
        const Inventory before = inventory;
        inventory.ProcessContent(reward);
        EXPECT_NE(inventory, before) << reward.ToDebugString();
    }

    // The marble shop has a poster only for the kinds that are on sale when the menu is built.
    for (const Content& marbles : inventory.MarbleStock) {
        EXPECT_TRUE(std::ranges::any_of(_title.Shops.MarbleShop, [&](const MarbleShopItem& offer) {
            return MarblePointer{offer.MarbleType, offer.SecondaryId} == MarblePointer::Of(marbles);
        })) << marbles.ToDebugString();
    }
}

TEST_F(TitleContentTest, ANewPlayerTakesEveryStartingCardIntoTheFirstTeam) {
    const std::vector<Team>& teams = _player.Data.Teams;
    ASSERT_EQ(std::ssize(teams), C::TeamCount);
    Team seated = teams.front();
    seated.Verify(_player.Data.EntityItems);
    EXPECT_EQ(seated, teams.front());
    EXPECT_EQ(std::ssize(SelectTeamMemberEntityItems(_player.Data.EntityItems, seated)), C::TeamMemberCount);
    for (size_t other = 1; other < teams.size(); ++other) EXPECT_EQ(teams[other], C::DefaultTeam());
}

TEST_F(TitleContentTest, AMatchIsCreditedOnceEvenIfTheDatabaseFailsAtFirstOrItIsHandedInAgain) {
    _context.Players.Save(_player);
    MatchLedger ledger(_context);
    std::vector<std::string> credited;
    const Subscription told = ledger.Credited.Subscribe([&](const std::string& id) { credited.push_back(id); });
    const MatchOutcome won{"won", {{_player.EntityId, MatchResult::Win, 30, 0, 0, {}}}};

    _context.Store.Execute("PRAGMA query_only = ON");
    ledger.Credit(won);
    _context.Store.Execute("PRAGMA query_only = OFF");
    for (int tries = 0; tries < 3; ++tries) {
        _clock.Advance(MatchLedger::RetryInterval);
        ledger.Update();
    }
    // As a restart does with a finished match that it finds in the journal, and as a second ledger would.
    ledger.Credit(won);
    MatchLedger(_context).Credit(won);
    ledger.Credit({"another", won.Players});

    EXPECT_EQ(_context.Players.Load(_player.EntityId).Data.CurrentTrophies, 60);
    EXPECT_EQ(credited, (std::vector<std::string>{"won", "won", "another"}));
}

} // namespace
} // namespace vexa::services
