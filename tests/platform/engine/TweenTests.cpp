/*
 * Drives a TweenRunner by hand with chosen amounts of time and checks what the animations did to
 * one number and one string of letters. To moves the number, Note adds a letter when its step is
 * reached, and NoteAfter adds one when an awaited tween ends. Tweens played through the fixture
 * belong to its owner and end with it.
 */
#include "core/TaskScope.h"
#include "platform/engine/tween/TweenRunner.h"

#include <gtest/gtest.h>

#include <string>

namespace vexa {
namespace {

// Makes MarkDestroyed callable from the tests, so that an owner can end without a scene.
struct Owner : SceneObject {
    using SceneObject::MarkDestroyed;
};

class Tweens : public testing::Test {
protected:
    Tween Play(Animation animation) { return runner.Play(owner, std::move(animation)); }

    Animation To(float target, float seconds) {
        // The start value comes from a function, read when the step begins and not when the
        // animation is built, so that steps can follow on from one another.
        return ValueTo([this] { return value; }, target, seconds, Ease::Linear, [this](float v) { value = v; });
    }

    Animation Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    // The tween is taken by value, so the waiting coroutine keeps its own handle.
    Task<> NoteAfter(Tween tween, char letter) {
        co_await tween;
        notes += letter;
    }

    TweenRunner runner;
    Owner owner;
    float value = 0;
    std::string notes;
};

TEST(Easing, FollowsTheStandardCurves) {
    constexpr glm::vec2 hump[] = {{0, 0}, {0.5f, 1}, {1, 0}};
    // The default easing is a quadratic ease-out: 1 - 0.5 * 0.5 = 0.75. The exponential curves are
    // checked at their ends because the bare formula misses them by about 0.001, more than the
    // tolerance. Overshoot(2) doubles the usual 1.70158 of a back curve: 0.875 + 3.40316 / 8 =
    // 1.3004.
    const struct {
        Easing easing;
        float time, expected;
    } cases[] = {{{}, 0.5f, 0.75f},
                 {Ease::InSine, 0.5f, 0.2929f},
                 {Ease::InOutQuad, 0.75f, 0.875f},
                 {Ease::OutQuint, 0.5f, 0.9688f},
                 {Ease::InExpo, 0, 0},
                 {Ease::OutExpo, 0.2f, 0.75f},
                 {Ease::OutExpo, 1, 1},
                 {Ease::OutCirc, 0.5f, 0.866f},
                 {Ease::InBack, 0.5f, -0.0877f},
                 {Ease::OutBounce, 0.5f, 0.7656f},
                 {Easing::Overshoot(2), 0.5f, 1.3004f},
                 {Easing::Curve(hump), 0.25f, 0.5f},
                 {Easing::Curve(hump), 1, 0}};
    for (const auto& [easing, time, expected] : cases) EXPECT_NEAR(easing(time), expected, 1e-4) << expected;
}

TEST(Vibration, SwingsBothWaysWithinItsStrengthAndEndsAtRest) {
    const Vibration vibration{.Strength = {2, 0}, .Duration = 1, .Falloff = false};
    for (const auto offsetAt : {&Vibration::ShakeAt, &Vibration::PunchAt}) {
        float low = 0, high = 0;
        for (int step = 0; step < 100; ++step) {
            low = std::min(low, (vibration.*offsetAt)(step / 100.f).x);
            high = std::max(high, (vibration.*offsetAt)(step / 100.f).x);
        }
        // Allows a peak between 1.59 and 2.01: close to the strength of 2 but not beyond it,
        // whichever instants the 100 samples hit.
        EXPECT_NEAR(low, -1.8f, 0.21f);
        EXPECT_NEAR(high, 1.8f, 0.21f);
        EXPECT_EQ((vibration.*offsetAt)(0), glm::vec2());
        EXPECT_EQ((vibration.*offsetAt)(1), glm::vec2());
    }
}

TEST_F(Tweens, OneLongFrameRunsTheStepsInTheOrderOfTime) {
    // Written in reverse order of time. The value reaches 10 at second 1, 'a' follows, 'b' comes
    // at 2, and from 3 the value falls to 0 over two seconds, so at 4 it is 5.
    Play(Together(At(3, To(0, 2)), At(2, Note('b')), Sequence(To(10, 1), Note('a'))));
    runner.Update(4);
    EXPECT_EQ(notes, "ab");
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(Tweens, StoppingSkipsTheRestAndCompletingRunsIt) {
    const Tween stopped = Play(To(10, 1).Then(Note('s')));
    runner.Update(0.5f);
    stopped.Stop();
    // A stopped tween is over, so completing it must neither move the value to 10 nor add the 's'.
    stopped.Complete();
    runner.Update(1);
    EXPECT_FLOAT_EQ(value, 5);

    const Tween completed = Play(To(20, 1).Then(Note('c')).Looped());
    // Ends the loop too: the round is finished once, so there is one 'c'.
    completed.Complete();
    EXPECT_FALSE(completed.IsAlive());
    runner.Update(1);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_EQ(notes, "c");
}

TEST_F(Tweens, ALastCallbackFindsItsTweenOverAndMayStartTheNext) {
    // Declared before it is assigned, because the callback refers to it and runs later, from
    // Update.
    Tween tween;
    tween = Play(Sequence(
        Wait(1),
        [&] {
            EXPECT_FALSE(tween.IsAlive());
            tween.Complete();
            // The handle now names the new tween, while the old one still goes on to its last step
            // and notes the 'a'.
            tween.Replace(Play(To(10, 1)));
        },
        Note('a')));
    runner.Update(1);
    runner.Update(0.5f);
    EXPECT_EQ(notes, "a");
    EXPECT_FLOAT_EQ(value, 5);
}

TEST_F(Tweens, ACallbackMayStopItsTweenOrDestroyATarget) {
    Owner target;
    Tween tween;
    tween = Play(Sequence([&] { tween.Stop(); }, Wait(1), Note('a')));
    // The step needs a target that the callback before it destroys, so neither the move nor the
    // 'b' after it may happen.
    Play(Sequence([&] { target.MarkDestroyed(); }, To(10, 1).Needing(target), Note('b')));
    runner.Update(2);

    Play(Note('c'));
    owner.MarkDestroyed();
    runner.Update(1);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(value, 0);
}

TEST_F(Tweens, ALoopCarriesItsSpareTimeOverAtItsOwnTimeScale) {
    const Tween loop = Play(Sequence([this] { value = 0; }, Note('r'), To(10, 1)).Looped());
    loop.SetTimeScale(10);
    // Ten times the pace turns 0.225 s into 2.25 s: rounds start at 0, 1 and 2, and the third is a
    // quarter through, at 2.5.
    runner.Update(0.225f);
    EXPECT_EQ(notes, "rrr");
    EXPECT_NEAR(value, 2.5f, 1e-4);
}

TEST_F(Tweens, WaitersResumeWhenATweenEndsEitherWayUnlessCancelled) {
    TaskScope tasks;
    const Tween stopped = Play(Wait(9));
    // An empty tween counts as ended, so this waiter does not wait.
    tasks.Start(NoteAfter({}, 'n'));
    tasks.Start(NoteAfter(Play(Wait(2)), 'f'));
    tasks.Start(NoteAfter(stopped, 's'));
    NoteAfter(stopped, 'x').Cancel();

    stopped.Stop();
    runner.Update(1);
    EXPECT_EQ(notes, "ns");
    runner.Update(1);
    EXPECT_EQ(notes, "nsf");
}

} // namespace
} // namespace vexa
