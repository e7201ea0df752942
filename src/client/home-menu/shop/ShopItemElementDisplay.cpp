/*
 * Draws what the kinds of shop offer have in common and leaves the rest to the derived class.
 * SetShopDisplay looks up the offer and its purchase state, places and names the node, updates the
 * frame, then passes the content to ShowContent. UseFrame has to run before that, since the frame
 * pointer is used without a check. The static helpers turn an offer's content into a skin and a
 * headshot for the derived kinds.
 */
#include "client/home-menu/shop/ShopItemElementDisplay.h"

#include "client/data/DataContext.h"
#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/displays/PriceDisplay.h"
#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/RarityColors.h"
#include "client/toolkit/renderers/TeamMemberRenderer.h"

namespace vexa {
namespace {

bool IsOfACard(const Content& content) {
    return content.Type == ContentType::NewEntityItem || content.Type == ContentType::EntityItemPoints ||
           content.Type == ContentType::Skin;
}

} // namespace

std::string ShopItemElementDisplay::NodeName(ShopItemPointer pointer) {
    return fmt::format("Offer{}.{}.{}", static_cast<int>(pointer.PurchaseType), pointer.ShopGroupIndex,
                       pointer.ShopItemIndex);
}

void ShopItemElementDisplay::UseFrame(const ShopItemFrame& frame) {
    _frame = &frame;
    Listen(frame.Button.Clicked, [this] { Clicked.Raise(); });
}

void ShopItemElementDisplay::SetShopDisplay(ShopItemPointer pointer, float xOffset) {
    // A pointer that the inventory cannot resolve is drawn as the empty item.
    const ShopItem item = _menu.Data.Inventory.GetShopItem(pointer).value_or(ShopItem::Empty());
    const bool isPurchased = _menu.Data.Inventory.IsPurchased(pointer);

    SetVisualState(true);
    GetNode().SetX(xOffset).SetName(NodeName(pointer));
    _frame->Card.SetAvailability(isPurchased);
    _frame->Price.SetDisplay(item.Cost);
    // Price and sold-out mark fill the same place, so they are switched in opposite directions.
    _frame->Price.SetVisualState(!isPurchased);
    _frame->SoldOut.SetActive(isPurchased);
    ShowContent(item.Content, isPurchased);
}

int ShopItemElementDisplay::SkinIndexOf(const Content& content) {
    // SecondaryId is read as a skin index for skin content alone; other content gets index 0, the
    // default skin.
    return content.Type == ContentType::Skin ? content.SecondaryId : 0;
}

const SkinData* ShopItemElementDisplay::SkinOf(const Content& content) {
    if (!IsOfACard(content)) return nullptr;
    const auto& skins = EntityDisplayData::GetData(content.EntityItemType()).Skins;
    // With three skins, index 2 gives the last one and index 3 gives null.
    return SkinIndexOf(content) < std::ssize(skins) ? &skins[SkinIndexOf(content)] : nullptr;
}

void ShopItemElementDisplay::ShowHeadshot(TeamMemberRenderer& member, const Toolkit& kit, const Content& content) {
    const SkinData* skin = SkinOf(content);
    member.SetSprite(skin ? skin->HeadshotSprite(kit) : kit.Headshots.Empty());
    // A skin was found only if the content is of a card, so its rarity is looked up in that case
    // alone. White replaces the tint of an earlier offer.
    member.SetVertexColor(skin ? RarityColors::Get(EntityDisplayData::GetData(content.EntityItemType()).Rarity())
                               : Color::White());
}

} // namespace vexa
