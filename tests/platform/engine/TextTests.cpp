/*
 * Checks text from the distance field of a shape up to labels in a rendered picture. Most tests
 * shape a text into the fixture's one layout, then measure or arrange it and look at the glyphs'
 * pens. The last one draws a whole screen twice, with the glyph atlas overflowing in between.
 */
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/canvas/RawImage.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/text/DistanceField.h"
#include "platform/engine/text/FontLibrary.h"
#include "platform/engine/text/WorldLabel.h"
#include "tests/support/SceneDriver.h"

#include <gtest/gtest.h>

#include <set>

namespace vexa {
namespace {

constexpr std::string_view Story =
    "When Ivan lands, he emits a ground shake around him. All nearby enemies take damage.";
constexpr std::string_view Upgrade = "120<color=\"green\">+12</color>";

class Texts : public testing::Test {
protected:
    // Returns the fixture's own layout, so the next call replaces the text behind an earlier
    // reference.
    TextLayout& Shaped(std::string_view text, bool hasMarkup = false) {
        layout.SetText(driver.GetEngine().Fonts().GetFont(FontWeight::Black), text, hasMarkup);
        return layout;
    }

    float WidthOf(std::string_view text) { return Shaped(text).Measure({}, 0).x; }

    // Glyphs on one line share a baseline, so the distinct pen heights are the lines. A line
    // without glyphs would not be counted.
    size_t CountLines() const {
        std::set<float> baselines;
        for (const auto& glyph : layout.Glyphs()) baselines.insert(glyph.Pen.y);
        return baselines.size();
    }

