#pragma once

#include "client/toolkit/buttons/ButtonCollectionBase.h"
#include "client/toolkit/layout/UiKit.h"

namespace vexa {

struct EntityItemInstance;

/// A card's skins, which drop down from their button. Those that are not owned cannot be picked.
class SkinButtonCollectionDisplay final : public ButtonCollectionBase {
public:
    SkinButtonCollectionDisplay(Node& node, const Toolkit& kit, ButtonBase& openButton);

    Event<uint8_t> SkinClicked;

    /// Closes the column.
    void SetCard(const EntityItemInstance& card, uint8_t wornSkin);
    void MarkWorn(uint8_t skin) const;

private:
    struct SkinButton {
        SplashRenderer& Picture;
        Node& Tag;
        Label& Name;
        Node& Lock;
        Node& Tick;
    };

    void CreateButton();
    void SetTextState(bool state) override;
    float CalculateOffset(int index) const override { return -ButtonCollectionBase::CalculateOffset(index); }

    const Toolkit& _kit;
    std::vector<SkinButton> _buttons;
};

} // namespace vexa
