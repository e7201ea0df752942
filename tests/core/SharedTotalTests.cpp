/*
 * Checks how a limited total is shared among addresses, and which holdings must give way when a
 * newcomer finds it full. Two tests play tables of steps: each take names its holding, says
 * whether it is granted, and lists the holdings asked to give way, in order. The first table
 * covers counts and amounts, the second covers waiting and age on a clock moved by hand. The last
 * test races two threads over one holding.
 */
#include "core/SharedTotal.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vexa {
namespace {

using testing::ElementsAreArray;

/// One thing done to the total, and what must come of it.
struct Step {
    enum Kind { Take, Keep, Release };
    // The fields from the address on matter only when taking; the other kinds need just the name
    // of an earlier holding.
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
    // In the first case a holds three and b one, so the total of four is full. c1 gets in at the
    // cost of a1, which leaves a with two. c2 is refused, because it would leave c with two and a
    // with one.
    const struct {
        const char* what;
        // The total for everyone comes first, then the most that one address may hold.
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
        // Keeps the shares alive by name, since dropping one releases it. A refused take leaves an
        // empty entry, which adds nothing to the sum below.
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
            // Copies the name, because the callback may run during a later step, when this step's
            // name is gone. The list is cleared before each take, so it shows only whom that take
            // asked.
            const auto giveWay = [&asked, name] { asked.push_back(name); };
            // An empty callback marks a holding that cannot be asked to give way.
            shares[name] = total.TryTake(step.Address, step.Amount,
                                         step.MayGiveWay ? SharedTotal::GiveWay(giveWay) : SharedTotal::GiveWay());
            EXPECT_EQ(shares[name].has_value(), step.IsGranted) << what << ": " << name;
            // Also covers refusals: when the room cannot be made whole, as for c1 with its amount
            // of five, nobody may have been asked.
            EXPECT_THAT(asked, ElementsAreArray(step.GaveWay)) << what << ": " << name;
        }

        // What was given way is counted out, and so never counted twice as its share goes.
        size_t held = 0;
        for (const auto& [name, share] : shares) held += share ? share->Amount() : 0;
        size_t givenWay = 0;
        for (const Step& step : steps) givenWay += step.GaveWay.size();
        for (const Step& step : steps) {
            // A holding that gave way still has its share object here, with its amount. In the
            // first case five shares exist and a1 gave way, so four are held.
            for (const std::string& name : step.GaveWay) held -= shares.at(name)->Amount();
        }
        EXPECT_EQ(total.Held(), held) << what;
        EXPECT_EQ(total.GivenWay(), givenWay) << what;
        shares.clear();
        // The shares that gave way are dropped here as well. If they were subtracted a second
        // time, the total would not come out at zero.
        EXPECT_EQ(total.Held(), 0U) << what;
    }
}

