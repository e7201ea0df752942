/*
 * Builds fixed records for tests to use and compare. Each function returns a fresh value and
 * shares no state. The records fit together: both roads have four steps, so the ranges the player
 * has claimed, up to index 1, lie inside them, and the road dates equal the player's two reward
 * upload times. A change to a road's length or date has to be weighed against the player record.
 */
#pragma once

#include "shared/envelope/RootRecords.h"

namespace vexa {

/// A player some way into the game, with every field set and no two alike.
inline FlatGetDataResult SamplePlayerData() {
    using enum EIT;
    using enum CurrencyType;

    const StandardShopGroup daily{
        .ShopItems = {{{Content::EntityItemPoints(t_Yurra, 15), {Coin, 100}}, 1},
                      {{Content::NewEntityItem(t_Ark), {Gem, 9000}}, 0}},
        .ShopType = StandardShopType::WeeklyDeal,
        .ExpirationTime = FlatDate{2026, 3, 21, 1, 2, 3},
    };
    // Designated initializers must follow the order in which the fields are declared, so a field
    // moved in the struct has to move here too. The cards stop at different places: t_Yurra gives
    // five values and s_Beam three, the rest taking their defaults.
    return {
        .EntityItems = {{t_Yurra, 0, 10, 4, {1}},
                        {t_Bayu, 9, 2000, 7},
                        {m_BananaTrooper, 1, 29, 7, {}},
                        {s_Beam, 4, 500}},
        .Currencies = {500, 1000, 3, 0},
        .CurrentTrophies = 150,
        .HighestTrophies = 200,
        .PassPoints = 149,
        .ExperiencePoints = 12,
        .TotalWins = 6,
        .DisplayName = "Ann",
        .ProfilePictureIds = {ProfilePictureId::Star_Default, ProfilePictureId::Yurra_Default},
        .ProfilePictureId = ProfilePictureId::Star_Default,
        .UnlockedFreePassElements = {{0, 0}},
        .UnlockedPremPassElements = {{1, 1}},
        .Teams = {Team{{t_Yurra, 1}}, C::DefaultTeam(), Team{}},
        .TeamIndex = 1,
        .StandardStore = StandardStore{{daily}},
        .MarbleShop = {{MarbleType::Friend, 0, FriendPoint, 10, 100}, {MarbleType::PickUp, 8, Gem, 100, 900}},
        .CoinShop = {{Content::Currency(Coin, 50), {Gem, 20}}},
        .PassShop = ShopItem{Content::Pass(1), {Gem, 600}},
        .Marbles = {Content::Marble(MarbleType::Special, 0, 4), Content::Marble(MarbleType::Seasonal, 0, 0)},
        .UnlockedTrophyElements = {{0, 1}},
        .Friends = {"bob", "cy"},
        .Invitations = {"dee"},
        .FavoriteEntityItem = t_Bayu,
        .EntityCount = 4,
        .UnopenedGiftData = {{77, Content::Skin(m_BananaTrooper, 2), MessageType::GoodJob}},
        .LastPassRewardUploadTime = FlatDate{2026, 3, 1},
        .LastTrophyRewardUploadTime = FlatDate{2026, 3, 2},
        .TicketId = "T1",
        .Assignment = "127.0.0.1:7777",
    };
}

/// Four steps, each with 10 coins and 5 gems.
inline TitlePassData SamplePassRoad() {
    const PassContentHolder step{Content::Currency(CurrencyType::Coin, 10), Content::Currency(CurrencyType::Gem, 5)};
    return {std::vector(4, step), FlatDate{2026, 3, 1}};
}

/// Four steps, each with two special marbles.
inline TitleTrophyData SampleTrophyRoad() {
    return {std::vector(4, Content::Marble(MarbleType::Special, 0, 2)), FlatDate{2026, 3, 2}};
}

// A replay with values at the edge of their width: 0xFFFFFFFF is the largest 32-bit unsigned
// number and 65535 the largest of 16 bits. The cast before the shift is required, because 3
// shifted by 40 does not fit an int. One name has a letter outside ASCII.
inline MatchReplayEntry SampleReplay() {
    return {
        .Version = 3,
        .PlayerSide = 1,
        .WinnerSide = 2,
        .Seconds = 240,
        .Seed = -5,
        .TimelineEvents = {{2, int64_t{3} << 40, 120}},
        .EnemyDisplayName = "Zoë",
        .EnemyTrophies = 90,
        .EnemyProfilePictureId = ProfilePictureId::Ivan_Default,
        .PlayerTeam = {{EIT::t_Ark, 9, 2}, {}},
        .EnemyTeam = {{EIT::c_Heal, 3, 1}},
        .GameTicks = {{10, {0xFFFFFFFF, 7}}, {65535, {}}},
    };
}

} // namespace vexa
