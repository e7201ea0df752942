/*
 * Fills one mail row from an item that is either news or a gift. The layout holds a group of nodes
 * for each kind, and SetDisplay switches on the matching group before the matching Show fills it.
 */
#include "client/home-menu/panels/mail/MailElementDisplay.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/TextExcerpt.h"
#include "client/home-menu/panels/mail/GiftTitle.h"
#include "platform/engine/scene/Engine.h"
#include "shared/DateTimeExtensions.h"

namespace vexa {

MailElementDisplay::MailElementDisplay(Node& node, const HomeMenuContext& menu)
    : DisplayBase(node), _kit(menu.Kit), _layout(BuildMailElementLayout(node, menu.Kit)) {}

void MailElementDisplay::SetDisplay(const Item& mail) const {
    _layout.Gift.SetActive(std::holds_alternative<PlayerGiftInfo>(mail));
    _layout.News.SetActive(std::holds_alternative<NewsInfoHolder>(mail));
    // The type held by the variant picks the Show overload, so a new kind of item needs its own
    // overload to compile.
    std::visit([this](const auto& item) { Show(item); }, mail);
}

void MailElementDisplay::Show(const PlayerGiftInfo& gift) const {
    _layout.GiftTitle.SetText(GiftTitle(gift));
    _layout.ContentCount.SetText("x" + std::to_string(gift.Content.Count));
    ContentDisplayHelper::DisplayContent(_kit, gift.Content, _layout.GiftImage);
    // The row has its own title and count, so the slot's title stays off.
    _layout.GiftImage.Title.SetEnabled(false);
}

void MailElementDisplay::Show(const NewsInfoHolder& news) const {
    ShowExcerpt(_layout.NewsTitle, news.Title);
    ShowExcerpt(_layout.Message, news.Body);
    // The age is worked out once, here, and stands still until the row is filled again.
    _layout.Date.SetText(TimeSinceUtcNow(news.Timestamp, GetEngine().GetClock().Now()));
}

} // namespace vexa
