/*
 * Runs the interface's timed effects on a scene driver and samples them at chosen moments. The
 * looping broadcasters start with their canvas state and report through an event, whereas popups,
 * toasts, the tutorial hand and the ground are started by a call and then moved on by the driver's
 * frames. The tests therefore check values after a set time, often on both sides of the moment an
 * effect ends.
 */
#include "client/toolkit/animations/CardJumpAnimationBroadcaster.h"
#include "client/toolkit/animations/ClockTurnAnimationBroadcaster.h"
#include "client/toolkit/animations/DarkShadePopup.h"
#include "client/toolkit/animations/PanelPopup.h"
#include "client/toolkit/overlays/GroundDesignManager.h"
#include "client/toolkit/overlays/MemoDisplay.h"
#include "client/toolkit/overlays/TutorialVisualManager.h"
#include "platform/engine/canvas/CanvasGroup.h"
#include "platform/engine/canvas/Label.h"
#include "platform/engine/canvas/RawImage.h"
#include "platform/engine/render/Camera.h"
#include "tests/support/SceneDriver.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

class InterfaceAnimations : public testing::Test {
protected:
    SceneDriver driver;
    Node& node = driver.Root().AddChild("Subject");
    CanvasStateBroadcaster& state = driver.Root().AddChild("Canvas").Add<CanvasStateBroadcaster>();
};

TEST_F(InterfaceAnimations, ACardJumpsInOneLoopUntilItsCanvasTurnsOff) {
    CardJumpPose pose;
    int reports = 0;
    const Subscription watch =
        node.Add<CardJumpAnimationBroadcaster>(state).JumpAnimationUpdated.Subscribe([&](const CardJumpPose& next) {
            pose = next;
            ++reports;
        });
    state.BroadcastCanvasState(true);
    // A second broadcast must not start a second loop: five steps give five reports.
    state.BroadcastCanvasState(true);

    // Each row holds the time since the last one, so the jump is over after 1.04 seconds: squashed
    // down, up to 36, held there, down again and back to rest.
    const struct {
        double seconds;
        Vec2 scale;
        float y;
    } phases[] = {{0.1, {1.1f, 0.6f}, -30},
                  {0.3, {1.12f, 1.12f}, 36},
                  {0.24, {1.12f, 1.12f}, 36},
                  {0.3, {1.12f, 0.6f}, -30},
                  {0.1, {1, 1}, 0}};
    for (const auto& [seconds, scale, y] : phases) {
        driver.StepBy(seconds);
        EXPECT_LT(glm::distance(pose.Scale, scale), 0.005f) << y;
        EXPECT_NEAR(pose.YPosition, y, 0.5f);
    }
    EXPECT_EQ(pose, CardJumpPose{});
    EXPECT_EQ(reports, 5);

    driver.Run(1.4);
    EXPECT_GT(pose.YPosition, 30);
    // Turned off in mid-jump, the card must still be told its rest pose.
    state.BroadcastCanvasState(false);
    driver.Run(0.1);
    EXPECT_EQ(pose, CardJumpPose{});
}

TEST_F(InterfaceAnimations, AClockTicksAndGoesOnAfterBeingHidden) {
    float rotation = 1;
    const Subscription watch =
        node.Add<ClockTurnAnimationBroadcaster>(state).ClockRotationUpdate.Subscribe([&](float z) { rotation = z; });
    state.BroadcastCanvasState(true);
    driver.Run(1.4);
    EXPECT_EQ(rotation, -90);

    // Hiding puts the rotation back to 0 and the count begins afresh: 2.4 seconds after the return
    // it has made two quarter turns, not three.
    node.SetActive(false);
    driver.Run(1);
    EXPECT_EQ(rotation, 0);
    node.SetActive(true);
    driver.Run(2.4);
    EXPECT_EQ(rotation, -180);
}

TEST_F(InterfaceAnimations, APopUpOvershootsOverItsShade) {
    auto& shade = node.Add<RawImage>();
    // The popup objects are temporaries, gone at the end of their statements, so the animations
    // must run on without them.
    PanelPopup(node, 4).Play();
    DarkShadePopup(shade).Play();
    driver.Run(0.08);
    EXPECT_GT(node.Scale().x, 1.05f);
    driver.Run(0.1);
    EXPECT_EQ(node.Scale(), Vec2(1));
    EXPECT_EQ(shade.GetColor(), DarkShadePopup::ShadeColor);
}

