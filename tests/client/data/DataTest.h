#pragma once

#include "tests/client/data/FakeDataWorld.h"
#include "tests/core/CapturedLog.h"

#include <gmock/gmock.h>

namespace vexa {

using Texts = std::vector<std::string>;

struct DrivenTime {
    ManualClock Time;
    Scheduler Frames{Time};
};

/// A client that has just been started, with its clock in the test's hands.
struct DataTest : testing::Test, DrivenTime, FakeDataWorld {
    DataTest() : FakeDataWorld(Frames) {}

    /// Long enough for several calls with all their retries.
    void Settle() {
        for (int frame = 0; frame < 100; ++frame) {
            Time.Advance(std::chrono::milliseconds(10));
            Frames.RunFrame();
        }
    }

    template <class T>
    T Await(Task<T> task) {
        Settle();
        if (task.IsPending()) throw std::runtime_error("The task is left waiting");
        return task.Result();
    }

    CapturedLog Log;
};

/// The same, with the sample player logged in and loaded.
struct LoadedDataTest : DataTest {
    LoadedDataTest() { Load(); }
};

} // namespace vexa
