/*
 * Writes and reads the message that gives a player the setup of a match. The fields carry no tags,
 * so both functions must go through them in the same order and with the same widths; a change to
 * one needs the same change in the other. Values that break a rule are noted in the reader through
 * `Require`, and `Checked` settles at the end whether the caller gets a result.
 */
#include "match-protocol/MessageFields.h"
#include "match-protocol/MessageHelpers.h"
#include "simulation/TickRate.h"

namespace vexa::MessageHelpers {
namespace {

void AddTimelineEvent(Message& message, const TimelineEvent& event) {
    message.AddByte(static_cast<uint8_t>(event.Type));
    message.AddByte(static_cast<uint8_t>(event.AtSeconds));
    // The raw bits of the fixed-point number travel, so that the reader rebuilds exactly the same
    // value.
    message.AddLong(event.Magnitude.Raw);
}

TimelineEvent GetTimelineEvent(MessageReader& reader) {
    TimelineEvent event;
    event.Type = static_cast<TimelineEventType>(reader.GetByte());
    event.AtSeconds = reader.GetByte();
    event.Magnitude = F64::FromRaw(reader.GetLong());
    // A replay keeps the type, and a history holding one that this version does not know could not be read back.
    reader.Require(event.Type <= TimelineEventType::ElixirUp_2x);
    return event;
}

void AddTeam(Message& message, const Team& team) {
    // No count goes ahead of the members: writer and reader both walk every slot of the team,
    // empty ones included.
    for (const TeamMember& member : team.TeamMembers) {
        message.AddUShort(static_cast<uint16_t>(member.EntityItemType)).AddByte(member.Skin);
    }
}

Team GetTeam(MessageReader& reader) {
    Team team;
    for (TeamMember& member : team.TeamMembers) {
        member.EntityItemType = static_cast<EIT>(reader.GetUShort());
        member.Skin = reader.GetByte();
        // An empty slot passes whatever its skin byte says. Any other must be a card, with a skin
        // below that card's count: with three skins, 0 to 2 pass.
        reader.Require(member.IsNull() || IsCardWithSkin(member.EntityItemType, member.Skin));
    }
    // Done after the last slot is read, so that it cannot shift which bytes belong to which slot.
    team.RemoveDuplicates();
    return team;
}

/// A portrait from a newer version is no reason to miss a match.
ProfilePictureId GetPicture(MessageReader& reader) {
    const uint16_t id = reader.GetUShort();
    return id <= ProfilePictureIdMax ? static_cast<ProfilePictureId>(id) : ProfilePictureId::Diamond_Default;
}

} // namespace

Message CreateGameInfoMessage(const MatchInfo& matchInfo) {
    Message message = NewMessage(ServerToClientId::GameInfoMessage);
    message.AddBool(matchInfo.GameStarted);
    message.AddUShort(static_cast<uint16_t>(matchInfo.Seconds));
    message.AddInt(matchInfo.RandomSeed);
    // More than 255 events make this throw, as the count is a single byte.
    AddList(message, matchInfo.TimelineEvents, AddTimelineEvent);
    message.AddByte(static_cast<uint8_t>(matchInfo.Side));
    AddTeam(message, matchInfo.PlayerTeam);
    message.AddString(matchInfo.EnemyDisplayName);
    message.AddInt(matchInfo.EnemyTrophyCount);
    message.AddUShort(static_cast<uint16_t>(matchInfo.EnemyProfilePictureId));
    // The order is trophies, pass, coins, and within each win, draw, loss; the reader's loop
    // relies on it.
    for (const StatDeltaInfo& deltas : {matchInfo.TrophyDeltaInfo, matchInfo.PassDeltaInfo, matchInfo.CoinDeltaInfo}) {
        message.AddInt(deltas.WinDelta).AddInt(deltas.DrawDelta).AddInt(deltas.LossDelta);
    }
    return message;
}

std::optional<MatchInfo> ReadGameInfoMessage(const Message& message) {
    MessageReader reader(message);
    MatchInfo info;
    info.GameStarted = reader.GetBool();
    info.Seconds = reader.GetUShort();
    info.RandomSeed = reader.GetInt();
    info.TimelineEvents = ReadList(reader, GetTimelineEvent);
    info.Side = NumToSide(reader.GetByte());
    info.PlayerTeam = GetTeam(reader);
    info.EnemyDisplayName = reader.GetString();
    info.EnemyTrophyCount = reader.GetInt();
    info.EnemyProfilePictureId = GetPicture(reader);
    // A braced list evaluates its items from left to right, so the three reads fall to win, draw
    // and loss in the order written. Arguments of an ordinary call would not promise that order.
    for (StatDeltaInfo* deltas : {&info.TrophyDeltaInfo, &info.PassDeltaInfo, &info.CoinDeltaInfo}) {
        *deltas = {reader.GetInt(), reader.GetInt(), reader.GetInt()};
    }

    // The field's sixteen bits could carry up to 65535 seconds, hence the separate limit.
    reader.Require(info.Seconds <= MaxPossibleSeconds);
    return reader.Checked(std::move(info));
}

} // namespace vexa::MessageHelpers
