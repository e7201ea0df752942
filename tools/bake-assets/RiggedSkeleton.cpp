/*
 * Builds skins with bones, parts and animations from a JSON file and the SVG figures it names.
 * Included files are merged first, then each skin's overrides are laid over the whole, and the
 * result is rigged: joints are read, sorted into bones, cut out as drawings and animated. Bones
 * must be complete before parts and animations, which refer to them by index. All skins append to
 * one list of drawings.
 */
#include "tools/bake-assets/RiggedSkeleton.h"

#include "tools/bake-assets/AnimationSampler.h"
#include "tools/bake-assets/SvgRenderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace vexa {
namespace {

using Json = nlohmann::json;

constexpr char RootBone[] = "root";

/// A clear rim lets the edge of a turned part fade out, where the edge of its quad would be jagged.
constexpr int Rim = 2;

/// A top-level group of a figure.
struct Joint {
    std::string Name;
    std::string Parent;
    glm::vec2 Pivot{};
    float Alpha = 1;
};

// Groups without a pivot, such as clip paths, are not joints. The parent in the SVG wins over the
// one in the JSON, and without either the joint hangs from the root.
std::vector<Joint> JointsOf(const SvgDocument& figure, const Json& parents) {
    std::vector<Joint> joints;
    for (const SvgElement& group : figure.Root().Children()) {
        const std::optional<glm::vec2> pivot = group.Point("data-pivot");
        if (!pivot) continue;

        const std::string name = group.Text("id").value_or("");
        // Names must be unique because parents, parts and tracks are all looked up by name.
        if (name.empty() || name == RootBone || std::ranges::count(joints, name, &Joint::Name) > 0) {
            throw std::runtime_error("a part needs an id of its own, not \"" + name + '"');
        }
        joints.push_back({name, group.Text("data-parent").value_or(parents.value(name, RootBone)), *pivot,
                          group.Number("data-alpha").value_or(1)});
    }
    return joints;
}

/// Fills the skin's bones, parents first, and returns their names.
std::vector<std::string> AddBones(SkeletonSkin& skin, std::span<const Joint> joints, glm::vec2 origin) {
    // Names, pivots and the skin's bones grow together, so one index fits all three.
    std::vector<std::string> names = {RootBone};
    std::vector<glm::vec2> pivots = {origin};
    skin.Bones.emplace_back();

    // The list grows while it is walked, which places every child after its parent. A figure
    // listing hand, arm and torso ends up as root, torso, arm, hand.
    for (int parent = 0; parent < std::ssize(names); ++parent) {
        for (const Joint& joint : joints) {
            if (joint.Parent != names[parent]) continue;

            const glm::vec2 offset = joint.Pivot - pivots[parent];
            // SVG has y downwards and skeletons upwards: a torso at (0, -20) with the origin at
            // (0, 5) gets the offset (0, 25).
            skin.Bones.push_back({parent, {offset.x, -offset.y}, joint.Alpha});
            names.push_back(joint.Name);
            pivots.push_back(joint.Pivot);
        }
    }
    // Joints in a loop, or under an unknown parent, were never reached above and have no bone.
    for (const Joint& joint : joints) {
        if (std::ranges::count(names, joint.Name) == 0) {
            throw std::runtime_error('"' + joint.Name + "\" hangs from \"" + joint.Parent +
                                     "\", which does not lead to the root");
        }
    }
    return names;
}

// Renders the entire view with just this joint and trims it. In a view from (-50, -100) at
// resolution 2, a hand with its top left at (30, -42) is visible from (160, 116), so the cut
// starts at (158, 114). Its pivot (30, -40), at pixel (160, 120), becomes (2, 6).
std::optional<Drawing> CutOut(const SvgRenderer& figure, const Joint& joint, float resolution) {
    const glm::vec2 size = figure.ViewSize() * resolution;
    const Raster whole = figure.Render(size, joint.Name);
    const std::optional<Raster::Area> visible = whole.VisibleArea();
    if (!visible) return std::nullopt;

    const glm::vec2 corner = visible->Corner - Rim;
    Raster trimmed(visible->Size + 2 * Rim);
    trimmed.Draw(whole, -corner);
    return Drawing{joint.Name, std::move(trimmed), figure.ToPixels(joint.Pivot, size) - corner, resolution};
}

void AddSkin(RiggedSkeleton& skeleton, SourceFolder& sources, const std::string& name, const Json& source) try {
    // This reference is valid only while no further skin is added to the list.
    SkeletonSkin& skin = skeleton.Skins.emplace_back();
    skin.Name = name;

    const Json root = source.value("root", Json::object());
    const float scale = root.value("scale", 1.0f);
    skin.Position = {root.value("x", 0.0f), root.value("y", 0.0f)};
    skin.Scale = {root.value("flip", false) ? -scale : scale, scale};

    const SvgDocument figure(sources, "figures/" + source.at("figure").get<std::string>() + ".svg");
    const std::vector<Joint> joints = JointsOf(figure, source.value("bones", Json::object()));
    const std::vector<std::string> boneNames =
        AddBones(skin, joints, figure.Root().Point("data-origin").value_or(glm::vec2(0)));

    const SvgRenderer renderer(figure);
    // Parts follow the order of the SVG, not that of the bones, because it decides what covers
    // what.
    for (const Joint& joint : joints) {
        std::optional<Drawing> drawing = CutOut(renderer, joint, source.value("resolution", 1.0f));
        // A joint that draws nothing keeps its bone, which can still carry others.
        if (!drawing) continue;

        const auto bone = std::ranges::find(boneNames, joint.Name) - boneNames.begin();
        // The drawing is added next, so the current size is its index.
        skin.Parts.push_back({static_cast<int>(bone), static_cast<int>(skeleton.Drawings.size())});
        skeleton.Drawings.push_back(std::move(*drawing));
    }

    const Json animations = source.value("animations", Json::object());
    for (const auto& [animationName, animation] : animations.items()) {
        skin.Animations.push_back(SampleAnimation(animationName, animation, boneNames, skin.Bones));
    }
} catch (const std::exception& error) {
    throw std::runtime_error("skin \"" + name + "\": " + error.what());
}

// Later includes override earlier ones, and the file itself overrides them all. A merge patch
// combines objects key by key, replaces lists whole, and removes a key that is set to null.
Json WithIncludes(SourceFolder& sources, const std::filesystem::path& file) {
    const Json own = sources.ReadJson(file);
    Json merged = Json::object();
    for (const std::string name : own.value("include", Json::array())) {
        merged.merge_patch(WithIncludes(sources, "skeletons/shared/" + name + ".json"));
    }
    merged.merge_patch(own);
    return merged;
}

} // namespace

RiggedSkeleton RigSkeleton(SourceFolder& sources, const std::filesystem::path& file) {
    const Json source = WithIncludes(sources, file);
    RiggedSkeleton skeleton;
    // Skins come in alphabetical order, as the JSON library sorts its keys. An override may be
    // partial: adding a torso to a shared "wave" keeps the arm's keys.
    for (const auto& [name, overrides] : source.at("skins").items()) {
        Json skin = source;
        skin.merge_patch(overrides);
        AddSkin(skeleton, sources, name, skin);
    }
    return skeleton;
}

} // namespace vexa