TEST_F(InterfaceAnimations, ToastsRiseFadeAndAreUsedAgain) {
    auto& toasts = node.Add<MemoDisplay>();
    toasts.SetMemo("one", true, 100);
    toasts.SetMemo("two", true, 100);
    driver.Run(2.4);
    EXPECT_GT(driver.Find("Memo").Position().y, 120);
    driver.Run(0.1);
    EXPECT_FALSE(driver.IsShown("Memo"));

    toasts.SetMemo("three");
    const Label& label = *driver.Find("Memo").GetBelow<Label>();
    // Two children for three toasts: the third took over a finished one, so the opacity left by
    // its fade has to be reset.
    EXPECT_EQ(node.Children().size(), 2u);
    EXPECT_EQ(label.GetColor(), Color::White());
    EXPECT_EQ(label.FontSize(), 48);
    EXPECT_EQ(driver.Find("Memo").Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(InterfaceAnimations, ARepeatedToastTakesThePlaceOfTheOneStillShowing) {
    auto& toasts = node.Add<MemoDisplay>();
    const auto shown = [&] {
        std::vector<std::pair<std::string, float>> memos;
        for (const auto& child : node.Children()) {
            if (child->IsActive()) memos.emplace_back(child->GetBelow<Label>()->Text(), child->Position().y);
        }
        return memos;
    };
    toasts.SetMemo("Card is already active!", true, 100);
    driver.Run(1);
    toasts.SetMemo("Not enough elixir!", true, 300);
    // The same text replaces its toast at 100, so two entries remain and not three.
    toasts.SetMemo("Card is already active!", true, 200);
    driver.Run(1);
    EXPECT_THAT(shown(), testing::UnorderedElementsAre(std::pair<std::string, float>("Card is already active!", 200),
                                                       std::pair<std::string, float>("Not enough elixir!", 300)));
    // By now 2.6 seconds have passed since the last call, longer than the 2.5 that a toast lasts.
    driver.Run(1.6);
    EXPECT_THAT(shown(), testing::IsEmpty());
}

TEST_F(InterfaceAnimations, TheHandRestartsOnlyForANewGesture) {
    auto& guide = node.Add<TutorialVisualManager>(driver.Root().AddChild("Eye").Add<Camera>());
    guide.ShowCanvas();
    for (int frame = 0; frame < 20; ++frame) {
        // The target wavers by 0.05 between frames. That must count as the same gesture: if each
        // call restarted the hand, it would not reach its place.
        guide.PlayTapAnimationAtPosition({100, 200 + frame % 2 * 0.05f});
        driver.Step();
    }
    EXPECT_EQ(driver.Find("Hand").WorldPosition(), Vec2(100, 200));

    guide.PlayPressAndDragAnimationAtPositions({100, 200}, {100, 500});
    driver.Step();
    EXPECT_NEAR(driver.Find("Hand").WorldPosition().y, 280, 1);
    driver.Run(0.85);
    const Vec2 bar = driver.Find("DragBar").Size();
    EXPECT_NEAR(bar.x, 115, 10);
    EXPECT_NEAR(bar.y, bar.x / 10, 1e-3);

    guide.StopAndHideComponents();
    driver.Run(2);
    EXPECT_FALSE(driver.IsShown("Hand"));
}

TEST_F(InterfaceAnimations, TheGroundRisesBackFirstAndDropsOutOfSight) {
    auto& ground = node.Add<GroundDesignManager>();
    const float screen = driver.GetEngine().ScreenSize().y;
    bool isUp = false;
    ground.MoveUpwardOffScreen([&] { isUp = true; });

    // The back arrives first, 160 above the front's own goal (275 against 115); the callback waits
    // for the front.
    driver.Run(0.55);
    EXPECT_FLOAT_EQ(ground.BackHeight(), screen + 275);
    EXPECT_FALSE(isUp);
    driver.Run(0.05);
    EXPECT_FLOAT_EQ(ground.FrontHeight(), screen + 115);
    EXPECT_TRUE(isUp);

    // Complete jumps to the end without running frames, and the distance of 160 remains: -225
    // against -385.
    ground.MoveDownwardOffScreen().Complete();
    EXPECT_EQ(ground.FrontHeight(), -385);
    EXPECT_EQ(ground.BackHeight(), -225);
}

} // namespace
} // namespace vexa