    SceneDriver driver;
    TextLayout layout;
};

TEST(DistanceField, MeasuresFromTheOutlineBothWays) {
    Bitmap disc(200, 200, 1);
    for (int y = 0; y < disc.Height; ++y) {
        for (int x = 0; x < disc.Width; ++x) disc.Row(y)[x] = std::hypot(x - 102, y - 102) < 50 ? 255 : 0;
    }

    // Shrinks five times with a reach of 8 field pixels. Field pixel 20 covers source pixels 100
    // to 104, whose middle is 102, so the disc's centre lands on (20, 20) and its radius of 50
    // becomes 10.
    const Bitmap field = DistanceFieldOf(disc, 5, 8);
    for (int y = 0; y < field.Height; ++y) {
        for (int x = 0; x < field.Width; ++x) {
            // The outline is at 128 and a pixel of distance is worth 16, more inside and less
            // outside. At the centre the distance 10 is clamped to 8, giving 256, which the
            // tolerance of 3 lets a byte's 255 meet.
            const double inside = std::clamp(10 - std::hypot(x - 20, y - 20), -8.0, 8.0);
            ASSERT_NEAR(field.Row(y)[x], 128 + 16 * inside, 3) << x << ", " << y;
        }
    }
}

TEST_F(Texts, PairsAreKerned) {
    // Both texts have the same letters, so without kerning they would be equally wide. The first
    // has more pairs of A and V side by side.
    EXPECT_LT(WidthOf("AVAV"), WidthOf("AAVV") - 1);
}

TEST_F(Texts, ATextWrapsOrShrinksToStayInItsBox) {
    // Shrink keeps the lines as written and reduces the size. Wrap breaks lines: the row of W's
    // has no space and is cut at full size, while "150 FriendPoints" stays on two lines and gets
    // smaller instead.
    const struct {
        std::string_view text;
        TextFit fit;
        Vec2 box;
        size_t lines;
        bool shrinks;
    } cases[] = {{"Play", TextFit::Shrink, {200, 40}, 1, false},
                 {Story, TextFit::Shrink, {200, 40}, 1, true},
                 {"one\ntwo", TextFit::Shrink, {200, 80}, 2, false},
                 {"alpha beta gamma", TextFit::Wrap, {180, 200}, 2, false},
                 {"WWWWWWWWWWWW", TextFit::Wrap, {140, 200}, 3, false},
                 {"WwwWwwWwwWww", TextFit::Wrap, {135, 200}, 4, false},
                 {"150 FriendPoints", TextFit::Wrap, {165, 200}, 2, true},
                 {Story, TextFit::Wrap, {300, 80}, 3, true}};
    for (const auto& [text, fit, box, lines, shrinks] : cases) {
        const TextStyle style{.Size = 28, .Fit = fit};
        // Arrange returns the size it settled on, which is below the style's when the text had to
        // shrink.
        const float size = Shaped(text).Arrange(style, {{}, box});
        EXPECT_EQ(size < style.Size, shrinks) << text;
        EXPECT_EQ(CountLines(), lines) << text;
        for (const auto& glyph : layout.Glyphs()) EXPECT_TRUE((Rect{{}, box}).Contains(glyph.Pen)) << text;
    }
}

TEST_F(Texts, AWrappedTextIsMeasuredAsWideAsItIsDrawn) {
    // Rather than cut the long word, the text gets smaller: a plate sized by the measure must still hold it.
    const TextStyle style{.Size = 48, .Fit = TextFit::Wrap};
    const Rect box{{}, {548, 300}};
    Shaped("LoadResultError: DorvoError: PlayFabIdsAreIdentical");
    const float measured = layout.Measure(style, box.Width()).x;

    layout.Arrange(style, box);
    // Pens mark where glyphs are placed, so this span leaves out the width of the last glyph and
    // is a lower bound for the measure.
    const auto [left, right] =
        std::ranges::minmax(layout.Glyphs() | std::views::transform([](const auto& glyph) { return glyph.Pen.x; }));
    EXPECT_GE(measured, right - left);
}

TEST_F(Texts, MarkupWorksOnlyWhereItIsAskedFor) {
    Shaped(Upgrade, true).Arrange({}, {});
    // The tags leave six glyphs, "120+12". Index 2 is the 0 before the tag, without a colour of
    // its own, and index 3 is the plus, the first one coloured.
    ASSERT_EQ(layout.Glyphs().size(), 6u);
    EXPECT_FALSE(layout.Glyphs()[2].Fill);
    EXPECT_TRUE(layout.Glyphs()[3].Fill);

    Shaped(Upgrade).Arrange({}, {});
    // Without markup the tags are drawn as text: 29 characters, 29 glyphs.
    EXPECT_EQ(layout.Glyphs().size(), Upgrade.size());
}

TEST_F(Texts, LabelsAreDrawnAgainAfterTheAtlasOverflows) {
    driver.Root().AddChild("Camera").Add<Camera>();
    driver.Root().AddChild("Damage").SetPosition({0, -4}).Add<WorldLabel>("110", 10.f).SetColor(Color::Hex(0xffd02e));

    Node& screen = driver.Root().AddChild("Screen").Add<Canvas>().GetNode();
    const auto row = [](float y, float height) { return Place::Strip(StretchAnchor::TopStretch, -y, height, 20); };
    Put<RawImage>(screen, "Sky", row(20, 1000), Color::Hex(0x38a8ff));
    Put<Label>(screen, "Title", row(40, 160), "VICTORY", TextStyle{.Size = 132});
    Put<Label>(screen, "Faded", row(200, 90), "Fading away", TextStyle{.Size = 72}).SetAlpha(0.5f);
    Put<Label>(screen, "Name", row(300, 40), "Player 4821 ゆうら Zoë", TextStyle{.Size = 20});
    Put<Label>(screen, "Upgrade", row(350, 40), Upgrade, TextStyle{}.WithMarkup());
    Put<Label>(screen, "Story", row(400, 200), Story, TextStyle{.Weight = FontWeight::Bold, .Fit = TextFit::Wrap});
    const Bitmap before = driver.SavePicture("text");

    FontLibrary& fonts = driver.GetEngine().Fonts();
    // Asks for one unused glyph after another until the generation moves on from 0, which tells
    // that the atlas has overflowed. It counts on the first picture having left the generation at
    // 0; otherwise the loop would not run and nothing would be tested.
    for (uint32_t glyph = 1000; fonts.Generation() == 0; ++glyph) fonts.GetGlyph(FontWeight::Bold, glyph);

    const Bitmap after = driver.Capture();
    // Glyphs may land elsewhere in the atlas the second time, so bytes may differ by up to 7.
    // Comparing the ranges also demands equal length.
    const auto isClose = [](int a, int b) { return std::abs(a - b) < 8; };
    EXPECT_TRUE(std::ranges::equal(before.Pixels, after.Pixels, isClose));
}

} // namespace
} // namespace vexa
