#pragma once

#include "client/home-menu/panels/mail/MailLayout.h"

namespace vexa {

struct HomeMenuContext;
struct NewsInfoHolder;
struct PlayerGiftInfo;

/// One piece of news in full, or one gift with the tab that opens it.
class MailInfoDisplay final : public Component {
public:
    MailInfoDisplay(Node& node, HomeMenuContext& menu);

    void SetNewsInfo(const NewsInfoHolder& news) const;
    void SetGiftInfo(const PlayerGiftInfo& gift) const;

private:
    void OpenGift(const PlayerGiftInfo& gift) const;

    HomeMenuContext& _menu;
    MailInfoLayout _layout;
};

} // namespace vexa
