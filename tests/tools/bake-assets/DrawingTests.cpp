/*
 * Bakes small SVG and JSON sources, written to a temporary folder, and checks the resulting
 * pixels, frames, poses and error messages. The fixture's constructor writes one stick figure that
 * the tests share, and each test adds the files it needs before it draws or rigs. Expected
 * coordinates follow from the figure's own numbers, so a change to a pivot or rectangle there
 * shifts the values expected further down.
 */
#include "platform/engine/skeleton/SkeletonPose.h"
#include "tests/platform/storage/TemporaryFolder.h"
#include "tools/bake-assets/RiggedSkeleton.h"

#include <glm/vec3.hpp>
#include <gmock/gmock.h>

#include <fstream>

namespace vexa {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Bake : public testing::Test {
protected:
    // The hand comes before its parent, so bones have to be sorted, and the arm has a pivot but no
    // shape, so it yields a bone without a drawing. The clip leaves the left half of the torso, x
    // from -10 to 0. The red fill sits on the root element, from which the shapes inherit it.
    Bake() {
        WriteSvg("figures/Stick.svg", R"svg(viewBox="-50 -100 100 110" data-origin="0 5" fill="#f00")svg", R"svg(
            <clipPath id="left"><rect x="-10" y="-100" width="10" height="100"/></clipPath>
            <g id="hand" data-pivot="30 -40" data-parent="arm"><rect x="30" y="-42" width="4" height="4"/></g>
            <g id="arm" data-pivot="10 -40"/>
            <g id="torso" data-pivot="0 -20" clip-path="url(#left)"><rect x="-10" y="-60" width="20" height="40"/></g>)svg");
    }

    void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories((_folder / file).parent_path());
        std::ofstream(_folder / file) << text;
    }

    void WriteSvg(const std::filesystem::path& file, std::string_view attributes, std::string_view body) {
        Write(file, "<svg xmlns=\"http://www.w3.org/2000/svg\" " + std::string(attributes) + '>' + std::string(body) +
                        "</svg>");
    }

    RiggedSkeleton Rig(const std::string& json) {
        Write("skeletons/Test.json", json);
        return RigSkeleton(_sources, "skeletons/Test.json");
    }

    TemporaryFolder _folder;
    // Declared after the folder because its initializer reads the folder's path.
    SourceFolder _sources{_folder.Path()};
};

