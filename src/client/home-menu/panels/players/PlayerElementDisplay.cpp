/*
 * Fills one player row. Rank and login time are optional, and the layout shifts to suit: a rank
 * pushes the player's details to the right, a login time lifts the name. Both cases are set on
 * each call, so a row that is filled again keeps nothing from the player before.
 */
#include "client/home-menu/panels/players/PlayerElementDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/toolkit/Toolkit.h"
#include "platform/engine/scene/Engine.h"
#include "shared/DateTimeExtensions.h"

namespace vexa {
namespace {

// Heights of the name, without and with a login time under it.
constexpr float NameAlone = 5;
constexpr float NameAboveLoginTime = 17;

Color ColorOfRank(int ranking) {
    switch (ranking) {
    case 1: return Colors::Yellow;
    case 2: return Color::Hex(0xcfe3f5);
    case 3: return Color::Hex(0xf0a060);
    default: return Color::White();
    }
}

} // namespace

PlayerElementDisplay::PlayerElementDisplay(Node& node, const HomeMenuContext& menu)
    : DisplayBase(node), _menu(menu), _layout(BuildPlayerElementLayout(node, menu.Kit)) {}

void PlayerElementDisplay::SetDisplay(const Item& player) const {
    // The player's own row stands out by its color.
    const bool isOwn = player.EntityId == _menu.Data.Profile.EntityId;
    _layout.Panel.SetColorIndex(isOwn ? GlobalColorIndex::Blue1 : GlobalColorIndex::Default1);
    _layout.Picture.SetSprite(_menu.Kit.ProfilePictures.GetProfilePicture(player.Picture));
    _layout.DisplayName.SetText(player.DisplayName);
    _layout.TrophyCount.SetNumber(player.Trophies);

    _layout.Ranking.SetText(player.Ranking ? std::to_string(*player.Ranking) : "");
    // Without a rank, 0 falls to the default white, and the text is blank anyway.
    _layout.Ranking.SetColor(ColorOfRank(player.Ranking.value_or(0)));
    _layout.Player.SetX(player.Ranking ? PlayerElementLayout::RankingWidth : 0);

    const auto& login = player.LastLoginTime;
    _layout.LoginTime.SetText(login ? TimeSinceUtcNow(*login, GetEngine().GetClock().Now()) : "");
    _layout.DisplayName.GetNode().SetY(login ? NameAboveLoginTime : NameAlone);
}

} // namespace vexa
