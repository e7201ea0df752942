/*
 * Runs small scenes frame by frame and checks the order of component callbacks, pointer events and
 * tasks, then where nodes end up. Probe components write a line for a callback into the fixture's
 * journal, which a test compares with the order it expects. A reaction set on a probe changes the
 * scene from inside such a callback. Taking the journal also empties it, so the next check sees
 * just what came after.
 */
#include "tests/support/SceneDriver.h"

#include <gmock/gmock.h>

namespace vexa {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

/// Writes down every callback, and can be given something to do in one of them.
class Probe final : public Component {
public:
    Probe(Node& node, Journal& journal) : Component(node), _journal(journal) {}

    std::map<std::string, std::function<void()>> Reactions;

    void WaitAndListen(Event<>& event) {
        Listen(event, [this] { Note("heard"); });
        Run(NoteLater());
    }

private:
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Task<> NoteLater() {
        co_await NextFrame();
        Note("resumed");
    }

    void Note(const std::string& what) {
        // The line is written before the reaction runs, so whatever the reaction causes stands
        // after it in the journal. Asking contains first keeps operator[] from adding an empty
        // function, which would throw when called.
        _journal.push_back(GetNode().Name() + " " + what);
        if (Reactions.contains(what)) Reactions[what]();
    }

    Journal& _journal;
};

class SceneTest : public testing::Test {
protected:
    Probe& AddProbe(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(_journal); }
    Journal TakeJournal() { return std::exchange(_journal, {}); }

