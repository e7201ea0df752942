/*
 * Drives buttons and touch input with a simulated finger, from the press through moves to the
 * release. TouchInput decides whether the gesture is still a click or has become a drag, the
 * buttons turn that into Pressed, Clicked or PressBecameInvalid, and the tests record these as
 * letters in one string. Animations need frames to run, so sizes and positions are mostly checked
 * after driver.Run.
 */
#include "client/toolkit/animations/TeamCardPressAnimation.h"
#include "client/toolkit/buttons/ButtonCollectionBase.h"
#include "client/toolkit/layout/UiKit.h"
#include "platform/engine/render/Camera.h"
#include "tests/client/toolkit/support/ToolkitDriver.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

constexpr Vec2 Middle(300, 500);
constexpr Vec2 ButtonSize(200, 100);

class Stack final : public ButtonCollectionBase {
public:
    // Each button appends its name to the caller's string, held by reference, so the string must
    // outlive the stack. The second button is made unavailable, and the stack starts closed.
    Stack(Node& node, const UiKit& ui, ButtonBase& opener, std::string& clicks) : ButtonCollectionBase(node, &opener) {
        for (const char* name : {"a", "b", "c"}) {
            const ButtonParts button = ui.TextButton(node, name, Place::Fill(), name);
            AddButton(button.Face, button.Button, [&clicks, name] { clicks += name; });
        }
        Elements()[1].SetAvailability(false);
        ForceCloseButtons();
    }
};

class Buttons : public testing::Test {
protected:
    void Note(Event<>& event, char letter) {
        event.Subscribe([this, letter] { notes += letter; }).Detach();
    }

    ToolkitDriver driver;
    TouchInput& touch = driver.Kit.TouchInput;
    const UiKit ui{driver.Kit};
    Node& screen = ui.Screen(driver.Root(), "Screen").GetNode();
    const Place place = Place::Around(Anchor::LeftBottom, Middle, ButtonSize);
    std::string notes;
};

TEST_F(Buttons, ADragLocksToOneAxisBeyondTheThreshold) {
    using enum InputDirection;
    // The threshold of 25 is exclusive: 25 is no drag, 25.01 is. Equal parts, as in (-30, 30),
    // count as vertical.
    const std::pair<Vec2, InputDirection> cases[] = {
        {{25, 0}, None}, {{25.01f, 0}, Horizontal}, {{-30, 30}, Vertical}, {{10, -40}, Vertical}};
    EXPECT_FALSE(touch.IsClickValid());

    for (const auto& [move, expected] : cases) {
        std::optional<InputDirection> released;
        const Subscription watch = touch.InputRelease.Subscribe([&](Vec2, float, InputDirection direction) {
            released = direction;
            EXPECT_EQ(touch.IsClickValid(), direction == None);
        });
        driver.Drag(Middle, Middle + move, 0);
        EXPECT_EQ(released, expected) << move.x;
        EXPECT_TRUE(touch.IsClickValid());
    }
}

TEST_F(Buttons, AReleaseReportsTheSpeedOfTheLastFramesAndThePlaceInTheWorld) {
    // The camera is turned by 180 degrees, so a release at the bottom of the screen lands at +10
    // in the world.
    touch.SetGameplayCamera(driver.Root().AddChild("Eye").SetRotation(180).Add<Camera>(10.f));
    float speed = 0;
    Vec2 inWorld;
    touch.InputRelease.Subscribe([&](Vec2, float velocity, InputDirection) { speed = velocity; }).Detach();
    touch.InputReleaseWorld.Subscribe([&](Vec2 position) { inWorld = position; }).Detach();

    // Two seconds of rest come before the move, so a mean over the whole press would give -200;
    // the release reports -560, close to the 600 a second of the move itself.
    driver.Press({320, 600});
    driver.Run(2);
    driver.MoveTo({320, 0}, 1);
    driver.Release();
    EXPECT_NEAR(speed, -600.0 * 14 / 15, 1);
    EXPECT_NEAR(inWorld.y, 10, 1e-3);
}

TEST_F(Buttons, AReleaseWithoutAPressIsIgnored) {
    driver.Press(Middle);
    // Built while the finger is already down, so it meets a release whose press it never saw.
    TouchInput late(driver.GetEngine());
    late.InputRelease.Subscribe([] { ADD_FAILURE(); }).Detach();
    driver.Step();
    driver.Release();
}

TEST_F(Buttons, EveryPressEndsOnceAndLeavesTheButtonAtItsSize) {
    const ButtonParts button = ui.TextButton(screen, "Play", place, "PLAY");
    Note(button.Button.Pressed, 'p');
    Note(button.Button.Clicked, 'c');
    Note(button.Button.PressBecameInvalid, 'x');

    // The button reaches 100 to each side and a drag begins beyond 25: 40 ends the click for good,
    // even after coming back, while 95 to 110 moves just 15 but leaves the face.
    const struct {
        const char* what;
        std::vector<Vec2> path;
        const char* expected;
    } cases[] = {{"a click", {{0, 0}, {20, 0}}, "pc"},
                 {"a click on the rim that the press shrinks", {{99, 0}}, "pc"},
                 {"a drag that comes back", {{0, 0}, {40, 0}, {0, 0}}, "px"},
                 {"a slip off the edge", {{95, 0}, {110, 0}}, "px"},
                 {"a slip onto it", {{110, 0}, {95, 0}}, ""}};
    for (const auto& [what, path, expected] : cases) {
        driver.Press(Middle + path.front());
        for (const Vec2& point : path) driver.MoveTo(Middle + point, 0.02);
        if (notes == "p") EXPECT_LT(button.Root.Scale().x, 1) << what;
        driver.Release();
        driver.Run(0.3);
        EXPECT_EQ(std::exchange(notes, {}), expected) << what;
        EXPECT_EQ(button.Root.Scale(), Vec2(1)) << what;
    }
}

TEST_F(Buttons, ASelectedCardReturnsToItsSelectedSizeAfterADrag) {
    ButtonBase& button = ui.TouchArea(screen, "Card", place);
    auto& press = button.GetNode().Add<TeamCardPressAnimation>(button);
    button.Clicked.Subscribe([&] { press.PressedToSelected(); }).Detach();

    driver.Tap(Middle);
    driver.Run(0.5);
    // 60 is past the drag threshold, so Clicked is not raised again and the card falls back to
    // 1.1, not to 1.
    driver.Drag(Middle, Middle + Vec2(0, 60));
    driver.Run(0.5);
    EXPECT_FLOAT_EQ(press.CurrentScale(), 1.1f);

    button.GetNode().SetActive(false);
    EXPECT_EQ(press.CurrentScale(), 1);
}

TEST_F(Buttons, AStackSlidesOutAndOnlyItsAvailableButtonsAct) {
    ButtonBase& opener = ui.TextButton(screen, "Open", place, "...").Button;
    const auto& stack = Put<Stack>(screen, "Stack", place, ui, opener, notes);

    driver.Tap("Open");
    driver.Run(0.3);
    EXPECT_EQ(driver.Find("c").Position().y, 3 * ButtonSize.y + 9);
    for (const char* name : {"a", "b", "c"}) driver.Tap(name);
    EXPECT_EQ(notes, "ac");

    // Closing takes time: the stack counts as closed once the slide is over, not at the tap.
    driver.Tap("Open");
    EXPECT_FALSE(stack.IsClosed());
    driver.Run(0.3);
    EXPECT_TRUE(stack.IsClosed());
    EXPECT_FALSE(driver.Find("c").Get<Graphic>()->IsEnabled());
}

} // namespace
} // namespace vexa
