#pragma once

#include "client/toolkit/buttons/ButtonCollectionBase.h"
#include "client/toolkit/catalogues/UiSprites.h"

#include <vector>

namespace vexa {

struct HomeMenuContext;

/// The list of add-ons that drops out of the play screen's corner button.
class MiscButtonCollection final : public ButtonCollectionBase {
public:
    MiscButtonCollection(Node& node, HomeMenuContext& menu, ButtonBase& openButton);

private:
    float CalculateOffset(int index) const override { return -ButtonCollectionBase::CalculateOffset(index); }
    void SetTextState(bool state) override;

    std::vector<Node*> _buttonTexts;
};

} // namespace vexa
