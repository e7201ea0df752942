/*
 * Holds the messages of a match against bytes written out by hand and reads them back. What a
 * Create function or a test has written goes to a Read function directly, padded to whole bytes,
 * or cut short, and malformed bytes must give no value rather than a wrong one. The tests share
 * `Info` and `Opponent`, and a test that needs a faulty match spoils a copy. The last test covers
 * how a finished match becomes a trophy change for either side.
 */
#include "match-protocol/MessageHelpers.h"
#include "simulation/teams/ActiveTeam.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

using namespace MessageHelpers;

// Compressed, this tap is 0x11 and the opposing one 0x25: the slot is in the upper four bits, and
// the lower four differ with the side.
const GameInput OwnTap = GameInput::EntityTapInput(GameSide::BOTTOM, 1);
const GameInput OpposingTap = GameInput::EntityTapInput(GameSide::TOP, 2);
const TeamSetup Opponent{{{{}, {EIT::t_Ark, 1, 0}, {EIT::t_Jade, 9, 2}}}};

const MatchInfo Info{true,
                     240,
                     -5,
                     {{TimelineEventType::ElixirUp_2x, F64(2), 180}},
                     GameSide::TOP,
                     C::DefaultTeam(),
                     "Zoë",
                     1520,
                     ProfilePictureId::Ivan_Default,
                     {30, 0, -20},
                     {25, 15, 10},
                     {60, 30, 15}};

// Rebuilds the message from bytes alone, so the exact bit count of the original is lost just as it
// is in transit.
Message FirstBytes(const Message& message, size_t count) {
    return Message().AddBytes(message.Bytes().first(count));
}

/// As it arrives: padded to whole bytes.
Message Received(const Message& message) {
    return FirstBytes(message, message.Bytes().size());
}

TEST(MessageHelpers, WritesTheMatchInfoFieldByField) {
    Message expected;
    // The event is written as a count of 1, type 2, the 180 and then the multiplier as raw 32.32
    // fixed point, so the last two are in the opposite order to the struct. The final 1 is
    // GameSide::TOP.
    expected.AddBool(true).AddUShort(240).AddInt(-5).AddByte(1).AddByte(2).AddByte(180).AddLong(2LL << 32).AddByte(1);
    // Eight slots are written even when most are empty; an empty one is card 0 followed by a zero
    // byte.
    for (const int card : {1, 2, 18, 0, 0, 0, 0, 0}) expected.AddUShort(card).AddByte(0);
    expected.AddString("Zoë").AddInt(1520).AddUShort(14);
    for (const int delta : {30, 0, -20, 25, 15, 10, 60, 30, 15}) expected.AddInt(delta);

    EXPECT_TRUE(std::ranges::equal(CreateGameInfoMessage(Info).Bytes(), expected.Bytes()));
    EXPECT_EQ(ReadGameInfoMessage(Received(expected)), Info);
    // Cuts the message after each byte count short of the whole, so a read past the end in any
    // field would show up here.
    for (size_t size = 0; size < expected.Bytes().size(); ++size) {
        EXPECT_FALSE(ReadGameInfoMessage(FirstBytes(expected, size))) << size;
    }
}

TEST(MessageHelpers, RefusesAMatchInfoThatCannotBePlayed) {
    const std::function<void(MatchInfo&)> faults[] = {
        [](MatchInfo& info) { info.PlayerTeam.TeamMembers[7] = {EIT(27), 0}; },
        [](MatchInfo& info) { info.PlayerTeam.TeamMembers[0].Skin = 3; },
        [](MatchInfo& info) { info.Seconds = 2621; },
        [](MatchInfo& info) { info.TimelineEvents[0].Type = TimelineEventType(3); },
    };
    for (const auto& spoil : faults) {
        // Starts from a fresh copy, so that a refusal can come only from the one fault just
        // applied. Writing does not check the values; reading has to.
        MatchInfo info = Info;
        spoil(info);
        EXPECT_FALSE(ReadGameInfoMessage(CreateGameInfoMessage(info)));
    }
}

