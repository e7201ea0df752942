/*
 * Makes shaders and materials on first request and turns the enlisted views and renderers into one
 * frame. `DrawFrame` runs through the views in order; a camera among them calls back into
 * `DrawWorld`, which sorts the matching renderers and lets each add itself to the same batcher.
 */
#include "platform/engine/render/Graphics.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/View.h"

#include <fstream>
#include <stdexcept>

namespace vexa {
namespace {

constexpr Color Backdrop = Color::Hex(0x1b1433);
constexpr size_t MaxScratchTextures = 16;
constexpr std::string_view IncludeDirective = "#include \"";

uint64_t Ordered(int value) {
    // Flipping the sign bit makes unsigned order agree with signed order: -1 becomes 0x7fffffff,
    // just below 0 at 0x80000000.
    return static_cast<uint32_t>(value) ^ 0x8000'0000u;
}

} // namespace

Graphics::Graphics(std::filesystem::path shaderDirectory) : _shaderDirectory(std::move(shaderDirectory)) {}

Material& Graphics::SharedMaterial(std::string_view shader) {
    const auto found = _sharedMaterials.find(shader);
    if (found != _sharedMaterials.end()) return *found->second;
    return *_sharedMaterials.emplace(shader, &NewMaterial(shader)).first->second;
}

Material& Graphics::NewMaterial(std::string_view shader) {
    // A deque keeps its elements in place as it grows, so the references given out earlier stay
    // valid. The id is the index, and `DrawWorld` has 16 bits for it.
    return _materials.emplace_back(GetShader(shader), static_cast<int>(_materials.size()));
}

void Graphics::SetGlobalArray(std::string_view name, std::span<const Vec4> values) {
    _globals.Arrays[std::string(name)].assign(values.begin(), values.end());
    // Tells the device that its programs hold old values.
    ++_globals.Revision;
}

std::span<const Vec4> Graphics::GlobalArray(std::string_view name) const {
    const auto found = _globals.Arrays.find(name);
    return found != _globals.Arrays.end() ? found->second : std::span<const Vec4>();
}

std::shared_ptr<RenderTexture> Graphics::BorrowTexture(int width, int height) {
    // A count of one means that only this pool still holds the texture.
    const auto isFree = [](const auto& texture) { return texture.use_count() == 1; };
    const Vec2 size(std::max(width, 1), std::max(height, 1));
    for (const auto& texture : _scratchTextures) {
        // It may still show what its last user drew.
        if (isFree(texture) && texture->Size() == size) return texture;
    }

    // Resizing the window leaves sizes behind that nobody asks for again.
    if (_scratchTextures.size() >= MaxScratchTextures) std::erase_if(_scratchTextures, isFree);
    // Textures still on loan survive the purge, so the pool can exceed its limit.
    return _scratchTextures.emplace_back(std::make_shared<RenderTexture>(width, height));
}

int Graphics::DrawFrame(RenderDevice& device, float time) {
    _globals.Time = time;
    // Views of equal order are drawn in order of arrival.
    std::ranges::sort(_views, {}, [](const View* view) { return std::pair(view->_order, view->_arrival); });

    _batcher.Begin(device);
    _batcher.SetTarget(nullptr);
    _batcher.Clear(Backdrop);
    for (size_t i = 0; i < _views.size(); ++i) {
        // The view before may have left its own texture set.
        _batcher.SetTarget(nullptr);
        _views[i]->Render(_batcher);
    }
    return _batcher.End();
}

// Renderers of equal depth are grouped by what they draw with, and within a group the newest is on top.
size_t Graphics::DrawWorld(Batcher& batcher, uint32_t mask, int firstLayer, int lastLayer) {
    _sorted.clear();
    for (Renderer* renderer : _renderers) {
        if ((renderer->_mask & mask) == 0 || renderer->_layer < firstLayer || renderer->_layer > lastLayer) continue;

        const auto material = static_cast<uint64_t>(renderer->GetMaterial().Id());
        const uint64_t texture = RankOf(renderer->MainTexture());
        // Depth holds the layer above the order, so layer 1 with order -5 comes after layer 0 with
        // order 900. Batch holds 16 bits of material, 16 of texture and 32 of arrival.
        _sorted.push_back({Ordered(renderer->_layer) << 32 | Ordered(renderer->_order),
                           material << 48 | texture << 32 | renderer->_arrival, renderer});
    }
    std::ranges::sort(_sorted, {}, [](const SortEntry& entry) { return std::pair(entry.Depth, entry.Batch); });

    // `Draw` must not lead back into `DrawWorld`, which would clear this list during the loop.
    for (const SortEntry& entry : _sorted) entry.Item->Draw(batcher);
    return _sorted.size();
}

const Shader& Graphics::GetShader(std::string_view name) {
    const auto found = _shaders.find(name);
    if (found != _shaders.end()) return found->second;
    return _shaders.emplace(name, Shader(std::string(name), ReadSource(std::string(name) + ".glsl"))).first->second;
}

std::string Graphics::ReadSource(std::string_view name) const {
    std::ifstream file(_shaderDirectory / name);
    if (!file) throw std::runtime_error("Cannot read the shader " + (_shaderDirectory / name).string());

    std::string source;
    for (std::string line; std::getline(file, line);) {
        const size_t start = IncludeDirective.size();
        // Includes are expanded recursively and looked up in the shader directory, so they must
        // not form a circle. In `#include "noise.glsl"` the name starts at 10 and the last quote
        // is at 20, which leaves 10 characters.
        source += line.starts_with(IncludeDirective) ? ReadSource(line.substr(start, line.rfind('"') - start)) : line;
        source += '\n';
    }
    return source;
}

// Addresses would order textures differently from run to run.
uint16_t Graphics::RankOf(const Texture* texture) {
    if (!texture) return 0;
    // Ranks start at 1, as 0 stands for no texture and for one not yet ranked.
    if (texture->_rank == 0) texture->_rank = ++_lastTextureRank;
    return texture->_rank;
}

void Graphics::Enlist(Renderer& renderer) {
    renderer._slot = _renderers.size();
    renderer._arrival = ++_lastArrival;
    _renderers.push_back(&renderer);
}

void Graphics::Delist(Renderer& renderer) {
    // The last renderer fills the gap, so removal takes constant time: A B C D without B becomes A
    // D C, and D gets slot 1. The changed order does no harm, since `DrawWorld` sorts by arrival.
    _renderers[renderer._slot] = _renderers.back();
    _renderers[renderer._slot]->_slot = renderer._slot;
    _renderers.pop_back();
}

} // namespace vexa
