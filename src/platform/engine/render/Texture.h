#pragma once

#include "platform/engine/render/Bitmap.h"
#include "platform/engine/render/GpuHandle.h"

#include <functional>

namespace vexa {

struct TextureOptions {
    bool Repeats = false;
    /// For pictures that are drawn at less than half their size.
    bool HasMipmaps = false;
};

/// A picture that shaders can read, with (0, 0) at its lower left. Nothing is decoded or uploaded until it is first
/// drawn. It belongs to one engine.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// Keeps its pixels, which can be edited.
    explicit Texture(Bitmap pixels, TextureOptions options = {});
    /// Calls `load` when the pixels are needed, and does not keep them. A shared texture of this kind that has not been
    /// drawn for long may have to give up its memory, and then loads again.
    Texture(int width, int height, std::function<Bitmap()> load, TextureOptions options = {});
    virtual ~Texture() = default;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {_width, _height}; }

    /// A copy of the picture.
    Bitmap ReadPixels() const { return _load ? _load() : _pixels; }

    /// The kept pixels, which are uploaded again before the next draw. Their size must not change.
    Bitmap& Edit();

protected:
    Texture(int width, int height);

private:
    friend class GlDevice;
    friend class Graphics;

    int _width;
    int _height;
    TextureOptions _options;
    Bitmap _pixels;
    std::function<Bitmap()> _load;
    mutable bool _isStale = true;
    mutable GpuHandle _handle;
    mutable int64_t _lastFrameDrawn = 0;
    mutable uint16_t _rank = 0;
};

/// A texture that can be drawn into.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width, height) {}

private:
    friend class GlDevice;

    GpuHandle _framebuffer;
};

} // namespace vexa
