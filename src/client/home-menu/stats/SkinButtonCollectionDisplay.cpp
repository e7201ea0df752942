/*
 * Keeps a pool of skin buttons and refits it to whichever card is shown. SetCard adds buttons
 * until there are enough, fills those that the card needs, hides the others, then marks the worn
 * skin and closes the column. A button's index is its skin number throughout, in the pool, in the
 * base class's elements and in SkinClicked.
 */
#include "client/home-menu/stats/SkinButtonCollectionDisplay.h"

#include "client/toolkit/display/EntityDisplayData.h"
#include "client/toolkit/helpers/RarityColors.h"
#include "shared/records/EntityItemInstance.h"

namespace vexa {
namespace {

constexpr Vec2 ButtonSize(100, 100);
constexpr Vec2 TagSize(92, 28);

/// Without the card's name, which the screen's title gives already.
std::string_view ShortName(const EntityDisplayData& card, uint8_t skin) {
    const std::string_view name = card.Skins[skin].SkinName;
    // Cuts the name where a space and the card's name begin: for a card "Golem", "Frost Golem"
    // becomes "Frost". If they don't occur, find gives npos and the whole name stays. The view
    // points into the card's data, so it must not outlive that.
    return skin == 0 ? "Default" : name.substr(0, name.find(" " + card.DisplayName));
}

} // namespace

SkinButtonCollectionDisplay::SkinButtonCollectionDisplay(Node& node, const Toolkit& kit, ButtonBase& openButton)
    : ButtonCollectionBase(node, &openButton), _kit(kit) {}

void SkinButtonCollectionDisplay::SetCard(const EntityItemInstance& card, uint8_t wornSkin) {
    const EntityDisplayData& data = EntityDisplayData::GetData(card.EntityItemType);
    while (_buttons.size() < data.Skins.size()) CreateButton();

    // The pool never shrinks. After a card with four skins, one with two leaves buttons 2 and 3 to
    // be hidden.
    const auto buttonCount = static_cast<uint8_t>(_buttons.size());
    for (uint8_t skin = 0; skin < buttonCount; ++skin) {
        const SkinButton& button = _buttons[skin];
        const bool exists = skin < data.Skins.size();
        button.Picture.GetNode().SetActive(exists);
        if (!exists) continue;

        // The same index fits both lists because CreateButton adds one entry to each.
        Elements()[skin].SetAvailability(card.OwnsSkin(skin));
        button.Lock.SetActive(!card.OwnsSkin(skin));
        button.Picture.SetSprite(data.DefaultSkin().HeadshotSprite(_kit));
        button.Picture.SetVertexColor(RarityColors::Get(data.Rarity()));
        button.Name.SetText(ShortName(data, skin));
    }
    // Also needed for new buttons, whose ticks CreateButton leaves as they were made.
    MarkWorn(wornSkin);
    ForceCloseButtons();
}

void SkinButtonCollectionDisplay::MarkWorn(uint8_t skin) const {
    // Goes through the whole pool, so the former tick is cleared in the same pass.
    for (size_t i = 0; i < _buttons.size(); ++i) _buttons[i].Tick.SetActive(i == skin);
}

void SkinButtonCollectionDisplay::CreateButton() {
    const UiKit ui(_kit);
    // Read before the push, so it equals the slot that the new button is about to take.
    const auto skin = static_cast<uint8_t>(_buttons.size());
    auto& picture = Put<SplashRenderer>(GetNode(), "Skin" + std::to_string(skin), Place::Center({}, ButtonSize),
                                        GlobalColorIndex::Default0, CardShapes::Card);
    Node& root = picture.GetNode();
    Node& tag = ui.Well(root, "Tag", Place::Inside(Anchor::CenterBottom, {0, -5}, TagSize)).GetNode();
    // Lock and tick share this corner, which relies on the worn skin being an owned one.
    const Place corner = Place::Around(Anchor::RightTop, {-8, -18}, {44, 44});

    _buttons.push_back({
        .Picture = picture,
        .Tag = tag,
        .Name = ui.Text(tag, "Name", Place::Fill(6, 0, 6, 0), {}, TextStyles::Small.Sized(20)),
        .Lock = ui.Icon(root, "Lock", corner, "pass_lock").GetNode(),
        .Tick = ui.Icon(root, "Tick", corner, "pass_check").GetNode(),
    });
    // Captures the skin's number and not its entry, since a growing vector moves its entries.
    AddButton(picture, ui.MakeButton(root), [this, skin] { SkinClicked.Raise(skin); });
}

void SkinButtonCollectionDisplay::SetTextState(bool state) {
    for (const SkinButton& button : _buttons) button.Tag.SetActive(state);
}

} // namespace vexa
