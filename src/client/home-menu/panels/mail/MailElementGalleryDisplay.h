#pragma once

#include "client/home-menu/panels/list/PanelList.h"
#include "client/home-menu/panels/mail/MailElementDisplay.h"

namespace vexa {

enum class MailDisplayRepMode { Gift, News };

/// The list of the news, or of the gifts that are waiting.
class MailElementGalleryDisplay final : public PanelList<MailElementDisplay> {
public:
    MailElementGalleryDisplay(Node& node, HomeMenuContext& menu);

    void SetMode(MailDisplayRepMode mode);

private:
    void ManualEnable() override;
    void OnClicked(const Item& mail) override;

    void SetMailMode(MailDisplayRepMode mode);

    MailDisplayRepMode _currentMode = MailDisplayRepMode::News;
};

} // namespace vexa
