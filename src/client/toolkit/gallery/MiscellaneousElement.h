#pragma once

#include "client/toolkit/gallery/GalleryMiscElementGroup.h"
#include "platform/engine/scene/Node.h"

namespace vexa {

/// A node that keeps its place in a gallery. Anchor it at the top of the gallery, pivot in the centre.
class MiscellaneousElement final : public IMiscellaneousElement {
public:
    MiscellaneousElement(float baseOffset, Node& rect) : MiscellaneousElement(baseOffset, rect.Size().y, rect) {}
    MiscellaneousElement(float baseOffset, float height, Node& rect)
        : _rect(rect.SetActive(true)), _baseOffset(baseOffset), _halfHeight(height / 2) {}

    bool IsShown() const override { return _rect.IsActiveSelf(); }
    float BottomPosition() const override { return _rect.Position().y - _halfHeight; }
    float TopPosition() const override { return _rect.Position().y + _halfHeight; }
    void SetOffset(float offset) override { _rect.SetY(_baseOffset + offset); }
    void SetVisualState(bool isShown) override { _rect.SetActive(isShown); }

private:
    Node& _rect;
    float _baseOffset;
    float _halfHeight;
};

} // namespace vexa
