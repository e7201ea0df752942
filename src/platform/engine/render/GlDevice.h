#pragma once

#include "platform/engine/render/RenderDevice.h"

#include <unordered_map>

namespace vexa {

/// Draws with OpenGL ES 3. Its context must be current for every call, and frees what it made when it goes.
class GlDevice final : public RenderDevice {
public:
    /// Textures that can be loaded again may hold this many pixels together, unless one frame draws more. It is enough
    /// for a match.
    static constexpr int64_t PixelBudget = 10'000'000;

    GlDevice();

    /// `screen` is the part of the window that shows the game, in pixels.
    void BeginFrame(const Rect& screen);
    Bitmap ReadScreen();

    void SetTarget(RenderTexture* target) override;
    void Clear(Color color) override;
    void Draw(const DrawCall& call, const ShaderGlobals& globals) override;

private:
    struct Uniform {
        std::string Name;
        int Location = 0;
        unsigned Type = 0;
        int Count = 0;
    };

    struct Program {
        unsigned Name = 0;
        std::vector<Uniform> Uniforms;
        int GlobalsRevision = 0;
    };

    static Program Link(const Shader& shader);
    void DeleteTheDead();
    void UseMaterial(const DrawCall& call, const ShaderGlobals& globals);
    void Bind(const Texture& texture, int unit);
    void Upload(const Texture& texture);
    void MakeRoomFor(const Texture& texture);
    void SetScissor(const std::optional<Rect>& fractions);

    std::shared_ptr<GpuHandle::Bin> _deadTextures = std::make_shared<GpuHandle::Bin>();
    std::shared_ptr<GpuHandle::Bin> _deadFramebuffers = std::make_shared<GpuHandle::Bin>();
    std::unordered_map<const Shader*, Program> _programs;
    std::vector<std::weak_ptr<const Texture>> _reloadable;
    int64_t _frame = 0;
    Texture _white;
    bool _isSoftware;
    Rect _screen;
    Rect _viewport;
};

} // namespace vexa
