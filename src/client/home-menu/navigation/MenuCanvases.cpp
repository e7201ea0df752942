/*
 * Builds the canvases of the menu from one table and keeps them in a map by kind. The constructor
 * walks the table once, so a kind without a row has no scene, and looking it up throws. The two
 * sweeps then go over the built scenes, one to ask about pop-ups and one to switch canvases off.
 */
#include "client/home-menu/navigation/MenuCanvases.h"

#include "client/toolkit/layout/CanvasOrder.h"

#include <algorithm>

namespace vexa {
namespace {

constexpr int Screens = CanvasOrder::Screens;
constexpr int PopUps = CanvasOrder::PopUps;

constexpr BackdropColors Teal{Color::Hex(0x1f9bb8), Color::Hex(0x6fe0e0)};
constexpr BackdropColors Amber{Color::Hex(0xe8862a), Color::Hex(0xffc85a)};
constexpr BackdropColors Violet{Color::Hex(0x6d35cf), Color::Hex(0xb27aff)};
constexpr BackdropColors Night{Color::Hex(0x241c52), Color::Hex(0x4f43a6)};
constexpr BackdropColors Dusk{Color::Hex(0x3b3496), Color::Hex(0x8a66e8)};

// The screens share one order, while the pop-ups have four different ones, from PopUps to PopUps +
// 3. A row that ends early takes the default colours and keeps the ground.
constexpr std::pair<CanvasHolder, CanvasScene::Look> Looks[] = {
    {MainCanvas::Shop, {"Shop", Screens}},
    {MainCanvas::MarbleShop, {"MarbleShop", Screens}},
    {MainCanvas::Play, {"Home", Screens}},
    {MainCanvas::Team, {"Team", Screens}},
    {MainCanvas::Club, {"Club", Screens}},
    {TopCanvas::Stats, {"Stats", Screens, Teal}},
    {TopCanvas::VexaPass, {"VexaPass", Screens, Amber, false}},
    {TopCanvas::TrophyReward, {"TrophyReward", Screens, Violet, false}},
    {TopCanvas::CrushMarbleAnimationDisplay, {"Crush", Screens, Night, false}},
    {TopCanvas::Quests, {"Quests", Screens, Teal}},
    {BotCanvas::Matchmaking, {"Matchmaking", Screens, Dusk}},
    {PopUpCanvas::AddonPanel, {"AddonPanel", PopUps}},
    {PopUpCanvas::PurchaseConfirmation, {"PurchaseConfirmation", PopUps + 1}},
    {PopUpCanvas::InConstruction, {"InConstruction", PopUps + 2}},
    {PopUpCanvas::LoadScreen, {"LoadScreen", PopUps + 3}},
};

} // namespace

MenuCanvases::MenuCanvases(Node& parent) {
    // Each scene is built inside its map node, which does not move, so references from operator[]
    // hold as long as the map.
    for (const auto& [canvas, look] : Looks) _scenes.try_emplace(canvas, parent, look);
}

bool MenuCanvases::IsAnyPopUpOn() const {
    return std::ranges::any_of(_scenes, [](const auto& entry) {
        return std::holds_alternative<PopUpCanvas>(entry.first) && entry.second.IsOn();
    });
}

void MenuCanvases::TurnOffAll() {
    for (auto& [canvas, scene] : _scenes) {
        const bool stays = canvas == CanvasHolder(PopUpCanvas::PurchaseConfirmation) ||
                           canvas == CanvasHolder(PopUpCanvas::LoadScreen);
        if (!stays) scene.SetCanvasState(false);
    }
}

} // namespace vexa
