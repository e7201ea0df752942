/*
 * Lays out rectangles, images, keys, an input field and particles on a screen of 640 by 1000 and
 * checks them through simulated touches, typing and captured pixels. Keys append to one shared
 * string, which the fixture empties after each click it makes, so an expectation sees only the
 * touch just made. Other events are gathered by subscriptions inside the tests.
 */
#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/CanvasParticles.h"
#include "platform/engine/canvas/InputField.h"
#include "platform/engine/canvas/Place.h"
#include "platform/engine/canvas/RawImage.h"
#include "tests/support/SceneDriver.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

class Key final : public Pressable {
public:
    Key(Node& node, std::string& clicks) : Pressable(node), _clicks(clicks) {}

private:
    // Writes the node's name for a click and "-" for a press that ended in some other way.
    void OnRelease(bool isClick) override { _clicks += isClick ? GetNode().Name() : "-"; }

    std::string& _clicks;
};

Place Square(Vec2 center, float side = 100) {
    return Place::Around(Anchor::LeftBottom, center, Vec2(side));
}

class Canvases : public testing::Test {
protected:
    Node& AddCanvas(int order) { return driver.Root().AddChild("Canvas").Add<Canvas>(order).GetNode(); }

    std::string ClickAt(Vec2 point) {
        driver.Tap(point);
        return std::exchange(clicks, {});
    }

    SceneDriver driver{{.Width = 640, .Height = 1000}};
    // Has to be declared after `driver`, because its initializer already adds a node to the
    // driver's root.
    Node& screen = AddCanvas(0);
    std::string clicks;
};

TEST_F(Canvases, PlacesGiveTheRectanglesTheyDescribe) {
    const struct {
        Place place;
        // Worked out for 640 by 1000. Fill takes left, bottom, right and top margins, so the right
        // edge is 640 - 30 = 610. The top strip ends 10 below 1000 and is 50 high, hence 940 to
        // 990, with 20 left free at both sides.
        Rect expected;
    } cases[] = {{Place::Fill(10, 20, 30, 40), {{10, 20}, {610, 960}}},
                 {Place::Around(Anchor::CenterTop, {0, -50}, {40, 20}), {{300, 940}, {340, 960}}},
                 {Place::Inside(Anchor::RightBottom, {-10, 10}, {40, 20}), {{590, 10}, {630, 30}}},
                 {Place::Strip(StretchAnchor::TopStretch, -10, 50, 20), {{20, 940}, {620, 990}}},
                 {Place::Strip(StretchAnchor::LeftStretch, 10, 50), {{10, 0}, {60, 1000}}}};
    for (const auto& [place, expected] : cases) {
        EXPECT_EQ(AddRect(screen, "", place).WorldBounds(), expected) << expected.Min.x;
        // Moving the pivot to the center must not move the rectangle.
        EXPECT_EQ(AddRect(screen, "", place.PivotedAtCenter()).WorldBounds(), expected) << expected.Min.x;
    }
}

TEST_F(Canvases, ATouchGoesToWhatIsSeenOnTop) {
    Put<Key>(screen, "a", Square({100, 100}), clicks);
    Node& b = Put<Key>(screen, "b", Square({150, 100}), clicks).GetNode();
    // Spans x from 200 to 240, outside b itself. It is no key, so a touch on it goes up to its
    // parent b.
    Put<RawImage>(b, "Badge", Place::Center({70, 0}, {40, 40}));
    Put<Key>(AddCanvas(-1), "c", Place::Fill(), clicks);
    // x = 120 lies in both a (50 to 150) and b (100 to 200); the later sibling is on top. What
    // misses both falls through to the canvas of order -1.
    EXPECT_EQ(ClickAt({120, 100}), "b");
    EXPECT_EQ(ClickAt({220, 100}), "b");
    EXPECT_EQ(ClickAt({500, 500}), "c");

    b.SendToBack();
    EXPECT_EQ(ClickAt({120, 100}), "a");

    // The press begins on a and is let go at 180, beyond its edge. That is no click for a, and b,
    // where it ends, hears nothing.
    driver.Drag({60, 100}, {180, 100});
    EXPECT_EQ(std::exchange(clicks, {}), "-");

    // A plain image on a higher canvas swallows touches although it reacts to none, until it is
    // disabled.
    auto& shade = Put<RawImage>(AddCanvas(1), "Shade", Place::Fill());
    EXPECT_EQ(ClickAt({120, 100}), "");
    shade.SetEnabled(false);
    EXPECT_EQ(ClickAt({120, 100}), "a");
}

