/*
 * Sets up textures from kept pixels, a loader or a bare size.
 */
#include "platform/engine/render/Texture.h"

namespace vexa {

Texture::Texture(Bitmap pixels, TextureOptions options)
    : _width(pixels.Width), _height(pixels.Height), _options(options), _pixels(std::move(pixels)) {}

Texture::Texture(int width, int height, std::function<Bitmap()> load, TextureOptions options)
    : _width(width), _height(height), _options(options), _load(std::move(load)) {}

Texture::Texture(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {}

Bitmap& Texture::Edit() {
    // The mark is set by this call, not by later writes, so call Edit again for each round of
    // changes.
    _isStale = true;
    return _pixels;
}

} // namespace vexa
