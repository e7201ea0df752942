#pragma once

#include "client/toolkit/effects/VisualItem.h"
#include "platform/engine/text/WorldLabel.h"

namespace vexa {

/// A floating number or a short text. Every animation but the soft jump ends the effect.
class TextEffect final : public VisualItem {
public:
    TextEffect(Node& node, const EffectTemplate& look);

    const std::string& Text() const { return _label.Text(); }
    void SetText(std::string_view text) { _label.SetText(text); }
    /// At 10, an em is one world unit.
    float FontSize() const { return _label.FontSize(); }
    void SetFontSize(float size) { _label.SetFontSize(size); }
    Color GetColor() const { return _label.GetColor(); }
    void SetColor(Color color) { _label.SetColor(color); }
    void SetInk(Color ink) { _label.SetInk(ink); }
    float Width() const { return _label.PreferredWidth(); }

    using VisualItem::PlayEffect;
    /// A number that leaps a unit in `direction`, grows with its amount and fades.
    void PlayEffect(int amount, Color color, Vec2 direction);
    void PlaySoftJump();
    void FadeOutAfterSeconds(float seconds);
    void AnimateSize(int value, int startingSize, int endingSize, Color color);

private:
    void CleanUp() override;
    void ShowNumber(int value, Color color, float fontSize);
    Animation Resizing(float from, float to);
    void EndWith(Animation animation);

    WorldLabel& _label;
    Tween _softJump;
};

} // namespace vexa
