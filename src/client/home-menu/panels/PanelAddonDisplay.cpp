/*
 * Hosts the small screens of one shared pop-up and shows them one at a time. The constructor
 * builds them all up front, each on an inactive node with its own broadcaster. SetPanelMode then
 * picks a screen, sets the title, switches the nodes and finally hands the screen its data.
 * Opening the canvas plays the animations, while closing it switches every screen off.
 */
#include "client/home-menu/panels/PanelAddonDisplay.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/panels/PanelButtonManager.h"
#include "client/home-menu/panels/history/MatchElementGalleryDisplay.h"
#include "client/home-menu/panels/mail/MailElementGalleryDisplay.h"
#include "client/home-menu/panels/mail/MailInfoDisplay.h"
#include "client/home-menu/panels/options/OptionsDisplay.h"
#include "client/home-menu/panels/pictures/ProfilePictureGalleryDisplay.h"
#include "client/home-menu/panels/players/PlayerElementGalleryDisplay.h"
#include "client/home-menu/panels/profile/PlayerInfoDisplay.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {
namespace {

constexpr float OvershootStrength = 2;

} // namespace

// The screens are made in the initializer list, and members are initialized in the order of their
// declaration. `_layout` and `_contents` must therefore stay declared above the screen references,
// because AddContent uses both.
PanelAddonDisplay::PanelAddonDisplay(Node& node, HomeMenuContext& menu)
    : Component(node),
      _layout(BuildPanelAddonLayout(node, menu.Kit)),
      _panelPopupAnimation(_layout.Frame, OvershootStrength),
      _darkShadeAnimation(_layout.PopUp.Shade),
      _buttons(node.Add<PanelButtonManager>(menu, _layout.Buttons)),
      _playerInfo(AddContent<PlayerInfoDisplay>("Profile", menu)),
      _players(AddContent<PlayerElementGalleryDisplay>("Players", menu)),
      _mail(AddContent<MailElementGalleryDisplay>("Mail", menu)),
      _mailInfo(AddContent<MailInfoDisplay>("Letter", menu)),
      _matches(AddContent<MatchElementGalleryDisplay>("Matches", menu)),
      _options(AddContent<OptionsDisplay>("Options", menu)),
      _pictures(AddContent<ProfilePictureGalleryDisplay>("Pictures", menu)) {
    Listen(CanvasStateOf(node).CanvasStateChanged, [this](bool isOn) { OnCanvasStateChanged(isOn); });
    Listen(_matches.MatchReplaySelected, [this](const MatchReplayEntry& match) { MatchReplaySelected.Raise(match); });
    // A click on the backdrop closes the panel directly, even when the current screen has given
    // the back button an action of its own.
    Listen(_layout.PopUp.Backdrop.Clicked, [&menu] {
        menu.Kit.AudioPlayer.PlaySound(ClipType::Close);
        menu.Navigation.CanvasTransitionProxy(PopUpCanvas::AddonPanel, false);
    });
}

// The mode decides which alternative `subject` must hold: a string for the four modes that go
// through showPlayer, NewsInfoHolder for NewsInfo and PlayerGiftInfo for GiftInfo. With another
// alternative std::get throws std::bad_variant_access, and by then the title and the screen have
// already changed, because Show runs first.
void PanelAddonDisplay::SetPanelMode(PanelMode mode, const Subject& subject) {
    using List = PlayerDisplayRepMode;
    const auto showPlayer = [&](List list, std::string_view title) {
        Show(_playerInfo, title).SetPlayerInfo(list, std::get<std::string>(subject));
    };

    switch (mode) {
    case PanelMode::PlayerInfo: return Show(_playerInfo, "My Profile").SetPlayerDataInfo();
    case PanelMode::FriendPlayerInfo: return showPlayer(List::Friend, "Friend");
    case PanelMode::SuggestionPlayerInfo: return showPlayer(List::Suggestion, "Player");
    case PanelMode::InvitationPlayerInfo: return showPlayer(List::Invitation, "Friend Request");
    case PanelMode::TrophyPlayerInfo: return showPlayer(List::Trophy, "Player");
    case PanelMode::FriendPlayerGallery: return Show(_players, "Friends").ShowFriends();
    case PanelMode::TrophyPlayerGallery: return Show(_players, "Ranking").ShowRanking();
    case PanelMode::NewsGallery: return Show(_mail, "News").SetMode(MailDisplayRepMode::News);
    case PanelMode::GiftGallery: return Show(_mail, "Gifts").SetMode(MailDisplayRepMode::Gift);
    case PanelMode::NewsInfo: return Show(_mailInfo, "News").SetNewsInfo(std::get<NewsInfoHolder>(subject));
    case PanelMode::GiftInfo: return Show(_mailInfo, "Gift").SetGiftInfo(std::get<PlayerGiftInfo>(subject));
    case PanelMode::MatchHistory: return Show(_matches, "Match History").EnableDisplay();
    case PanelMode::Options: return Show(_options, "Options").SetOptionInfo();
    case PanelMode::ProfilePictureSelect: return Show(_pictures, "Choose a Picture").EnableDisplay();
    }
}

template <class Screen>
Screen& PanelAddonDisplay::AddContent(std::string name, HomeMenuContext& menu) {
    // The broadcaster is added before the screen, since a screen may ask for CanvasStateOf its
    // node while it is being constructed, as PanelList does.
    Node& content = _layout.AddContent(std::move(name)).SetActive(false);
    _contents.push_back(&content.Add<CanvasStateBroadcaster>());
    return content.Add<Screen>(menu);
}

template <class Screen>
Screen& PanelAddonDisplay::Show(Screen& screen, std::string_view title) {
    _layout.PopUp.Banner.Title.SetText(title);
    // The screen is switched on before it is returned, so the setter that the caller chains on
    // runs on an active node.
    SetPanelActiveStates(&screen.GetNode());
    return screen;
}

void PanelAddonDisplay::SetPanelActiveStates(const Node* shown) {
    for (CanvasStateBroadcaster* content : _contents) {
        const bool isOn = &content->GetNode() == shown;
        content->GetNode().SetActive(isOn);
        // Only a change is broadcast. Going from PlayerInfo to FriendPlayerInfo keeps the same
        // screen on, so it hears no new state and relies on its setter to refresh it. The node's
        // active flag is set first, so listeners find it up to date.
        if (isOn != content->IsOn()) content->BroadcastCanvasState(isOn);
    }
}

void PanelAddonDisplay::OnCanvasStateChanged(bool isOn) {
    // No node matches null, so this switches off whichever screen was on. Opening restores none of
    // them: SetPanelMode has to choose one.
    if (!isOn) return SetPanelActiveStates(nullptr);

    _panelPopupAnimation.Play();
    _darkShadeAnimation.Play();
}

} // namespace vexa
