/*
 * Draws a label's text from the font library's atlas, and sets the graphic's colour to the style's
 * fill whenever a whole style is given.
 */
#include "platform/engine/canvas/Label.h"

#include "platform/engine/scene/Engine.h"
#include "platform/engine/text/FontLibrary.h"

namespace vexa {

Label::Label(Node& node, std::string_view text, const TextStyle& style)
    : Graphic(node, TextBlock::ShaderName), _block(GetEngine().Fonts(), text, style) {
    SetColor(style.Fill);
}

void Label::SetStyle(const TextStyle& style) {
    _block.SetStyle(style);
    // This replaces a colour or alpha that was set since the last style.
    SetColor(style.Fill);
}

const Texture* Label::MainTexture() const {
    return &GetEngine().Fonts().Atlas();
}

} // namespace vexa