TEST_F(Canvases, WhatIsHiddenOrClippedIsNeitherDrawnNorTouched) {
    Node& window = AddRect(screen, "Window", Square({200, 500}, 200));
    auto& group = window.Add<CanvasGroup>(0.5f);
    auto& nested = window.Add<Canvas>();
    group.SetClips(true);
    // The window ends at x = 300 and this face covers 250 to 350, so its right half is clipped
    // away.
    auto& face = Put<RawImage>(window, "k", Place::Center({100, 0}, {100, 100}), Color{1, 0, 0});
    face.GetNode().Add<Key>(clicks);
    // Negative padding enlarges the area that can be touched: the left edge moves from 250 to 230,
    // which lets the touch at 235 hit.
    face.SetHitPadding({-20, 0});

    const Bitmap picture = driver.Capture();
    // Full red at a group opacity of 0.5 adds about 128 over the clipped spot beside it.
    EXPECT_NEAR(picture.At(280, 500).R - picture.At(320, 500).R, 128, 20);
    EXPECT_EQ(ClickAt({235, 500}), "k");
    EXPECT_EQ(ClickAt({320, 500}), "");

    nested.SetEnabled(false);
    EXPECT_FALSE(driver.IsShown("k"));
    EXPECT_EQ(driver.CountDrawCalls(), 0);
    EXPECT_EQ(ClickAt({280, 500}), "");
}

TEST_F(Canvases, AnInputFieldEditsWholeCharactersWithinItsFilterAndLength) {
    auto& field = Put<InputField>(screen, "Name", Square({300, 300}, 200), TextStyle{}, 5u,
                                  [](char32_t character) { return character != U'×'; });
    std::vector<std::string> submitted;
    field.Submitted.Subscribe([&](const std::string& text) { submitted.push_back(text); }).Detach();

    // No field has been tapped yet, so this text must go nowhere.
    driver.Type("ignored");
    driver.Tap("Name");
    // The stray byte is not valid UTF-8 and is dropped, and the filter removes ×, which leaves
    // "aゆb". The literal is split because the hex escape would otherwise take in the "a".
    driver.Type("\x80"
                "a×ゆb");
    driver.PressKey(EditKey::Left);
    // Deletes ゆ as one character although it takes three bytes, and leaves the cursor between a
    // and b.
    driver.PressKey(EditKey::Backspace);
    // Only three more characters fit into five, so é, 1 and 2 go in before the b and the rest is
    // lost.
    driver.Type("é12345");
    driver.Tap(Vec2(10, 10));

    driver.Tap("Name");
    driver.PressKey(EditKey::Backspace);
    // Hiding the canvas in the middle of an edit closes the keyboard and discards the deletion
    // without submitting it.
    screen.Get<Canvas>()->SetEnabled(false);
    driver.Step();

    EXPECT_EQ(submitted, std::vector<std::string>{"aé12b"});
    EXPECT_EQ(field.Text(), "aé12b");
    EXPECT_FALSE(driver.GetEngine().GetKeyboard().IsOpen());
}

TEST_F(Canvases, ParticlesLandOnTheirTargetAndReportEveryArrival) {
    const Sprite coin;
    auto& particles = Put<CanvasParticles>(screen, "Coins", Square({100, 100}));
    Node& purse = AddRect(screen, "Purse", Square({500, 900}));

    std::string events;
    particles.FirstArrived.Subscribe([&] { events += 'F'; }).Detach();
    particles.Arrived.Subscribe([&] { events += 'a'; }).Detach();
    particles.Stopped.Subscribe([&] { events += 'S'; }).Detach();

    // 100 per second for 0.03 seconds makes three particles, each on its way for 0.3 seconds.
    particles.Emit({.Picture = &coin, .Target = purse, .Duration = 0.03f, .Rate = 100, .Lifetime = 0.3f});
    // One step to just before the first arrival, so that particle has to be close to the target
    // without having reported yet.
    driver.StepBy(0.299);
    const auto& corners = particles.GetMesh().Vertices;
    // Corners 0 and 2 of a quad are opposite each other, so their mean is its center.
    const Vec2 first = particles.GetNode().ToWorld().Apply((corners[0].Position + corners[2].Position) / 2.f);
    EXPECT_LT(glm::distance(first, Vec2(500, 900)), 15);
    EXPECT_EQ(events, "");

    driver.Run(1);
    // The first arrival is announced before it is counted as an ordinary one, and the stop follows
    // the last of the three.
    EXPECT_EQ(events, "FaaaS");
    EXPECT_TRUE(particles.GetMesh().Vertices.empty());
}

} // namespace
} // namespace vexa
