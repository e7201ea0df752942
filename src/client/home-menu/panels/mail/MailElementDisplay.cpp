#include "client/home-menu/panels/mail/MailElementDisplay.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/panels/mail/GiftTitle.h"
#include "platform/engine/scene/Engine.h"
#include "shared/DateTimeExtensions.h"

namespace vexa {
namespace {

/// In bytes. More than ever fits into a row.
constexpr size_t LongestExcerpt = 120;

/// Drops the last word, or the last character of a text without spaces.
std::string_view Shortened(std::string_view text) {
    if (const size_t space = text.rfind(' '); space != std::string_view::npos) return text.substr(0, space);

    size_t end = text.size() - 1;
    while (end > 0 && (text[end] & 0xc0) == 0x80) --end;
    return text.substr(0, end);
}

/// Shows as much of the first line as fits without shrinking.
void ShowBeginning(Label& label, std::string_view text) {
    std::string_view shown = text.substr(0, std::min(text.find('\n'), LongestExcerpt));
    for (;; shown = Shortened(shown)) {
        const std::string_view ellipsis = shown.ends_with('.') ? ".." : "...";
        label.SetText(std::string(shown).append(shown.size() < text.size() ? ellipsis : ""));
        if (shown.empty() || label.PreferredWidth() <= label.GetNode().Size().x) return;
    }
}

} // namespace

MailElementDisplay::MailElementDisplay(Node& node, const HomeMenuContext& menu)
    : DisplayBase(node), _kit(menu.Kit), _layout(BuildMailElementLayout(node, menu.Kit)) {}

void MailElementDisplay::SetDisplay(const Item& mail) const {
    _layout.Gift.SetActive(std::holds_alternative<PlayerGiftInfo>(mail));
    _layout.News.SetActive(std::holds_alternative<NewsInfoHolder>(mail));
    std::visit([this](const auto& item) { Show(item); }, mail);
}

void MailElementDisplay::Show(const PlayerGiftInfo& gift) const {
    _layout.GiftTitle.SetText(GiftTitle(gift));
    _layout.ContentCount.SetText("x" + std::to_string(gift.Content.Count));
    ContentDisplayHelper::DisplayContent(_kit, gift.Content, _layout.GiftImage);
    _layout.GiftImage.Title.SetEnabled(false);
}

void MailElementDisplay::Show(const NewsInfoHolder& news) const {
    ShowBeginning(_layout.NewsTitle, news.Title);
    ShowBeginning(_layout.Message, news.Body);
    _layout.Date.SetText(TimeSinceUtcNow(news.Timestamp, GetEngine().GetClock().Now()));
}

} // namespace vexa
