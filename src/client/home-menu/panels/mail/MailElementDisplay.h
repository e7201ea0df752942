/*
 * Declares the mail row that a list fills through SetDisplay and listens to through Clicked. One
 * row type serves both kinds of mail, so a list can switch between them.
 */
#pragma once

#include "client/data/title/TitleDataManager.h"
#include "client/home-menu/panels/mail/MailLayout.h"
#include "client/toolkit/gallery/DisplayBase.h"
#include "shared/rewards/GiftMailBox.h"

#include <variant>

namespace vexa {

struct HomeMenuContext;

/// Shows one piece of news or one gift in a list.
class MailElementDisplay final : public DisplayBase {
public:
    using Item = std::variant<PlayerGiftInfo, NewsInfoHolder>;

    static constexpr float Height = 80;

    MailElementDisplay(Node& node, const HomeMenuContext& menu);

    Event<>& Clicked() const { return _layout.Button.Clicked; }
    void SetDisplay(const Item& mail) const;

private:
    // One overload for each alternative of Item, chosen by SetDisplay.
    void Show(const PlayerGiftInfo& gift) const;
    void Show(const NewsInfoHolder& news) const;

    // Held by reference, so the toolkit must outlive the row.
    const Toolkit& _kit;
    MailElementLayout _layout;
};

} // namespace vexa
