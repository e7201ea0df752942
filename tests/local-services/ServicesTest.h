#pragma once

#include "tests/local-services/support/BackendCaller.h"
#include "tests/local-services/support/InMemoryServices.h"

#include <gmock/gmock.h>

namespace vexa {

/// Services on a driven clock, with two players logged in.
class ServicesTest : public testing::Test {
protected:
    static constexpr std::chrono::milliseconds Frame{40};

    BackendCaller LogIn(const std::string& name) {
        return {_services, "services", [this] { _services.Update(); }, name};
    }

    virtual void Step() {
        _clock.Advance(Frame);
        _services.Update();
    }

    void Pass(std::chrono::milliseconds time) {
        for (; time.count() > 0; time -= Frame) Step();
    }

    ManualClock _clock;
    InMemoryServices _services{_clock};
    BackendCaller _ann = LogIn("ann");
    BackendCaller _ben = LogIn("ben");
};

} // namespace vexa
