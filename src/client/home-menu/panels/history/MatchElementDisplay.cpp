/*
 * Writes one stored match into a history row: the result with its colour, then both names and
 * teams and the opponent's trophies. Each call overwrites all of these, so a row can be reused for
 * another match.
 */
#include "client/home-menu/panels/history/MatchElementDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/TextExcerpt.h"
#include "client/toolkit/helpers/LegibleInk.h"

namespace vexa {
namespace {

constexpr uint8_t TiedSide = 2;

std::pair<std::string_view, Color> ResultOf(const MatchReplayEntry& match) {
    // The draw has to be tested first, or it would come out as a victory or a defeat.
    if (match.WinnerSide == TiedSide) return {"Draw", Color::White()};
    if (match.IsWinner()) return {"Victory", {0, 1, 1, 1}};
    return {"Defeat", {1, 0, 0, 1}};
}

} // namespace

MatchElementDisplay::MatchElementDisplay(Node& node, const HomeMenuContext& menu)
    : DisplayBase(node), _menu(menu), _layout(BuildMatchElementLayout(node, menu.Kit)) {}

void MatchElementDisplay::SetDisplay(const MatchReplayEntry& match) const {
    const auto [result, color] = ResultOf(match);
    _layout.Result.SetText(result);
    _layout.Result.SetStyle(_layout.Result.Style().Colored(color).With(&TextStyle::Ink, LegibleInk(color)));

    // This is the name in the current profile, not one stored with the match.
    ShowExcerpt(_layout.PlayerName, _menu.Data.Profile.DisplayName);
    _layout.PlayerTeam.Show(match.PlayerTeam);
    ShowExcerpt(_layout.EnemyName, match.EnemyDisplayName.value_or(""));
    _layout.EnemyTrophies.SetNumber(match.EnemyTrophies);
    _layout.EnemyTeam.Show(match.EnemyTeam);
}

} // namespace vexa
