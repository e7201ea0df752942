/*
 * Puts the picture and title of one reward into a slot. DisplayContent chooses by the content's
 * type, and its branches end in ShowTitle, directly or through Show and ShowCard. ShowTitle first
 * hides the whole slot, so a slot can be filled again without a trace of its last picture.
 */
#include "client/home-menu/displays/ContentDisplayHelper.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/CurrencyCountToIndex.h"
#include "client/toolkit/helpers/RarityColors.h"
#include "client/toolkit/helpers/TitleCreator.h"
#include "core/GameLog.h"

namespace vexa {
namespace {

// The slot can be const here and below because its members are references; the renderers behind
// them still change.
void SetAllEnabled(const ContentSlot& slot, bool isEnabled) {
    slot.Splash.SetEnabled(isEnabled);
    slot.Image.SetEnabled(isEnabled);
    slot.Card.SetEnabled(isEnabled);
    slot.Title.SetEnabled(isEnabled);
}

// Hiding comes first, as it switches off the title too.
void ShowTitle(const ContentSlot& slot, std::string_view title) {
    slot.Hide();
    slot.Title.SetEnabled(true);
    slot.Title.SetText(title);
}

// Takes any of the slot's renderers that has SetEnabled and SetSprite. It should be one of this
// slot's own, since only those are hidden at the next filling.
void Show(const ContentSlot& slot, auto& picture, const Sprite* sprite, std::string_view title) {
    ShowTitle(slot, title);
    picture.SetEnabled(true);
    picture.SetSprite(sprite);
}

// Shows the default skin, tinted by the card's rarity.
void ShowCard(const Toolkit& kit, const ContentSlot& slot, const EntityDisplayData& card, std::string_view title) {
    Show(slot, slot.Card, &card.DefaultSkin().HeadshotSprite(kit), title);
    slot.Card.SetVertexColor(RarityColors::Get(card.Rarity()));
}

} // namespace

ContentSlot ContentSlot::Build(Node& parent, const Toolkit& kit, const Place& picture, const Place& title,
                               const TextStyle& style) {
    const UiKit ui(kit);
    // The three pictures are laid over each other in the same place, which works because a filled
    // slot shows one at most.
    const ContentSlot slot{
        .Splash = ui.Portrait(parent, "Splash", picture),
        .Image = ui.Icon(parent, "Image", picture),
        .Card = Put<TeamMemberRenderer>(parent, "Card", picture),
        .Title = ui.Text(parent, "Title", title, {}, style),
    };
    slot.Card.SetGaugeState(false);
    slot.Card.SetHitTarget(false);
    // Nothing shows until DisplayContent fills the slot.
    slot.Hide();
    return slot;
}

void ContentSlot::Hide() const {
    SetAllEnabled(*this, false);
}

// The amount is turned into the index of a picture, so different amounts of a currency may look
// different.
const Sprite* ContentDisplayHelper::PileOf(const Toolkit& kit, CurrencyType currency, int amount) {
    // Friend points come in no piles.
    if (currency == CurrencyType::FriendPoint) return &kit.UiSprites.GetSprite("friend_point");
    return kit.Headshots.GetCurrencySprite(currency, CurrencyCountToIndex::Convert(currency, amount));
}

void ContentDisplayHelper::DisplayContent(const Toolkit& kit, const Content& content, const ContentSlot& slot) {
    // Undone by ShowTitle in the branches that show something; it lasts for empty content and for
    // a type without a branch.
    SetAllEnabled(slot, true);

    switch (content.Type) {
    case ContentType::Empty: return;
    case ContentType::NewEntityItem: {
        const EntityDisplayData& card = EntityDisplayData::GetData(content.ReadAsNewEntityItem());
        // Each case returns, so that the error after the switch is reached only by a type that has
        // no case.
        return ShowCard(kit, slot, card, card.DisplayName + "-NEW!");
    }
    case ContentType::EntityItemPoints: {
        const auto [eit, points] = content.ReadAsEntityItemPoints();
        const EntityDisplayData& card = EntityDisplayData::GetData(eit);
        // Twenty points for Visa read "20 Visa Pts".
        return ShowCard(kit, slot, card, fmt::format("{} {} Pts", points, card.DisplayName));
    }
    case ContentType::Currency: {
        const auto [currency, amount] = content.ReadAsCurrency();
        return Show(slot, slot.Image, PileOf(kit, currency, amount), TitleCreator::CurrencyTitle(currency, amount));
    }
    case ContentType::Marble: {
        const Content::AsMarble marbles = content.ReadAsMarble();
        return Show(slot, slot.Image, &kit.UiSprites.GetMarbleSprite(marbles.Type),
                    TitleCreator::MarbleCountTitle(marbles.Type, marbles.Count));
    }
    case ContentType::Skin: {
        const auto [eit, skin] = content.ReadAsSkin();
        // The skin's picture goes into the splash, not the card renderer, so the rarity tint has
        // to be set here and not by ShowCard.
        const EntityDisplayData& card = EntityDisplayData::GetData(eit);
        slot.Splash.SetVertexColor(RarityColors::Get(card.Rarity()));
        return Show(slot, slot.Splash, &card.Skins.at(skin).HeadshotSprite(kit), card.DisplayName + " skin");
    }
    // Has no picture, so the title stands alone.
    case ContentType::Pass: return ShowTitle(slot, "Pass Ticket");
    case ContentType::ProfilePicture:
        return Show(slot, slot.Splash, &kit.ProfilePictures.GetProfilePicture(content.ReadAsProfilePicture()), "Icon");
    }
    GameLog::Error("No branch for {}", static_cast<int>(content.Type));
}

} // namespace vexa
