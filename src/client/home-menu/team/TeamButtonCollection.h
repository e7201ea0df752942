#pragma once

#include "client/toolkit/buttons/ButtonCollectionBase.h"
#include "client/toolkit/gallery/GalleryMiscElementGroup.h"
#include "client/toolkit/layout/UiKit.h"

namespace vexa {

class TeamMemberCardElementRep;

/// The column of buttons that unfolds from the selected card, and scrolls with it. Its node is a sibling of the cards,
/// and as large as one.
class TeamButtonCollection final : public ButtonCollectionBase, public IMiscellaneousElement {
public:
    TeamButtonCollection(Node& node, const Toolkit& kit);

    Event<> AddRemoveClicked;
    Event<> InfoClicked;
    Event<> UpgradeClicked;

    /// It has scrolled back into sight, and lies over its card.
    Event<> VisualStateEnabled;

    /// The card must be in sight.
    void OpenButtonCollectionAt(const TeamMemberCardElementRep& card);
    void CloseButtons();
    /// Its bottom edge once it is open, unscrolled.
    float LowestPoint() const;

    bool IsShown() const override { return GetNode().IsActiveSelf(); }
    float BottomPosition() const override;
    float TopPosition() const override;
    void SetOffset(float offset) override { GetNode().SetY(_baseYOffset + offset); }
    void SetVisualState(bool isShown) override;

private:
    ButtonParts AddAction(const UiKit& ui, const char* name, GlobalColorIndex color, Event<>& clicked);
    void OnLerpValueChanged(float openness) const;
    void SetTextState(bool state) override;
    float CalculateOffset(int index) const override;

    SplashRenderer& _backColorPanel;
    ButtonParts _addRemove;
    ButtonParts _info;
    ButtonParts _upgrade;
    float _baseYOffset = 0;
};

} // namespace vexa