TEST(MessageHelpers, ATickArrayCountsBackAndRevealsEachOpposingCardOnce) {
    const std::vector<GameTick> ticks{{10, {OpposingTap, OwnTap}}, {12, {OpposingTap}}};
    Message expected;
    expected.AddUShort(12).AddByte(2);
    // Ticks are stored as distances back from the end tick: 12 - 10 = 2 with two inputs, then 12 -
    // 12 = 0 with one.
    expected.AddByte(2).AddByte(2).AddUInt(0x25).AddUInt(0x11).AddByte(0).AddByte(1).AddUInt(0x25);
    // One card follows although its slot was tapped in both ticks: slot 2, card 8, level 9, skin
    // 2. These 28 bits do not fill whole bytes, so the reader must put up with padding.
    expected.AddByte(1).AddBits(2, 4).AddUShort(8).AddBits(9, 5).AddBits(2, 3);

    const Message array = CreateGameTickArrayMessage(12, ticks, GameSide::BOTTOM, ActiveTeam(Opponent));
    EXPECT_EQ(array.SendMode(), MessageSendMode::Unreliable);
    EXPECT_TRUE(std::ranges::equal(array.Bytes(), expected.Bytes()));
    EXPECT_EQ(ReadGameTickArrayMessage(Received(array)), (PermittedTicks{10, 12, ticks, {{2, EIT::t_Jade, 9, 2}}}));
    // Starts at 3 because the first two bytes alone, the end tick, already form a valid array
    // without inputs.
    for (size_t size = 3; size < array.Bytes().size(); ++size) {
        EXPECT_FALSE(ReadGameTickArrayMessage(FirstBytes(array, size))) << size;
    }

    // Without inputs even the tick count is left out. The permitted range of two ticks back is cut
    // off at tick 0, giving 0 to 1 here.
    const Message quiet = CreateGameTickArrayMessage(1, {}, GameSide::BOTTOM, ActiveTeam(Opponent));
    EXPECT_EQ(quiet.BitCount(), 16u);
    EXPECT_EQ(ReadGameTickArrayMessage(quiet), (PermittedTicks{0, 1}));
}

TEST(MessageHelpers, RefusesTicksSlotsAndCardsThatCannotExist) {
    // The first row is valid with the highest slot, card and level; the others change one value of
    // it. A distance of 2 from tick 1 would be tick -1, and 0x85 names slot 8. Skin 2 fails for
    // card 26 although t_Jade may wear it above, so the limit depends on the card.
    const struct {
        int backOffset, input, slot, card, level, skin;
        bool isSound;
    } cases[] = {
        {1, 0x75, 7, 26, 9, 1, true},  {2, 0x75, 7, 26, 9, 1, false},  {1, 0x85, 7, 26, 9, 1, false},
        {1, 0x79, 7, 26, 9, 1, false}, {1, 0x75, 8, 26, 9, 1, false},  {1, 0x75, 7, 27, 9, 1, false},
        {1, 0x75, 7, 0, 9, 1, false},  {1, 0x75, 7, 26, 10, 1, false}, {1, 0x75, 7, 26, 9, 2, false},
    };
    for (const auto& row : cases) {
        Message array;
        array.AddUShort(1).AddByte(1).AddByte(row.backOffset).AddByte(1).AddUInt(row.input);
        array.AddByte(1).AddBits(row.slot, 4).AddUShort(row.card).AddBits(row.level, 5).AddBits(row.skin, 3);
        // `row` refers into the array, so the pointer difference is the index of the failing row.
        EXPECT_EQ(ReadGameTickArrayMessage(array).has_value(), row.isSound) << "row " << &row - cases;
    }

    // An array reaches back over its own window only: a tick before that would sit waiting with the wrong inputs.
    for (const auto [backOffset, isSound] : {std::pair(2, true), {3, false}}) {
        Message array;
        array.AddUShort(12).AddByte(1).AddByte(backOffset).AddByte(1).AddUInt(0x15).AddByte(0);
        EXPECT_EQ(ReadGameTickArrayMessage(array).has_value(), isSound) << backOffset;
    }

    // For a patch over ticks 5 to 9 the pairs are, in turn, a tick before the start, one after the
    // end, a repeated tick and a descending order.
    for (const auto& [first, second] : {std::pair(4, 6), {6, 10}, {7, 7}, {8, 7}}) {
        const std::vector<GameTick> ticks{{first, {OwnTap}}, {second, {OwnTap}}};
        const auto patches = CreateGameTickPatchMessages(5, 9, ticks, GameSide::BOTTOM, ActiveTeam(Opponent));
        EXPECT_FALSE(ReadGameTickPatchMessage(patches.at(0))) << first << ", " << second;
    }
}

