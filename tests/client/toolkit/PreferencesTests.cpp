/*
 * Checks how settings are read, stepped and written back through a SettingsStore. The store holds
 * plain numbers, so the managers must cope with those that stand for no value.
 */
#include "client/toolkit/preferences/DragPreferenceManager.h"
#include "client/toolkit/preferences/TutorialStateManager.h"

#include <gtest/gtest.h>

#include <climits>

namespace vexa {
namespace {

TEST(Preferences, AimingStartsAtItsDefaultsAndTogglesUnderItsOwnKeys) {
    SettingsStore settings;
    DragPreferenceManager aiming(settings);
    EXPECT_EQ(aiming.DragTypePreference(), DragType::Push);
    EXPECT_EQ(aiming.OutcomePreviewPreference(), OutcomePreview::On);

    EXPECT_EQ(aiming.IncrementOutcomePreviewPreference(), OutcomePreview::Off);
    EXPECT_EQ(settings.GetInt("outcome_preview"), 1);

    // The step goes by parity: an odd number gives 0 and an even one 1, also below zero. INT_MAX
    // has no successor in an int, so a plain stored + 1 would overflow.
    const struct {
        int stored, next;
    } cases[] = {{0, 1}, {1, 0}, {5, 0}, {-4, 1}, {INT_MAX, 0}};
    for (auto [stored, next] : cases) {
        settings.SetInt("type_drag", stored);
        EXPECT_EQ(aiming.IncrementDragTypePreference(), static_cast<DragType>(next)) << stored;
        EXPECT_EQ(settings.GetInt("type_drag"), next);
    }
}

TEST(Preferences, TheTutorialAdvancesAndStaysCompleted) {
    SettingsStore settings;
    TutorialStateManager tutorial(settings);
    EXPECT_EQ(tutorial.GetTutorialState(), TutorialState::PartOne);

    // 3 is the last state, so the fourth step leaves it at 3.
    for (const int expected : {1, 2, 3, 3}) {
        tutorial.Increment();
        EXPECT_EQ(settings.GetInt("tutorial_state"), expected);
    }
}

// The game starts by asking where the tutorial stands, and the options show each setting by its value: a number that
// no value has must read as the default, or neither could go on.
TEST(Preferences, ANumberThatIsNoValueReadsAsTheDefault) {
    SettingsStore settings;
    DragPreferenceManager aiming(settings);
    TutorialStateManager tutorial(settings);

    // 4 is the first number past the last tutorial state, and -1 the nearest one below the first.
    for (const int stored : {-1, 4, 7, INT_MIN, INT_MAX}) {
        settings.SetInt("tutorial_state", stored);
        settings.SetInt("type_drag", stored);
        settings.SetInt("outcome_preview", stored);
        EXPECT_EQ(tutorial.GetTutorialState(), TutorialState::PartOne) << stored;
        EXPECT_EQ(aiming.DragTypePreference(), DragType::Push) << stored;
        EXPECT_EQ(aiming.OutcomePreviewPreference(), OutcomePreview::On) << stored;

        // The tutorial steps on from the state as read, so a stray number is followed by 1, just
        // as 0 would be.
        tutorial.Increment();
        EXPECT_EQ(settings.GetInt("tutorial_state"), 1) << stored;
    }
}

} // namespace
} // namespace vexa
