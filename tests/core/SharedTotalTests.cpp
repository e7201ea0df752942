#include "core/SharedTotal.h"

#include <gmock/gmock.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexa {
namespace {

using testing::ElementsAreArray;

/// One thing done to the total, and what must come of it.
struct Step {
    enum Kind { Take, Keep, Release };
    Kind What;
    const char* Name;
    const char* Address = "";
    size_t Amount = 1;
    bool MayGiveWay = true;
    bool IsGranted = true;
    /// The holdings asked to give way by this step, in the order asked.
    std::vector<std::string> GaveWay = {};
};

TEST(SharedTotal, GivesANewcomerRoomFromTheBiggestHoldersOldestHoldingThatMayGiveWay) {
    using enum Step::Kind;
    const struct {
        const char* what;
        SharedTotal::Limits limits;
        std::vector<Step> steps;
    } cases[] = {
        {"a newcomer gets the oldest of the biggest, and then no more than the others hold",
         {4, 3},
         {{Take, "a1", "127.1.0.1"},
          {Take, "a2", "127.1.0.1"},
          {Take, "a3", "127.1.0.1"},
          {Take, "b1", "127.1.0.2"},
          {Take, "c1", "127.1.0.3", 1, true, true, {"a1"}},
          {Take, "c2", "127.1.0.3", 1, true, false}}},
        {"two that hold about the same do not take turns cutting each other",
         {5, 5},
         {{Take, "a1", "127.1.0.1"},
          {Take, "a2", "127.1.0.1"},
          {Take, "a3", "127.1.0.1"},
          {Take, "b1", "127.1.0.2"},
          {Take, "b2", "127.1.0.2"},
          {Take, "b3", "127.1.0.2", 1, true, false}}},
        {"kept holdings and those that may not give way stay; the oldest that may goes",
         {3, 3},
         {{Take, "a1", "127.1.0.1"},
          {Take, "a2", "127.1.0.1", 1, false},
          {Take, "a3", "127.1.0.1"},
          {Keep, "a1"},
          {Take, "b1", "127.1.0.2", 1, true, true, {"a3"}},
          {Take, "c1", "127.1.0.3", 1, true, false}}},
        {"room is made of as many holdings as the amount needs, and only if it can be made whole",
         {10, 10},
         {{Take, "a1", "127.1.0.1", 3},
          {Take, "a2", "127.1.0.1", 3},
          {Take, "b1", "127.1.0.2", 4},
          {Take, "c1", "127.1.0.3", 5, true, false},
          {Take, "c2", "127.1.0.3", 3, true, true, {"a1"}}}},
        {"each address is held to its share, and a released holding makes room again",
         {10, 2},
         {{Take, "a1", "127.1.0.1"},
          {Take, "a2", "127.1.0.1"},
          {Take, "a3", "127.1.0.1", 1, true, false},
          {Release, "a1"},
          {Take, "a4", "127.1.0.1"}}},
        {"an IPv6 address is counted by its /64, an IPv4 one written as IPv6 as IPv4",
         {10, 2},
         {{Take, "v1", "2001:db8:0:7::1"},
          {Take, "v2", "2001:db8:0:7:ffff::2"},
          {Take, "v3", "2001:db8:0:7::3", 1, true, false},
          {Take, "w1", "2001:db8:0:8::1"},
          {Take, "m1", "127.1.0.1"},
          {Take, "m2", "::ffff:127.1.0.1"},
          {Take, "m3", "127.1.0.1", 1, true, false}}},
    };
    for (const auto& [what, limits, steps] : cases) {
        SharedTotal total(limits);
        std::map<std::string, std::optional<SharedTotal::Share>> shares;
        std::vector<std::string> asked;
        for (const Step& step : steps) {
            const std::string name = step.Name;
            if (step.What == Keep) {
                shares.at(name)->Keep();
                continue;
            }
            if (step.What == Release) {
                shares.at(name).reset();
                continue;
            }
            asked.clear();
            const auto giveWay = [&asked, name] { asked.push_back(name); };
            shares[name] = total.TryTake(step.Address, step.Amount,
                                         step.MayGiveWay ? SharedTotal::GiveWay(giveWay) : SharedTotal::GiveWay());
            EXPECT_EQ(shares[name].has_value(), step.IsGranted) << what << ": " << name;
            EXPECT_THAT(asked, ElementsAreArray(step.GaveWay)) << what << ": " << name;
        }

        // What was given way is counted out, and so never counted twice as its share goes.
        size_t held = 0;
        for (const auto& [name, share] : shares) held += share ? share->Amount() : 0;
        size_t givenWay = 0;
        for (const Step& step : steps) givenWay += step.GaveWay.size();
        for (const Step& step : steps) {
            for (const std::string& name : step.GaveWay) held -= shares.at(name)->Amount();
        }
        EXPECT_EQ(total.Held(), held) << what;
        EXPECT_EQ(total.GivenWay(), givenWay) << what;
        shares.clear();
        EXPECT_EQ(total.Held(), 0U) << what;
    }
}

} // namespace
} // namespace vexa
