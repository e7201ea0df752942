#pragma once

#include "client/home-menu/stats/GameplayPreviewLayout.h"
#include "client/toolkit/animations/DarkShadePopup.h"
#include "client/toolkit/animations/PanelPopup.h"

namespace vexa {

struct EntityDisplayData;
struct PreviewEntry;

/// Shows a card in a short scripted match. Whoever hears `PreviewFocused` plays that match into a texture, and hands
/// the texture to `ApplyImage`.
class GameplayPreviewDisplay final : public Component {
public:
    GameplayPreviewDisplay(Node& node, Toolkit& kit);

    Event<std::span<const PreviewEntry>> PreviewFocused;
    /// Once for every `PreviewFocused`.
    Event<> PreviewUnfocused;

    void TurnOn(const EntityDisplayData& card);
    void TurnOff();

    /// In pixels.
    glm::ivec2 CalculateTextureSize() const;
    void ApplyImage(std::shared_ptr<const Texture> texture) const;

private:
    GameplayPreviewLayout _layout;
    DarkShadePopup _shade{_layout.PopUp.Shade};
    PanelPopup _popup;
};

} // namespace vexa