TEST(MessageHelpers, ALongPatchGoesAsSeveralThatJoinUp) {
    const struct {
        int tickCount;
        size_t patchCount;
    } cases[] = {{0, 1}, {255, 1}, {256, 2}, {600, 3}};
    // A patch holds up to 255 ticks, so 600 go as 255, 255 and 90. No ticks still need one patch,
    // which tells the receiver that the range was quiet.
    for (const auto [tickCount, patchCount] : cases) {
        std::vector<GameTick> ticks;
        ticks.reserve(tickCount);
        for (int i = 0; i < tickCount; ++i) ticks.push_back({7 + 3 * i, {OpposingTap}});
        const auto patches = CreateGameTickPatchMessages(5, 2000, ticks, GameSide::BOTTOM, ActiveTeam(Opponent));
        EXPECT_EQ(patches.size(), patchCount);

        std::vector<GameTick> arrived;
        int nextTick = 5;
        for (const Message& message : patches) {
            const auto patch = ReadGameTickPatchMessage(Received(message)).value();
            // Compares the start with the tick expected so far and moves that on past the end, so
            // a gap or an overlap between patches fails.
            EXPECT_EQ(std::exchange(nextTick, patch.EndTick + 1), patch.StartTick);
            // Each patch names the opposing card again, so it can be read without the others.
            EXPECT_EQ(patch.OpposingEntities.size(), tickCount > 0 ? 1u : 0u);
            arrived.insert(arrived.end(), patch.NonEmptyGameTicks.begin(), patch.NonEmptyGameTicks.end());
        }
        EXPECT_EQ(nextTick, 2001);
        EXPECT_EQ(arrived, ticks);
    }

    // The inputs of a tick are counted in one byte. 256 would wrap to 0, so writing has to throw.
    const std::vector<GameTick> crowded{{0, std::vector(256, OwnTap)}};
    EXPECT_THROW(CreateGameTickArrayMessage(0, crowded, GameSide::BOTTOM, ActiveTeam(Opponent)), std::length_error);
}

TEST(MatchResult, GivesEachSideItsOwnDelta) {
    const struct {
        CompletedState state;
        int bottom, top;
    } cases[] = {
        {CompletedState::BottomWin, 30, -20}, {CompletedState::TopWin, -20, 30}, {CompletedState::TieGame, 0, 0}};
    // The same state is a win for one side and a loss for the other: with BottomWin, BOTTOM gains
    // 30 and TOP loses 20.
    for (const auto [state, bottom, top] : cases) {
        EXPECT_EQ(Info.TrophyDeltaInfo.GetDelta(CompletedStateToMatchResult(state, GameSide::BOTTOM)), bottom);
        EXPECT_EQ(Info.TrophyDeltaInfo.GetDelta(CompletedStateToMatchResult(state, GameSide::TOP)), top);
    }
    // A value outside the enumeration must throw instead of passing for one of the three results.
    EXPECT_THROW(CompletedStateToMatchResult(CompletedState(3), GameSide::TOP), ArgumentOutOfRange);
}

} // namespace
} // namespace vexa
