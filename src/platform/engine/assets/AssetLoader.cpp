/*
 * Maps an asset's address to a file below the root, reads the whole file and decodes it. Atlases,
 * pictures and clips go through `Keep`, which reads each path once; skeletons are shared only
 * while in use. The asynchronous loads wait for the next frame and then do the same blocking work.
 */
#include "platform/engine/assets/AssetLoader.h"

#include "core/Scheduler.h"
#include "platform/engine/assets/BakedFile.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/skeleton/SkeletonData.h"

#include <fmt/core.h>

#include <fstream>

namespace vexa {

AssetLoader::AssetLoader(std::filesystem::path root, Scheduler& scheduler)
    : _root(std::move(root)), _scheduler(scheduler) {}

// Defined here because the header only declares the asset types, and destroying the maps needs
// them complete.
AssetLoader::~AssetLoader() = default;

template <class Baked>
Baked AssetLoader::Read(const std::string& path) const {
    // Outside the `try`, since errors from `LoadText` already name the asset.
    const std::string file = LoadText(path);
    try {
        return BakedReader::Read<Baked>(file);
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("The asset {} is damaged: {}", path, error.what()));
    }
}

template <class Asset, class Baked>
const Asset& AssetLoader::Keep(std::map<std::string, std::unique_ptr<Asset>>& kept, const std::string& path) {
    // If reading throws, the entry stays null and the next call tries again. The assets sit behind
    // pointers, so references handed out stay valid as the map grows.
    std::unique_ptr<Asset>& asset = kept[path];
    if (!asset) asset = std::make_unique<Asset>(Read<Baked>(path));
    return *asset;
}

const SpriteAtlas& AssetLoader::LoadAtlas(std::string_view address) {
    return Keep<SpriteAtlas, BakedAtlas>(_atlases, fmt::format("sprites/{}.atlas", address));
}

const Sprite& AssetLoader::LoadPicture(std::string_view address) {
    // A picture is stored as an atlas and shares the cache with real ones; the different folder
    // and ending keep their keys apart.
    return Keep<SpriteAtlas, BakedAtlas>(_atlases, fmt::format("textures/{}.picture", address)).Sprites.at(0);
}

const AudioClip& AssetLoader::LoadClip(std::string_view address) {
    return Keep<AudioClip, AudioClip>(_clips, fmt::format("sounds/{}.clip", address));
}

std::shared_ptr<const SkeletonData> AssetLoader::LoadSkeleton(std::string_view address) {
    const std::string path = fmt::format("skeletons/{}.skeleton", address);
    // The map holds weak pointers. While someone still owns the skeleton, callers get that same
    // object; once the last owner is gone, `lock` gives null and the file is read anew.
    std::shared_ptr<const SkeletonData> skeleton = _skeletons[path].lock();
    if (!skeleton) {
        skeleton = std::make_shared<SkeletonData>(std::string(address), Read<BakedSkeleton>(path));
        _skeletons[path] = skeleton;
    }
    return skeleton;
}

std::string AssetLoader::LoadText(std::string_view path) const {
    const std::filesystem::path file = _root / path;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw AssetError(fmt::format("The asset {} is missing from {}", path, _root.string()));

    std::string text(size, '\0');
    // Reading fewer bytes than the measured size counts as a failure, so a file that shrank in
    // between is not returned padded with zeros.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) {
        throw AssetError(fmt::format("The asset {} cannot be read", path));
    }
    return text;
}

// The address is taken by value because it is used after the wait, when a view's text might be
// gone.
Task<const SpriteAtlas*> AssetLoader::LoadAtlasAsync(std::string address) {
    co_await _scheduler.NextFrame();
    co_return &LoadAtlas(address);
}

Task<const AudioClip*> AssetLoader::LoadClipAsync(std::string address) {
    co_await _scheduler.NextFrame();
    co_return &LoadClip(address);
}

Task<std::string> AssetLoader::LoadTextAsync(std::string path) {
    co_await _scheduler.NextFrame();
    co_return LoadText(path);
}

} // namespace vexa
