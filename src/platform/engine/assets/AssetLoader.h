#pragma once

#include "core/Task.h"
#include "platform/engine/assets/AssetError.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace vexa {

class Scheduler;
struct AudioClip;
struct SkeletonData;
struct Sprite;
struct SpriteAtlas;

/// Reads baked assets by address. One that is missing or damaged throws an `AssetError` that names it.
///
/// Atlases, pictures and clips are read once and live as long as the loader.
class AssetLoader {
public:
    AssetLoader(std::filesystem::path root, Scheduler& scheduler);
    ~AssetLoader();

    const SpriteAtlas& LoadAtlas(std::string_view address);
    const Sprite& LoadPicture(std::string_view address);
    const AudioClip& LoadClip(std::string_view address);

    /// A skeleton stays in memory only while somebody holds it.
    std::shared_ptr<const SkeletonData> LoadSkeleton(std::string_view address);

    /// A file that the bake only copies, by its path below assets/.
    std::string LoadText(std::string_view path) const;

    // These finish in the next frame, so that the caller can first put something on screen.
    Task<const SpriteAtlas*> LoadAtlasAsync(std::string address);
    Task<const AudioClip*> LoadClipAsync(std::string address);
    Task<std::string> LoadTextAsync(std::string path);

private:
    template <class Asset, class Baked>
    const Asset& Keep(std::map<std::string, std::unique_ptr<Asset>>& kept, const std::string& path);

    template <class Baked>
    Baked Read(const std::string& path) const;

    std::filesystem::path _root;
    Scheduler& _scheduler;
    std::map<std::string, std::unique_ptr<SpriteAtlas>> _atlases;
    std::map<std::string, std::unique_ptr<AudioClip>> _clips;
    std::map<std::string, std::weak_ptr<const SkeletonData>> _skeletons;
};

} // namespace vexa
