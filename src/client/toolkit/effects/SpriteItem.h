#pragma once

#include "client/toolkit/effects/VisualItem.h"
#include "platform/engine/render/SpriteRenderer.h"

namespace vexa {

/// What the effects that show one sprite have in common. Each plays one canned animation at a time.
class SpriteItem : public VisualItem {
public:
    /// From the in-game atlases.
    void SetSprite(std::string_view spriteName);
    void SetSprite(const Sprite& sprite) { _renderer.SetSprite(&sprite); }

    /// In world units, before scaling.
    Vec2 Size() const { return _renderer.Size(); }
    const SpriteRenderer& GetRenderer() const { return _renderer; }

    void SetSortingLayer(int layerId) { _renderer.SetSortingLayer(layerId); }
    void SetOrderInLayer(int order) { _renderer.SetSortingOrder(order); }
    void SetState(bool isShown) { _renderer.SetEnabled(isShown); }

    void SetScale(Vec2 scale) { GetNode().SetScale(scale); }
    void SetScale(float scale) { GetNode().SetScale(scale); }
    void SetRotation(float degrees) { GetNode().SetRotation(degrees); }

protected:
    SpriteItem(Node& node, const EffectTemplate& look, std::string_view shader);

    void CleanUp() override;

    void CompleteAllTweens();
    /// Plays it alongside those that are running.
    void AddSequence(Animation animation);
    /// Completes those that are running, then plays it.
    void StartSequence(Animation animation);

    SpriteRenderer& _renderer;

private:
    const EffectTemplate& _look;
    std::vector<Tween> _sequences;
};

} // namespace vexa