    // Declared before the driver and so destroyed after it: probes in the driver's scene hold a
    // reference to this journal.
    Journal _journal;
    SceneDriver _driver;
    Node& _root = _driver.Root();
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y;
}

TEST_F(SceneTest, AFrameRunsInputThenFixedStepsThenUpdatesThenLateUpdates) {
    Event<> unused;
    AddProbe(_root, "a").WaitAndListen(unused);
    Pointer& pointer = _driver.GetEngine().GetPointer();
    pointer.Pressed.Subscribe([&] { _journal.push_back("pressed"); }).Detach();
    pointer.Report({1, 1}, true);

    // The counts fit a fixed step of 0.04 s: 0.09 s holds two steps and leaves 0.01, 0.029 more
    // makes 0.039 and no step, and the last 0.001 completes the third.
    _driver.StepBy(0.09);
    EXPECT_THAT(TakeJournal(),
                ElementsAre("a enable", "pressed", "a start", "a fixed", "a fixed", "a update", "a resumed", "a late"));
    _driver.StepBy(0.029);
    EXPECT_THAT(TakeJournal(), ElementsAre("a update", "a late"));
    _driver.StepBy(0.001);
    EXPECT_THAT(TakeJournal(), ElementsAre("a fixed", "a update", "a late"));
}

TEST_F(SceneTest, ATapWithinOneFrameIsStillPressedHeldAndReleasedWhereItHappened) {
    Pointer& pointer = _driver.GetEngine().GetPointer();
    for (auto [event, name] :
         {std::pair(&pointer.Pressed, "down"), {&pointer.Held, "held"}, {&pointer.Released, "up"}}) {
        event->Subscribe([this, name](Vec2 at) { _journal.push_back(fmt::format("{} {}", name, at.x)); }).Detach();
    }
    // Five reports arrive before a single frame has run. The expected lines fit one change of
    // state a frame: down and held at 2, up at 4, down and held at 5. The move to 3 leaves no
    // line, and the press keeps the place where it began.
    for (auto [x, isDown] : {std::pair(1, false), {2, true}, {3, true}, {4, false}, {5, true}}) {
        pointer.Report({x, 0}, isDown);
    }

    _driver.Step(3);
    EXPECT_THAT(_journal, ElementsAre("down 2", "held 2", "up 4", "down 5", "held 5"));
}

TEST_F(SceneTest, SwitchingFromInsideCallbacksKeepsEnablesAndDisablesPaired) {
    Probe& parent = AddProbe(_root, "parent");
    Probe& child = AddProbe(parent.GetNode(), "child");
    parent.GetNode().SetActive(false);
    EXPECT_THAT(TakeJournal(), ElementsAre("parent enable", "child enable", "parent disable", "child disable"));

    // The child is switched off before its own enable has come, so it gets neither an enable nor a
    // disable.
    parent.Reactions["enable"] = [&] { child.GetNode().SetActive(false); };
    parent.GetNode().SetActive(true);
    EXPECT_THAT(TakeJournal(), ElementsAre("parent enable"));

    // Assigning the whole map also drops the "enable" reaction, so enabling the parent again below
    // leaves the child alone.
    parent.Reactions = {{"update", [&] {
                             parent.SetEnabled(false);
                             parent.SetEnabled(true);
                             child.GetNode().SetActive(true);
                         }}};
    _driver.Step();
    // The child wakes in the middle of the update phase: it is enabled at once and started in the
    // same frame, has no update in it, but takes part in the late updates.
    EXPECT_THAT(TakeJournal(), ElementsAre("parent start", "parent update", "parent disable", "parent enable",
                                           "child enable", "child start", "parent late", "child late"));
}

TEST_F(SceneTest, DestroyingEndsUpdatesTasksAndSubscriptionsAtOnce) {
    Event<> event;
    Node& doomed = _root.AddChild("doomed");
    Probe& killer = AddProbe(doomed, "a");
    Probe& victim = AddProbe(doomed, "b");
    victim.WaitAndListen(event);
    const Ref<Probe> watcher = victim;
    // Runs inside the first probe's update, before the second has had its own. The second Destroy
    // must add no lines, the probe added to the destroyed node must stay silent, the raised event
    // must not be heard, and the reference must already be empty.
    killer.Reactions["update"] = [&] {
        doomed.Destroy();
        doomed.Destroy();
        AddProbe(doomed, "too late");
        event.Raise();
        EXPECT_FALSE(watcher);
    };
    TakeJournal();

    _driver.Step(2);
    EXPECT_THAT(_journal,
                ElementsAre("a start", "b start", "a update", "a disable", "a destroy", "b disable", "b destroy"));
    EXPECT_TRUE(_root.Children().empty());
}

TEST_F(SceneTest, RectanglesFollowTheirAnchorsWhenTheParentIsResized) {
    Node& panel = _root.AddChild("panel").SetPivot({0, 0}).SetSize({200, 100});
    // Anchored along the panel's top edge: 200 - 20 = 180 wide and 30 high, with the top at 100 -
    // 5 = 95, which gives x from 10 to 190 and y from 65 to 95.
    Node& bar = panel.AddChild("bar").SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-20, 30}).SetY(-5);
    Node& icon = bar.AddChild("icon").SetAnchor({1, 0.5f});
    EXPECT_EQ(bar.WorldBounds(), (Rect{{10, 65}, {190, 95}}));

    panel.SetSize({400, 200});
    EXPECT_EQ(bar.WorldBounds(), (Rect{{10, 165}, {390, 195}}));
    ExpectNear(icon.WorldPosition(), {390, 180});
}

TEST_F(SceneTest, ReparentingKeepsEitherTheLocalOrTheWorldPlace) {
    Node& arm = _root.AddChild("arm").SetPosition({10, 0}).SetRotation(90).SetScale(2);
    Node& hand = arm.AddChild("hand").SetPosition({1, 0}).SetScale({-1, 1});
    // The local (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2) and moved by (10,
    // 0).
    ExpectNear(hand.WorldPosition(), {10, 2});

    hand.SetParentInPlace(_root);
    ExpectNear(hand.Position(), {10, 2});
    ExpectNear(hand.Scale(), {-2, 2});
    EXPECT_FLOAT_EQ(hand.Rotation(), 90);

    hand.SetParent(arm);
    // Now the local place (10, 2) is what stays: scaled to (20, 4), turned to (-4, 20), moved to
    // (6, 20).
    ExpectNear(hand.WorldPosition(), {6, 20});
    EXPECT_EQ(_root.Find("arm/hand"), &hand);
    // A node can't go under its own child, as that would close a loop in the tree.
    EXPECT_THROW(arm.SetParent(hand), std::invalid_argument);
}

} // namespace
} // namespace vexa