TEST_F(Bake, AnAtlasHoldsEachSpritePremultipliedAndApartWithWhatItUsesOfOtherFiles) {
    WriteSvg("glass.svg", R"(width="20" height="10" viewBox="0 0 2 1" data-pivot="0.5 1")",
             R"(<rect width="2" height="1" fill="#00f" opacity="0.5"/>)");
    // The empty clip reuses the id "left" from the figure. If the two ids were mixed up, the torso
    // would be clipped away entirely.
    WriteSvg("bust.svg", R"(width="20" height="40" viewBox="-10 -60 20 40")",
             R"(<clipPath id="left"/><use href="figures/Stick.svg#torso"/>)");
    const Drawing drawings[] = {DrawSprite(_sources, "glass.svg"), DrawSprite(_sources, "bust.svg")};

    const BakedAtlas atlas = PackAtlas(drawings);
    const std::vector<uint8_t> pixels = atlas.Pixels.Unpack();
    const auto at = [&](const AtlasFrame& frame, int x, int y) {
        // Frames count rows from the bottom of the texture while the unpacked pixels start at the
        // top, so the row is mirrored. Here y = 0 is the sprite's bottom row.
        const int row = atlas.Pixels.Size.y - 1 - (frame.Position.y + y);
        const uint8_t* pixel = &pixels.at(4 * (row * atlas.Pixels.Size.x + frame.Position.x + x));
        return std::vector<int>(pixel, pixel + 4);
    };
    const AtlasFrame& glass = atlas.Frames.at(0);
    const AtlasFrame& bust = atlas.Frames.at(1);

    // The view box is 2 by 1 units on 20 by 10 pixels, so the pivot (0.5, 1) lies at (5, 10) from
    // the top left, which is (5, 0) from the bottom left.
    EXPECT_EQ(glass.Pivot, glm::vec2(5, 0));
    EXPECT_EQ(at(glass, 0, 0), std::vector({0, 0, 128, 128}));
    // Probes just outside the 20 by 10 sprite, up to the full 8 pixels of padding at its left and
    // right.
    for (const auto& [x, y] : {std::pair(-8, 0), {-1, 0}, {20, 0}, {27, 9}, {0, -1}, {0, 10}})
        EXPECT_EQ(at(glass, x, y)[3], 0);
    // The torso is 20 pixels wide and clipped at its middle, so column 5 is red and column 15 is
    // clear.
    EXPECT_EQ(at(bust, 5, 39), std::vector({255, 0, 0, 255}));
    EXPECT_EQ(at(bust, 15, 39)[3], 0) << "the figure's own clip was lost";
    EXPECT_THAT(_sources.DependencyRule("out"), HasSubstr("figures/Stick.svg"));
}

TEST_F(Bake, SharedAnimationsMoveEachSkinsOwnBones) {
    // The figure has no "tail", which must be passed over and not reported.
    Write("skeletons/shared/rig.json", R"({"bones": {"arm": "torso"}, "animations": {"wave": {"duration": 2, "bones": {
        "arm": {"rotate": [[0, 0], [1, 90, "Linear"], [2, 90]]}, "tail": {"x": 5}}}}})");
    const RiggedSkeleton skeleton = Rig(R"({"include": ["rig"], "resolution": 2, "skins": {
        "a": {"figure": "Stick"},
        "b": {"figure": "Stick", "root": {"x": 100, "scale": 2, "flip": true},
              "animations": {"wave": {"bones": {"torso": {"y": {"wave": 10}}}}}}}})");

    // At rest the hand is at (30, 45): its pivot (30, -40) seen from the origin (0, 5), with y
    // turned upwards. After a third of a second the arm has turned 30 degrees, giving 10 + 20 cos
    // 30 = 27.32 and 45 + 20 sin 30 = 55. Skin 1 at 1.5 seconds has the arm at 90 degrees and the
    // wave at -10, so (10, 55) is doubled, mirrored and moved by 100 to (80, 110).
    const struct {
        int skin;
        float seconds;
        glm::vec2 hand;
    } cases[] = {
        {0, 0, {30, 45}}, {0, 1.0f / 3, {27.32f, 55}}, {0, 2, {10, 65}}, {1, 0, {40, 90}}, {1, 1.5f, {80, 110}},
    };
    for (const auto& [index, seconds, hand] : cases) {
        const SkeletonSkin& skin = skeleton.Skins.at(index);
        SkeletonPose pose;
        pose.Solve(skin, &skin.AnimationNamed("wave"), seconds);
        // Part 0 is the hand, since parts keep the order of the SVG, although its bone comes last.
        const glm::vec2 joint = pose[skin.Parts.at(0).BoneIndex].Placement * glm::vec3(0, 0, 1);
        EXPECT_NEAR(joint.x, hand.x, 0.01) << skin.Name << " at " << seconds;
        EXPECT_NEAR(joint.y, hand.y, 0.01) << skin.Name << " at " << seconds;
    }

    const Drawing& trimmed = skeleton.Drawings.at(0);
    // The 4 unit square is 8 pixels at resolution 2, and a rim of 2 on both sides makes 12. The
    // pivot is on its left edge, halfway down: 0 + 2 and 4 + 2.
    EXPECT_EQ(trimmed.Pixels.Size(), glm::ivec2(12));
    EXPECT_NEAR(trimmed.Pivot.x, 2, 0.01);
    EXPECT_NEAR(trimmed.Pivot.y, 6, 0.01);
}

TEST_F(Bake, AMistakeInASkeletonIsNamed) {
    const struct {
        const char* skin;
        const char* complaint;
    } cases[] = {
        {R"("figure": "Nobody")", "Nobody.svg"},
        {R"("figure": "Stick", "bones": {"arm": "hand"})", "does not lead to the root"},
        {R"("figure": "Stick", "animations": {"a": {"duration": 1, "bones": {"arm": {"turn": 1}}}})", "\"turn\""},
        {R"("figure": "Stick", "animations": {"a": {"duration": 1, "bones": {"arm": {"x": [[0, 0], [1, 1, "Odd"]]}}}})",
         "\"Odd\""},
    };
    for (const auto& [skin, complaint] : cases) {
        const std::string json = R"({"skins": {"only": {)" + std::string(skin) + "}}}";
        EXPECT_THAT([&] { Rig(json); }, ThrowsMessage<std::runtime_error>(HasSubstr(complaint)));
    }
}

} // namespace
} // namespace vexa
