#include "client/home-menu/panels/history/MatchElementGalleryDisplay.h"

#include "client/data/DataContext.h"

namespace vexa {
namespace {

constexpr float Spacing = 10;

constexpr EmptyListNotice NoMatches{"nav_match-history", "No matches yet",
                                    "Play a match, then come back to watch it again."};

} // namespace

MatchElementGalleryDisplay::MatchElementGalleryDisplay(Node& node, HomeMenuContext& menu)
    : PanelList(node, menu, Spacing) {}

void MatchElementGalleryDisplay::EnableDisplay() {
    const auto& matches = Menu().Data.History.MatchHistory.Matches;
    ShowItems({matches.rbegin(), matches.rend()}, NoMatches);
    Menu().Navigation.SetPanelButtonsProxy({});
}

void MatchElementGalleryDisplay::OnClicked(const MatchReplayEntry& match) {
    Menu().Kit.AudioPlayer.PlaySound(ClipType::Click);
    MatchReplaySelected.Raise(match);
}

} // namespace vexa
