/*
 * Opens and closes the gameplay preview window and tells listeners when to start and stop the
 * match. TurnOn raises PreviewFocused with the card's entries, a texture comes back through
 * ApplyImage, and TurnOff drops it and raises PreviewUnfocused. The node's active flag is the open
 * state that both check.
 */
#include "client/home-menu/stats/GameplayPreviewDisplay.h"

#include "client/toolkit/Toolkit.h"
#include "client/toolkit/display/EntityDisplayData.h"
#include "platform/engine/scene/Engine.h"

namespace vexa {
namespace {

constexpr int ExtraPixels = 50;
constexpr float PopupOvershoot = 4;

} // namespace

GameplayPreviewDisplay::GameplayPreviewDisplay(Node& node, Toolkit& kit)
    : Component(node), _layout(BuildGameplayPreviewLayout(node, kit)), _popup(_layout.PopUp.Root, PopupOvershoot) {
    for (const ButtonBase* button : {&_layout.Close, &_layout.PopUp.Backdrop}) {
        Listen(button->Clicked, [this, &kit] {
            kit.AudioPlayer.PlaySound(ClipType::Close);
            TurnOff();
        });
    }
    ApplyImage(nullptr);
    // Switched off directly, not through TurnOff, so no PreviewUnfocused is raised without a
    // PreviewFocused before it.
    node.SetActive(false);
}

void GameplayPreviewDisplay::TurnOn(const EntityDisplayData& card) {
    if (GetNode().IsActiveSelf()) return;

    GetNode().SetActive(true);
    _layout.PopUp.Banner.Title.SetText(card.DisplayName);
    _shade.Play();
    _popup.Play();
    // Raised last, so a listener that answers at once finds the window already open.
    PreviewFocused.Raise(card.PreviewEntries);
}

void GameplayPreviewDisplay::TurnOff() {
    // A second close does nothing, which keeps the two events paired.
    if (!GetNode().IsActiveSelf()) return;

    GetNode().SetActive(false);
    ApplyImage(nullptr);
    PreviewUnfocused.Raise();
}

glm::ivec2 GameplayPreviewDisplay::CalculateTextureSize() const {
    const Engine& engine = GetEngine();
    // Converts the picture from screen units to pixels. On a screen 1080 units and 540 pixels
    // wide, 478 units become 239 pixels, and the margin makes 289.
    return glm::ivec2(engine.PixelSize() * GameplayPreviewLayout::PictureSize / engine.ScreenSize()) + ExtraPixels;
}

void GameplayPreviewDisplay::ApplyImage(std::shared_ptr<const Texture> texture) const {
    // The check has to come before the move, which empties the pointer.
    _layout.Picture.SetEnabled(texture != nullptr);
    _layout.Picture.SetTexture(std::move(texture));
}

} // namespace vexa
