/*
 * Shows a larger shop offer as a headshot with a name and a preview of its look in a match. Name
 * and preview both depend on finding skin data for the content.
 */
#include "client/home-menu/shop/PlacardItemDisplay.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/ContentDisplayHelper.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "core/GameLog.h"

namespace vexa {

PlacardItemDisplay::PlacardItemDisplay(Node& node, const HomeMenuContext& menu)
    : ShopItemElementDisplay(node, menu), _layout(BuildPlacardItemLayout(node, menu.Kit)) {
    UseFrame(_layout.Frame);
}

void PlacardItemDisplay::ShowContent(const Content& content, bool isPurchased) {
    ShowHeadshot(_layout.Member, _menu.Kit, content);
    _layout.Member.SetAvailability(isPurchased);

    // Without skin data the offer still gets a readable name. The preview is hidden, since a
    // reused display could otherwise keep the one from its last offer.
    if (const SkinData* skin = SkinOf(content)) {
        _layout.Name.SetText(skin->SkinName);
        EntityItemDisplayHelper::SetInGamePreviewDisplay(_menu.Kit, content.EntityItemType(), SkinIndexOf(content),
                                                         _layout.Preview);
    } else {
        GameLog::Error("PlacardItemDisplay should not display ContentType: {}", static_cast<int>(content.Type));
        _layout.Name.SetText(content.ToDisplayString());
        _layout.Preview.Hide();
    }
}

} // namespace vexa
