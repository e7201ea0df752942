/*
 * Lists the stored matches and passes on the one that the player wants to watch. Whether a match
 * can be replayed is checked on the click, so one with unknown cards is still listed.
 */
#include "client/home-menu/panels/history/MatchElementGalleryDisplay.h"

#include "client/data/DataContext.h"
#include "client/toolkit/display/EntityDisplayData.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr float Spacing = 10;

constexpr EmptyListNotice NoMatches{"nav_match-history", "No matches yet",
                                    "Play a match, then come back to watch it again."};

bool IsKnown(const TeamMemberEntry& seat) {
    const EIT card = seat.EntityItemType;
    // An empty seat passes. IsCard is tested before GetData, so only known cards are looked up.
    // The skin is an index: with three skins, 0 to 2 pass.
    return seat.IsNull() || (IsCard(card) && seat.Skin < EntityDisplayData::GetData(card).Skins.size());
}

/// The file may have been written by a version with other cards.
bool CanBeReplayed(const MatchReplayEntry& match) {
    return std::ranges::all_of(match.PlayerTeam, IsKnown) && std::ranges::all_of(match.EnemyTeam, IsKnown);
}

} // namespace

MatchElementGalleryDisplay::MatchElementGalleryDisplay(Node& node, HomeMenuContext& menu)
    : PanelList(node, menu, Spacing) {}

void MatchElementGalleryDisplay::EnableDisplay() {
    const auto& matches = Menu().Data.History.MatchHistory.Matches;
    // Matches are stored oldest first, so the reverse iterators copy them newest first.
    ShowItems({matches.rbegin(), matches.rend()}, NoMatches);
    Menu().Navigation.SetPanelButtonsProxy({});
}

void MatchElementGalleryDisplay::OnClicked(const MatchReplayEntry& match) {
    Menu().Kit.AudioPlayer.PlaySound(ClipType::Click);
    if (!CanBeReplayed(match)) return Menu().Navigation.SetMemoMessage("This match cannot be replayed");

    MatchReplaySelected.Raise(match);
}

} // namespace vexa
