#pragma once

#include "client/data/title/TitleDataManager.h"
#include "client/home-menu/panels/PanelAddonLayout.h"
#include "client/home-menu/panels/PanelMode.h"
#include "client/toolkit/animations/DarkShadePopup.h"
#include "client/toolkit/animations/PanelPopup.h"
#include "shared/rewards/GiftMailBox.h"

#include <variant>

namespace vexa {

class CanvasStateBroadcaster;
class MailElementGalleryDisplay;
class MailInfoDisplay;
class MatchElementGalleryDisplay;
class OptionsDisplay;
class PanelButtonManager;
class PlayerElementGalleryDisplay;
class PlayerInfoDisplay;
class ProfilePictureGalleryDisplay;
struct HomeMenuContext;
struct MatchReplayEntry;

/// The pop-up that shows one of the menu's small screens at a time: profiles, friends, mail, history and options.
class PanelAddonDisplay final : public Component {
public:
    /// What a mode is about: another player's entity id, a piece of news or a gift.
    using Subject = std::variant<std::monostate, std::string, NewsInfoHolder, PlayerGiftInfo>;

    PanelAddonDisplay(Node& node, HomeMenuContext& menu);

    Event<const MatchReplayEntry&> MatchReplaySelected;

    PanelButtonManager& Buttons() const { return _buttons; }

    void SetPanelMode(PanelMode mode, const Subject& subject = {});

private:
    /// Adds a `Screen(node, menu)` on a node of its own, which is switched off and has its own broadcaster.
    template <class Screen>
    Screen& AddContent(std::string name, HomeMenuContext& menu);

    /// Switches to `screen` and gives it back.
    template <class Screen>
    Screen& Show(Screen& screen, std::string_view title);

    /// Switches every screen off but the one on `shown`.
    void SetPanelActiveStates(const Node* shown);
    void OnCanvasStateChanged(bool isOn);

    PanelAddonLayout _layout;
    PanelPopup _panelPopupAnimation;
    DarkShadePopup _darkShadeAnimation;
    PanelButtonManager& _buttons;
    std::vector<CanvasStateBroadcaster*> _contents;

    PlayerInfoDisplay& _playerInfo;
    PlayerElementGalleryDisplay& _players;
    MailElementGalleryDisplay& _mail;
    MailInfoDisplay& _mailInfo;
    MatchElementGalleryDisplay& _matches;
    OptionsDisplay& _options;
    ProfilePictureGalleryDisplay& _pictures;
};

} // namespace vexa
