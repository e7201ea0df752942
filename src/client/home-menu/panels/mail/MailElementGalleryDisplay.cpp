/*
 * Lists either the news or the unopened gifts, turning both into the same item type for PanelList.
 * SetMode is the way in and also resets the panel buttons, while SetMailMode only refills the
 * rows, which lets the news event reuse it.
 */
#include "client/home-menu/panels/mail/MailElementGalleryDisplay.h"

#include "client/data/DataContext.h"

namespace vexa {
namespace {

constexpr float Spacing = 2;

constexpr EmptyListNotice NoNews{"nav_news", "All quiet", "News from the arena will be posted here."};
constexpr EmptyListNotice NoGifts{"nav_gifts", "No gifts waiting", "You have opened them all. Check back another day!"};

} // namespace

MailElementGalleryDisplay::MailElementGalleryDisplay(Node& node, HomeMenuContext& menu)
    : PanelList(node, menu, Spacing) {
    Listen(menu.Data.Title.TitleNewsInitialized, [this] {
        // News can arrive while the list is closed or showing gifts; it must not replace those
        // rows.
        if (IsLive() && _currentMode == MailDisplayRepMode::News) SetMailMode(_currentMode);
    });
}

void MailElementGalleryDisplay::SetMode(MailDisplayRepMode mode) {
    SetMailMode(mode);
    Menu().Navigation.SetPanelButtonsProxy({});
}

void MailElementGalleryDisplay::ManualEnable() {
    PanelList::ManualEnable();
    Menu().Actions.InitializeNews();
}

void MailElementGalleryDisplay::OnClicked(const Item& mail) {
    Menu().Kit.AudioPlayer.PlaySound(ClipType::Click);
    // Null when the item is news, which leaves NewsInfoHolder as the alternative for std::get
    // below.
    if (const auto* gift = std::get_if<PlayerGiftInfo>(&mail)) {
        Menu().Navigation.GiftInfoAddon(*gift);
    } else {
        Menu().Navigation.NewsInfoAddon(std::get<NewsInfoHolder>(mail));
    }
}

void MailElementGalleryDisplay::SetMailMode(MailDisplayRepMode mode) {
    // Stored because the news event checks it later.
    _currentMode = mode;
    if (mode == MailDisplayRepMode::Gift) {
        const auto& gifts = Menu().Data.Inventory.UnopenedGiftInfo;
        // The iterator pair copies each gift into the variant that the rows take.
        ShowItems({gifts.begin(), gifts.end()}, NoGifts);
    } else {
        const auto& news = Menu().Data.Title.TitleNews;
        ShowItems({news.begin(), news.end()}, NoNews);
    }
}

} // namespace vexa
