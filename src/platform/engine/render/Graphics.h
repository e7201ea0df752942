#pragma once

#include "platform/engine/render/Batcher.h"

#include <deque>
#include <filesystem>

namespace vexa {

class Renderer;
class View;

/// An engine's shaders and materials, and the lists of what there is to draw. It never calls the graphics driver
/// by itself, so a run that draws nothing pays nothing.
class Graphics {
public:
    explicit Graphics(std::filesystem::path shaderDirectory);

    /// The one material that all users of assets/shaders/`shader`.glsl share. Throws if there is no such file.
    Material& SharedMaterial(std::string_view shader);
    /// A material with uniforms of its own. It lasts as long as the engine, so make it once.
    Material& NewMaterial(std::string_view shader);

    /// Sets `uniform vec4 name[]` in every shader that declares it.
    void SetGlobalArray(std::string_view name, std::span<const Vec4> values);
    std::span<const Vec4> GlobalArray(std::string_view name) const;

    /// A scratch texture, to be used within one frame and given back by dropping it.
    std::shared_ptr<RenderTexture> BorrowTexture(int width, int height);

    /// Draws every live view, and gives the number of draw calls.
    int DrawFrame(RenderDevice& device, float time);

    /// For cameras: draws the live renderers of these layers whose mask overlaps `mask`, back to front, and counts
    /// them.
    size_t DrawWorld(Batcher& batcher, uint32_t mask, int firstLayer, int lastLayer);

private:
    friend class Renderer;
    friend class View;

    struct SortEntry {
        uint64_t Depth;
        uint64_t Batch;
        Renderer* Item;
    };

    const Shader& GetShader(std::string_view name);
    std::string ReadSource(std::string_view name) const;
    uint16_t RankOf(const Texture* texture);

    void Enlist(Renderer& renderer);
    void Delist(Renderer& renderer);

    std::filesystem::path _shaderDirectory;
    Material::ByName<Shader> _shaders;
    Material::ByName<Material*> _sharedMaterials;
    std::deque<Material> _materials;
    ShaderGlobals _globals;
    Batcher _batcher{_globals};
    std::vector<std::shared_ptr<RenderTexture>> _scratchTextures;

    std::vector<View*> _views;
    std::vector<Renderer*> _renderers;
    std::vector<SortEntry> _sorted;
    uint32_t _lastArrival = 0;
    uint16_t _lastTextureRank = 0;
};

} // namespace vexa
