/*
 * Owns the sprite renderer and the list of tweens started on it. StartSequence completes
 * everything listed before it plays, while AddSequence plays alongside. A tween that ends by
 * itself stays listed until the next CompleteAllTweens.
 */
#include "client/toolkit/effects/SpriteItem.h"

#include "client/toolkit/catalogues/InGameSprites.h"
#include "client/toolkit/effects/EffectTemplate.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/scene/Engine.h"
#include "platform/engine/tween/Animation.h"

namespace vexa {

SpriteItem::SpriteItem(Node& node, const EffectTemplate& look, std::string_view shader)
    : VisualItem(node), _renderer(look.Place(node.Add<SpriteRenderer>())), _look(look) {
    _renderer.SetMaterial(GetEngine().GetGraphics().SharedMaterial(shader));
}

void SpriteItem::SetSprite(std::string_view spriteName) {
    SetSprite(_look.Sprites.GetSprite(spriteName));
}

void SpriteItem::CleanUp() {
    // Comes first, since the final steps and callbacks of the tweens may still change the sprite,
    // and the defaults below must win.
    CompleteAllTweens();

    _look.Place(_renderer);
    _renderer.SetSprite(nullptr);
    _renderer.SetColor(Color::White());
    _renderer.ResetValues();
    SetState(true);
}

// Completing one may start another, or end the effect.
void SpriteItem::CompleteAllTweens() {
    while (!_sequences.empty()) {
        // Copied and taken off the list before it completes, because its callbacks may change the
        // list or come back into this loop.
        const Tween oldest = _sequences.front();
        _sequences.erase(_sequences.begin());
        oldest.Complete();
    }
}

void SpriteItem::AddSequence(Animation animation) {
    _sequences.push_back(Play(std::move(animation)));
}

void SpriteItem::StartSequence(Animation animation) {
    CompleteAllTweens();
    AddSequence(std::move(animation));
}

} // namespace vexa
