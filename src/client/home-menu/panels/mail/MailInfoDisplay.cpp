/*
 * Shows one opened letter, either news or a gift, in a panel with a shared title. Each setter
 * switches both groups, so the panel can go from one kind to the other, and then sets the panel
 * buttons and the way back to its list. A gift adds a button that leads to OpenGift.
 */
#include "client/home-menu/panels/mail/MailInfoDisplay.h"

#include "client/data/title/TitleDataManager.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/panels/mail/GiftTitle.h"
#include "client/home-menu/rewards/RewardDisplayManager.h"
#include "platform/engine/scene/Engine.h"
#include "shared/DateTimeExtensions.h"

namespace vexa {

MailInfoDisplay::MailInfoDisplay(Node& node, HomeMenuContext& menu)
    : Component(node), _menu(menu), _layout(BuildMailInfoLayout(node, menu.Kit)) {}

void MailInfoDisplay::SetNewsInfo(const NewsInfoHolder& news) const {
    _layout.News.SetActive(true);
    _layout.Gift.SetActive(false);
    _layout.Title.SetText(news.Title);
    _layout.Message.SetText(news.Body);
    _layout.TimeStamp.SetText(TimeSinceUtcNow(news.Timestamp, GetEngine().GetClock().Now()));

    _menu.Navigation.SetPanelButtonsProxy({}, [this] { _menu.Navigation.NewsGalleryAddonPanel(); });
}

void MailInfoDisplay::SetGiftInfo(const PlayerGiftInfo& gift) const {
    _layout.News.SetActive(false);
    _layout.Gift.SetActive(true);
    _layout.Title.SetText(GiftTitle(gift));
    _layout.ContentId.SetNumber(gift.Content.ContentId);
    ContentDisplayHelper::DisplayContent(_menu.Kit, gift.Content, _layout.GiftImage);

    // The gift is captured by value, because the button can be pressed after the caller's
    // reference has gone.
    const PanelButtonData open{[this, gift] { OpenGift(gift); }, "Open", GlobalColorIndex::Green};
    _menu.Navigation.SetPanelButtonsProxy({open}, [this] { _menu.Navigation.GiftGalleryAddonPanel(); });
}

void MailInfoDisplay::OpenGift(const PlayerGiftInfo& gift) const {
    // The callback takes its own copy of the content, so it does not depend on the gift parameter.
    _menu.Actions.OpenGift(gift, [this, content = gift.Content] {
        // The panel is told to close before the reward animation starts.
        _menu.Navigation.CanvasTransitionProxy(PopUpCanvas::AddonPanel, false);
        _menu.Screens.Rewards->GiftReceivedAnimation(content);
    });
}

} // namespace vexa
