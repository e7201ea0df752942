/*
 * Turns a match's set-up and each tick's inputs into the bytes that `MatchJournal` stores, and
 * back. A set-up is written field by field through a `Message` and read in exactly that order, so
 * the two halves must change together. Inputs bypass `Message` and carry no version of their own.
 * Bytes that fail a check come back as an empty optional, upon which the journal drops the whole
 * match.
 */
#include "local-services/match-server/MatchRecord.h"

#include "match-protocol/MessageHelpers.h"
#include "platform/messaging/MessageReader.h"

namespace vexa::services::MatchRecord {
namespace {

/// Raised when the layout changes; a journal of another version is not read.
constexpr uint8_t Version = 1;

void AddTeam(Message& message, const TeamSetup& team) {
    message.AddBool(team.IsProxy);
    for (const TeamMemberEntry& member : team.Members) {
        message.AddUShort(static_cast<uint16_t>(member.EntityItemType)).AddByte(member.Level).AddByte(member.Skin);
    }
}

TeamSetup ReadTeam(MessageReader& reader) {
    TeamSetup team{.IsProxy = reader.GetBool()};
    for (TeamMemberEntry& member : team.Members) {
        const uint16_t eit = reader.GetUShort();
        // Checked before the cast below, since a stored number past `LastCard` names no card.
        reader.Require(eit <= static_cast<uint16_t>(LastCard));
        // Braces evaluate left to right, so the level is read before the skin, as `AddTeam` wrote
        // them.
        member = {static_cast<EIT>(eit), reader.GetByte(), reader.GetByte()};
    }
    return team;
}

// Passes the length explicitly, so zero bytes inside the nested message do not cut it short.
void AddBytes(Message& message, std::span<const uint8_t> bytes) {
    message.AddString({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

} // namespace

std::vector<uint8_t> WriteSetup(const MatchSetup& setup) {
    const GameSimulationInitializationArgs& simulation = setup.Simulation;
    Message message;
    // The version goes first, so that `ReadSetup` can refuse another layout before it interprets
    // anything else.
    message.AddByte(Version).AddUShort(static_cast<uint16_t>(simulation.Seconds)).AddInt(simulation.Seed);
    AddTeam(message, simulation.BotTeam);
    AddTeam(message, simulation.TopTeam);
    message.AddByte(static_cast<uint8_t>(simulation.TimelineEvents.size()));
    for (const TimelineEvent& event : simulation.TimelineEvents) {
        message.AddByte(static_cast<uint8_t>(event.Type)).AddInt(event.AtSeconds).AddLong(event.Magnitude.Raw);
    }

    const std::span<const uint32_t> botSeed = setup.BotSeed;
    // The word is written even without a bot, as 0, so the fields after it keep their order; the
    // flag tells the two cases apart.
    message.AddBool(!botSeed.empty()).AddUInt(botSeed.empty() ? 0 : botSeed.front());
    message.AddByte(static_cast<uint8_t>(setup.Seats.size()));
    for (const Seat& seat : setup.Seats) {
        message.AddString(seat.EntityId).AddString(seat.TicketId);
        AddBytes(message, MessageHelpers::CreateGameInfoMessage(seat.Info).Bytes());
    }

    // The rest of a longer seed comes last, so that a record with a seed of one word is as it always was.
    if (botSeed.size() > 1) {
        message.AddByte(static_cast<uint8_t>(botSeed.size() - 1));
        for (const uint32_t word : botSeed.subspan(1)) message.AddUInt(word);
    }
    const auto bytes = message.Bytes();
    return {bytes.begin(), bytes.end()};
}

std::optional<MatchSetup> ReadSetup(std::span<const uint8_t> bytes) {
    Message message;
    message.AddBytes(bytes);
    MessageReader reader(message);
    if (reader.GetByte() != Version) return std::nullopt;

    MatchSetup setup;
    GameSimulationInitializationArgs& simulation = setup.Simulation;
    simulation.Seconds = reader.GetUShort();
    simulation.Seed = reader.GetInt();
    simulation.BotTeam = ReadTeam(reader);
    simulation.TopTeam = ReadTeam(reader);
    // The soundness test ends the loop early on a broken record, whatever count it claims.
    for (int count = reader.GetByte(); count > 0 && reader.IsSound(); --count) {
        const uint8_t type = reader.GetByte();
        reader.Require(type <= static_cast<uint8_t>(TimelineEventType::ElixirUp_2x));
        // Read ahead of the braces below, which would otherwise take the magnitude first, while
        // the record holds the seconds first.
        const int atSeconds = reader.GetInt();
        simulation.TimelineEvents.push_back(
            {static_cast<TimelineEventType>(type), F64::FromRaw(reader.GetLong()), atSeconds});
    }

    const bool hasBot = reader.GetBool();
    const uint32_t botSeed = reader.GetUInt();
    if (hasBot) setup.BotSeed = {botSeed};
    for (int count = reader.GetByte(); count > 0 && reader.IsSound(); --count) {
        Seat& seat = setup.Seats.emplace_back();
        seat.EntityId = reader.GetString();
        seat.TicketId = reader.GetString();
        const std::string info = reader.GetString();
        Message infoMessage;
        infoMessage.AddBytes({reinterpret_cast<const uint8_t*>(info.data()), info.size()});
        const auto read = MessageHelpers::ReadGameInfoMessage(infoMessage);
        reader.Require(read.has_value());
        // `Require` does not leave the function, so an empty `read` must still be kept from being
        // dereferenced.
        if (read) seat.Info = *read;
    }
    // A match has two sides: two seats without a bot, or one seat with one.
    reader.Require(setup.Seats.size() + (hasBot ? 1 : 0) == 2);

    // Only the padding of the last byte is left after a seed of one word.
    if (hasBot && reader.UnreadBits() >= 8) {
        // For a seed of three words the count here is 2, as the first word was already taken
        // above.
        for (int count = reader.GetByte(); count > 0 && reader.IsSound(); --count)
            setup.BotSeed.push_back(reader.GetUInt());
    }
    return reader.Checked(std::move(setup));
}

std::vector<uint8_t> WriteInputs(std::span<const GameInput> inputs) {
    std::vector<uint8_t> bytes;
    for (const GameInput input : inputs) {
        // Lowest byte first whatever the machine: 0x01020304 is stored as 04 03 02 01.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(input.CompressedInput() >> shift));
    }
    return bytes;
}

std::optional<std::vector<GameInput>> ReadInputs(std::span<const uint8_t> bytes) {
    // Empty is refused too, because `MatchJournal::Tick` stores no row for a tick without inputs.
    if (bytes.empty() || bytes.size() % 4 != 0) return std::nullopt;
    std::vector<GameInput> inputs;
    for (size_t at = 0; at < bytes.size(); at += 4) {
        uint32_t value = 0;
        for (int byte = 0; byte < 4; ++byte) value |= static_cast<uint32_t>(bytes[at + byte]) << (8 * byte);
        inputs.emplace_back(value);
    }
    return inputs;
}

} // namespace vexa::services::MatchRecord
