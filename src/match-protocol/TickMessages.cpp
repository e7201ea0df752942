/*
 * Packs game ticks and their inputs into network messages and reads them back, checking values as
 * they come in. Two forms share one body, written by `AddTicks` and read by `ReadTicks`: the
 * array, sent unreliably, and the patch, which puts its start tick in front. The fields carry no
 * names, so writer and reader must agree on order and width; change both together. Inputs name a
 * team member only by slot, so the opponent's cards follow the ticks that use them.
 */
#include "match-protocol/MessageFields.h"
#include "match-protocol/MessageHelpers.h"
#include "shared/records/UC.h"
#include "simulation/teams/ActiveTeam.h"

#include <algorithm>

namespace vexa::MessageHelpers {
namespace {

/// An array names a tick by its distance from the permitted one, a patch by its index.
enum class TickNaming { BackOffset, Index };

GameInput ReadGameInput(MessageReader& reader) {
    const GameInput input(reader.GetUInt());
    // The raw number comes from the other end, so the side must be one of the two and the slot
    // must exist before the input is used as an index.
    reader.Require((IsBottom(input.Side()) || IsTop(input.Side())) && input.MemberIndex() < C::TeamMemberCount);
    return input;
}

/// The opponent's cards that the ticks use, each once, in the order of first use.
std::vector<OpposingEntityInfo> OpposingEntitiesIn(std::span<const GameTick> ticks, GameSide side,
                                                   const ActiveTeam& opposingTeam) {
    std::vector<OpposingEntityInfo> cards;
    for (const GameTick& tick : ticks) {
        for (const GameInput input : tick.Inputs) {
            const int slot = input.MemberIndex();
            // Inputs of `side` itself need no card. With opposing slots 3, 1, 3 the result is the
            // cards of 3 and 1; the linear search is cheap because a team has few slots.
            if (input.Side() == side || std::ranges::count(cards, slot, &OpposingEntityInfo::MemberIndex)) continue;

            const EntityRep* rep = opposingTeam.TryGetEntityRep(slot);
            // An input for a slot without a card cannot be described to the receiver, so the whole
            // message is given up.
            if (!rep) throw ArgumentOutOfRange("memberIndex");
            cards.push_back({slot, rep->EntityItemType, rep->Level, rep->Skin});
        }
    }
    return cards;
}

void AddOpposingEntity(Message& message, const OpposingEntityInfo& card) {
    message.AddBits(card.MemberIndex, OpposingEntityInfo::MemberIndexBits);
    message.AddUShort(static_cast<uint16_t>(card.EntityItemType));
    message.AddBits(card.Level, OpposingEntityInfo::LevelBits);
    message.AddBits(card.Skin, OpposingEntityInfo::SkinBits);
}

// Reads in separate statements, because the order must match `AddOpposingEntity` field by field.
OpposingEntityInfo ReadOpposingEntity(MessageReader& reader) {
    OpposingEntityInfo card;
    card.MemberIndex = static_cast<int>(reader.GetBits(OpposingEntityInfo::MemberIndexBits));
    card.EntityItemType = static_cast<EIT>(reader.GetUShort());
    card.Level = static_cast<int>(reader.GetBits(OpposingEntityInfo::LevelBits));
    card.Skin = static_cast<int>(reader.GetBits(OpposingEntityInfo::SkinBits));
    // The bit fields may be able to hold more than the game allows, so slot and level are checked
    // against their limits, and the skin together with the card it belongs to.
    reader.Require(card.MemberIndex < C::TeamMemberCount && card.Level < UC::MaxLevel &&
                   IsCardWithSkin(card.EntityItemType, card.Skin));
    return card;
}

/// Arrays and patches end alike: the last permitted tick and, if any tick has inputs, those ticks and their cards.
void AddTicks(Message& message, TickNaming naming, int endTick, std::span<const GameTick> ticks, GameSide side,
              const ActiveTeam& opposingTeam) {
    message.AddUShort(static_cast<uint16_t>(endTick));
    // No empty lists are written: the message simply ends here, and `ReadTicks` recognises that by
    // the lack of a further whole byte.
    if (ticks.empty()) return;

    AddList(message, ticks, [&](Message&, const GameTick& tick) {
        if (naming == TickNaming::BackOffset) {
            // With an end tick of 500, tick 497 is written as 3. The distance must fit in a byte,
            // so ticks too far back cannot be sent this way.
            message.AddByte(static_cast<uint8_t>(endTick - tick.GameTickIndex));
        } else {
            message.AddUShort(static_cast<uint16_t>(tick.GameTickIndex));
        }
        AddList(message, tick.Inputs, [&](Message&, GameInput input) { message.AddUInt(input.CompressedInput()); });
    });
    AddList(message, OpposingEntitiesIn(ticks, side, opposingTeam), AddOpposingEntity);
}

/// An array permits the `MaxGameTicksToSend` ticks up to its last, so none of its ticks lies before them.
std::optional<PermittedTicks> ReadTicks(MessageReader& reader, TickNaming naming, int startTick) {
    PermittedTicks ticks{startTick, reader.GetUShort()};
    // If the limit were 4, an end tick of 10 would give the range 7 to 10. Near the start of a
    // match the lower bound stays at 0 instead of turning negative.
    if (naming == TickNaming::BackOffset) ticks.StartTick = std::max(0, ticks.EndTick - MaxGameTicksToSend + 1);
    if (reader.UnreadBits() < 8) return reader.Checked(ticks);

    // Starting one below the range lets the first tick equal `StartTick`. The strict comparison
    // below then demands rising ticks without duplicates: in the range 7 to 10, the ticks 7, 9
    // pass and 9, 9 do not.
    int previous = ticks.StartTick - 1;
    ticks.NonEmptyGameTicks = ReadList(reader, [&](MessageReader&) {
        const int index = naming == TickNaming::BackOffset ? ticks.EndTick - reader.GetByte() : reader.GetUShort();
        reader.Require(previous < index && index <= ticks.EndTick);
        previous = index;
        return GameTick{index, ReadList(reader, ReadGameInput)};
    });
    ticks.OpposingEntities = ReadList(reader, ReadOpposingEntity);
    return reader.Checked(std::move(ticks));
}

} // namespace

std::optional<GameInput> ReadClientInput(const Message& message) {
    MessageReader reader(message);
    return reader.Checked(ReadGameInput(reader));
}

Message CreateGameTickArrayMessage(int permittedTick, std::span<const GameTick> nonEmptyTicks, GameSide side,
                                   const ActiveTeam& opposingTeam) {
    Message message = NewMessage(ServerToClientId::GameTickArray, MessageSendMode::Unreliable);
    AddTicks(message, TickNaming::BackOffset, permittedTick, nonEmptyTicks, side, opposingTeam);
    return message;
}

std::optional<PermittedTicks> ReadGameTickArrayMessage(const Message& message) {
    MessageReader reader(message);
    return ReadTicks(reader, TickNaming::BackOffset, 0);
}

std::vector<Message> CreateGameTickPatchMessages(int startTick, int lastSimulatedTick,
                                                 std::span<const GameTick> nonEmptyTicks, GameSide side,
                                                 const ActiveTeam& opposingTeam) {
    std::vector<Message> patches;
    // The body runs at least once, so even without any inputs one patch tells the receiver how far
    // it may simulate.
    do {
        const auto share = nonEmptyTicks.first(std::min(nonEmptyTicks.size(), MaxCount));
        nonEmptyTicks = nonEmptyTicks.subspan(share.size());
        // The ranges must adjoin without a gap. If `MaxCount` were 2, a start of 100, inputs at
        // 110, 120 and 150 and a last tick of 180 would give the patches 100 to 120 and 121 to
        // 180.
        const int endTick = nonEmptyTicks.empty() ? lastSimulatedTick : share.back().GameTickIndex;

        Message& patch = patches.emplace_back(NewMessage(ServerToClientId::GameTickPatch));
        patch.AddUShort(static_cast<uint16_t>(startTick));
        AddTicks(patch, TickNaming::Index, endTick, share, side, opposingTeam);
        startTick = endTick + 1;
    } while (!nonEmptyTicks.empty());
    return patches;
}

std::optional<PermittedTicks> ReadGameTickPatchMessage(const Message& message) {
    MessageReader reader(message);
    // The start tick must be taken off first, since `ReadTicks` expects the end tick next.
    const int startTick = reader.GetUShort();
    return ReadTicks(reader, TickNaming::Index, startTick);
}

} // namespace vexa::MessageHelpers
