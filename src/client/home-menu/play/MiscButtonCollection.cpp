/*
 * Turns a table of add-ons into the entries of a drop-down list, in the order of the table. Each
 * entry plays a sound and opens its panel through a pointer to a navigation method. The base class
 * handles the movement and calls back to show or hide the name tags collected here.
 */
#include "client/home-menu/play/MiscButtonCollection.h"

#include "client/home-menu/HomeMenuContext.h"
#include "client/home-menu/play/PlayMenuLayout.h"
#include "client/toolkit/Toolkit.h"

namespace vexa {
namespace {

struct AddOn {
    std::string_view Name;
    AddonNavigationType Icon;
    void (MenuNavigation::*Open)() const;
};

constexpr AddOn AddOns[] = {
    {"News", AddonNavigationType::News, &MenuNavigation::NewsGalleryAddonPanel},
    {"Gifts", AddonNavigationType::Gifts, &MenuNavigation::GiftGalleryAddonPanel},
    {"MatchHistory", AddonNavigationType::MatchHistory, &MenuNavigation::MatchHistoryAddonPanel},
    {"Ranking", AddonNavigationType::Ranking, &MenuNavigation::RankingPlayerGalleryAddonPanel},
    {"Friends", AddonNavigationType::Friends, &MenuNavigation::FriendPlayerGalleryAddonPanel},
    {"Options", AddonNavigationType::Options, &MenuNavigation::OptionsAddonPanel},
};

} // namespace

MiscButtonCollection::MiscButtonCollection(Node& node, HomeMenuContext& menu, ButtonBase& openButton)
    : ButtonCollectionBase(node, &openButton) {
    // Any change of the canvas state closes the list, whether the screen comes or goes, so it is
    // not found open on return.
    Listen(CanvasStateOf(node).CanvasStateChanged, [this] { ForceCloseButtons(); });
    Listen(MovementStarted,
           [&menu](bool isOpening) { menu.Kit.AudioPlayer.PlaySound(isOpening ? ClipType::Open : ClipType::Close); });

    for (const AddOn& addOn : AddOns) {
        const Sprite& icon = menu.Kit.UiSprites.GetAddonNavigationUiSprite(addOn.Icon);
        const MiscButtonLayout entry = BuildMiscButtonLayout(node, menu.Kit, addOn.Name, icon);
        _buttonTexts.push_back(&entry.Tag);
        // Keeping a reference to `addOn` is fine beyond the loop, because it refers to an element
        // of the constant table and not to a local copy.
        AddButton(entry.Parts.Face, entry.Parts.Button, [&menu, &addOn] {
            menu.Kit.AudioPlayer.PlaySound(ClipType::Open);
            (menu.Navigation.*addOn.Open)();
        });
    }
    // Runs after the loop so that the closed state reaches all the entries.
    ForceCloseButtons();
}

void MiscButtonCollection::SetTextState(bool state) {
    for (Node* text : _buttonTexts) text->SetActive(state);
}

} // namespace vexa