TEST(SharedTotal, HoldingsThatWaitGiveWayFirstWhateverTheirAddressesHold) {
    using namespace std::chrono_literals;
    enum Kind { Take, Idle, Linger, Keep, Pass };
    struct Act {
        Kind What;
        /// For a pass of time, its milliseconds.
        const char* Name;
        const char* Address = "";
        bool IsGranted = true;
        std::vector<std::string> GaveWay = {};
    };
    // In the second case a1 is about 1.5 s old when c1 comes, past the grace of one second, so it
    // goes although each address holds one. When d1 comes, b1 and c1 are a few milliseconds old
    // and stay, so d1 is refused.
    const struct {
        const char* what;
        std::vector<Act> acts;
    } cases[] = {
        {"an idle holding goes first, though its address holds no more than the newcomer",
         {{Take, "a1", "127.1.0.1"}, {Take, "b1", "127.1.0.2"}, {Idle, "b1"}, {Take, "c1", "127.1.0.3", true, {"b1"}}}},
        {"one past its grace goes by age, whatever the counts; one within it stays",
         {{Take, "a1", "127.1.0.1"},
          {Pass, "1500"},
          {Take, "b1", "127.1.0.2"},
          {Take, "c1", "127.1.0.3", true, {"a1"}},
          {Take, "d1", "127.1.0.4", false}}},
        {"an address that has held far longer without working than the newcomer gives way to it, one like it does not",
         {{Take, "a1", "127.1.0.1"},
          {Take, "b1", "127.1.0.2"},
          {Pass, "1500"},
          {Take, "c1", "127.1.0.3", true, {"a1"}},
          {Take, "a2", "127.1.0.1", true, {"b1"}},
          {Pass, "900"},
          {Take, "d1", "127.1.0.4", true, {"a2"}},
          {Take, "e1", "127.1.0.5", false}}},
        {"what lingers goes oldest first, to a newcomer that comes seldom",
         {{Take, "a1", "127.1.0.1"},
          {Take, "b1", "127.1.0.2"},
          {Linger, "b1"},
          {Linger, "a1"},
          {Take, "c1", "127.1.0.3", true, {"b1"}}}},
        {"a kept holding never goes, and an address's own idle one makes room within its share",
         {{Take, "a1", "127.1.0.1"},
          {Keep, "a1"},
          {Take, "b1", "127.1.0.2"},
          {Idle, "b1"},
          {Take, "b2", "127.1.0.2", true, {"b1"}},
          {Pass, "1500"},
          {Take, "c1", "127.1.0.3", true, {"b2"}},
          {Take, "d1", "127.1.0.4", false}}},
    };
    for (const auto& [what, acts] : cases) {
        auto now = std::chrono::steady_clock::time_point{} + 1h;
        // Room for two holdings, one per address, so the third address to come always needs
        // someone to give way. The clock reads the local time point, which the acts move forward.
        SharedTotal total({.Total = 2, .PerAddress = 1, .Grace = 1s}, [&] { return now; });
        std::map<std::string, std::optional<SharedTotal::Share>> shares;
        std::vector<std::string> asked;
        for (const Act& act : acts) {
            const std::string name = act.Name;
            // Sets the acts a millisecond apart, so no two holdings have the same age and the
            // oldest is well defined.
            now += 1ms;
            if (act.What == Pass) {
                now += std::chrono::milliseconds(std::stoi(name));
            } else if (act.What == Idle) {
                EXPECT_TRUE(shares.at(name)->Idle()) << what << ": " << name;
            } else if (act.What == Linger) {
                EXPECT_TRUE(shares.at(name)->Linger()) << what << ": " << name;
            } else if (act.What == Keep) {
                EXPECT_TRUE(shares.at(name)->Keep()) << what << ": " << name;
            } else {
                asked.clear();
                auto share = total.TryTake(act.Address, 1, [&asked, name] { asked.push_back(name); });
                EXPECT_EQ(share.has_value(), act.IsGranted) << what << ": " << name;
                EXPECT_THAT(asked, ElementsAreArray(act.GaveWay)) << what << ": " << name;
                // Stores a share only if it was granted. The holdings that gave way stay in the
                // map, and their later release must not disturb the count.
                if (share) shares.insert_or_assign(name, std::move(share));
            }
        }
    }
}

TEST(SharedTotal, AHoldingIsEitherKeptOrAskedToGiveWayNeverBoth) {
    // A newcomer from another address and the holder's own thread race, again and again.
    for (int round = 0; round < 2000; ++round) {
        SharedTotal total({.Total = 2, .PerAddress = 2});
        // Atomic because the callback runs on the newcomer's thread.
        std::atomic<bool> isAsked = false;
        auto oldest = total.TryTake("127.1.0.1", 1, [&] { isAsked = true; });
        // Fills the total, so the newcomer can only get in if a holding gives way. This one always
        // may, which leaves a way in when the oldest is kept.
        const auto other = total.TryTake("127.1.0.1", 1, [] {});
        std::optional<SharedTotal::Share> newcomer;
        std::thread comes([&] { newcomer = total.TryTake("127.1.0.2"); });
        // Races with the take on the other thread. It returns true only if the holding had not
        // been asked to give way by then.
        const bool isKept = oldest->Keep();
        // Both the flag and the newcomer's share are final only after the join, so the checks must
        // not move above it.
        comes.join();
        // Exactly one of the two must be true. Both would mean that a kept holding was asked to
        // go, and neither that the holder lost it without being asked.
        ASSERT_NE(isKept, isAsked.load()) << round;
        // Whichever won, the newcomer got in: the other holding gave way if the oldest was kept.
        ASSERT_TRUE(newcomer.has_value()) << round;
    }
}

} // namespace
} // namespace vexa
